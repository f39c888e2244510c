// The tool-box, colour, data-field, counter and reference popups.
#include "app/mainwindow/MainWindow.h"

namespace Quillmark5 {

void MainWindow::InstallToolPopups() {}

} // namespace Quillmark5
