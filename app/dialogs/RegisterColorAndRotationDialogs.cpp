// The colour dialog behind EditColorPlus. The rotation dialog needs no
// registration: the main window's rotate command opens it itself.
#include "app/dialogs/ColorDialog.h"
#include "app/shell/ColorPlusDialog.h"
#include "app/shell/ProgramWindows.h"

namespace Quillmark5 {

void RegisterColorAndRotationDialogs()
{
    SetColorPlusDialogFactory([] { return std::make_unique<ColorPlusDialogWindow>(); });
}

} // namespace Quillmark5
