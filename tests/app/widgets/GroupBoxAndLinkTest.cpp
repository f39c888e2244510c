// Group boxes with a check box or option button caption, the exclusive pair,
// and the link label's hover and click.
#include "app/widgets/CaptionGroupBox.h"
#include "app/widgets/ExclusiveGroupBoxes.h"
#include "app/widgets/LinkLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

// A point on the caption text, right of the indicator.
QPoint OnText(QAbstractButton *button)
{
    const int indicator = button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button);
    return QPoint(indicator + 8, button->height() / 2);
}

} // namespace

TEST(CaptionGroupBox, TheCaptionTextTicksTheBox)
{
    CaptionGroupBox box("Frame");
    box.resize(200, 100);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_TRUE(box.title().isEmpty()) << "the caption button carries the text";
    ASSERT_TRUE(qobject_cast<QCheckBox *>(box.CaptionButton()));
    EXPECT_EQ(box.Caption(), "Frame");
    int toggles = 0;
    auto c = box.Toggled.Connect([&](bool) { ++toggles; });
    QAbstractButton *button = box.CaptionButton();
    QTest::mouseClick(button, Qt::LeftButton, {}, OnText(button));
    EXPECT_TRUE(box.Checked());
    QTest::mouseClick(button, Qt::LeftButton, {}, OnText(button));
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(toggles, 2);
}

TEST(CaptionGroupBox, AnEmptyCaptionKeepsAnUnbrokenFrame)
{
    CaptionGroupBox box("");
    EXPECT_TRUE(box.title().isEmpty());
    EXPECT_FALSE(box.CaptionButton()->isVisibleTo(&box));
}

// Writing the caption later shows the caption button with a text and hides
// it for an empty one; the frame never gets a title of its own.
TEST(CaptionGroupBox, WritingTheCaptionShowsOrHidesTheButton)
{
    const struct {
        const char *first;
        const char *then;
        bool shown;
    } cases[] = {{"", "Sort", true}, {"Sort", "", false}, {"Sort", "Order", true}};
    for (const auto &c : cases) {
        CaptionGroupBox box(c.first);
        box.show();
        box.SetCaption(c.then);
        EXPECT_EQ(box.Caption(), c.then);
        EXPECT_EQ(box.CaptionButton()->isVisibleTo(&box), c.shown) << c.first << " -> " << c.then;
        EXPECT_TRUE(box.title().isEmpty());
    }
}

TEST(ExclusiveGroupBoxes, CheckingOneUnchecksTheOtherAndTheCheckedStays)
{
    QWidget host;
    auto *straight = new CaptionGroupBox("Straight", CaptionGroupBox::OptionCaption, &host);
    auto *circle = new CaptionGroupBox("Circle", CaptionGroupBox::OptionCaption, &host);
    straight->setGeometry(0, 0, 150, 80);
    circle->setGeometry(160, 0, 150, 80);
    ExclusiveGroupBoxes pair;
    pair.Add(straight);
    pair.Add(circle);
    ASSERT_TRUE(qobject_cast<QRadioButton *>(straight->CaptionButton()));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    EXPECT_EQ(pair.CheckedIndex(), -1);
    straight->SetChecked(true);
    EXPECT_EQ(pair.CheckedIndex(), 0);
    QTest::mouseClick(circle->CaptionButton(), Qt::LeftButton, {}, OnText(circle->CaptionButton()));
    EXPECT_TRUE(circle->Checked());
    EXPECT_FALSE(straight->Checked());
    // unchecking the checked one is refused, by click and by code
    QTest::mouseClick(circle->CaptionButton(), Qt::LeftButton, {}, OnText(circle->CaptionButton()));
    circle->SetChecked(false);
    EXPECT_TRUE(circle->Checked());
    EXPECT_EQ(pair.CheckedIndex(), 1);
}

TEST(LinkLabel, HoverColourAndClick)
{
    LinkLabel link("www.example.org");
    link.SetNormalColor(Qt::blue);
    link.SetHoverColor(Qt::red);
    link.resize(150, 20);
    link.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&link));
    link.clearFocus(); // the pointer alone, without the focus's colour
    QEvent away(QEvent::Leave);
    QCoreApplication::sendEvent(&link, &away);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(Qt::blue));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.IsHot());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.IsHot());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(Qt::blue));

    int clicks = 0;
    auto c = link.Clicked.Connect([&] { ++clicks; });
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&link, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}

// A link is reached with Tab like a button: it shows its hover colour while
// it has the focus, and Enter, Return and Space follow it.
TEST(LinkLabel, KeyboardFocusAndKeysFollowTheLink)
{
    QWidget host;
    auto *before = new QCheckBox("before", &host);
    auto *link = new LinkLabel("www.example.org", &host);
    link->SetNormalColor(Qt::blue);
    link->SetHoverColor(Qt::red);
    before->setGeometry(0, 0, 150, 20);
    link->setGeometry(0, 30, 150, 20);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    before->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(before->hasFocus());

    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(link->hasFocus());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::red));

    int clicks = 0;
    auto c = link->Clicked.Connect([&] { ++clicks; });
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(link, Qt::Key(key));
    QTest::keyClick(link, Qt::Key_A);
    EXPECT_EQ(clicks, 3);

    QTest::keyClick(link, Qt::Key_Tab);
    EXPECT_FALSE(link->hasFocus());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

} // namespace KV_UNITY_ID
