// Menus built again from inside the handler of one of their own items: the
// language changed from each place the program offers it, the recent-file
// list emptied or a job opened from it, each chosen with a real click on the
// menu that is then rebuilt. The handler and the Qt code that called it
// must find their menu alive (the sanitizer build shows a use after free
// otherwise), and afterwards every top menu opens and shows its items.
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/InterfaceAudit.h"
#include "app/support/OpenOptions.h"
#include "app/support/WhenModal.h"

#include "app/dialogs/options/OptionsDialog.h"
#include "app/dialogs/startup/StartupDialog.h"
#include "app/mainwindow/MainMenus.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/menus/AfterHandlers.h"
#include "app/menus/MenuControl.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/TopMenus.h"
#include "app/session/JobSession.h"
#include "app/session/RecentFiles.h"
#include "app/shell/ProgramWindows.h"
#include "support/HangBound.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::OpenOptions;
using QuillmarkTest::SettleEvents;

namespace {

constexpr int32_t kGerman = 3;

// Waits for condition with events running; false after the hang bound.
bool EventsUntil(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > testsupport::kHangMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// The visible popup menu, once it is up.
QMenu *OpenPopup()
{
    QMenu *open = nullptr;
    EventsUntil([&] {
        open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return open && open->isVisible();
    });
    return open;
}

// Clicks an item of menu as a user does: the press and the release on the
// item, so that the menu's own code is on the stack while the command runs.
// Returns whether the menu was still there when the click returned to it:
// the Qt code that called the command goes on using it (Qt is not built
// with the sanitizer, so only this shows a menu freed under it).
bool ClickAction(QMenu &menu, QAction &action)
{
    const QPointer<QMenu> guard(&menu);
    const QPoint at = menu.actionGeometry(&action).center();
    QTest::mouseMove(&menu, at);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
    return !guard.isNull();
}

// The same for the enabled item whose item data is code.
bool ClickItem(QMenu &menu, int32_t code)
{
    for (QAction *action : menu.actions())
        if (action->data().toInt() == code && action->isEnabled() && !action->isSeparator())
            return ClickAction(menu, *action);
    ADD_FAILURE() << "no enabled item with code " << code;
    return true;
}

// Runs open, which shows a popup menu in a menu loop of its own, and clicks
// the popup's item with code once it is up. False when no popup came.
bool ClickInPopup(const std::function<void()> &open, int32_t code)
{
    bool clicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup || !popup->isVisible())
            return;
        poll.stop();
        EXPECT_TRUE(ClickItem(*popup, code)) << "the popup outlives its own click";
        clicked = true;
    });
    poll.start(5);
    open();
    return EventsUntil([&] { return clicked && !QApplication::activeModalWidget(); });
}

// The main toolbar's button for key, clicked (the toolbar's own click
// handler).
void ClickToolbarButton(MainWindow &window, const char *key)
{
    window.Toolbar().ToolbarButtonClick(QString::fromLatin1(key));
}

// Opens a top menu of the bar with a click on its title.
QMenu *OpenTopMenu(MainWindow &window, const QString &key)
{
    QAction *top = window.Menus().XPMenu().ActionOf(key);
    if (!top)
        return nullptr;
    QMenuBar *bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    return OpenPopup();
}

// Every top menu opened with a click on its title, its items counted, and
// closed with Esc: the names of those that did not open or showed nothing.
QStringList UseEveryTopMenu(MainWindow &window)
{
    QStringList failed;
    for (const QString &key : {kTopMenuFile, kTopMenuEdit, kTopMenuManage, kTopMenuView, kTopMenuZoom, kTopMenuHelp}) {
        QMenu *menu = OpenTopMenu(window, key);
        if (!menu) {
            failed << key;
            continue;
        }
        int shown = 0;
        for (QAction *action : menu->actions())
            shown += action->isVisible() && !action->isSeparator() && !action->text().isEmpty();
        if (shown == 0)
            failed << key + QStringLiteral(" (empty)");
        QTest::keyClick(menu, Qt::Key_Escape);
        EventsUntil([] { return QApplication::activePopupWidget() == nullptr; });
    }
    return failed;
}

// The start-up dialog, once up: German chosen in its language list with
// the keyboard (one step up from English), then, a moment later, as a user
// does it, Esc: the dialog's event loop runs in between.
QPointer<QTimer> GermanInStartUp()
{
    return QuillmarkTest::WhenModal<StartupDialog>([](StartupDialog *dialog) {
        QComboBox *list = dialog->LanguageBox();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QTimer::singleShot(50, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
    });
}

// German chosen on the options dialog's last page, then Apply and OK.
void GermanInOptions(MainWindow &window)
{
    OptionsDialog *options = nullptr;
    ASSERT_TRUE(EventsUntil([&] { return (options = OpenOptions(window)) != nullptr; }));
    options->Tabs()->setCurrentIndex(options->Tabs()->count() - 1);
    SettleEvents();
    auto *list = qobject_cast<QComboBox *>(options->Control(QStringLiteral("Language")));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(kGerman - 1);
    QTest::mouseClick(options->Button(1), Qt::LeftButton);
    QTest::mouseClick(options->Button(0), Qt::LeftButton);
    SettleEvents();
}

} // namespace

class RebuildInHandler : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterProgramWindows();
    }
    // Two jobs in the recent-file list.
    void ListTwoRecentJobs()
    {
        for (const char *name : {"one.lpa", "two.lpa"}) {
            const QString path = WriteJob(sandbox_.Home() + QLatin1Char('/') + QString::fromLatin1(name), 1,
                                          kvLabelPrinter5::kvFT_Layout | kvLabelPrinter5::kvFT_Labels);
            AddRecentFile(path);
        }
        ASSERT_EQ(ReadRecentFiles().filter(QStringLiteral(".lpa")).size(), 2);
    }
};

TEST_F(RebuildInHandler, MenusRebuiltFromTheirOwnItemsStayUsable)
{
    const struct {
        const char *name;
        bool german; // the language changes to German
        std::function<void(MainWindow &)> run;
    } cases[] = {
        {"Help > Getting started, German in its list", true,
         [](MainWindow &window) {
             QPointer<QTimer> wait = GermanInStartUp();
             QMenu *help = OpenTopMenu(window, kTopMenuHelp);
             ASSERT_NE(help, nullptr);
             EXPECT_TRUE(ClickItem(*help, -2)) << "the Help menu outlives its own click";
             delete wait;
         }},
        {"the Help popup > Getting started, German in its list", true,
         [](MainWindow &window) {
             QPointer<QTimer> wait = GermanInStartUp();
             EXPECT_TRUE(ClickInPopup([&] { ClickToolbarButton(window, "HELP"); }, -2));
             delete wait;
         }},
        {"File > Options, German on its last page", true,
         [](MainWindow &window) {
             QMenu *file = OpenTopMenu(window, kTopMenuFile);
             ASSERT_NE(file, nullptr);
             EXPECT_TRUE(ClickItem(*file, -7)) << "the File menu outlives its own click";
             GermanInOptions(window);
         }},
        {"the toolbar's Options, German on its last page", true,
         [](MainWindow &window) {
             ClickToolbarButton(window, "OPTIONS");
             GermanInOptions(window);
         }},
        {"the start-up window at the start, German in its list", true,
         [](MainWindow &window) {
             QPointer<QTimer> wait = GermanInStartUp();
             window.Dialogs().ShowStartUp(false);
             delete wait;
         }},
        {"File > a recent job", false,
         [](MainWindow &window) {
             QMenu *file = OpenTopMenu(window, kTopMenuFile);
             ASSERT_NE(file, nullptr);
             QAction *recent = nullptr;
             for (QAction *action : file->actions())
                 if (action->text().contains(QStringLiteral("two")))
                     recent = action;
             ASSERT_NE(recent, nullptr);
             EXPECT_TRUE(ClickAction(*file, *recent)) << "the File menu outlives its own click";
             EXPECT_TRUE(window.Session().JobFile().endsWith(QStringLiteral("two.lpa")));
         }},
        {"File > Clear recent files", false,
         [this](MainWindow &window) {
             messages_->Answer(MrYes);
             QMenu *file = OpenTopMenu(window, kTopMenuFile);
             ASSERT_NE(file, nullptr);
             EXPECT_TRUE(ClickItem(*file, kClearRecentFilesCode)) << "the File menu outlives its own click";
             EXPECT_TRUE(ReadRecentFiles().join(QString()).isEmpty());
         }},
        {"the toolbar's Open popup > Clear recent files", false,
         [this](MainWindow &window) {
             messages_->Answer(MrYes);
             EXPECT_TRUE(ClickInPopup([&] { ClickToolbarButton(window, "LOAD"); }, kClearRecentFilesCode));
             EXPECT_TRUE(ReadRecentFiles().join(QString()).isEmpty());
         }},
    };
    for (const auto &c : cases) {
        SetLanguageIndex(kEnglish);
        WriteSetting(QStringLiteral("Language"), QStringLiteral("English"));
        ListTwoRecentJobs();
        MainWindow window;
        window.LoadWindow();
        window.show();
        QApplication::setActiveWindow(&window);
        SettleEvents();

        c.run(window);
        // The handler has returned: what it took down goes now.
        EXPECT_FALSE(HandlerRunning()) << c.name;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SettleEvents();
        // A click anywhere in the window, as after the dialog closed.
        QWidget *view = window.centralWidget();
        QTest::mouseMove(view, view->rect().center());
        QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
        SettleEvents();
        EXPECT_EQ(LanguageIndex(), c.german ? kGerman : kEnglish) << c.name;
        QStringList titles;
        for (QAction *action : window.menuBar()->actions())
            titles << action->text();
        EXPECT_EQ(titles.size(), 6) << c.name << ": " << titles.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(titles.value(0), GetText(104097)) << c.name;
        EXPECT_EQ(UseEveryTopMenu(window), QStringList()) << c.name;
        window.close();
    }
}

// What is released while a handler runs waits until the outermost handler
// has returned, whatever event loop runs meanwhile; outside a handler it
// goes at once to deleteLater.
TEST(AfterHandlers, ReleasesWaitForTheOutermostHandler)
{
    QPointer<QObject> outside = new QObject;
    ReleaseAfterHandlers(outside);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(outside);

    QPointer<QObject> inner = new QObject;
    {
        const HandlerScope outer;
        {
            const HandlerScope nested;
            ReleaseAfterHandlers(inner);
        }
        // A dialog's event loop inside the handler deletes nothing of it.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(inner);
        EXPECT_TRUE(HandlerRunning());
    }
    EXPECT_FALSE(HandlerRunning());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(inner);
}

} // namespace KV_UNITY_ID
