// The View, Zoom and hidden-items menus.
#include "app/mainwindow/MainWindow.h"

namespace Quillmark5 {

void MainWindow::InstallViewMenus() {}
void MainWindow::BuildGroupElementPopup(int32_t) {}
void MainWindow::ViewMenuCommand(int32_t) {}
void MainWindow::BuildZoomPopup(int32_t) {}
void MainWindow::ZoomMenuCommand(int32_t) {}

} // namespace Quillmark5
