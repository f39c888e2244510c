#include "app/mainwindow/WindowMenuCommands.h"

#include "app/mainwindow/MainWindow.h"
#include "app/selection/SelectionGestures.h"

namespace Quillmark5 {

int32_t WindowMenuCommands::IsCopyPaste() const { return w_.IsCopyPaste(); }
bool WindowMenuCommands::CanPasteGroup() const { return w_.CanPasteGroup(); }
bool WindowMenuCommands::SelectionHasFont() const { return w_.Gestures().SelectionHasFont(); }
bool WindowMenuCommands::AutoStartEditor() const { return w_.AutoStartEditor(); }
bool WindowMenuCommands::JobHasLabelElements() const { return w_.JobHasLabelElements(); }
int32_t WindowMenuCommands::CurrentBarcodeCount() const { return w_.CurrentBarcodeCount(); }
void WindowMenuCommands::SetMoveable() { w_.SetMoveable(); }
void WindowMenuCommands::CutMoveable() { w_.CutMoveable(); }
void WindowMenuCommands::CopyMoveable() { w_.CopyMoveable(); }
void WindowMenuCommands::PasteMoveble() { w_.PasteMoveble(); }
void WindowMenuCommands::DeleteMoveble() { w_.DeleteMoveble(); }
void WindowMenuCommands::MultiElementSetFont() { w_.Gestures().MultiElementSetFont(); }
void WindowMenuCommands::MultiElementSetForecolor() { w_.Gestures().MultiElementSetForecolor(); }
void WindowMenuCommands::MultiElementSetBackcolor() { w_.Gestures().MultiElementSetBackcolor(); }
void WindowMenuCommands::MultiOperation(int32_t index, int32_t operation) { w_.Gestures().MultiOperation(index, operation); }
void WindowMenuCommands::Undo() { w_.Session().Undo(); }
void WindowMenuCommands::Redo() { w_.Session().Redo(); }
void WindowMenuCommands::SetLabelGroup(const Group &group, const QString &dataFile, int32_t dataType)
{
    w_.SetLabelGroup(group, dataFile, dataType);
}
void WindowMenuCommands::AddElement(int32_t mode) { w_.AddElement(mode); }
void WindowMenuCommands::AddLabel(bool openEditor) { w_.AddLabel(openEditor); }
void WindowMenuCommands::DeleteLabel() { w_.DeleteLabel(); }
void WindowMenuCommands::CopyLabelToClipboard() { w_.CopyLabelToClipboard(); }
bool WindowMenuCommands::UpdateDataSource(const Group &group, bool silent, QString &errorText)
{
    return w_.Refresh().UpdateDataSource(group, silent, errorText);
}
void WindowMenuCommands::ShowDataWizard() { w_.ShowDataWizard(); }
void WindowMenuCommands::SetSheet() { w_.SetSheet(); }
void WindowMenuCommands::CopyGroup() { w_.CopyGroup(); }
void WindowMenuCommands::PasteGroup() { w_.PasteGroup(); }
bool WindowMenuCommands::FileSave(int32_t mode) { return w_.Session().FileSave(mode); }

} // namespace Quillmark5
