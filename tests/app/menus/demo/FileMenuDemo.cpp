// Opens the main window's File menu on the screen and saves a picture of
// the screen: the items with their icons and shortcut texts, the recent
// files and the print items. Run it under Xvfb with a window manager and a
// scratch HOME (it writes two recent-file entries):
//   HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
//     'openbox & sleep 1; file_menu_demo docs/file-menu.png'
#include "app/mainwindow/MainWindow.h"
#include "app/menus/MenuControl.h"
#include "app/menus/TopMenus.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

using namespace Quillmark5;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("file-menu.png");
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    SetLanguageIndex(kEnglish);
    const QString folder = QDir::home().filePath(QStringLiteral("Labels"));
    QDir().mkpath(folder);
    int number = 1;
    for (const char *name : {"Shipping labels.lpa", "Price tags.lpa"}) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        WriteSetting(QStringLiteral("RecentFile%1").arg(number++), path);
    }
    MainWindow window;
    window.resize(900, 640);
    window.show();
    QTimer::singleShot(500, &window, [&] {
        window.menuBar()->setActiveAction(window.Menus().XPMenu().ActionOf(kTopMenuFile));
    });
    QTimer::singleShot(1500, &window, [&] {
        window.screen()->grabWindow(0).copy(0, 0, 900, 700).save(out);
        app.quit();
    });
    return app.exec();
}
