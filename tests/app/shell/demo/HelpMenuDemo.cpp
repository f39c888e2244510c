// Opens the main window's Help menu on a system install and saves a picture
// of the screen: the update command greyed, with its tooltip naming the
// package manager. Run it under Xvfb with a window manager and a scratch
// HOME:
//   HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
//     'openbox & sleep 1; help_menu_demo docs/help-menu-system-install.png'
#include "app/mainwindow/MainWindow.h"
#include "app/menus/MenuControl.h"
#include "app/menus/TopMenus.h"
#include "app/shell/TextTable.h"
#include "app/shell/UpdaterLaunch.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

using namespace Quillmark5;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("help-menu.png");
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    SetLanguageIndex(kEnglish);
    // An installation this user cannot write: /usr for a normal user, and a
    // folder that does not exist for anyone.
    SetUpdaterProgramFolder(QStringLiteral("/nonexistent/bin"));
    MainWindow window;
    window.resize(900, 640);
    window.move(0, 0);
    window.show();
    QTimer::singleShot(500, &window, [&] {
        window.menuBar()->setActiveAction(window.Menus().XPMenu().ActionOf(kTopMenuHelp));
    });
    QTimer::singleShot(1200, &window, [&] {
        MenuControl &menu = window.Menus().XPMenu();
        QMenu *help = menu.SubMenuOf(kTopMenuHelp);
        for (int32_t item = menu.FirstChild(kTopMenuHelp); item && help; item = menu.NextSibling(item)) {
            if (menu.ItemData(item) != -5)
                continue;
            const QPoint at = help->actionGeometry(menu.ActionOf(item)).center();
            QHelpEvent hover(QEvent::ToolTip, at, help->mapToGlobal(at));
            QApplication::sendEvent(help, &hover);
        }
    });
    QTimer::singleShot(2200, &window, [&] {
        // The window and the tooltip that reaches past its right edge.
        const QRect frame = window.frameGeometry();
        window.screen()->grabWindow(0).copy(frame.x(), frame.y(), frame.width() + 200, 420).save(out);
        app.quit();
    });
    return app.exec();
}
