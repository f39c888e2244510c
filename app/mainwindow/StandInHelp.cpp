// Stand-in for the online help's home page until the help pages are there.
#include "app/mainwindow/MainWindow.h"

namespace Quillmark5 {

void MainWindow::ShowHelpHome() {}

} // namespace Quillmark5
