// Every window of the program with pages, walked as a user reaches it: with
// the focus on each drop-down list of each page, Ctrl+Tab and Ctrl+PageDown
// turn to the next page and the list keeps its choice.
#include "app/interface/InterfaceWindows.h"
#include "app/mainwindow/MainWindowFixture.h"

#include "app/shell/ProgramWindows.h"
#include "app/widgets/PageKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace KV_UNITY_ID {

using namespace Quillmark5;

class PageKeysWalk : public QuillmarkTest::MainWindowTest {};

template <class T> bool Is(QWidget &w) { return dynamic_cast<T *>(&w) != nullptr; }

// The page a user expects after the next-page key: the next one shown and
// enabled, round from the last to the first.
int NextPage(const QTabWidget &tabs, int page)
{
    for (int pass = 1; pass < tabs.count(); ++pass) {
        const int next = (page + pass) % tabs.count();
        if (tabs.isTabEnabled(next) && tabs.tabBar()->isTabVisible(next))
            return next;
    }
    return page;
}

QTabWidget *NearestPages(QWidget *w)
{
    for (w = w->parentWidget(); w; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            return tabs;
    return nullptr;
}

// The enabled lists the current page of tabs shows, its own (not those of
// a set of pages on it).
QList<QComboBox *> ShownLists(QTabWidget &tabs)
{
    QList<QComboBox *> lists;
    for (QComboBox *list : tabs.currentWidget()->findChildren<QComboBox *>())
        if (list->isVisible() && list->isEnabled() && NearestPages(list) == &tabs)
            lists << list;
    return lists;
}

TEST_F(PageKeysWalk, NextPageKeysTurnEveryWindowsPagesFromEachListAndLeaveItsChoice)
{
    // Every window with pages the program has, and at least how many lists
    // its pages show in the walk.
    const struct {
        const char *name;
        bool (*is)(QWidget &);
        int lists;
    } windows[] = {
        {"options", Is<OptionsDialog>, 1},        {"label group", Is<LabelGroupDialog>, 1},
        {"sheet layout", Is<LayoutDialog>, 1},    {"text editor", Is<TextEditor>, 1},
        {"barcode editor", Is<BarcodeEditor>, 1}, {"graphic editor", Is<GraphicEditor>, 1},
        {"page-box editor", Is<PageBoxEditor>, 1},
    };
    const struct {
        const char *name;
        Qt::Key key;
    } keys[] = {{"Ctrl+Tab", Qt::Key_Tab}, {"Ctrl+PageDown", Qt::Key_PageDown}};

    RegisterProgramWindows();
    InstallPageKeys();
    MainWindow window;
    window.LoadWindow();
    window.show();
    QuillmarkTest::SettleEvents();
    std::map<std::string, int> listsSeen;
    QStringList unknown;
    QuillmarkTest::ForEachMainProgramWindow(window, [&](const QString &name, QWidget &shown) {
        std::string kind;
        for (const auto &w : windows)
            if (w.is(shown))
                kind = w.name;
        for (QTabWidget *tabs : shown.findChildren<QTabWidget *>()) {
            if (!tabs->isVisible())
                continue;
            if (kind.empty()) {
                unknown << name;
                continue;
            }
            const int page = tabs->currentIndex();
            // The lists are looked for again each time the page shows: a
            // window may build a page's controls anew as it shows.
            for (int i = 0; i < int(ShownLists(*tabs).size()); ++i) {
                ++listsSeen[kind];
                for (const auto &k : keys) {
                    tabs->setCurrentIndex(page);
                    QComboBox *list = ShownLists(*tabs).value(i);
                    const std::string where = name.toStdString() + " list " + std::to_string(i) + " " +
                                              list->objectName().toStdString() + " " + k.name;
                    if (!shown.isActiveWindow()) {
                        shown.activateWindow();
                        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown)) << where;
                    }
                    list->setFocus(Qt::TabFocusReason);
                    if (!list->hasFocus()) {
                        ADD_FAILURE() << where << ": the list takes no focus";
                        continue;
                    }
                    const int choice = list->currentIndex();
                    const QString text = list->currentText();
                    // The release goes where the focus is then, as the
                    // keyboard's does.
                    QTest::keyPress(list, k.key, Qt::ControlModifier);
                    QWidget *focus = QApplication::focusWidget();
                    QTest::keyRelease(focus ? focus : &shown, k.key, Qt::ControlModifier);
                    EXPECT_EQ(tabs->currentIndex(), NextPage(*tabs, page)) << where;
                    tabs->setCurrentIndex(page);
                    list = ShownLists(*tabs).value(i);
                    ASSERT_TRUE(list) << where;
                    // An editable list's choice is its text: as its page
                    // hides, it may move its index to the entry of that text.
                    if (!list->isEditable()) {
                        EXPECT_EQ(list->currentIndex(), choice) << where;
                    }
                    EXPECT_EQ(list->currentText(), text) << where;
                }
            }
            tabs->setCurrentIndex(page);
        }
    });
    for (const auto &w : windows)
        EXPECT_GE(listsSeen[w.name], w.lists) << w.name << ": lists on its pages reached by the walk";
    EXPECT_TRUE(unknown.isEmpty()) << "windows with pages this test does not know: "
                                   << unknown.join(QStringLiteral(", ")).toStdString();
}

} // namespace KV_UNITY_ID
