// Page size and place by zoom mode, the zoom limit, design mode, and the
// hit tests through the control's twips.
#include "PreviewFixture.h"

#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/Geometrics.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

// 200 mm and 300 mm at 96 dpi.
constexpr int kP = 756;
constexpr int kQ = 1134;

} // namespace

TEST(PreviewGeometry, PercentageHundredIsThePaperInScreenPixels)
{
    ShownSheet s(600, 500, kvZMPercentage);
    ASSERT_EQ(s.control->PaperWidthPx(), kP);
    ASSERT_EQ(s.control->PaperHeightPx(), kQ);
    s.control->SetZoom(100);
    EXPECT_EQ(s.preview->PageWidth(), kP);
    EXPECT_EQ(s.preview->PageHeight(), kQ);
    // Scrolled to the start: the page sits at the free space plus the rulers.
    const LongRect &page = s.preview->PageRect();
    EXPECT_EQ(page.left, s.control->EmptySpace() + s.control->RulerWidthPx());
    EXPECT_EQ(page.top, s.control->EmptySpace() + s.control->RulerHeightPx());
    EXPECT_EQ(s.control->Zoom(), 100);
}

TEST(PreviewGeometry, WholePageFitsTheClientLessTheFreeSpace)
{
    ShownSheet s(600, 500);
    s.control->SetRulerView(kvRVNone);
    const int ch = s.control->ClientHeightPx();
    const int cw = s.control->ClientWidthPx();
    ASSERT_EQ(cw, 600);
    ASSERT_EQ(ch, 500);
    // Portrait: across refused (576 x 864 > 476), so down: H = 476.
    EXPECT_EQ(s.preview->PageHeight(), 476);
    EXPECT_EQ(s.preview->PageWidth(), 317); // 476 * 756 / 1134
    const LongRect &page = s.preview->PageRect();
    EXPECT_EQ(page.left, 142); // (600 - 317) / 2 rounded half to even
    EXPECT_EQ(page.top, 12);
    EXPECT_FALSE(s.preview->Scrollbars().HasHBar());
    EXPECT_FALSE(s.preview->Scrollbars().HasVBar());
}

// With both rulers the page gives up the rulers only; with one ruler, that
// ruler and the free space once more.
TEST(PreviewGeometry, RulersShrinkTheFittedPage)
{
    ShownSheet s(600, 500);
    const int rh = s.control->RulerHeightPx();
    const int rw = s.control->RulerWidthPx();
    auto muldiv = [](int a, int b, int c) { return int(std::lround(double(a) * b / c)); };
    int w = 317, h = 476;
    w = muldiv(w, h - rh, h);
    h = h - rh;
    h = muldiv(h, w - rw, w);
    w = w - rw;
    EXPECT_EQ(s.preview->PageWidth(), w);
    EXPECT_EQ(s.preview->PageHeight(), h);

    s.control->SetRulerView(kvRVHorizontal);
    EXPECT_EQ(s.preview->PageHeight(), 476 - rh - 12);
}

TEST(PreviewGeometry, ZoomIsHeldAtSixteenTimesThePaper)
{
    ShownSheet s(600, 500);
    // 150 x 150 labels: one label fills the window far above 1600 %.
    s.control->SetLayout(150, 150, 200, 300, 256, 1, 10, 10, 10, 10, 0, 0, 0, 0.1f, 1);
    std::vector<int16_t> reported;
    auto c = s.control->ZoomEvent.Connect([&](int16_t z) { reported.push_back(z); });
    s.control->SetZoomMode(kvZMLabel);
    EXPECT_EQ(s.preview->PageWidth(), 16 * kP);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 1600);
    EXPECT_EQ(s.control->Zoom(), 1600);
    EXPECT_EQ(s.control->ZoomMode(), kvZMLabel);
}

TEST(PreviewGeometry, LabelModeFitsOneLabelIntoTheWindow)
{
    // A wide label fits its width first, a tall one its height; either way
    // the label ends up within the window less the free space.
    struct Case {
        int32_t rows, cols;
        bool byWidth;
    };
    const Case cases[] = {{4, 2, true}, {2, 4, false}};
    for (const Case &c : cases) {
        ShownSheet s(600, 500);
        s.control->SetRulerView(kvRVNone);
        s.control->SetLayout(c.rows, c.cols, 200, 300, 256, 1, 10, 10, 10, 10, 10, 10, 0, 0.1f, 1);
        s.control->SetZoomMode(kvZMLabel);
        const int e2 = 2 * s.control->EmptySpace();
        const int lw = s.control->LabelWidthPx();
        const int lh = s.control->LabelHeightPx();
        ASSERT_EQ(lw < lh, !c.byWidth);
        auto muldiv = [](int a, int b, int d) { return int(std::lround(double(a) * b / d)); };
        int w, h;
        if (c.byWidth) {
            w = muldiv(kP, 600 - e2, lw);
            h = muldiv(w, kQ, kP);
            ASSERT_LE(muldiv(lh, h, kQ), 500);
        } else {
            h = muldiv(kQ, 500 - e2, lh);
            w = muldiv(h, kP, kQ);
            ASSERT_LE(muldiv(lw, w, kP), 600);
        }
        EXPECT_EQ(s.preview->PageWidth(), w) << c.cols;
        EXPECT_EQ(s.preview->PageHeight(), h) << c.cols;
        EXPECT_EQ(s.control->Zoom(), std::lround((muldiv(w, 100, kP) + muldiv(h, 100, kQ)) / 2.0)) << c.cols;
    }
}

TEST(PreviewGeometry, LabelModeShowsTheWholeFirstLabel)
{
    // Zoomed to a label, the sheet's first label is in view whole, inside
    // the window's client area that the scroll bars leave, whatever its
    // shape, the margins in front of it and the rulers.
    struct Case {
        const char *name;
        int32_t rows, cols;
        float margin;
        int32_t rulers;
    };
    const Case cases[] = {
        {"wide", 4, 2, 10, kvRVNone},   {"tall", 2, 4, 10, kvRVNone},     {"wide, rulers", 4, 2, 10, kvRVBoth},
        {"tall, rulers", 2, 4, 25, kvRVBoth}, {"no margins", 4, 2, 0, kvRVNone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShownSheet s(600, 500);
        s.control->SetRulerView(c.rulers);
        s.control->SetLayout(c.rows, c.cols, 200, 300, 256, 1, c.margin, c.margin, c.margin, c.margin, 10, 10, 0,
                             0.1f, 1);
        s.AddGroup(1);
        s.control->SetZoomMode(kvZMLabel);
        QTest::qWait(20);
        s.control->RedrawPreview(false);
        const QRect client = s.preview->viewport()->rect();
        bool found = false;
        for (const auto &p : s.preview->Positions()) {
            if (p.Column != 1 || p.Row != 1)
                continue;
            found = true;
            const QRect label(QPoint(p.LabelRect.left, p.LabelRect.top), QPoint(p.LabelRect.right, p.LabelRect.bottom));
            EXPECT_TRUE(client.contains(label)) << "label " << label.x() << "," << label.y() << " " << label.width()
                                                << "x" << label.height() << " in " << client.width() << "x"
                                                << client.height();
        }
        EXPECT_TRUE(found);
    }
}

TEST(PreviewGeometry, PageWidthLeavesRoomForTheVerticalBar)
{
    ShownSheet s(600, 500, kvZMPageWidth);
    s.control->SetRulerView(kvRVNone);
    // The page is taller than the window: the vertical bar shows and no
    // horizontal scrolling is needed.
    EXPECT_TRUE(s.preview->Scrollbars().HasVBar());
    EXPECT_FALSE(s.preview->Scrollbars().HasHBar());
    EXPECT_LE(s.preview->PageWidth() + 2 * s.control->EmptySpace(), s.control->ClientWidthPx());
}

TEST(PreviewGeometry, DesignModeShowsTheWholePageAndNoLabels)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(400);
    s.AddGroup(8);
    ASSERT_FALSE(s.preview->Positions().empty());
    s.control->SetAmbientUserMode(false);
    s.control->SetRulerView(kvRVNone);
    EXPECT_EQ(s.preview->PageHeight(), 476);
    EXPECT_TRUE(s.preview->Positions().empty());
    // The position tests find nothing; columns and rows answer by geometry.
    const LongRect &page = s.preview->PageRect();
    const float x = float(page.left + 30) * 15;
    const float y = float(page.top + 30) * 15;
    EXPECT_EQ(s.control->HitTesLabelGroup(x, y), nullptr);
    EXPECT_EQ(s.control->HitTestColumn(x, y), 1);
    EXPECT_EQ(s.control->HitTestRow(x, y), 1);
    // The zoom the preview applied is not taken over in design mode.
    EXPECT_EQ(s.control->Zoom(), 400);
}

TEST(PreviewHitTests, PageEdgesAndGaps)
{
    ShownSheet s(600, 500);
    s.control->SetRulerView(kvRVNone);
    auto group = s.AddGroup(8);
    const LongRect page = s.preview->PageRect();
    const auto tw = [](int px) { return float(px * 15); };
    EXPECT_TRUE(s.control->HitTestPage(tw(page.right), tw(page.bottom)));
    EXPECT_FALSE(s.control->HitTestPage(tw(page.right + 1), tw(page.bottom)));
    EXPECT_TRUE(s.control->HitTestPage(tw(page.left), tw(page.top)));
    EXPECT_FALSE(s.control->HitTestPage(tw(page.left), tw(page.top - 1)));

    // Left margin: no column, no group.
    const int mid = (page.top + page.bottom) / 2;
    EXPECT_EQ(s.control->HitTestColumn(tw(page.left + 2), tw(mid)), 0);
    EXPECT_EQ(s.control->HitTesLabelGroup(tw(page.left + 2), tw(mid)), nullptr);

    // Centres of the labels: their column, row and group.
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 2; ++col) {
            const QPoint c = s.CentreOf(col, row);
            EXPECT_EQ(s.control->HitTestColumn(tw(c.x()), tw(c.y())), col);
            EXPECT_EQ(s.control->HitTestRow(tw(c.x()), tw(c.y())), row);
            EXPECT_EQ(s.control->HitTesLabelGroup(tw(c.x()), tw(c.y())), group);
        }

    // The gap between the columns and between rows 1 and 2.
    const auto &first = s.preview->Positions().front();
    const QPoint gapX(first.LabelRect.right + 3, (first.LabelRect.top + first.LabelRect.bottom) / 2);
    EXPECT_EQ(s.control->HitTestColumn(tw(gapX.x()), tw(gapX.y())), 0);
    EXPECT_EQ(s.control->HitTesLabelGroup(tw(gapX.x()), tw(gapX.y())), nullptr);
    const QPoint gapY((first.LabelRect.left + first.LabelRect.right) / 2, first.LabelRect.bottom + 3);
    EXPECT_EQ(s.control->HitTestRow(tw(gapY.x()), tw(gapY.y())), 0);

    // A label's right edge is outside the label but inside its column.
    const QPoint edge(first.LabelRect.right, first.LabelRect.top + 5);
    EXPECT_EQ(s.control->HitTesLabelGroup(tw(edge.x()), tw(edge.y())), nullptr);
    EXPECT_EQ(s.control->HitTestColumn(tw(edge.x()), tw(edge.y())), 1);
}

TEST(PreviewHitTests, EllipticalLabelCornersAreOutside)
{
    ShownSheet s(600, 500);
    s.control->SetLayout(4, 2, 200, 300, 256, 1, 10, 10, 10, 10, 10, 10, kvOTElliptical, 0.1f, 1);
    auto group = s.AddGroup(8);
    const auto &first = s.preview->Positions().front();
    const auto tw = [](int px) { return float(px * 15); };
    EXPECT_EQ(s.control->HitTesLabelGroup(tw(first.LabelRect.left + 1), tw(first.LabelRect.top + 1)), nullptr);
    const QPoint c = s.CentreOf(1, 1);
    EXPECT_EQ(s.control->HitTesLabelGroup(tw(c.x()), tw(c.y())), group);
}

TEST(PreviewHitTests, ReplicasAndRemovedGroupsAreNotHit)
{
    ShownSheet s(600, 500);
    s.control->SetPreviewHideReplicas(true);
    int replicas = 0;
    int processed = 0;
    auto r =
        s.control->RenderPreviewReplica.Connect([&](LabelGroupRef, int32_t, int16_t, int16_t, int32_t) { ++replicas; });
    auto p = s.control->RenderProcessPosition.Connect(
        [&](LabelGroupRef, bool, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess) { ++processed; });
    auto group = s.AddGroup(6);
    replicas = processed = 0;
    s.control->Refresh();
    EXPECT_EQ(replicas, 5);
    EXPECT_EQ(processed, 1);
    const auto tw = [](int px) { return float(px * 15); };
    QPoint c = s.CentreOf(1, 1);
    EXPECT_EQ(s.control->HitTesLabelGroup(tw(c.x()), tw(c.y())), group);
    c = s.CentreOf(2, 1);
    EXPECT_EQ(s.control->HitTesLabelGroup(tw(c.x()), tw(c.y())), nullptr);

    // Groups removed while the preview does not redraw: nothing is found.
    s.control->SetPreviewHideReplicas(false);
    c = s.CentreOf(2, 1);
    ASSERT_EQ(s.control->HitTesLabelGroup(tw(c.x()), tw(c.y())), group);
    s.control->SetScreenUpdate(false);
    s.control->LabelGroups()->Clear();
    EXPECT_EQ(s.control->HitTesLabelGroup(tw(c.x()), tw(c.y())), nullptr);
    EXPECT_EQ(s.control->HitTestElement(tw(c.x()), tw(c.y())), nullptr);
}

TEST(PreviewHitTests, ElementsTopmostFirstAndThinLinesHittable)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(100);
    s.control->SetRulerView(kvRVNone);
    auto group = s.control->LabelGroups()->Add(1);
    // Two overlapping boxes and a line 0.2 mm high.
    const auto add = [&](float l, float t, float w, float h) {
        return group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.5f, nullptr,
                                      kvPA_Stretch, l, t, w, h);
    };
    auto under = add(10, 10, 30, 20);
    auto over = add(20, 15, 30, 20);
    auto line = add(10, 50, 40, 0.2f);
    s.control->RedrawPreview(false);
    const auto &pos = s.preview->Positions().front();
    const double pxPerMm = 96.0 / 25.4;
    const auto at = [&](double mmX, double mmY) {
        return std::pair<float, float>(float((pos.LabelRect.left + mmX * pxPerMm) * 15),
                                       float((pos.LabelRect.top + mmY * pxPerMm) * 15));
    };
    auto [x1, y1] = at(25, 20); // both boxes: the later one wins
    EXPECT_EQ(s.control->HitTestElement(x1, y1), std::dynamic_pointer_cast<ILabelElement>(over));
    auto [x2, y2] = at(12, 12);
    EXPECT_EQ(s.control->HitTestElement(x2, y2), std::dynamic_pointer_cast<ILabelElement>(under));
    auto [x3, y3] = at(20, 50.9); // 0.9 mm below the line's top
    EXPECT_EQ(s.control->HitTestElement(x3, y3), std::dynamic_pointer_cast<ILabelElement>(line));
    auto [x4, y4] = at(20, 51.4);
    EXPECT_EQ(s.control->HitTestElement(x4, y4), nullptr);
    line->SetVisible(false);
    EXPECT_EQ(s.control->HitTestElement(x3, y3), nullptr);
}

TEST(PreviewHitTests, PageBoxesByRenderOrder)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(100);
    auto low = s.control->PageBoxes()->Add(QStringLiteral("low"), 15);
    auto high = s.control->PageBoxes()->Add(QStringLiteral("high"), 15);
    for (auto &b : {low, high})
        b->Geometrics()->SelectionMove(20, 20, 40, 30);
    s.control->RedrawPreview(false);
    const LongRect &page = s.preview->PageRect();
    const double pxPerMm = double(s.preview->PageWidth()) / 200.0;
    const float x = float((page.left + 30 * pxPerMm) * 15);
    const float y = float((page.top + 30 * pxPerMm) * 15);
    EXPECT_EQ(s.control->HitTestPageBox(x, y), high);
    high->SetVisible(false);
    EXPECT_EQ(s.control->HitTestPageBox(x, y), low);
    EXPECT_EQ(s.control->HitTestPageBox(float(page.left * 15 + 15), float(page.top * 15 + 15)), nullptr);
}

TEST(PreviewZoom, ZoomStepsAndTheirLimits)
{
    ShownSheet s(600, 500, kvZMPercentage);
    struct Case {
        int16_t start, step;
        bool in;
        int16_t expected;
    };
    const Case cases[] = {
        {1550, 100, true, 1550},
        {1500, 100, true, 1600},
        {50, 45, false, 50},
        {100, 25, false, 75},
        // Down to exactly 10 is allowed; below it nothing changes.
        {60, 50, false, 10},
        {59, 50, false, 59},
        {1599, 1, true, 1600},
    };
    for (const Case &c : cases) {
        s.control->SetZoom(c.start);
        const int redraws = s.control->RedrawCount();
        if (c.in)
            s.control->ZoomIn(3000, 3000, c.step);
        else
            s.control->ZoomOut(3000, 3000, c.step);
        EXPECT_EQ(s.control->Zoom(), c.expected) << c.start << " " << c.step;
        EXPECT_GT(s.control->RedrawCount(), redraws);
    }
}

// Zooming in about a point scales the client point by the zoom step; the
// layout made for the new zoom has not placed the page yet, so that point
// itself is scrolled to the middle of the window.
TEST(PreviewZoom, ZoomInCentresThePoint)
{
    ShownSheet s(600, 500, kvZMPercentage);
    s.control->SetZoom(100);
    s.control->SetRulerView(kvRVNone);
    const LongRect page = s.preview->PageRect();
    const QPoint target(page.left + 200, page.top + 300);
    s.control->ZoomIn(float(target.x() * 15), float(target.y() * 15), 100);
    EXPECT_EQ(s.control->Zoom(), 200);
    EXPECT_EQ(s.preview->Scrollbars().PositionH(), target.x() * 2 - 300);
    EXPECT_EQ(s.preview->Scrollbars().PositionV(), target.y() * 2 - 250);
    // The page was drawn again at the new place.
    EXPECT_EQ(s.preview->PageRect().left, 12 - s.preview->Scrollbars().PositionH());
}

TEST(PreviewGeometry, GroupsRememberTheirFirstVisiblePosition)
{
    ShownSheet s(600, 500);
    auto first = s.AddGroup(3);
    auto second = s.AddGroup(4);
    auto onPageTwo = s.AddGroup(2); // labels 8 and 9: the second starts page 2
    auto later = s.AddGroup(3);     // only on page 2
    s.control->RedrawPreview(true);
    const auto firstOnScreen = [&](int32_t groupIndex) -> const PreviewLabelPosition * {
        for (const auto &p : s.preview->Positions())
            if (p.GroupIndex == groupIndex && p.OnScreen)
                return &p;
        return nullptr;
    };
    for (const auto &[group, index] : {std::pair{first, 1}, std::pair{second, 2}, std::pair{onPageTwo, 3}}) {
        const PreviewLabelPosition *p = firstOnScreen(index);
        ASSERT_NE(p, nullptr) << index;
        EXPECT_EQ(group->FirstDisplayPage(), 1) << index;
        EXPECT_EQ(group->FirstDisplayCol(), p->Column) << index;
        EXPECT_EQ(group->FirstDisplayRow(), p->Row) << index;
    }
    EXPECT_EQ(second->FirstDisplayCol(), 2);
    EXPECT_EQ(second->FirstDisplayRow(), 2);
    EXPECT_EQ(later->FirstDisplayPage(), 0);
    EXPECT_EQ(later->FirstDisplayCol(), 0);

    // On page 2 the earlier groups have no position and answer 0.
    s.control->SetPage(2);
    EXPECT_EQ(first->FirstDisplayPage(), 0);
    EXPECT_EQ(first->FirstDisplayRow(), 0);
    EXPECT_EQ(onPageTwo->FirstDisplayPage(), 2);
    EXPECT_EQ(onPageTwo->FirstDisplayCol(), 1);
    EXPECT_EQ(onPageTwo->FirstDisplayRow(), 1);
    EXPECT_EQ(later->FirstDisplayPage(), 2);
}

TEST(PreviewGeometry, LabelNumbersFollowTheRenderingOrderAndTheStartPosition)
{
    // The fixture's sheet: 2 columns x 4 rows, 8 cells.
    struct Case {
        int32_t order;
        int16_t startRow, startCol;
        // Page 1: the (column, row) of labels 1, 2 and 3; page 2: its first
        // label number.
        int firstCells[3][2];
        int32_t pageTwoFirst;
    };
    const Case cases[] = {
        {kvRO_ColThenRow, 1, 1, {{1, 1}, {2, 1}, {1, 2}}, 9},
        {kvRO_RowThenCol, 1, 1, {{1, 1}, {1, 2}, {1, 3}}, 9},
        // Start cell 3 in row-then-column order: two cells stay empty.
        {kvRO_RowThenCol, 3, 1, {{1, 3}, {1, 4}, {2, 1}}, 7},
        // Start cell 4 in column-then-row order: three cells stay empty.
        {kvRO_ColThenRow, 2, 2, {{2, 2}, {1, 3}, {2, 3}}, 6},
    };
    for (const Case &c : cases) {
        ShownSheet s(600, 500);
        s.control->SetLayout(4, 2, 200, 300, 256, 1, 10, 10, 10, 10, 10, 10, 0, 0.1f, c.order);
        s.control->SetStarPosition(c.startRow, c.startCol);
        s.AddGroup(20);
        s.control->RedrawPreview(true);
        const auto &page1 = s.preview->Positions();
        ASSERT_GE(page1.size(), 3u) << c.order;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(page1[i].LabelNumber, i + 1) << c.order << " start " << c.startRow << "," << c.startCol;
            EXPECT_EQ(page1[i].Column, c.firstCells[i][0]) << c.order << " label " << i + 1;
            EXPECT_EQ(page1[i].Row, c.firstCells[i][1]) << c.order << " label " << i + 1;
        }
        EXPECT_EQ(page1.back().LabelNumber, c.pageTwoFirst - 1) << c.order;
        s.control->SetPage(2);
        const auto &page2 = s.preview->Positions();
        ASSERT_FALSE(page2.empty());
        EXPECT_EQ(page2.front().LabelNumber, c.pageTwoFirst) << c.order;
        EXPECT_EQ(page2.front().Column, 1);
        EXPECT_EQ(page2.front().Row, 1);
        EXPECT_EQ(page2.size(), 8u) << c.order;
    }
}

} // namespace KV_UNITY_ID
