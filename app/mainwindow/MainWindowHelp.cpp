// The main window's way into the help: the Help menu's first command.
#include "app/help/HelpLinks.h"
#include "app/mainwindow/MainWindow.h"

namespace Quillmark5 {

void MainWindow::ShowHelpHome()
{
    Quillmark5::ShowHelpHome();
}

} // namespace Quillmark5
