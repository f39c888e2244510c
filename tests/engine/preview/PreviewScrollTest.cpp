// The scroll bars: ranges from the content size, positions kept relative
// when the content grows, the wheel, Ctrl+wheel zoom and scroll events that
// redraw.
#include "PreviewFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <functional>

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

TEST(PreviewScroll, WheelNotchesRoundToEvenAndNoLinesCountAsThree)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(400);
    cScrollbars &bars = s.preview->Scrollbars();
    std::vector<int32_t> zooms;
    auto z = bars.MouseZoom.Connect([&](int32_t notches) { zooms.push_back(notches); });
    // Ctrl+wheel: the notches, halves to the even neighbour, 0 included;
    // nothing scrolls.
    for (const int32_t delta : {120, -120, 60, 180, 300, -180})
        bars.MouseWheel(delta, true, false);
    EXPECT_EQ(zooms, (std::vector<int32_t>{1, -1, 0, 2, 2, -2}));
    EXPECT_EQ(bars.PositionV(), 0);

    const int saved = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(0);
    bars.MouseWheel(-120, false, false);
    QApplication::setWheelScrollLines(saved);
    EXPECT_EQ(bars.PositionV(), 3 * bars.LineStepV());
}

TEST(PreviewScroll, AttachingTheSameWindowOrNoneKeepsTheContentSize)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(400);
    cScrollbars &bars = s.preview->Scrollbars();
    QAbstractScrollArea *window = bars.AttachedWindow();
    ASSERT_NE(window, nullptr);
    bars.SetPositionV(120);
    const int contentW = bars.ContentWidth();
    const int contentH = bars.ContentHeight();
    bars.AttachWindow(window); // the same window: nothing changes
    EXPECT_EQ(bars.PositionV(), 120);
    bars.AttachWindow(nullptr);
    EXPECT_EQ(bars.AttachedWindow(), nullptr);
    EXPECT_EQ(bars.PositionV(), 0);
    EXPECT_EQ(bars.ContentWidth(), contentW);
    EXPECT_EQ(bars.ContentHeight(), contentH);
    bars.AttachWindow(window);
}

TEST(PreviewScroll, RequestsAndCtrlKeysMoveTheirBar)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(400);
    cScrollbars &bars = s.preview->Scrollbars();
    const int lastV = s.preview->verticalScrollBar()->maximum();
    const int pageV = s.preview->verticalScrollBar()->pageStep();
    const int line = bars.LineStepV();
    const int lineH = bars.LineStepH();
    std::vector<int32_t> events;
    auto a = s.control->ScrollV.Connect([&] { events.push_back(bars.PositionV()); });
    auto b = s.control->ScrollH.Connect([&] { events.push_back(-1 - bars.PositionH()); });
    struct Step {
        std::function<void()> act;
        int32_t v, h;
        std::vector<int32_t> raised; // vertical positions; -1 - x for horizontal ones
    };
    const auto request = [&](bool horizontal, int32_t code) {
        return [&bars, horizontal, code] { bars.ScrollRequest(horizontal, code, 0); };
    };
    const auto key = [&](int16_t code, int16_t shift) { return [&bars, code, shift] { bars.ScrollKey(code, shift); }; };
    const std::vector<Step> steps = {
        {request(false, cScrollbars::kLineUp), 0, 0, {}}, // already at the top
        {request(false, cScrollbars::kLineDown), line, 0, {line}},
        {request(false, cScrollbars::kPageDown), line + pageV, 0, {line + pageV}},
        {request(false, cScrollbars::kPageUp), line, 0, {line}},
        {request(false, cScrollbars::kEndScroll), line, 0, {}},
        {request(false, cScrollbars::kBottom), lastV, 0, {lastV}},
        {request(false, cScrollbars::kLineDown), lastV, 0, {}}, // already at the end
        {request(false, cScrollbars::kTop), 0, 0, {0}},
        {key(34, 0), 0, 0, {}}, // without Ctrl: nothing
        {key(34, 2 | 1), pageV, 0, {pageV}},
        {key(35, 2), lastV, 0, {lastV}},
        {key(36, 2), 0, 0, {0}},
        {key(40, 2), line, 0, {line}},
        {key(38, 2), 0, 0, {0}},
        {key(39, 2), 0, lineH, {-1 - lineH}},
        {key(37, 2), 0, 0, {-1}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        events.clear();
        steps[i].act();
        EXPECT_EQ(bars.PositionV(), steps[i].v) << i;
        EXPECT_EQ(bars.PositionH(), steps[i].h) << i;
        EXPECT_EQ(events, steps[i].raised) << i;
    }
}

} // namespace KV_UNITY_ID
