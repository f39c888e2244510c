#include "app/mainwindow/WindowMenuCommands.h"

#include "app/mainwindow/MainWindow.h"
#include "app/selection/SelectionGestures.h"

namespace Quillmark5 {

int32_t WindowMenuCommands::IsCopyPaste() const { return w_.Editing().IsCopyPaste(); }
bool WindowMenuCommands::CanPasteGroup() const { return w_.Editing().CanPasteGroup(); }
bool WindowMenuCommands::CanPasteMoveable() const { return w_.Editing().CanPasteMoveable(); }
bool WindowMenuCommands::SelectionHasFont() const { return w_.Gestures().SelectionHasFont(); }
bool WindowMenuCommands::AutoStartEditor() const { return w_.Options().AutoStartEditor(); }
bool WindowMenuCommands::JobHasLabelElements() const { return w_.Editing().JobHasLabelElements(); }
int32_t WindowMenuCommands::CurrentBarcodeCount() const { return w_.Editing().CurrentBarcodeCount(); }
void WindowMenuCommands::SetMoveable() { w_.Dialogs().SetMoveable(); }
void WindowMenuCommands::CutMoveable() { w_.Editing().CutMoveable(); }
void WindowMenuCommands::CopyMoveable() { w_.Editing().CopyMoveable(); }
void WindowMenuCommands::PasteMoveble() { w_.Editing().PasteMoveble(); }
void WindowMenuCommands::DeleteMoveble() { w_.Editing().DeleteMoveble(); }
void WindowMenuCommands::MultiElementSetFont() { w_.Gestures().MultiElementSetFont(); }
void WindowMenuCommands::MultiElementSetForecolor() { w_.Gestures().MultiElementSetForecolor(); }
void WindowMenuCommands::MultiElementSetBackcolor() { w_.Gestures().MultiElementSetBackcolor(); }
void WindowMenuCommands::MultiOperation(int32_t index, int32_t operation) { w_.Gestures().MultiOperation(index, operation); }
void WindowMenuCommands::Undo() { w_.Session().Undo(); }
void WindowMenuCommands::Redo() { w_.Session().Redo(); }
void WindowMenuCommands::SetLabelGroup(const Group &group, const QString &dataFile, int32_t dataType)
{
    w_.Dialogs().SetLabelGroup(group, dataFile, dataType);
}
void WindowMenuCommands::AddElement(int32_t mode) { w_.Editing().AddElement(mode); }
void WindowMenuCommands::AddLabel(bool openEditor) { w_.Editing().AddLabel(openEditor); }
void WindowMenuCommands::DeleteLabel() { w_.Editing().DeleteLabel(); }
void WindowMenuCommands::CopyLabelToClipboard() { w_.Editing().CopyLabelToClipboard(); }
bool WindowMenuCommands::UpdateDataSource(const Group &group, bool silent, QString &errorText)
{
    return w_.Refresh().UpdateDataSource(group, silent, errorText);
}
void WindowMenuCommands::ShowDataWizard() { w_.Dialogs().ShowDataWizard(); }
void WindowMenuCommands::SetSheet() { w_.Dialogs().SetSheet(); }
void WindowMenuCommands::CopyGroup() { w_.Editing().CopyGroup(); }
void WindowMenuCommands::PasteGroup() { w_.Editing().PasteGroup(); }
bool WindowMenuCommands::FileSave(int32_t mode) { return w_.Session().FileSave(mode); }

} // namespace Quillmark5
