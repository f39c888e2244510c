// The colour swatch: its own fill and copies, redrawing on the fill's
// changes, the picture's size, the mouse events and the disabled look.
#include "app/widgets/ColorSwatch.h"
#include "engine/model/ColorPlus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::ColorPlus;

namespace {

void Send(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF pos = {10, 6})
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, held, Qt::ShiftModifier);
    QApplication::sendEvent(w, &event);
}

class ColorSwatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        swatch.resize(40, 20);
        for (auto *e : {&swatch.MouseDown, &swatch.MouseUp})
            connections.push_back(e->Connect([this, e](int16_t &button, int16_t &shift, float &x, float &y) {
                log << QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(e == &swatch.MouseDown ? "down" : "up")
                           .arg(button)
                           .arg(shift)
                           .arg(x)
                           .arg(y);
                button = nextButton ? nextButton : button;
            }));
        connections.push_back(swatch.Click.Connect([this] { log << "click"; }));
    }

    ColorSwatch swatch;
    std::vector<platform::Connection> connections;
    QStringList log;
    int16_t nextButton = 0;
};

} // namespace

TEST_F(ColorSwatchTest, StartsAsTheTranslucentRedToBlueGradient)
{
    const auto fill = swatch.Colors();
    EXPECT_EQ(fill->Color1(), 255u);
    EXPECT_EQ(fill->Color2(), 0xFF0000u);
    EXPECT_EQ(fill->Blend1(), 128);
    EXPECT_EQ(fill->Blend2(), 128);
    EXPECT_FLOAT_EQ(fill->Angle(), 45.0f);
}

TEST_F(ColorSwatchTest, LeftReleaseClicksAfterMouseUpRightReleaseDoesNot)
{
    Send(&swatch, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Send(&swatch, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log, (QStringList{"down 1 1 8 4", "up 1 1 8 4", "click"}));

    log.clear();
    Send(&swatch, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    Send(&swatch, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(log, (QStringList{"down 2 1 8 4", "up 2 1 8 4"}));

    // A MouseUp handler that changes the button changes the outcome.
    log.clear();
    nextButton = 2;
    Send(&swatch, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log, (QStringList{"up 1 1 8 4"}));
}

// Without a mouse: Tab reaches the swatch and Space or Enter edits its
// colour as a click does; a disabled swatch is passed by.
TEST_F(ColorSwatchTest, TabReachesItAndSpaceOrEnterClicks)
{
    EXPECT_TRUE(swatch.focusPolicy() & Qt::TabFocus);
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&swatch, Qt::Key(key));
    QTest::keyClick(&swatch, Qt::Key_A);
    EXPECT_EQ(log, (QStringList{"click", "click", "click"}));
}

TEST_F(ColorSwatchTest, PictureIsTheSwatchLessItsBorderNeverNegative)
{
    const struct {
        QSize size;
        QSize picture;
    } cases[] = {{{40, 20}, {36, 16}}, {{5, 5}, {1, 1}}, {{4, 3}, {0, 0}}, {{1, 0}, {0, 0}}, {{0, 30}, {0, 26}}};
    for (const auto &c : cases) {
        swatch.resize(c.size);
        EXPECT_EQ(swatch.PictureSize(), c.picture) << c.size.width() << "x" << c.size.height();
        EXPECT_GE(swatch.PictureSize().width(), 0);
        if (c.picture.isEmpty())
            EXPECT_TRUE(swatch.Picture().isNull());
        else
            EXPECT_EQ(swatch.Picture().size(), c.picture);
    }
}

TEST_F(ColorSwatchTest, OwnFillRedrawsCopiedFillIsNotKept)
{
    swatch.Colors()->SetSolid(platform::RGBColor(0, 255, 0));
    EXPECT_EQ(swatch.Picture().pixel(3, 3) & 0xFFFFFF, 0x00FF00u) << "a change through Colors redraws at once";

    auto given = ColorPlus::Create();
    given->SetColors(platform::RGBColor(0, 0, 255), platform::RGBColor(0, 0, 255), 255, 255, 10);
    swatch.SetColors(given);
    EXPECT_NE(swatch.Colors(), given);
    EXPECT_TRUE(swatch.Colors()->IsSolid());
    EXPECT_EQ(swatch.Picture().pixel(3, 3) & 0xFFFFFF, 0x0000FFu);
    given->SetSolid(platform::RGBColor(255, 255, 0));
    EXPECT_EQ(swatch.Colors()->Color1(), platform::RGBColor(0, 0, 255)) << "the given fill is not kept";

    auto gradient = ColorPlus::Create();
    gradient->SetColors(1, 2, 3, 4, 5);
    swatch.SetColors(gradient);
    EXPECT_EQ(swatch.Colors()->Blend2(), 4);
    EXPECT_FLOAT_EQ(swatch.Colors()->Angle(), 5.0f);

    swatch.SetColors(nullptr);
    EXPECT_EQ(swatch.Colors()->Blend2(), 4) << "no fill keeps the colours";
}

TEST_F(ColorSwatchTest, DisabledSwatchShowsNoPicture)
{
    swatch.SetEnabled(false);
    EXPECT_TRUE(swatch.Picture().isNull());
    const QImage disabled = swatch.grab().toImage();
    EXPECT_EQ(disabled.pixel(20, 10), disabled.pixel(5, 5)) << "a plain box";
    swatch.SetEnabled(true);
    EXPECT_FALSE(swatch.Picture().isNull());
}

} // namespace KV_UNITY_ID
