// The clip-art picker joins the main window's windows.
#include "app/dialogs/clipart/ClipArtPicker.h"
#include "app/shell/ProgramWindows.h"

namespace Quillmark5 {

void RegisterClipArtPicker()
{
    RegisteredEditorWindows().clipArtPicker = [] { return std::make_unique<ClipArtPicker>(); };
}

} // namespace Quillmark5
