// Stand-in until the data wizard arrives.
#include "app/mainwindow/MainWindow.h"

namespace Quillmark5 {

void MainWindow::ShowDataWizard() {}

} // namespace Quillmark5
