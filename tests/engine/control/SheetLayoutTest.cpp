// The sheet as a value: rules, derived label size, SetLayout, orientation,
// the length solver and the paging of a job.
#include "engine/control/SheetLayout.h"

#include "engine/control/SharedProcedures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// A4 portrait, 8 rows x 3 columns, margins and gaps of 10 mm, start 1/1.
SheetLayout A4Sheet()
{
    SheetLayout s;
    s.paperSize = kvPSA4;
    s.paperOrientation = kvPOPortrait;
    s.paperWidth = 210;
    s.paperHeight = 297;
    s.labelRows = 8;
    s.labelCols = 3;
    s.startRow = 1;
    s.startCol = 1;
    s.marginLeft = s.marginTop = s.marginRight = s.marginBottom = 10;
    s.labelSpaceX = s.labelSpaceY = 10;
    s.renderingOrder = kvRO_ColThenRow;
    s.propertiesRead = true;
    return s;
}

LayoutRequest RequestFrom(const SheetLayout &s)
{
    return {s.labelRows,     s.labelCols,
            s.paperWidth,    s.paperHeight,
            s.paperSize,     s.paperOrientation,
            s.marginLeft,    s.marginTop,
            s.marginRight,   s.marginBottom,
            s.labelSpaceX,   s.labelSpaceY,
            s.labelShape,    s.labelShapeRoundRectRatio,
            s.renderingOrder};
}

TEST(SheetLayout, DerivedLabelSize)
{
    const SheetLayout s = A4Sheet();
    EXPECT_EQ(s.LabelWidth(), static_cast<float>(170.0 / 3));
    EXPECT_EQ(s.LabelHeight(), 25.875f);
    // With one column the gap does not count, and may be up to the paper.
    SheetLayout one = s;
    one.labelCols = 1;
    one.labelSpaceX = 210;
    EXPECT_EQ(one.LabelWidth(), 190.0f);
    EXPECT_TRUE(one.SatisfiesSheetRules());
    one.labelSpaceX = 210.5f;
    EXPECT_FALSE(one.SatisfiesSheetRules());
    // A grid without columns has no label width rather than a division by 0.
    one.labelCols = 0;
    EXPECT_EQ(one.LabelWidth(), 0.0f);
}

TEST(SheetLayout, LabelBoxes)
{
    const SheetLayout s = A4Sheet();
    const LabelBox first = s.LabelBoxAt(1, 1);
    EXPECT_DOUBLE_EQ(first.left, 10);
    EXPECT_DOUBLE_EQ(first.top, 10);
    const LabelBox last = s.LabelBoxAt(8, 3);
    EXPECT_NEAR(last.left + last.width, 200, 1e-4);
    EXPECT_NEAR(last.top + last.height, 287, 1e-4);
    EXPECT_DOUBLE_EQ(s.LabelBoxAt(2, 1).top, 10 + 25.875 + 10);
}

TEST(SheetLayout, SheetRules)
{
    struct Case {
        const char *what;
        void (*change)(SheetLayout &);
        bool ok;
    };
    const Case cases[] = {
        {"unchanged", [](SheetLayout &) {}, true},
        {"no rows", [](SheetLayout &s) { s.labelRows = 0; }, false},
        {"no columns", [](SheetLayout &s) { s.labelCols = 0; }, false},
        {"start row 0", [](SheetLayout &s) { s.startRow = 0; }, false},
        {"start col 0", [](SheetLayout &s) { s.startCol = 0; }, false},
        {"start row past rows", [](SheetLayout &s) { s.startRow = 9; }, false},
        {"start row on last row", [](SheetLayout &s) { s.startRow = 8; }, true},
        {"start col past cols", [](SheetLayout &s) { s.startCol = 4; }, false},
        {"negative margin", [](SheetLayout &s) { s.marginTop = -1; }, false},
        {"negative gap", [](SheetLayout &s) { s.labelSpaceY = -0.5f; }, false},
        {"negative paper", [](SheetLayout &s) { s.paperWidth = -210; }, false},
        {"margins wider than paper",
         [](SheetLayout &s) {
             s.marginLeft = 150;
             s.marginRight = 61;
         },
         false},
        {"paper above 3200", [](SheetLayout &s) { s.paperHeight = 3200.5f; }, false},
        {"paper at 3200", [](SheetLayout &s) { s.paperHeight = 3200; }, true},
        {"labels do not fit", [](SheetLayout &s) { s.labelSpaceX = 100; }, false},
        {"label width exactly 0", [](SheetLayout &s) { s.labelSpaceX = 95; }, false},
        // One column has no gap between labels: any gap up to the paper's width.
        {"one column, gap of the paper's width",
         [](SheetLayout &s) {
             s.labelCols = 1;
             s.labelSpaceX = 210;
         },
         true},
        {"one column, gap past the paper",
         [](SheetLayout &s) {
             s.labelCols = 1;
             s.labelSpaceX = 210.5f;
         },
         false},
        {"NaN margin", [](SheetLayout &s) { s.marginLeft = std::numeric_limits<float>::quiet_NaN(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SheetLayout s = A4Sheet();
        c.change(s);
        EXPECT_EQ(s.SatisfiesSheetRules(), c.ok);
        EXPECT_EQ(s.Accepts(), c.ok);
        s.propertiesRead = false;
        EXPECT_TRUE(s.Accepts());
    }
}

TEST(SheetLayout, SwapOrientationExchangesEveryPair)
{
    SheetLayout s = A4Sheet();
    s.startRow = 5;
    s.startCol = 2;
    s.marginLeft = 1;
    s.marginTop = 2;
    s.marginRight = 3;
    s.marginBottom = 4;
    s.labelSpaceX = 5;
    s.labelSpaceY = 6;
    const float width = s.LabelWidth();
    const float height = s.LabelHeight();
    s.SwapOrientation();
    EXPECT_EQ(s.labelRows, 3);
    EXPECT_EQ(s.labelCols, 8);
    EXPECT_EQ(s.startRow, 2);
    EXPECT_EQ(s.startCol, 5);
    EXPECT_EQ(s.marginLeft, 2);
    EXPECT_EQ(s.marginTop, 1);
    EXPECT_EQ(s.marginRight, 4);
    EXPECT_EQ(s.marginBottom, 3);
    EXPECT_EQ(s.labelSpaceX, 6);
    EXPECT_EQ(s.labelSpaceY, 5);
    EXPECT_EQ(s.paperWidth, 297);
    EXPECT_EQ(s.paperHeight, 210);
    EXPECT_EQ(s.paperOrientation, kvPOPortrait);
    EXPECT_EQ(s.LabelWidth(), height);
    EXPECT_EQ(s.LabelHeight(), width);
}

TEST(SheetLayout, WithLayoutFillsAndNormalises)
{
    const SheetLayout s = A4Sheet();
    LayoutRequest r = RequestFrom(s);
    r.paperSize = kvPSA4;
    r.paperWidth = 200;
    r.paperHeight = 0;
    r.shape = 7;
    r.renderingOrder = 9;
    r.orientation = 5;
    auto next = s.WithLayout(r);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->paperWidth, 200);
    EXPECT_EQ(next->paperHeight, 297);
    EXPECT_EQ(next->labelShape, kvOTRectangle);
    EXPECT_EQ(next->renderingOrder, kvRO_ColThenRow);
    EXPECT_EQ(next->paperOrientation, kvPOPortrait);

    // An unknown code is a user size: the given lengths are used as they are.
    r = RequestFrom(s);
    r.paperSize = 50;
    r.paperWidth = 100;
    r.paperHeight = 150;
    next = s.WithLayout(r);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->paperSize, kvPSUser);
    EXPECT_EQ(next->paperWidth, 100);
    EXPECT_EQ(next->paperHeight, 150);

    // Landscape from the table, zero lengths: the table's exchanged size.
    r = RequestFrom(s);
    r.paperSize = kvPSLetter;
    r.orientation = kvPOLandscape;
    r.paperWidth = r.paperHeight = 0;
    bool swapped = false;
    next = s.WithLayout(r, &swapped);
    ASSERT_TRUE(next);
    EXPECT_TRUE(swapped);
    EXPECT_EQ(next->paperWidth, 279.4f);
    EXPECT_EQ(next->paperHeight, 215.9f);
    EXPECT_EQ(next->paperOrientation, kvPOLandscape);
}

TEST(SheetLayout, WithLayoutLowersTheStartPosition)
{
    SheetLayout s = A4Sheet();
    s.startRow = 6;
    s.startCol = 3;
    LayoutRequest r = RequestFrom(s);
    r.rows = 4;
    r.cols = 2;
    auto next = s.WithLayout(r);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->startRow, 4);
    EXPECT_EQ(next->startCol, 2);
    // A larger grid never raises it.
    r.rows = 20;
    r.cols = 3;
    next = s.WithLayout(r);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->startRow, 6);
}

TEST(SheetLayout, WithLayoutTurnsTheStartPositionBeforeLoweringIt)
{
    // Start in row 1, column 3; turned to landscape with 2 rows and 8
    // columns the start becomes row 3 (lowered to 2), column 1.
    SheetLayout s = A4Sheet();
    s.startCol = 3;
    LayoutRequest r = RequestFrom(s);
    r.orientation = kvPOLandscape;
    r.rows = 2;
    r.cols = 8;
    r.paperWidth = 297;
    r.paperHeight = 210;
    auto next = s.WithLayout(r);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->startRow, 2);
    EXPECT_EQ(next->startCol, 1);
}

TEST(SheetLayout, WithLayoutRefusals)
{
    const SheetLayout s = A4Sheet();
    struct Case {
        const char *what;
        void (*change)(LayoutRequest &);
    };
    const Case cases[] = {
        // Counts that do not fit the 16-bit grid are refused, not cut.
        {"rows 65537", [](LayoutRequest &r) { r.rows = 65537; }},
        {"cols 32768", [](LayoutRequest &r) { r.cols = 32768; }},
        {"rows 0", [](LayoutRequest &r) { r.rows = 0; }},
        {"cols -1", [](LayoutRequest &r) { r.cols = -1; }},
        {"negative width with a table size", [](LayoutRequest &r) { r.paperWidth = -5; }},
        {"negative height with a user size",
         [](LayoutRequest &r) {
             r.paperSize = kvPSUser;
             r.paperHeight = -1;
         }},
        {"labels do not fit", [](LayoutRequest &r) { r.marginLeft = 205; }},
        {"landscape with margins too wide",
         [](LayoutRequest &r) {
             r.orientation = kvPOLandscape;
             r.marginTop = 300;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LayoutRequest r = RequestFrom(s);
        c.change(r);
        EXPECT_FALSE(s.WithLayout(r));
    }
    // The range of the counts and the paper holds while stored values are
    // read too; the sheet rules do not.
    SheetLayout reading = s;
    reading.propertiesRead = false;
    LayoutRequest r = RequestFrom(s);
    r.rows = 40000;
    EXPECT_FALSE(reading.WithLayout(r));
    r = RequestFrom(s);
    r.marginLeft = 205;
    EXPECT_TRUE(reading.WithLayout(r));
    r = RequestFrom(s);
    r.rows = 32767;
    r.paperHeight = 3200;
    r.marginTop = r.marginBottom = 0;
    r.spaceY = 0;
    auto big = s.WithLayout(r);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->labelRows, 32767);
}

TEST(SheetLayout, WithPaperSize)
{
    SheetLayout s = A4Sheet();
    auto letter = s.WithPaperSize(kvPSLetter);
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->paperWidth, 215.9f);
    EXPECT_EQ(letter->paperHeight, 279.4f);
    for (int32_t code : {int32_t(kvPSUser), 100}) {
        auto a4 = letter->WithPaperSize(code);
        ASSERT_TRUE(a4);
        EXPECT_EQ(a4->paperSize, code);
        EXPECT_EQ(a4->paperWidth, 210);
        EXPECT_EQ(a4->paperHeight, 297);
    }
    // Envelope C6 leaves no room for 8 rows under a 100 mm top margin.
    SheetLayout deep = s;
    deep.marginTop = 100;
    EXPECT_TRUE(deep.WithPaperSize(kvPSA4));
    EXPECT_FALSE(deep.WithPaperSize(kvPSEnvC6));
    s.SwapOrientation();
    s.paperOrientation = kvPOLandscape;
    auto user = s.WithPaperSize(kvPSUser);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->paperWidth, 297);
    EXPECT_EQ(user->paperHeight, 210);
}

TEST(SheetLayout, FindWidthAndHeight)
{
    struct Case {
        int32_t n;
        float p, m1, m2, l, g;
        float expected;
    };
    const Case cases[] = {
        {3, -1, 10, 10, 60, 5, 210},
        {3, 210, 10, 10, 60, -1, 5},
        {3, 210, -1, 10, 60, 5, 10},
        {3, 210, 10, -1, 60, 5, 10},
        {3, 210, 10, 10, -1, 5, 60},
        {8, 297, 10, 10, -1, 10, 25.875f},
        {3, -1, -1, 10, 60, 5, -1},                // two missing
        {3, 210, 10, 10, 60, 5, 0},                // nothing missing
        {1, 210, 10, 10, 190, -1, -1},             // no gap with a single column
        {0, 210, 10, 10, -1, 5, -1},               // no columns
        {3, 3e38f, -1, -3e38f, -3e38f, 3e38f, -1}, // not a finite single
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.p << " " << c.m1 << " " << c.m2 << " " << c.l << " " << c.g);
        EXPECT_FLOAT_EQ(SheetLayout::FindWidth(c.n, c.p, c.m1, c.m2, c.l, c.g), c.expected);
        EXPECT_FLOAT_EQ(SheetLayout::FindHeight(c.n, c.p, c.m1, c.m2, c.l, c.g), c.expected);
    }
}

SheetLayout Grid(int16_t rows, int16_t cols, int16_t startRow, int16_t startCol, int32_t order)
{
    SheetLayout s = A4Sheet();
    s.labelRows = rows;
    s.labelCols = cols;
    s.startRow = startRow;
    s.startCol = startCol;
    s.renderingOrder = order;
    return s;
}

TEST(SheetLayout, PageCount)
{
    struct Case {
        int16_t startRow, startCol;
        int32_t order;
        int64_t total;
        int32_t skipped;
        int32_t pages;
    };
    const Case cases[] = {
        {1, 1, kvRO_ColThenRow, 0, 0, 1},
        {1, 1, kvRO_ColThenRow, 24, 0, 1},
        {1, 1, kvRO_ColThenRow, 25, 0, 2},
        {2, 3, kvRO_ColThenRow, 19, 5, 1},
        {2, 3, kvRO_ColThenRow, 20, 5, 2},
        {2, 3, kvRO_RowThenCol, 7, 17, 1},
        {2, 3, kvRO_RowThenCol, 8, 17, 2},
        // Far more than 32,767 sheets are counted, not cut.
        {1, 1, kvRO_ColThenRow, 24LL * 100000, 0, 100000},
        {1, 1, kvRO_ColThenRow, 24LL * 3000000000LL, 0, std::numeric_limits<int32_t>::max()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.startRow << "/" << c.startCol << " order " << c.order << " total "
                                        << c.total);
        const SheetLayout s = Grid(8, 3, c.startRow, c.startCol, c.order);
        EXPECT_EQ(s.SkippedPositions(), c.skipped);
        EXPECT_EQ(s.SkippedPositions() + 1, PositionNumber(c.order, 8, 3, c.startRow, c.startCol));
        EXPECT_EQ(s.PageCountFor(c.total), c.pages);
    }
    EXPECT_EQ(Grid(0, 3, 1, 1, kvRO_ColThenRow).PageCountFor(10), 1);
}

TEST(SheetLayout, RollOfOneLabelPagesGoesPast32767)
{
    const SheetLayout roll = Grid(1, 1, 1, 1, kvRO_ColThenRow);
    EXPECT_EQ(roll.PageCountFor(50000), 50000);
    EXPECT_EQ(roll.PlaceOfLabel(50000), (LabelPlace{50000, 1, 1}));
    EXPECT_EQ(roll.PlaceOfLabel(32768), (LabelPlace{32768, 1, 1}));
    EXPECT_EQ(roll.LabelsOnLastPage(50000, 50000), 1);
}

TEST(SheetLayout, PlaceOfLabelFollowsTheFillOrder)
{
    const SheetLayout byRow = Grid(8, 3, 2, 3, kvRO_ColThenRow);
    EXPECT_EQ(byRow.PlaceOfLabel(1), (LabelPlace{1, 2, 3}));
    EXPECT_EQ(byRow.PlaceOfLabel(2), (LabelPlace{1, 3, 1}));
    EXPECT_EQ(byRow.PlaceOfLabel(19), (LabelPlace{1, 8, 3}));
    EXPECT_EQ(byRow.PlaceOfLabel(20), (LabelPlace{2, 1, 1}));
    const SheetLayout byCol = Grid(8, 3, 2, 3, kvRO_RowThenCol);
    EXPECT_EQ(byCol.PlaceOfLabel(1), (LabelPlace{1, 2, 3}));
    EXPECT_EQ(byCol.PlaceOfLabel(7), (LabelPlace{1, 8, 3}));
    EXPECT_EQ(byCol.PlaceOfLabel(8), (LabelPlace{2, 1, 1}));
    EXPECT_EQ(byCol.PlaceOfLabel(9), (LabelPlace{2, 2, 1}));
    // Each place numbers back to its position.
    for (int64_t n = 1; n <= 60; ++n) {
        for (const SheetLayout *s : {&byRow, &byCol}) {
            const LabelPlace p = s->PlaceOfLabel(n);
            const int64_t number = int64_t(p.page - 1) * 24 + PositionNumber(s->renderingOrder, 8, 3, p.row, p.col);
            EXPECT_EQ(number, n + s->SkippedPositions());
        }
    }
}

TEST(SheetLayout, FirstAvailablePosition)
{
    struct Case {
        int16_t startRow, startCol;
        int32_t order;
        int64_t total;
        GridPosition expected;
    };
    const Case cases[] = {
        // No labels: the start position stays.
        {2, 3, kvRO_ColThenRow, 0, {2, 3}},
        {2, 3, kvRO_RowThenCol, 0, {2, 3}},
        {1, 1, kvRO_ColThenRow, 4, {2, 2}},
        {2, 3, kvRO_ColThenRow, 1, {3, 1}},
        // Exactly full last page: a new sheet.
        {1, 1, kvRO_ColThenRow, 24, {1, 1}},
        {1, 1, kvRO_RowThenCol, 48, {1, 1}},
        {1, 1, kvRO_ColThenRow, 25, {1, 2}},
        // Column by column: the next free position down the column.
        {1, 1, kvRO_RowThenCol, 4, {5, 1}},
        {1, 1, kvRO_RowThenCol, 9, {2, 2}},
        {2, 3, kvRO_RowThenCol, 5, {7, 3}},
        {1, 1, kvRO_RowThenCol, 25, {2, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.startRow << "/" << c.startCol << " order " << c.order << " total "
                                        << c.total);
        const SheetLayout s = Grid(8, 3, c.startRow, c.startCol, c.order);
        const int32_t pages = s.PageCountFor(c.total);
        EXPECT_EQ(s.FirstAvailable(c.total, pages), c.expected);
        // The next run starting there lands right after the last label.
        if (c.total > 0 && !(c.expected == GridPosition{1, 1})) {
            const LabelPlace last = s.PlaceOfLabel(c.total);
            const int32_t next = PositionNumber(c.order, 8, 3, last.row, last.col) + 1;
            EXPECT_EQ(PositionNumber(c.order, 8, 3, c.expected.row, c.expected.col), next);
        }
    }
}

TEST(SheetLayout, LabelsOnLastPage)
{
    const SheetLayout s = Grid(8, 3, 2, 3, kvRO_ColThenRow);
    EXPECT_EQ(s.LabelsOnLastPage(19, 1), 24);
    EXPECT_EQ(s.LabelsOnLastPage(20, 2), 1);
    // A page count too large for the labels leaves none on its last page.
    EXPECT_EQ(s.LabelsOnLastPage(1, 5), 0);
}

TEST(SheetLayout, MillimetresToPixels)
{
    // 96 dots per inch: 15 twips a pixel, 25.4 mm an inch.
    EXPECT_DOUBLE_EQ(SheetLayout::MillimetresToPixels(25.4, 15), 96);
    EXPECT_DOUBLE_EQ(SheetLayout::MillimetresToPixels(210, 15), 210 * 96 / 25.4);
    EXPECT_DOUBLE_EQ(SheetLayout::MillimetresToPixels(0, 15), 0);
}

} // namespace

} // namespace KV_UNITY_ID
