// The selection combo: type-ahead, and the index, text and data members with
// their events and errors.
#include "app/widgets/SelectionCombo.h"
#include "app/widgets/PageKeys.h"

#include "platform/ComError.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

class SelectionComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo.addItems({"Times", " Arial", "Courier", "#1 first", "9 lives", "arrow"});
        connection = combo.IndexChanged.Connect([this] { ++changes; });
    }
    int Error5(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const platform::ComError &e) {
            return e.Number();
        }
        return 0;
    }

    SelectionCombo combo;
    int changes = 0;
    platform::Connection connection;
};

} // namespace

TEST_F(SelectionComboTest, TypeAheadMatchesTrimmedTextsIgnoringCase)
{
    QTest::keyClicks(&combo, "ar");
    EXPECT_EQ(combo.currentText(), " Arial");
    EXPECT_EQ(combo.TypeAheadText(), "ar");
    QTest::keyClicks(&combo, "r");
    EXPECT_EQ(combo.currentText(), "arrow");
    // a prefix nothing matches leaves the selection
    QTest::keyClicks(&combo, "z");
    EXPECT_EQ(combo.currentText(), "arrow");
    combo.AutoCompleteExpired();
    QTest::keyClicks(&combo, "c");
    EXPECT_EQ(combo.currentText(), "Courier");
    // backspace is part of the prefix: nothing matches until the search ends
    QTest::keyClick(&combo, Qt::Key_Backspace);
    QTest::keyClicks(&combo, "t");
    EXPECT_EQ(combo.currentText(), "Courier");
    EXPECT_EQ(changes, 0) << "type-ahead is the user's choice, not a write";
}

// The typed text is a Like pattern followed by "*": "#" a digit, "?" any
// character, brackets a list; an unclosed "[" matches nothing.
TEST(SelectionComboTypeAhead, TypedTextIsAPatternOfLike)
{
    const struct {
        const char *typed;
        const char *selected; // "" for nothing
    } cases[] = {
        {"#", "9 lives"},
        {"[#]", "#1 first"},
        {"?o", "Courier"},
        {"[!#-s]", "Times"},
        {"[", ""},
        {"[a", ""},
        {"a[r]r", "arrow"},
        {"*v", "9 lives"},
    };
    for (const auto &c : cases) {
        SelectionCombo combo;
        combo.addItems({"#1 first", "Courier", "9 lives", "Times", " Arial", "arrow"});
        combo.setCurrentIndex(-1);
        QTest::keyClicks(&combo, c.typed);
        EXPECT_EQ(combo.currentText(), c.selected) << c.typed;
    }
}

TEST_F(SelectionComboTest, APauseRestartsThePrefix)
{
    QTest::keyClicks(&combo, "a");
    EXPECT_EQ(combo.currentText(), " Arial");
    // The search ends once the pause has passed; the bound catches only a
    // search that never ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo.TypeAheadText().isEmpty(); }, 10 * SelectionCombo::kTypeAheadMs));
    EXPECT_TRUE(combo.TypeAheadText().isEmpty());
    QTest::keyClicks(&combo, "t");
    EXPECT_EQ(combo.currentText(), "Times");
}

TEST_F(SelectionComboTest, TypeAheadReportsTheChoiceAsActivated)
{
    int activated = -2;
    QObject::connect(&combo, &QComboBox::activated, [&](int i) { activated = i; });
    QTest::keyClicks(&combo, "9");
    EXPECT_EQ(activated, 4);
}

TEST_F(SelectionComboTest, ListIndexRules)
{
    EXPECT_EQ(combo.ListIndex(), 0);
    combo.SetListIndex(2);
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(changes, 1);
    combo.SetListIndex(2); // the current index again still reports
    EXPECT_EQ(changes, 2);
    combo.SetListIndex(-1);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_TRUE(combo.currentText().isEmpty());
    EXPECT_EQ(changes, 3);
    for (int16_t bad : {int16_t(6), int16_t(-2), int16_t(100)}) {
        EXPECT_EQ(Error5([&] { combo.SetListIndex(bad); }), 5) << bad;
        EXPECT_EQ(combo.ListIndex(), -1);
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(SelectionComboTest, SelectedItemRules)
{
    combo.SetListIndex(-1);
    changes = 0;
    EXPECT_EQ(combo.SelectedItem(), "");
    combo.SetSelectedItem("Courier"); // nothing was selected: no event
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(changes, 0);
    combo.SetSelectedItem("Courier"); // already selected
    EXPECT_EQ(changes, 0);
    combo.SetSelectedItem("courier"); // letter case counts
    combo.SetSelectedItem("Arial");   // no trimming either
    combo.SetSelectedItem("");
    EXPECT_EQ(combo.SelectedItem(), "Courier");
    EXPECT_EQ(changes, 0);
    combo.SetSelectedItem("Times");
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(SelectionComboTest, ItemDataRules)
{
    combo.SetItemData(3, 42);
    EXPECT_EQ(Error5([&] { combo.SetItemData(6, 1); }), 5);
    EXPECT_EQ(Error5([&] { combo.SetItemData(-1, 1); }), 5);
    combo.SetListIndex(-1);
    EXPECT_FALSE(combo.ItemData(3).isValid()) << "empty while nothing is selected";
    EXPECT_FALSE(combo.ItemData(99).isValid());
    combo.SetListIndex(0);
    EXPECT_EQ(combo.ItemData(3).toInt(), 42);
    EXPECT_EQ(Error5([&] { combo.ItemData(6); }), 5);
    EXPECT_EQ(Error5([&] { combo.ItemData(-1); }), 5);
}

TEST_F(SelectionComboTest, EnterAndEscapeOnTheClosedListGoOnToTheWindow)
{
    // The closed list does nothing with either key: they are the window's
    // (its default and Cancel buttons).
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&combo, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

using namespace Quillmark5;

// Escape is kept only while the closed combo shows a text: an item whose text
// is empty passes it on like no selection does.
TEST(SelectionComboEscape, KeptOnlyWhileATextIsShown)
{
    struct Case {
        const char *name;
        int index;
        bool eat;
        bool kept;
    };
    const Case cases[] = {
        {"an item with a text", 0, true, true},
        {"an item with an empty text", 1, true, false},
        {"no selection", -1, true, false},
        {"the option off", 0, false, false},
    };
    for (const Case &c : cases) {
        SelectionCombo combo;
        combo.addItems({"Times", ""});
        combo.SetListIndex(int16_t(c.index));
        combo.SetEatEscapeWhenClosed(c.eat);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&combo, &escape);
        EXPECT_EQ(escape.isAccepted(), c.kept) << c.name;
    }
}

// Type-ahead trims spaces only: a tab or another blank in front of a text is
// part of it.
TEST(SelectionComboTypeAhead, OnlySpacesAreTrimmed)
{
    SelectionCombo combo;
    combo.addItems({"Times", "\tArial", "  Arrow  ", "Avenir"});
    QTest::keyClicks(&combo, "ar");
    EXPECT_EQ(combo.currentText(), "  Arrow  ");
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

using namespace Quillmark5;

// A dialog whose focus is on a closed list answers the keyboard as with
// the focus anywhere else: Enter presses its default button, Escape its
// Cancel button, Ctrl+Tab and Ctrl+Shift+Tab turn its pages (by the
// program's page keys, as for every control).
TEST(SelectionComboInADialog, DialogKeysReachTheDialog)
{
    InstallPageKeys();
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int result; // the dialog's result, -1 while it stays open
        int page;   // the page shown afterwards
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, QDialog::Accepted, 0},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, QDialog::Accepted, 0},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, QDialog::Rejected, 0},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, -1, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1, 1},
    };
    for (const Case &c : cases) {
        QDialog dialog;
        auto *tabs = new QTabWidget;
        auto *page = new QWidget;
        auto *combo = new SelectionCombo(page);
        combo->addItems({"Times", "Arial"});
        (new QVBoxLayout(page))->addWidget(combo);
        tabs->addTab(page, "Font");
        tabs->addTab(new QWidget, "Position");
        auto *ok = new QPushButton("OK");
        auto *cancel = new QPushButton("Cancel");
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(tabs);
        layout->addLayout(buttons);
        int result = -1;
        QObject::connect(&dialog, &QDialog::finished, [&result](int r) { result = r; });
        dialog.show();
        dialog.activateWindow();
        combo->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << c.name;
        QTest::keyClick(combo, c.key, c.modifiers);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(tabs->currentIndex(), c.page) << c.name;
        EXPECT_EQ(combo->currentIndex(), 0) << c.name << " changed the selection";
    }
}

} // namespace KV_UNITY_ID
