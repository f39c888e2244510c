// The scroll bars: ranges from the content size, positions kept relative
// when the content grows, the wheel, Ctrl+wheel zoom and scroll events that
// redraw.
#include "PreviewFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

void Wheel(QWidget *target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(50, 50);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                  false);
    QCoreApplication::sendEvent(target, &e);
}

} // namespace

TEST(PreviewScroll, BarsFollowTheContentAndKeepTheirPlace)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(200);
    cScrollbars &bars = s.preview->Scrollbars();
    ASSERT_TRUE(bars.HasHBar());
    ASSERT_TRUE(bars.HasVBar());
    const int contentW = bars.ContentWidth();
    // Content = page + free space + ruler, page step = client.
    EXPECT_EQ(s.preview->horizontalScrollBar()->pageStep(), s.control->ClientWidthPx());
    EXPECT_EQ(s.preview->horizontalScrollBar()->maximum(), contentW - s.control->ClientWidthPx() + 1);
    bars.SetPositionH(301);
    s.control->SetZoom(400);
    // Twice the content: twice the position (rounded), the view stays put.
    EXPECT_NEAR(bars.PositionH(), 301.0 * bars.ContentWidth() / contentW, 1.0);
    // A let beyond the range is held by the bar.
    bars.SetPositionH(1 << 30);
    EXPECT_EQ(bars.PositionH(), s.preview->horizontalScrollBar()->maximum());
    // The page moves with the bar at the next pass.
    s.control->Refresh();
    EXPECT_EQ(s.preview->PageRect().left, s.control->EmptySpace() + s.control->RulerWidthPx() - bars.PositionH());
}

TEST(PreviewScroll, WheelScrollsLinesAndCtrlWheelZooms)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(400);
    cScrollbars &bars = s.preview->Scrollbars();
    int scrollV = 0;
    int scrollH = 0;
    auto a = s.control->ScrollV.Connect([&] { ++scrollV; });
    auto b = s.control->ScrollH.Connect([&] { ++scrollH; });
    // At the top, a notch up raises nothing.
    Wheel(s.preview->viewport(), 120);
    EXPECT_EQ(scrollV, 0);
    const int passes = s.preview->PassCount();
    Wheel(s.preview->viewport(), -120);
    const int lines = std::max(1, QApplication::wheelScrollLines());
    EXPECT_EQ(bars.PositionV(), lines * bars.LineStepV());
    EXPECT_EQ(scrollV, 1);
    EXPECT_EQ(scrollH, 0);
    EXPECT_GT(s.preview->PassCount(), passes);
    // Half a notch rounds to none.
    Wheel(s.preview->viewport(), -60);
    EXPECT_EQ(scrollV, 1);

    // Ctrl+wheel asks the host for zoom + 25 per notch.
    std::vector<int16_t> asked;
    bool cancel = true;
    auto c = s.control->MouseZoom.Connect([&](int16_t z, bool &cn) {
        asked.push_back(z);
        cn = cancel;
    });
    Wheel(s.preview->viewport(), 120, Qt::ControlModifier);
    EXPECT_EQ(s.control->Zoom(), 400);
    cancel = false;
    Wheel(s.preview->viewport(), -240, Qt::ControlModifier);
    EXPECT_EQ(asked, std::vector<int16_t>({425, 350}));
    EXPECT_EQ(s.control->Zoom(), 350);
    EXPECT_EQ(s.control->ZoomMode(), kvZMPercentage);
    // Outside 25..1600 nothing is asked.
    s.control->SetZoom(1590);
    Wheel(s.preview->viewport(), 120, Qt::ControlModifier);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(s.control->Zoom(), 1590);
    // One notch below the top asks for 1600 exactly and takes it.
    s.control->SetZoom(1575);
    Wheel(s.preview->viewport(), 120, Qt::ControlModifier);
    EXPECT_EQ(asked.back(), 1600);
    EXPECT_EQ(s.control->Zoom(), 1600);
}

TEST(PreviewScroll, HorizontalOnlyBarTakesTheWheel)
{
    // A wide, short sheet at page-width... a landscape strip at 100 %.
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetLayout(1, 2, 400, 80, 256, 1, 5, 5, 5, 5, 5, 0, 0, 0.1f, 1);
    s.control->SetZoom(100);
    cScrollbars &bars = s.preview->Scrollbars();
    ASSERT_TRUE(bars.HasHBar());
    ASSERT_FALSE(bars.HasVBar());
    int scrollH = 0;
    auto a = s.control->ScrollH.Connect([&] { ++scrollH; });
    Wheel(s.preview->viewport(), -120);
    EXPECT_EQ(scrollH, 1);
    EXPECT_GT(bars.PositionH(), 0);
}

TEST(PreviewScroll, ScrollingRedrawsEvenWithoutScreenUpdate)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(400);
    s.control->SetScreenUpdate(false);
    const int passes = s.preview->PassCount();
    s.preview->Scrollbars().ScrollRequest(false, cScrollbars::kPageDown);
    EXPECT_EQ(s.preview->PassCount(), passes + 1);
    EXPECT_EQ(s.preview->Scrollbars().PositionV(), s.control->ClientHeightPx());
}

TEST(PreviewScroll, ThumbPositionFollowsContinuosScroll)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(400);
    cScrollbars &bars = s.preview->Scrollbars();
    s.control->SetContinuosScroll(false);
    bars.ScrollRequest(false, cScrollbars::kThumbPosition, 100);
    EXPECT_EQ(bars.PositionV(), 0);
    bars.ScrollRequest(false, cScrollbars::kThumbTrack, 100);
    EXPECT_EQ(bars.PositionV(), 100);
    s.control->SetContinuosScroll(true);
    bars.ScrollRequest(false, cScrollbars::kThumbPosition, 200);
    EXPECT_EQ(bars.PositionV(), 200);
}

TEST(PreviewScroll, SameContentSizeChangesNothing)
{
    cScrollbars bars;
    EXPECT_EQ(bars.PositionH(), 0);
    bars.SetPositionH(50); // no window: nothing
    EXPECT_EQ(bars.PositionH(), 0);
    int resized = 0;
    auto c = bars.Resize.Connect([&](int32_t &, int32_t &) { ++resized; });
    bars.SetContentSize(100, 100);
    bars.SetContentSize(100, 100);
    EXPECT_EQ(resized, 0);
    EXPECT_EQ(bars.ContentWidth(), 100);
}

} // namespace KV_UNITY_ID
