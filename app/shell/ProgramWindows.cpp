#include "app/shell/ProgramWindows.h"

namespace Quillmark5 {

void RegisterProgramWindows()
{
    RegisterTextEditor();
    RegisterBarcodeEditor();
    RegisterGraphicEditor();
    RegisterPageBoxEditor();
    RegisterClipArtPicker();
    RegisterLayoutDialog();
    RegisterColorAndRotationDialogs();
    RegisterOptionsDialog();
    RegisterStartupWindows();
    RegisterDataWizard();
    RegisterLabelGroupDialog();
    RegisterExportDialog();
}

} // namespace Quillmark5
