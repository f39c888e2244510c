// The label-count box driven with real mouse events: the steps and their
// bounds, the one deferred QuantityChange, the read-only and empty states,
// and the sizes of its two layouts.
#include "app/widgets/LabelCountBox.h"
#include "support/HangBound.h"

#include "app/shell/TextTable.h"

#include <QLineEdit>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QSet>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

class CountBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.SetOrientation(LabelCountBox::kHorizontal);
        box.SetToolSize(1);
        box.SheetSize = [] { return 24; };
        connection = box.QuantityChange.Connect([this](int32_t group, int32_t quantity) {
            events.push_back({group, quantity});
        });
        box.SetQuantity(2, false, 10, QStringLiteral("Quantity of Group 2"));
        box.show();
    }
    void Click(bool up, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint at = (up ? box.IncrementRect() : box.DecrementRect()).center();
        QTest::mouseClick(&box, Qt::LeftButton, modifiers, at);
    }
    // Waits past the box's delay for the deferred event; the events run once
    // more after the wait, so the event, due by then, has come however late
    // a busy machine let the wait return.
    void Settle()
    {
        QTest::qWait(LabelCountBox::kEventDelayMs + 60);
        QCoreApplication::processEvents();
    }
    // The pointer over a point of the box.
    void Hover(const QPoint &at)
    {
        QMouseEvent move(QEvent::MouseMove, at, box.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &move);
    }
    QString Shown() const { return box.NumberField()->text(); }

    LabelCountBox box;
    platform::Connection connection;
    std::vector<std::pair<int32_t, int32_t>> events;
};

} // namespace

TEST_F(CountBox, StepsByOneTenOrOneSheetShiftBeforeCtrl)
{
    struct Case {
        int32_t start;
        bool up;
        Qt::KeyboardModifiers keys;
        QString shown;
    } cases[] = {
        {10, true, Qt::NoModifier, "11"},
        {10, false, Qt::NoModifier, "9"},
        {10, true, Qt::ShiftModifier, "20"},
        {10, true, Qt::ControlModifier, "34"},
        {30, false, Qt::ControlModifier, "6"},
        {10, true, Qt::ShiftModifier | Qt::ControlModifier, "20"}, // Shift is tested first
        {999995, true, Qt::ShiftModifier, "999999"},
        {999999, true, Qt::NoModifier, "999999"},
        {20, false, Qt::ControlModifier, "1"}, // less than one sheet
        {1, false, Qt::NoModifier, "1"},
    };
    for (const Case &c : cases) {
        box.SetQuantity(2, false, c.start, QString());
        Click(c.up, c.keys);
        EXPECT_EQ(Shown(), c.shown) << c.start << (c.up ? " up" : " down") << " keys " << int(c.keys);
    }
}

TEST_F(CountBox, ThreeStepsWithinTheDelayGiveOneEventWithTheLastValue)
{
    Click(true);
    Click(true);
    Click(true);
    EXPECT_TRUE(events.empty()) << "nothing before the delay";
    Settle();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(2, 13));
}

TEST_F(CountBox, SetQuantityRaisesNothing)
{
    box.SetQuantity(3, false, 42, QString());
    Settle();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(box.GroupIndex(), 3);
    EXPECT_EQ(Shown(), "42");
}

TEST_F(CountBox, TypedDigitsAreReportedAndOtherCharactersRefused)
{
    box.LimitEditStart();
    box.NumberField()->setFocus();
    box.NumberField()->selectAll();
    QTest::keyClicks(box.NumberField(), "7a5");
    EXPECT_EQ(Shown(), "75");
    Settle();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, 75);
    // An emptied field starts no event.
    events.clear();
    box.NumberField()->clear();
    Settle();
    EXPECT_TRUE(events.empty());
}

TEST_F(CountBox, NoGroupDisablesTheFieldAndReportsNothing)
{
    box.SetQuantity(0, false, 5, QString());
    EXPECT_FALSE(box.NumberField()->isEnabled());
    Click(true);
    EXPECT_EQ(Shown(), "6") << "a step still changes the number";
    Settle();
    EXPECT_TRUE(events.empty());
}

TEST_F(CountBox, DataLinkedBoxIgnoresTheButtons)
{
    box.SetQuantity(2, true, 8, QStringLiteral("linked"));
    EXPECT_TRUE(box.NumberField()->isReadOnly());
    EXPECT_EQ(box.IncrementState(), LabelCountBox::kStateDisabled);
    EXPECT_EQ(box.DecrementState(), LabelCountBox::kStateDisabled);
    Click(true);
    Click(false);
    EXPECT_EQ(Shown(), "8");
    Hover(box.IncrementRect().center());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&box, &leave);
    EXPECT_EQ(box.IncrementState(), LabelCountBox::kStateDisabled) << "stays disabled after the pointer left";
    Settle();
    EXPECT_TRUE(events.empty());
}

TEST_F(CountBox, TheStepBelongsToTheButtonUnderTheRelease)
{
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, box.IncrementRect().center());
    EXPECT_EQ(box.IncrementState(), LabelCountBox::kStatePressed);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, box.DecrementRect().center());
    EXPECT_EQ(Shown(), "9");
}

TEST_F(CountBox, HoverChoosesTheButtonTip)
{
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    box.LoadLanguage();
    Hover(box.IncrementRect().center());
    EXPECT_EQ(box.toolTip(), GetText(110904));
    EXPECT_EQ(box.IncrementState(), LabelCountBox::kStateHot);
    Hover(box.DecrementRect().center());
    EXPECT_EQ(box.toolTip(), GetText(110905));
}

// A hot or pressed button is filled with the 3-D light colour, a normal or
// disabled one with the button face; the bevel does not paint the fill over.
TEST_F(CountBox, ButtonFillFollowsTheState)
{
    QPalette colours = box.palette();
    colours.setColor(QPalette::Button, QColor(200, 40, 40));
    colours.setColor(QPalette::Midlight, QColor(40, 200, 40));
    colours.setColor(QPalette::Light, QColor(40, 40, 200));
    box.setPalette(colours);
    // A point of the fill: inside the bevel, beside the centred glyph.
    const auto fillAt = [this](const QRect &button) {
        return box.grab().toImage().pixelColor(button.left() + 3, button.top() + 3);
    };
    struct Case {
        const char *name;
        std::function<void()> act;
        QColor increment;
    };
    const Case cases[] = {
        {"normal", [] {}, QColor(200, 40, 40)},
        {"hot", [this] { Hover(box.IncrementRect().center()); }, QColor(40, 200, 40)},
        {"pressed",
         [this] { QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, box.IncrementRect().center()); },
         QColor(40, 200, 40)},
    };
    for (const Case &c : cases) {
        c.act();
        EXPECT_EQ(fillAt(box.IncrementRect()), c.increment) << c.name;
        EXPECT_EQ(fillAt(box.DecrementRect()), QColor(200, 40, 40)) << c.name << ": the other button";
    }
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, box.IncrementRect().center());
}

// A data-linked box's buttons do nothing, and look it: their arrows are
// drawn in the disabled text colour, a working box's in the text colour.
TEST_F(CountBox, LinkedButtonsDrawTheirArrowsDisabled)
{
    QPalette colours = box.palette();
    colours.setColor(QPalette::Button, QColor(200, 200, 200));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        colours.setColor(QPalette::Active, role, QColor(255, 0, 0));
        colours.setColor(QPalette::Inactive, role, QColor(255, 0, 0));
        colours.setColor(QPalette::Disabled, role, QColor(0, 170, 0));
    }
    box.setPalette(colours);
    // Pixels of the arrows' colours over both buttons: red ones, green ones.
    const auto arrows = [this] {
        const QImage picture = box.grab().toImage();
        std::pair<int, int> found{0, 0};
        for (const QRect &button : {box.IncrementRect(), box.DecrementRect()}) {
            for (int y = button.top(); y <= button.bottom(); ++y) {
                for (int x = button.left(); x <= button.right(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    if (c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                        ++found.first;
                    else if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                        ++found.second;
                }
            }
        }
        return found;
    };
    const QString folder = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        box.grab().save(folder + QStringLiteral("/count-box-working.png"));
    const auto working = arrows();
    EXPECT_GT(working.first, 0);
    EXPECT_EQ(working.second, 0);
    box.SetQuantity(2, true, 8, QStringLiteral("linked"));
    if (!folder.isEmpty())
        box.grab().save(folder + QStringLiteral("/count-box-linked.png"));
    const auto linked = arrows();
    EXPECT_EQ(linked.first, 0) << "an arrow of a button that does nothing is drawn as if it worked";
    EXPECT_GT(linked.second, 0);
    Hover(box.IncrementRect().center());
    EXPECT_EQ(arrows().first, 0) << "under the pointer";
}

// The number field takes typing but never shows its caret: with the caret
// steady (no blinking) an empty focused field is one plain colour.
TEST_F(CountBox, TheFieldShowsNoCaret)
{
    QStyleHints *hints = QGuiApplication::styleHints();
    const int flash = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
    QLineEdit *field = box.NumberField();
    field->clear();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, testsupport::kHangMs));
    QTest::keyClicks(field, "7");
    QTest::keyClick(field, Qt::Key_Backspace);
    const QImage picture = field->grab().toImage();
    hints->setCursorFlashTime(flash);
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    EXPECT_EQ(colours.size(), 1) << "a caret drawn in the field";
}

// A quantity the host gives is shown whole, all of its digits in sight, in
// every size and orientation: a data source's 1,000,000 records were cut to
// six digits, and six digits were wider than the field. A relayout while a
// long number is shown keeps the field's height.
TEST(CountBoxLayout, EveryQuantityShowsAllOfItsDigits)
{
    for (const int32_t orientation : {LabelCountBox::kHorizontal, LabelCountBox::kVertical}) {
        for (const int32_t toolSize : {0, 1, 2}) {
            LabelCountBox box;
            box.SetOrientation(orientation);
            box.SetToolSize(toolSize);
            const QFont full = box.NumberField()->font();
            const QRect field = box.NumberField()->geometry();
            for (const int32_t quantity : {1, 999999, 1000000, 9999999}) {
                for (const bool linked : {true, false}) {
                    box.SetQuantity(1, linked, quantity, QString());
                    const QLineEdit *field = box.NumberField();
                    const QString why = QStringLiteral("orientation %1, tool size %2, %3%4")
                                            .arg(orientation)
                                            .arg(toolSize)
                                            .arg(quantity)
                                            .arg(linked ? QStringLiteral(", data-linked") : QString());
                    EXPECT_EQ(field->text(), QString::number(quantity)) << why.toStdString();
                    EXPECT_LE(QFontMetrics(field->font()).horizontalAdvance(field->text()), field->width() - 4)
                        << why.toStdString();
                }
            }
            box.Relayout();
            EXPECT_EQ(box.NumberField()->geometry(), field) << toolSize;
            // A short number has the tool size's own font again.
            box.SetQuantity(1, false, 7, QString());
            EXPECT_EQ(box.NumberField()->font().pointSizeF(), full.pointSizeF()) << toolSize;
            EXPECT_EQ(box.NumberField()->geometry(), field) << toolSize;
        }
    }
}

TEST(CountBoxLayout, SizesOfBothOrientations)
{
    LabelCountBox across;
    across.SetToolSize(1);
    across.SetOrientation(LabelCountBox::kHorizontal);
    EXPECT_EQ(across.size(), QSize(64, 30));
    EXPECT_EQ(across.DecrementRect(), QRect(0, 0, 16, 30));
    EXPECT_EQ(across.IncrementRect(), QRect(48, 0, 16, 30));
    EXPECT_EQ(across.NumberField()->width(), 32);

    LabelCountBox upright;
    upright.SetToolSize(0);
    upright.SetOrientation(LabelCountBox::kVertical);
    EXPECT_EQ(upright.size(), QSize(23, 32));
    EXPECT_EQ(upright.IncrementRect(), QRect(0, 0, 23, 8));
    EXPECT_EQ(upright.DecrementRect(), QRect(0, 24, 23, 8));
}

} // namespace KV_UNITY_ID
