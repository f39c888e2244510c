// Stand-ins for commands whose windows come later: the data wizard and the
// data-source refresh, and the start-up dialog.
#include "app/mainwindow/MainWindow.h"

namespace Quillmark5 {

void MainWindow::ShowDataWizard() {}

bool MainWindow::UpdateDataSource(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &, bool, QString &errorText)
{
    errorText.clear();
    return false;
}

void MainWindow::ShowStartUp(bool) {}

} // namespace Quillmark5
