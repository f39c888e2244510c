// The program's windows register their factories (RegisteredEditorWindows,
// the colour and item dialogs of the shared services) once as the program
// starts, before the main window is made. Tests that want the real windows
// call the same functions.
#pragma once

namespace Quillmark5 {

void RegisterProgramWindows();

// One per window family; each is safe to call more than once.
void RegisterTextEditor();      // the text editor and the active-item dialog
void RegisterBarcodeEditor();
void RegisterGraphicEditor();
void RegisterPageBoxEditor();
void RegisterClipArtPicker();
void RegisterLayoutDialog();
void RegisterColorAndRotationDialogs();
void RegisterOptionsDialog();
void RegisterStartupWindows(); // the clock window and the upgrade notice
void RegisterDataWizard();
void RegisterLabelGroupDialog();
void RegisterExportDialog();

} // namespace Quillmark5
