// The sheet layout dialog registers with the main window's editor windows.
#include "app/dialogs/layout/LayoutDialog.h"
#include "app/editors/IEditor.h"
#include "app/shell/ProgramWindows.h"

namespace Quillmark5 {

void RegisterLayoutDialog()
{
    RegisteredEditorWindows().layoutDialog = [] { return std::make_unique<LayoutDialog>(); };
}

} // namespace Quillmark5
