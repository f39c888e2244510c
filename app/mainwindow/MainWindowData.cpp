#include "app/mainwindow/MainWindow.h"

namespace Quillmark5 {

// No group can be linked to a data source that updates itself yet, so there
// is nothing to read again.
bool MainWindow::DataUpdateCheck(int32_t)
{
    return true;
}

} // namespace Quillmark5
