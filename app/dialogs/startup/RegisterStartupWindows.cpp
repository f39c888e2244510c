// The start-up dialog's neighbours that the main window reaches through
// hooks: the clock window behind the status bar's time panel and the notice
// after an upgrade.
#include "app/dialogs/clock/ClockWindow.h"
#include "app/dialogs/startup/UpgradeNotice.h"
#include "app/editors/IEditor.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/Startup.h"

namespace Quillmark5 {

void RegisterStartupWindows()
{
    RegisteredEditorWindows().easterEgg = []() -> std::unique_ptr<IEditor> { return std::make_unique<ClockWindow>(); };
    RegisteredUpgradeNotice() = [] { ShowUpgradeNotice(ProgramMajor(), ProgramMinor()); };
}

} // namespace Quillmark5
