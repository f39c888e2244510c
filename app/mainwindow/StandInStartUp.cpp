// Stand-in until the start-up dialog arrives.
#include "app/mainwindow/MainWindow.h"

namespace Quillmark5 {

void MainWindow::ShowStartUp(bool) {}

} // namespace Quillmark5
