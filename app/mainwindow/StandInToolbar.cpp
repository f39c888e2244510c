// Stand-ins for the toolbar, the status bar and the tool palette, until they
// exist: there is nothing to refresh.
#include "app/mainwindow/MainWindow.h"

namespace Quillmark5 {

void MainWindow::UpdateToolBoxIcons() {}
void MainWindow::IconLoadTool() {}
void MainWindow::ToolbarResize() {}
void MainWindow::UpdateViewPanel() {}
void MainWindow::SetElementSetupEnabled(bool) {}

} // namespace Quillmark5
