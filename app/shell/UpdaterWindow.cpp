// The update program's questions to a running window: whether it runs,
// and "close".
#include "app/shell/UpdaterLaunch.h"

#include "app/mainwindow/MainWindow.h"
#include "app/shell/MainProgramChannel.h"

#include <QApplication>

namespace Quillmark5 {

bool CloseForUpdater(QWidget &window)
{
    // The window is disabled while it prints.
    if (!window.isEnabled() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    return window.close();
}

void ListenForUpdater(MainWindow &window)
{
    auto *channel = new MainProgramChannel([&window] { return CloseForUpdater(window); }, &window);
    channel->Start();
}

} // namespace Quillmark5
