// The tour of the main program's windows, as a user reaches them:
//   tour_windows <folder> [<language code>]
// From an empty configuration it shows the main window with a small job
// (also at the default size 960 x 720, with its status bar on its own),
// opens every menu of the menu bar and runs each of its commands, clicks
// each button of the main toolbar and of the tool box, and saves a picture
// of every window, menu and box that opens, one file per window, named
// after the path that opened it ("menu-file-open.png"). Then the windows
// the language checks walk (every page of the options, label-group, export
// and data wizard windows, the editors and the small windows) follow.
// Prints one line per command: what opened, or that nothing did. Run it
// under Xvfb (tools/tour.sh).
#include "tour/WindowCatcher.h"

#include "app/interface/InterfaceWindows.h"
#include "app/shell/Startup.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/ToolPalette.h"
#include "app/shell/AppPaths.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "app/shell/UpdaterLaunch.h"
#include "app/shell/UrlSeam.h"
#include "app/widgets/PageKeys.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

using namespace Quillmark5;
using QuillmarkTour::WindowCatcher;

namespace {

QString FileNamePart(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    text = text.toLower();
    // Letters of any script: a Greek or Russian tour names its pictures too.
    text.replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), QStringLiteral("-"));
    text.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
    return text.isEmpty() ? QStringLiteral("item") : text;
}

// The first element of the first label chosen from the View menu's list of
// labels and elements, as a user picks it there: the Edit menu and the
// element commands have something to act on.
bool SelectFirstElement(QMenuBar &bar)
{
    std::function<QAction *(QMenu &, int)> leaf = [&](QMenu &menu, int depth) -> QAction * {
        Q_EMIT menu.aboutToShow();
        for (QAction *action : menu.actions()) {
            if (QMenu *sub = action->menu()) {
                if (QAction *found = leaf(*sub, depth + 1))
                    return found;
            } else if (depth >= 1 && action->isEnabled() && !action->isSeparator()) {
                return action;
            }
        }
        return nullptr;
    };
    // The View menu, fourth of the bar: its submenus list the elements.
    const QList<QAction *> menus = bar.actions();
    if (menus.size() > 3 && menus[3]->menu())
        if (QAction *element = leaf(*menus[3]->menu(), 0)) {
            element->trigger();
            return true;
        }
    return false;
}

class Tour {
public:
    Tour(MainWindow &window, const QDir &out) : window_(window), out_(out), catcher_([this](QWidget &w) { Caught(w); })
    {
    }

    int Failures() const { return failures_; }

    void Save(QWidget &widget, const QString &name)
    {
        QString file = name;
        for (int n = 2; used_.contains(file); ++n)
            file = name + QStringLiteral("-%1").arg(n);
        used_.insert(file);
        if (!widget.grab().save(out_.filePath(file + QStringLiteral(".png")))) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
            ++failures_;
        }
        ++pictures_;
    }
    int Pictures() const { return pictures_; }

    // Runs one command with the catcher armed and reports what it opened.
    void Run(const QString &name, const std::function<void()> &command)
    {
        current_ = name;
        catcher_.Arm();
        command();
        QuillmarkTest::SettleEvents(20);
        QTest::qWait(300); // a window opened without a loop of its own
        catcher_.Sweep();
        catcher_.Disarm();
        std::printf("%-48s %s\n", qPrintable(name),
                    catcher_.Caught() ? qPrintable(QStringLiteral("%1 window(s)").arg(catcher_.Caught()))
                                      : "no window");
        std::fflush(stdout);
        QuillmarkTest::SettleEvents();
    }

    void MenuBar()
    {
        for (QAction *top : window_.menuBar()->actions()) {
            QMenu *menu = top->menu();
            if (!menu || !top->isVisible())
                continue;
            const QString name = QStringLiteral("menu-") + FileNamePart(top->text());
            // The menu itself, as the user sees it dropped down.
            menu->popup(window_.menuBar()->mapToGlobal(window_.menuBar()->actionGeometry(top).bottomLeft()));
            QuillmarkTest::SettleEvents(20);
            Save(*menu, name);
            menu->hide();
            QuillmarkTest::SettleEvents();
            Menu(*menu, name, 0);
        }
    }

    void Toolbar()
    {
        QToolBar *bar = window_.Toolbar().tlbMain();
        for (QAction *action : bar->actions()) {
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
            if (!button || !button->isVisible() || !action->isEnabled())
                continue;
            const QString name = QStringLiteral("toolbar-") +
                                 FileNamePart(action->property("Key").toString().isEmpty()
                                                  ? action->text()
                                                  : action->property("Key").toString());
            SelectFirstElement(*window_.menuBar());
            Run(name, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        }
    }

    void ToolBox()
    {
        QWidget *panel = window_.ToolPanel().ToolBoxPanel();
        if (!panel)
            return;
        for (QToolButton *button : panel->findChildren<QToolButton *>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            const QString key = button->objectName().isEmpty() ? button->toolTip() : button->objectName();
            SelectFirstElement(*window_.menuBar());
            Run(QStringLiteral("toolbox-") + FileNamePart(key), [button] { QTest::mouseClick(button, Qt::LeftButton); });
        }
    }

private:
    void Menu(QMenu &menu, const QString &name, int depth)
    {
        if (depth > 4)
            return;
        Q_EMIT menu.aboutToShow();
        // The menu may be filled anew while its commands run: the texts are
        // taken first and each item found again by its text.
        QStringList texts;
        for (QAction *action : menu.actions())
            if (!action->isSeparator() && action->isVisible())
                texts << action->text();
        const QPointer<QMenu> guard(&menu);
        for (const QString &text : texts) {
            // Each command starts from the same scene: an element selected.
            SelectFirstElement(*window_.menuBar());
            QuillmarkTest::SettleEvents();
            if (!guard)
                return;
            Q_EMIT menu.aboutToShow();
            QAction *action = nullptr;
            for (QAction *candidate : menu.actions())
                if (candidate->text() == text)
                    action = candidate;
            if (!action || !action->isEnabled())
                continue;
            const QString itemName = name + QLatin1Char('-') + FileNamePart(text);
            if (QMenu *sub = action->menu()) {
                Menu(*sub, itemName, depth + 1);
                continue;
            }
            if (Skipped(text)) {
                std::printf("%-48s left out (%s)\n", qPrintable(itemName), "ends the program");
                continue;
            }
            Run(itemName, [action] { action->trigger(); });
        }
    }

    static bool Skipped(const QString &text)
    {
        // Exit would end the tour.
        return text.section(QLatin1Char('\t'), 0, 0) == GetText(110884).section(QLatin1Char('\t'), 0, 0);
    }

    void Caught(QWidget &w)
    {
        QString name = current_;
        if (catcher_.Caught() > 1)
            name += QStringLiteral("-then");
        // A window with pages: each page in turn.
        const QList<QTabWidget *> tabs = w.findChildren<QTabWidget *>();
        if (!tabs.isEmpty() && tabs.first()->count() > 1 && tabs.first()->window() == &w) {
            QuillmarkTest::VisitTabs(w, *tabs.first(), name, [this](const QString &page, QWidget &shown) {
                Save(shown, page);
            });
            return;
        }
        Save(w, name);
    }

    MainWindow &window_;
    QDir out_;
    WindowCatcher catcher_;
    QString current_;
    QSet<QString> used_;
    int failures_ = 0;
    int pictures_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir sandbox;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(name, sandbox.filePath(QString::fromLatin1(name)).toLocal8Bit());
    qputenv("HOME", sandbox.filePath(QStringLiteral("home")).toLocal8Bit());
    QDir().mkpath(sandbox.filePath(QStringLiteral("home")));
    QApplication app(argc, argv);
    // As the program's window start prepares it: the page keys and the style.
    PrepareWindowApplication();
    if (argc < 2) {
        std::fprintf(stderr, "usage: tour_windows <folder> [<language code>]\n");
        return 2;
    }
    QString error;
    if (!LoadLanguageFile(error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    int32_t language = kEnglish;
    if (argc > 2) {
        language = 0;
        for (int32_t i = 1; i <= kLanguageCount; ++i)
            if (LanguageCode(i) == QString::fromLocal8Bit(argv[2]))
                language = i;
        if (!language) {
            std::fprintf(stderr, "unknown language code %s\n", argv[2]);
            return 2;
        }
    }
    SetLanguageIndex(language);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    RegisterProgramWindows();
    // Web pages and help pages are recorded, not opened; the update
    // program is not there to start.
    SetUrlOpener([](const QUrl &url) {
        std::printf("    (would open %s)\n", qPrintable(url.toString()));
        return true;
    });
    SetUpdaterProgramFolder(sandbox.filePath(QStringLiteral("no-updater")));

    // The window opens with an example job, as from the command line: the
    // picture of the main window at work.
    MainWindow window;
    const QString example = ExamplesFolder() + QStringLiteral("/Product labels.lpa");
    if (QFileInfo::exists(example))
        window.SetCommandLineFile(example);
    window.LoadWindow();
    window.resize(1200, 800);
    window.show();
    QuillmarkTest::SettleEvents(30);
    Tour tour(window, out);
    tour.Save(window, QStringLiteral("main"));
    // At the size a new window opens with: the main window and its status
    // bar on their own.
    window.resize(960, 720);
    QuillmarkTest::SettleEvents(30);
    // The page panel blinks for a moment after the new zoom's page change.
    QTest::qWait(1200);
    tour.Save(window, QStringLiteral("main-960x720"));
    tour.Save(*window.statusBar(), QStringLiteral("statusbar-960x720"));
    window.resize(1200, 800);
    QuillmarkTest::SettleEvents(30);
    tour.Run(QStringLiteral("startup"), [&] { window.Dialogs().ShowStartUp(false); });
    if (!SelectFirstElement(*window.menuBar()))
        std::printf("no element to select\n");
    QuillmarkTest::SettleEvents();
    tour.Save(window, QStringLiteral("main-selected"));
    tour.MenuBar();
    tour.Toolbar();
    tour.ToolBox();
    QuillmarkTest::ForEachMainProgramWindow(window, [&](const QString &name, QWidget &shown) {
        QuillmarkTest::SettleEvents(10);
        tour.Save(shown, QStringLiteral("walk-") + name);
    });
    std::printf("%d pictures in %s\n", tour.Pictures(), qPrintable(out.path()));
    return tour.Failures() ? 1 : 0;
}
