// Stand-ins for commands whose windows come later: the operations on
// several elements, the data wizard and the data-source refresh, the
// start-up dialog and the online help.
#include "app/mainwindow/MainWindow.h"

#include "engine/model/IMoveable.h"

namespace Quillmark5 {

bool MainWindow::SelectionHasFont() const
{
    // Graphics are the only moveables without a font.
    return state_.LastSelMov && state_.LastSelMov->MoveableType() != kvLabelPrinter5::kvET_Graphic;
}

void MainWindow::MultiElementSetFont() {}
void MainWindow::MultiElementSetForecolor() {}
void MainWindow::MultiElementSetBackcolor() {}
void MainWindow::MultiOperation(int32_t, int32_t) {}
void MainWindow::ShowDataWizard() {}

bool MainWindow::UpdateDataSource(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &, bool, QString &errorText)
{
    errorText.clear();
    return false;
}

void MainWindow::ShowStartUp(bool) {}
void MainWindow::ShowHelpHome() {}

} // namespace Quillmark5
