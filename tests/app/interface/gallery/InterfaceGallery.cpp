// Pictures of the main program's windows in one language, for looking at
// texts that are cut, crowded or overlapping:
//   interface_gallery <language code> <folder>
// (tools/interface_screenshots.sh runs it under Xvfb). Writes menu-<n>.png
// for each menu of the menu bar and <window>.png for each window and page
// that ForEachMainProgramWindow opens. The settings go to a temporary folder.
#include "app/interface/InterfaceWindows.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <cstdio>

using namespace Quillmark5;

int main(int argc, char **argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", sandbox.filePath("data").toLocal8Bit());
    QApplication app(argc, argv);
    // As the program's window start prepares it: the same style.
    PrepareWindowApplication();
    if (argc < 3) {
        std::fprintf(stderr, "usage: interface_gallery <language code> <folder>\n");
        return 2;
    }
    QString error;
    if (!LoadLanguageFile(error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QString code = QString::fromLocal8Bit(argv[1]);
    int32_t language = 0;
    for (int32_t i = 1; i <= kLanguageCount; ++i)
        if (LanguageCode(i) == code)
            language = i;
    if (!language) {
        std::fprintf(stderr, "unknown language code %s\n", argv[1]);
        return 2;
    }
    SetLanguageIndex(language);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    RegisterProgramWindows();

    int failures = 0;
    auto save = [&](QWidget &widget, const QString &name) {
        if (!widget.grab().save(out.filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(name));
            ++failures;
        }
    };
    MainWindow window;
    window.LoadWindow();
    window.resize(1100, 760);
    window.show();
    QuillmarkTest::SettleEvents(30);
    int n = 0;
    for (QAction *action : window.menuBar()->actions()) {
        QMenu *menu = action->menu();
        if (!menu || !action->isVisible())
            continue;
        menu->popup(window.menuBar()->mapToGlobal(window.menuBar()->actionGeometry(action).bottomLeft()));
        QuillmarkTest::SettleEvents(20);
        save(*menu, QStringLiteral("menu-%1").arg(++n));
        menu->hide();
        QuillmarkTest::SettleEvents();
    }
    QuillmarkTest::ForEachMainProgramWindow(window, [&](const QString &name, QWidget &shown) {
        QuillmarkTest::SettleEvents(10);
        save(shown, name);
    });
    return failures ? 1 : 0;
}
