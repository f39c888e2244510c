// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn a window's
// pages whatever control has the focus; a drop-down list keeps its choice on
// them, an open list and plain Tab keep their keys.
#include "app/widgets/PageKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

// Three pages; the first holds a list, an editable list, a spin box and a
// text box, the second a text box; OK sits under the pages.
struct PagedDialog {
    QDialog dialog;
    QTabWidget *tabs = new QTabWidget;
    QComboBox *list = new QComboBox;
    QComboBox *editable = new QComboBox;
    QSpinBox *spin = new QSpinBox;
    QLineEdit *text = new QLineEdit;
    QLineEdit *second = new QLineEdit;
    QPushButton *ok = new QPushButton(QStringLiteral("OK"));

    PagedDialog()
    {
        InstallPageKeys();
        list->addItems({"Times", "Arial", "Courier"});
        list->setCurrentIndex(1);
        editable->setEditable(true);
        editable->addItems({"10", "12", "14"});
        editable->setCurrentIndex(1);
        spin->setRange(0, 100);
        spin->setValue(50);
        auto *first = new QWidget;
        auto *firstLayout = new QVBoxLayout(first);
        for (QWidget *w : {static_cast<QWidget *>(list), static_cast<QWidget *>(editable),
                           static_cast<QWidget *>(spin), static_cast<QWidget *>(text)})
            firstLayout->addWidget(w);
        auto *page2 = new QWidget;
        (new QVBoxLayout(page2))->addWidget(second);
        tabs->addTab(first, QStringLiteral("Font"));
        tabs->addTab(page2, QStringLiteral("Colour"));
        tabs->addTab(new QWidget, QStringLiteral("Position"));
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(tabs);
        layout->addWidget(ok);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Puts the focus on w and presses the key where the focus is.
    void Press(QWidget *w, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

} // namespace

TEST(PageKeys, TurnThePagesFromEveryControlAndLeaveItsValue)
{
    enum Control { List, Editable, Spin, Text, Ok };
    struct Case {
        const char *name;
        Control control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool secondPageOff; // the second page disabled
        int page;           // the page shown afterwards, from the first
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Case cases[] = {
        {"list Ctrl+Tab", List, Qt::Key_Tab, ctrl, false, 1},
        {"list Ctrl+Shift+Tab goes round", List, Qt::Key_Backtab, ctrlShift, false, 2},
        {"list Ctrl+PageDown", List, Qt::Key_PageDown, ctrl, false, 1},
        {"list Ctrl+PageUp goes round", List, Qt::Key_PageUp, ctrl, false, 2},
        {"list Ctrl+Tab over a disabled page", List, Qt::Key_Tab, ctrl, true, 2},
        {"editable list Ctrl+Tab", Editable, Qt::Key_Tab, ctrl, false, 1},
        {"editable list Ctrl+PageDown", Editable, Qt::Key_PageDown, ctrl, false, 1},
        {"spin box Ctrl+PageDown", Spin, Qt::Key_PageDown, ctrl, false, 1},
        {"spin box Ctrl+PageUp", Spin, Qt::Key_PageUp, ctrl, false, 2},
        {"text box Ctrl+Tab", Text, Qt::Key_Tab, ctrl, false, 1},
        {"OK under the pages Ctrl+Tab", Ok, Qt::Key_Tab, ctrl, false, 1},
        {"OK under the pages Ctrl+PageUp", Ok, Qt::Key_PageUp, ctrl, false, 2},
    };
    for (const Case &c : cases) {
        PagedDialog d;
        d.tabs->setTabEnabled(1, !c.secondPageOff);
        QWidget *const controls[] = {d.list, d.editable, d.spin, d.text, d.ok};
        d.Press(controls[c.control], c.key, c.modifiers);
        EXPECT_EQ(d.tabs->currentIndex(), c.page) << c.name;
        EXPECT_EQ(d.list->currentIndex(), 1) << c.name;
        EXPECT_EQ(d.editable->currentIndex(), 1) << c.name;
        EXPECT_EQ(d.editable->currentText(), QStringLiteral("12")) << c.name;
        EXPECT_EQ(d.spin->value(), 50) << c.name;
        EXPECT_TRUE(d.text->text().isEmpty()) << c.name;
        EXPECT_EQ(d.dialog.result(), 0) << c.name << ": the dialog stays open";
    }
}

TEST(PageKeys, TabAndShiftTabStillMoveTheFocus)
{
    PagedDialog d;
    d.Press(d.list, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), d.editable);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), d.list);
    EXPECT_EQ(d.tabs->currentIndex(), 0);
    EXPECT_EQ(d.list->currentIndex(), 1);
}

TEST(PageKeys, AnEditableListKeepsItsEditingKeys)
{
    PagedDialog d;
    d.editable->setFocus(Qt::TabFocusReason);
    d.editable->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("16"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    EXPECT_EQ(d.editable->currentText(), QStringLiteral("21"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(d.tabs->currentIndex(), 1);
    EXPECT_EQ(d.editable->currentText(), QStringLiteral("21"));
}

TEST(PageKeys, AnOpenListKeepsTheKeys)
{
    PagedDialog d;
    d.list->setFocus(Qt::TabFocusReason);
    d.list->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_PageDown})
        QTest::keyClick(d.list->view(), key, Qt::ControlModifier);
    EXPECT_EQ(d.tabs->currentIndex(), 0) << "the pages stay while the list is open";
    d.list->hidePopup();
}

// A window busy loading disables its tabs and leaves only a button to act:
// the keys turn no page from there either.
TEST(PageKeys, DisabledTabsStayOnTheirPage)
{
    const struct {
        const char *name;
        void (*disable)(QTabWidget &);
    } cases[] = {
        {"tab bar and pages disabled",
         [](QTabWidget &tabs) {
             tabs.tabBar()->setEnabled(false);
             for (int i = 0; i < tabs.count(); ++i)
                 tabs.widget(i)->setEnabled(false);
         }},
        {"whole tab widget disabled", [](QTabWidget &tabs) { tabs.setEnabled(false); }},
    };
    for (const auto &c : cases) {
        PagedDialog d;
        c.disable(*d.tabs);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_PageDown, Qt::Key_PageUp}) {
            d.Press(d.ok, key, Qt::ControlModifier);
            EXPECT_EQ(d.tabs->currentIndex(), 0) << c.name << ", key " << key;
        }
    }
}

// A window that builds each page's controls as the page shows deletes the
// focused list on the turn: the keys still turn the pages on from there.
TEST(PageKeys, PagesBuiltAsTheyShowTurnOnAndOn)
{
    InstallPageKeys();
    QDialog dialog;
    auto *tabs = new QTabWidget;
    for (const char *caption : {"One", "Two", "Three"})
        tabs->addTab(new QWidget, QLatin1String(caption));
    QPointer<QComboBox> shown;
    const auto build = [&](int index) {
        delete shown.data();
        shown = new QComboBox(tabs->widget(index));
        shown->addItems({"a", "b"});
        shown->show();
    };
    QObject::connect(tabs, &QTabWidget::currentChanged, build);
    (new QVBoxLayout(&dialog))->addWidget(tabs);
    build(0);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    shown->setFocus(Qt::TabFocusReason);
    for (int expected : {1, 2, 0}) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << expected;
        QTest::keyPress(focus, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), expected);
    }
}

TEST(PageKeys, ANestedSetOfPagesTurnsAlone)
{
    InstallPageKeys();
    QDialog dialog;
    auto *outer = new QTabWidget;
    auto *inner = new QTabWidget;
    auto *list = new QComboBox;
    list->addItems({"a", "b"});
    auto *page = new QWidget;
    (new QVBoxLayout(page))->addWidget(list);
    inner->addTab(page, QStringLiteral("One"));
    inner->addTab(new QWidget, QStringLiteral("Two"));
    outer->addTab(inner, QStringLiteral("Outer one"));
    outer->addTab(new QWidget, QStringLiteral("Outer two"));
    (new QVBoxLayout(&dialog))->addWidget(outer);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(inner->currentIndex(), 1);
    EXPECT_EQ(outer->currentIndex(), 0);
    EXPECT_EQ(list->currentIndex(), 0);
}

TEST(PageKeys, AListInAWindowWithoutPagesKeepsItsChoice)
{
    InstallPageKeys();
    QDialog dialog;
    auto *list = new QComboBox;
    list->addItems({"a", "b", "c"});
    list->setCurrentIndex(1);
    (new QVBoxLayout(&dialog))->addWidget(list);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    list->setFocus(Qt::TabFocusReason);
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Tab}) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        EXPECT_EQ(list->currentIndex(), 1) << key;
    }
    // Without Ctrl the list's own keys still choose.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(list->currentIndex(), 2);
}

} // namespace KV_UNITY_ID
