// Stand-ins for the element buffer, the group and element commands and the
// editors, until those parts of the window exist: nothing can be pasted,
// and the commands do nothing.
#include "app/mainwindow/MainWindow.h"

#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"

namespace Quillmark5 {

int32_t MainWindow::IsCopyPaste() const { return 0; }
bool MainWindow::CanPasteGroup() const { return false; }
void MainWindow::CutMoveable() {}
void MainWindow::CopyMoveable() {}
void MainWindow::PasteMoveble() {}
void MainWindow::DeleteMoveble() {}
void MainWindow::CopyGroup() {}
void MainWindow::PasteGroup() {}
void MainWindow::AddLabel(bool) {}
void MainWindow::DeleteLabel() {}
void MainWindow::AddElement(int32_t) {}
void MainWindow::AddElementAt(int32_t, int32_t, float, float, float, float) {}
void MainWindow::AddPageBoxAt(float, float, float, float) {}

bool MainWindow::JobHasLabelElements() const
{
    for (const auto &group : *lbpMain_->LabelGroups())
        if (group->Barcodes()->Count() + group->Texts()->Count() + group->Graphics()->Count() > 0)
            return true;
    return false;
}

int32_t MainWindow::CurrentBarcodeCount() const
{
    int32_t count = 0;
    for (const auto &group : *lbpMain_->LabelGroups())
        count += group->Barcodes()->Count();
    return count;
}

void MainWindow::CopyLabelToClipboard() {}
void MainWindow::SetMoveable() {}
void MainWindow::SetLabelGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &, const QString &, int32_t) {}
void MainWindow::SetSheet() {}
void MainWindow::ShowOptions() {}

} // namespace Quillmark5
