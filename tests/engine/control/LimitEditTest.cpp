#include "engine/control/cLimitEdit.h"
#include "platform/LocaleInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// A line edit under the filter, a counted beep and a pinned decimal separator.
class LimitEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = platform::CurrentLocaleInfo();
        filter_.SetBeeper([this] { ++beeps_; });
    }
    void TearDown() override { platform::SetLocaleInfo(saved_); }

    void UseSeparator(QChar sep)
    {
        platform::LocaleInfo info = saved_;
        info.decimalSeparator = sep;
        platform::SetLocaleInfo(info);
    }

    // Puts text into the box as the host would, caret at the end.
    void Start(int32_t type, const QString &text = QString())
    {
        filter_.Attach(&edit_, type);
        edit_.setText(text);
        beeps_ = 0;
    }

    void Paste(const QString &clip)
    {
        QApplication::clipboard()->setText(clip);
        QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
    }

    platform::LocaleInfo saved_;
    cLimitEdit filter_;
    QLineEdit edit_;
    int beeps_ = 0;
};

TEST_F(LimitEditTest, DecimalBoxTakesOneLocaleSeparator)
{
    UseSeparator(u',');
    Start(kvNT_Decimal);
    QTest::keyClicks(&edit_, QStringLiteral("1,5"));
    EXPECT_EQ(edit_.text(), QStringLiteral("1,5"));
    EXPECT_EQ(beeps_, 0);

    QTest::keyClick(&edit_, Qt::Key_Comma); // a second separator
    EXPECT_EQ(edit_.text(), QStringLiteral("1,5"));
    EXPECT_EQ(beeps_, 1);

    edit_.setText(QStringLiteral("12"));
    QTest::keyClick(&edit_, Qt::Key_Period); // "." of the main keyboard
    EXPECT_EQ(edit_.text(), QStringLiteral("12"));
    EXPECT_EQ(beeps_, 2);

    QTest::keyClick(&edit_, Qt::Key_Period, Qt::KeypadModifier); // keypad decimal key
    EXPECT_EQ(edit_.text(), QStringLiteral("12,"));
    EXPECT_EQ(beeps_, 2);
    QTest::keyClick(&edit_, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(edit_.text(), QStringLiteral("12,"));
    EXPECT_EQ(beeps_, 3);
}

TEST_F(LimitEditTest, DecimalBoxWithPointSeparator)
{
    UseSeparator(u'.');
    Start(kvNT_Decimal, QStringLiteral("3"));
    QTest::keyClick(&edit_, Qt::Key_Period);
    QTest::keyClick(&edit_, Qt::Key_2);
    EXPECT_EQ(edit_.text(), QStringLiteral("3.2"));
    QTest::keyClick(&edit_, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(edit_.text(), QStringLiteral("3.2"));
    EXPECT_EQ(beeps_, 1);

    // The first separator inside the selection: the new one replaces it.
    edit_.setSelection(1, 1);
    QTest::keyClick(&edit_, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(edit_.text(), QStringLiteral("3.2"));
    EXPECT_EQ(beeps_, 1);
}

TEST_F(LimitEditTest, MinusSignOnlyAtTheStartAndOnlyWithTheFlag)
{
    struct Case {
        int32_t type;
        QString text;
        int selStart, selLength; // selLength 0: caret at selStart
        QString expected;
        bool beep;
    };
    const Case cases[] = {
        {kvNT_Integer, "12", 0, 0, "12", true},                   // no flag
        {kvNT_Integer | kvNT_Negative, "12", 0, 0, "-12", false}, // at the start
        {kvNT_Integer | kvNT_Negative, "12", 1, 0, "12", true},   // not at the start
        {kvNT_Integer | kvNT_Negative, "-12", 0, 0, "-12", true}, // a second one
        {kvNT_Integer | kvNT_Negative, "-12", 0, 3, "-", false},  // all of "-12" selected
        {kvNT_Decimal | kvNT_Negative, "1.5", 0, 0, "-1.5", false},
        {kvNT_Decimal, "1.5", 0, 0, "1.5", true},
    };
    UseSeparator(u'.');
    for (const Case &c : cases) {
        Start(c.type, c.text);
        if (c.selLength > 0)
            edit_.setSelection(c.selStart, c.selLength);
        else
            edit_.setCursorPosition(c.selStart);
        QTest::keyClick(&edit_, Qt::Key_Minus);
        EXPECT_EQ(edit_.text(), c.expected) << c.type << " " << c.text.toStdString();
        EXPECT_EQ(beeps_, c.beep ? 1 : 0) << c.type << " " << c.text.toStdString();
    }
}

TEST_F(LimitEditTest, LettersAndUnlistedControlKeysBeepEditingKeysPass)
{
    Start(kvNT_Integer, QStringLiteral("123"));
    QTest::keyClicks(&edit_, QStringLiteral("a x"));
    EXPECT_EQ(edit_.text(), QStringLiteral("123"));
    EXPECT_EQ(beeps_, 3);

    beeps_ = 0;
    QTest::keyClick(&edit_, Qt::Key_Backspace);
    EXPECT_EQ(edit_.text(), QStringLiteral("12"));
    edit_.selectAll();
    QTest::keyClick(&edit_, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&edit_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit_.text(), QString());
    QTest::keyClick(&edit_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit_.text(), QStringLiteral("12"));
    QTest::keyClick(&edit_, Qt::Key_Left);
    QTest::keyClick(&edit_, Qt::Key_Delete);
    EXPECT_EQ(edit_.text(), QStringLiteral("1"));
    EXPECT_EQ(beeps_, 0);

    // Ctrl+A selects the whole text; another Ctrl letter is still refused.
    edit_.setText(QStringLiteral("125"));
    edit_.setCursorPosition(1);
    QTest::keyClick(&edit_, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit_.selectedText(), QStringLiteral("125"));
    EXPECT_EQ(beeps_, 0);
    QTest::keyClick(&edit_, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(edit_.text(), QStringLiteral("125"));
    EXPECT_EQ(beeps_, 1);
}

TEST_F(LimitEditTest, PastedTextMustKeepTheNumber)
{
    struct Case {
        int32_t type;
        QString text;
        int caret;
        QString clip;
        bool accepted;
    };
    const Case cases[] = {
        {kvNT_Integer, "", 0, "12a", false},
        {kvNT_Decimal, "", 0, "12a", false},
        {kvNT_Integer, "", 0, "", false}, // empty clipboard
        {kvNT_Integer, "7", 1, "42", true},
        {kvNT_Integer | kvNT_Negative, "", 0, "-5", true},
        {kvNT_Integer | kvNT_Negative, "3", 1, "-5", false}, // caret after a digit
        {kvNT_Integer, "", 0, "-5", false},                  // no flag
        {kvNT_Decimal, "1,5", 3, "2,5", false},              // a second separator
        {kvNT_Decimal, "15", 2, ",25", true},
        {kvNT_Decimal, "", 0, "1,2,3", false},
        {kvNT_Decimal, "", 0, "1.5", false}, // not the locale's separator
        {7, "", 0, "abc", true},             // unknown kind: anything
    };
    UseSeparator(u',');
    for (const Case &c : cases) {
        Start(c.type, c.text);
        edit_.setCursorPosition(c.caret);
        Paste(c.clip);
        const QString expected = c.accepted ? c.text.left(c.caret) + c.clip + c.text.mid(c.caret) : c.text;
        EXPECT_EQ(edit_.text(), expected) << c.clip.toStdString();
        EXPECT_EQ(beeps_, c.accepted ? 0 : 1) << c.clip.toStdString();
    }
}

TEST_F(LimitEditTest, PasteWithoutAKeyIsCheckedToo)
{
    // The context menu's Paste calls the box's paste() directly.
    Start(kvNT_Integer, QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("3x"));
    edit_.paste();
    EXPECT_EQ(edit_.text(), QStringLiteral("12"));
    EXPECT_EQ(beeps_, 1);
    QApplication::clipboard()->setText(QStringLiteral("3"));
    edit_.paste();
    EXPECT_EQ(edit_.text(), QStringLiteral("123"));

    // A text the host put in that is no number is left for the user to mend.
    edit_.setText(QStringLiteral("ab"));
    QTest::keyClick(&edit_, Qt::Key_1);
    QTest::keyClick(&edit_, Qt::Key_Backspace);
    QTest::keyClick(&edit_, Qt::Key_Backspace);
    EXPECT_EQ(edit_.text(), QStringLiteral("a"));
}

TEST_F(LimitEditTest, ReadOnlyBoxIsNotFiltered)
{
    Start(kvNT_Integer, QStringLiteral("1"));
    edit_.setReadOnly(true);
    QTest::keyClicks(&edit_, QStringLiteral("ab-"));
    Paste(QStringLiteral("x"));
    EXPECT_EQ(beeps_, 0);
}

TEST_F(LimitEditTest, LoneMinusIsClearedWhenTheBoxLosesTheFocus)
{
    struct Case {
        int32_t type;
        QString text;
        QString after;
    };
    const Case cases[] = {
        {kvNT_Integer | kvNT_Negative, "-", ""},
        {kvNT_Integer | kvNT_Negative, "-1", "-1"},
        {kvNT_Integer, "-", "-"}, // no flag: nothing to do
    };
    for (const Case &c : cases) {
        Start(c.type, c.text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&edit_, &out);
        EXPECT_EQ(edit_.text(), c.after);
    }
}

TEST_F(LimitEditTest, AttachDetachAndLifetime)
{
    QIntValidator hostValidator;
    edit_.setValidator(&hostValidator);

    filter_.Attach(&edit_, kvNT_Decimal);
    filter_.Attach(&edit_, kvNT_Integer);
    EXPECT_EQ(filter_.Count(), 1);
    EXPECT_TRUE(edit_.property("ztLimitEdit").isValid());
    EXPECT_EQ(edit_.property("ztLimitType").toInt(), kvNT_Integer);
    UseSeparator(u',');
    QTest::keyClick(&edit_, Qt::Key_Comma); // the second type applies
    EXPECT_EQ(beeps_, 1);

    filter_.Detach(&edit_);
    EXPECT_EQ(filter_.Count(), 0);
    EXPECT_FALSE(edit_.property("ztLimitEdit").isValid());
    EXPECT_FALSE(edit_.property("ztLimitType").isValid());
    EXPECT_EQ(edit_.validator(), &hostValidator);
    edit_.setValidator(nullptr);
    QTest::keyClick(&edit_, Qt::Key_A);
    EXPECT_EQ(edit_.text(), QStringLiteral("a"));
    EXPECT_EQ(beeps_, 1);

    // Never filtered, or not a line edit: nothing happens.
    QLineEdit other;
    filter_.Detach(&other);
    QWidget plain;
    filter_.Attach(&plain, kvNT_Integer);
    filter_.Attach(nullptr, kvNT_Integer);
    EXPECT_EQ(filter_.Count(), 0);
    EXPECT_FALSE(plain.property("ztLimitEdit").isValid());

    // A destroyed box leaves the table.
    auto *doomed = new QLineEdit;
    filter_.Attach(doomed, kvNT_Integer);
    EXPECT_EQ(filter_.Count(), 1);
    delete doomed;
    EXPECT_EQ(filter_.Count(), 0);

    // Ending the filter object releases every box it still filters.
    {
        cLimitEdit shortLived;
        shortLived.Attach(&other, kvNT_Integer);
        // A second filter object only changes the type of a filtered box ...
        filter_.Attach(&other, kvNT_Decimal);
        EXPECT_EQ(filter_.Count(), 0);
        EXPECT_EQ(other.property("ztLimitType").toInt(), kvNT_Decimal);
    }
    EXPECT_FALSE(other.property("ztLimitEdit").isValid());
    EXPECT_EQ(other.validator(), nullptr);

    // ... and its Detach releases a box that another filter object filters.
    {
        cLimitEdit owner;
        owner.Attach(&other, kvNT_Integer);
        filter_.Detach(&other);
        EXPECT_EQ(owner.Count(), 0);
        EXPECT_FALSE(other.property("ztLimitEdit").isValid());
    }
}

TEST(LimitEditText, NumberTextRule)
{
    struct Case {
        int32_t type;
        const char *text;
        bool ok;
    };
    const Case cases[] = {
        {kvNT_Integer, "", true},
        {kvNT_Integer, "0123", true},
        {kvNT_Integer, "-1", false},
        {kvNT_Integer | kvNT_Negative, "-", true},
        {kvNT_Integer | kvNT_Negative, "1-", false},
        {kvNT_Decimal, ",5", true},
        {kvNT_Decimal, "1,", true},
        {kvNT_Decimal, "1,2,", false},
        {kvNT_Decimal, "1.2", false},
        {kvNT_Decimal | kvNT_Negative, "-1,2", true},
        {kvNT_Integer, "\xd9\xa3", false}, // an Arabic-Indic digit is no digit here
        {5, "anything", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cLimitEdit::IsNumberText(QString::fromUtf8(c.text), c.type, u','), c.ok) << c.text;
}

} // namespace

} // namespace KV_UNITY_ID
