#include "ActiveTextBoxFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using QuillmarkTest::ActiveTextBoxTest;

namespace {

// Content "ab{F}{G}c": plain 0-1, field F at 2-4, field G at 5-7, plain 8.
struct KeyCase {
    const char *name;
    int selStart;
    int selEnd;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char *typed; // text typed instead of a key, when set
    const char *expectText;
    int expectBeeps;
    bool swallowed = false; // the box eats the key: no KeyDown
};

const KeyCase kKeyCases[] = {
    {"type after close brace", 5, 5, Qt::Key_unknown, {}, "x", "ab{F}x{G}c", 0},
    {"type before open brace", 2, 2, Qt::Key_unknown, {}, "x", "abx{F}{G}c", 0},
    {"type between items", 5, 5, Qt::Key_unknown, {}, "y", "ab{F}y{G}c", 0},
    {"type over selection into item", 1, 3, Qt::Key_unknown, {}, "x", "ab{F}{G}c", 1},
    {"Delete of selection into item", 1, 3, Qt::Key_Delete, {}, nullptr, "ab{F}{G}c", 1},
    {"Backspace of selection into item", 1, 3, Qt::Key_Backspace, {}, nullptr, "ab{F}{G}c", 1},
    {"Cut of selection into item", 1, 3, Qt::Key_X, Qt::ControlModifier, nullptr, "ab{F}{G}c", 1},
    {"Delete before item takes it whole", 2, 2, Qt::Key_Delete, {}, nullptr, "ab{G}c", 0},
    {"Backspace after item takes it whole", 5, 5, Qt::Key_Backspace, {}, nullptr, "ab{G}c", 0},
    {"Backspace after last item", 8, 8, Qt::Key_Backspace, {}, nullptr, "ab{F}c", 0},
    {"Delete of plain character", 8, 8, Qt::Key_Delete, {}, nullptr, "ab{F}{G}", 0},
    {"Ctrl+Delete refused", 0, 0, Qt::Key_Delete, Qt::ControlModifier, nullptr, "ab{F}{G}c", 1},
    {"Ctrl+Backspace refused", 2, 2, Qt::Key_Backspace, Qt::ControlModifier, nullptr, "ab{F}{G}c", 1},
    {"Delete of whole items", 2, 8, Qt::Key_Delete, {}, nullptr, "abc", 0},
    {"Tab is never typed", 1, 1, Qt::Key_Tab, {}, nullptr, "ab{F}{G}c", 0},
    {"Ctrl+E does nothing", 1, 1, Qt::Key_E, Qt::ControlModifier, nullptr, "ab{F}{G}c", 0, true},
    {"Ctrl+J does nothing", 1, 1, Qt::Key_J, Qt::ControlModifier, nullptr, "ab{F}{G}c", 0, true},
    {"Ctrl+L does nothing", 1, 1, Qt::Key_L, Qt::ControlModifier, nullptr, "ab{F}{G}c", 0, true},
    {"Ctrl+R does nothing", 1, 1, Qt::Key_R, Qt::ControlModifier, nullptr, "ab{F}{G}c", 0, true},
    {"Ctrl+1 does nothing", 1, 1, Qt::Key_1, Qt::ControlModifier, nullptr, "ab{F}{G}c", 0, true},
    {"Ctrl+2 does nothing", 1, 1, Qt::Key_2, Qt::ControlModifier, nullptr, "ab{F}{G}c", 0, true},
    {"Ctrl+5 does nothing", 1, 1, Qt::Key_5, Qt::ControlModifier, nullptr, "ab{F}{G}c", 0, true},
    {"Ctrl+= does nothing", 1, 1, Qt::Key_Equal, Qt::ControlModifier, nullptr, "ab{F}{G}c", 0, true},
    {"Alt+X does nothing", 1, 1, Qt::Key_X, Qt::AltModifier, nullptr, "ab{F}{G}c", 0, true},
    {"Alt+F12 does nothing", 1, 1, Qt::Key_F12, Qt::AltModifier, nullptr, "ab{F}{G}c", 0, true},
    {"Insert keeps insert mode", 1, 1, Qt::Key_Insert, {}, nullptr, "ab{F}{G}c", 0, true},
};

} // namespace

class ActiveTextKeyTest : public ActiveTextBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ActiveTextKeyTest, KeepsItemsWhole)
{
    const KeyCase &c = GetParam();
    AddPlain("ab");
    AddField("F");
    AddField("G");
    AddPlain("c");
    ASSERT_EQ(box->Text(), "ab{F}{G}c");
    int keyDowns = 0;
    // (modifier keys raise their own KeyDown)
    auto k = box->KeyDown.Connect([&](int32_t &code, int32_t &) { keyDowns += code == c.key ? 1 : 0; });
    Select(c.selStart, c.selEnd);
    beeps = 0;
    if (c.typed)
        QTest::keyClicks(box.get(), QString::fromUtf8(c.typed));
    else
        QTest::keyClick(box.get(), c.key, c.mods);
    EXPECT_EQ(box->Text(), QString::fromUtf8(c.expectText));
    EXPECT_EQ(beeps, c.expectBeeps);
    if (c.swallowed || c.key == Qt::Key_Tab) {
        EXPECT_EQ(keyDowns, 0);
    }
    EXPECT_FALSE(box->overwriteMode());
    // whatever was typed is plain: the items are still the two runs
    const auto list = Chunks();
    int items = 0;
    for (const auto &chunk : *list)
        items += chunk->ExStringType() != kvest_PlainText ? 1 : 0;
    EXPECT_EQ(items, QString::fromUtf8(c.expectText).count('{'));
}

INSTANTIATE_TEST_SUITE_P(Keys, ActiveTextKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase> &info) {
                             QString name = QString::fromUtf8(info.param.name);
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

TEST_F(ActiveTextBoxTest, PasteIntoItemIsRefusedSilently)
{
    AddPlain("ab");
    AddField("F");
    QApplication::clipboard()->setText("zz");
    Select(1, 3);
    beeps = 0;
    QTest::keyClick(box.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "ab{F}");
    EXPECT_EQ(beeps, 0);
}

TEST_F(ActiveTextBoxTest, ArrowsJumpOverItems)
{
    AddPlain("ab");
    AddField("Name");
    AddPlain("c");
    Caret(2);
    QTest::keyClick(box.get(), Qt::Key_Right);
    EXPECT_EQ(box->SelStart(), 8);
    QTest::keyClick(box.get(), Qt::Key_Left);
    EXPECT_EQ(box->SelStart(), 2);
    // a caret put inside by the host moves on the way it came
    box->SetSelStart(4);
    EXPECT_EQ(box->SelStart(), 8);
}

TEST_F(ActiveTextBoxTest, KeyboardSelectionWidensAfterPause)
{
    AddPlain("ab");
    AddField("Name");
    AddPlain("c");
    Caret(1);
    QTest::keyClick(box.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->SelLength(), 3);
    // half a second after the last key; the bound catches only a pause that
    // never ends
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->SelLength() == 7; }, 30000));
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelLength(), 7);

    // a selection that ends right before an item is not widened over it:
    // past the half second, the pending widening is due, and the events run
    // once more so that it has run however late the wait came back
    Select(0, 2);
    QTest::keyClick(box.get(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(box.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::qWait(650);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->SelLength(), 2);
}

TEST_F(ActiveTextBoxTest, EnterInOneLineBoxBeeps)
{
    box->SetMultiLine(false);
    int keyDowns = 0;
    auto k = box->KeyDown.Connect([&](int32_t &, int32_t &) { ++keyDowns; });
    AddPlain("a");
    QTest::keyClick(box.get(), Qt::Key_Return);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(keyDowns, 2);
    EXPECT_EQ(box->Text(), "a");
}

// What a key brings as its text on X11: a control character (Ctrl+Alt with
// a letter) is not typed, and the key goes on to the window; letters typed
// with Alt (AltGr layouts) and the joiners of a layout are.
TEST_F(ActiveTextBoxTest, OnlyTextThatCanBeShownIsTyped)
{
    const struct {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString typed;
    } cases[] = {
        {"Ctrl+Alt+A", Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("\x01"), QString()},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), QString()},
        {"Alt with a letter", Qt::Key_E, Qt::AltModifier, QStringLiteral("\u00e9"), QStringLiteral("\u00e9")},
        {"a zero-width non-joiner", Qt::Key_Space, Qt::ShiftModifier, QStringLiteral("\u200c"),
         QStringLiteral("\u200c")},
    };
    for (const auto &c : cases) {
        box->clear();
        AddPlain("a");
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(box.get(), &press);
        EXPECT_EQ(box->Text(), QStringLiteral("a") + c.typed) << c.what;
        EXPECT_EQ(press.isAccepted(), !c.typed.isEmpty()) << c.what << ": a key the box does not type goes on";
    }
}

TEST_F(ActiveTextBoxTest, UndoNeverCrossesAnItemInsertion)
{
    AddPlain("ab");
    AddField("F");
    EXPECT_FALSE(box->document()->isUndoAvailable());
    AddPlain("c");
    EXPECT_TRUE(box->document()->isUndoAvailable());
}

} // namespace KV_UNITY_ID
