// A drawing pass: the events it raises and their order, design mode and an
// invisible control, errors of host handlers, and the pixels the pass
// fixes (background, paper, shadow, edge, grid, hatching, crop marks,
// selection, rulers).
#include "PreviewFixture.h"

#include "engine/control/SharedProcedures.h"
#include "platform/OleColor.h"

#include <QWheelEvent>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

QRgb Rgb(platform::OleColor c)
{
    return platform::ToQColor(c).rgb();
}

struct EventLog {
    QStringList lines;
    std::vector<platform::Connection> c;
    explicit EventLog(LabelPrinter &control)
    {
        auto &l = lines;
        c.push_back(control.PreviewBeforeDraw.Connect(
            [&l](QPainter *, int32_t, int32_t, int32_t, int32_t) { l << "BeforeDraw"; }));
        c.push_back(control.PreviewAfterDraw.Connect(
            [&l](QPainter *, int32_t, int32_t, int32_t, int32_t) { l << "AfterDraw"; }));
        c.push_back(control.PreviewBeforeRender.Connect(
            [&l](QPainter *, int32_t, int32_t, int32_t, int32_t) { l << "BeforeRender"; }));
        c.push_back(control.PreviewAfterRender.Connect(
            [&l](QPainter *, int32_t, int32_t, int32_t, int32_t) { l << "AfterRender"; }));
        c.push_back(control.RenderProcessPosition.Connect([&l](LabelGroupRef, bool visible, int32_t, int16_t col,
                                                               int16_t row, int32_t n, LabelPrinterRenderingProcess) {
            l << QString("Position %1 %2,%3 %4").arg(n).arg(col).arg(row).arg(visible);
        }));
        c.push_back(control.RenderBeforeLabel.Connect([&l](LabelGroupRef, int32_t, int16_t, int16_t, int32_t n,
                                                           LabelPrinterRenderingProcess,
                                                           bool &) { l << QString("Label %1").arg(n); }));
        c.push_back(control.PreviewRenderComplete.Connect(
            [&l](int32_t &f, int32_t &la, int32_t &s) { l << QString("Complete %1 %2 %3").arg(f).arg(la).arg(s); }));
    }
};

int CountColour(const QImage &img, const QRect &r, QRgb colour)
{
    int n = 0;
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), img.height() - 1); ++y)
        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), img.width() - 1); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

} // namespace

TEST(PreviewDrawing, EventsOfOnePassInOrder)
{
    ShownSheet s;
    s.control->LabelGroups()->Add(2);
    EventLog log(*s.control);
    s.control->Refresh();
    EXPECT_EQ(log.lines, QStringList({"BeforeDraw", "Position 1 1,1 1", "Label 1", "Position 2 2,1 1", "Label 2",
                                      "AfterDraw", "BeforeRender", "AfterRender", "Complete 1 1 0"}));
}

TEST(PreviewDrawing, DesignModeAndInvisibleControl)
{
    ShownSheet s;
    s.control->LabelGroups()->Add(2);
    s.control->SetAmbientUserMode(false);
    EventLog log(*s.control);
    s.control->Refresh();
    EXPECT_EQ(log.lines, QStringList({"BeforeDraw", "AfterDraw", "BeforeRender", "AfterRender", "Complete 0 0 0"}));

    // Invisible at run time: the background only, no draw events.
    s.control->SetAmbientUserMode(true);
    s.control->SetVisible(false);
    log.lines.clear();
    s.control->Refresh();
    EXPECT_EQ(log.lines, QStringList({"BeforeRender", "AfterRender", "Complete 0 0 0"}));
    const QImage img = s.Grab();
    const QPoint centre = img.rect().center();
    EXPECT_EQ(img.pixel(centre) & 0xFFFFFF, Rgb(s.control->ColorBack()) & 0xFFFFFF);
}

// An error of a host handler no longer ends the pass for good: the pass
// finishes, the error reaches the caller, and the next pass runs.
TEST(PreviewDrawing, HandlerErrorsReachTheHostAfterThePass)
{
    ShownSheet s;
    s.control->SetRulerView(kvRVNone);
    s.control->LabelGroups()->Add(2);
    EventLog log(*s.control);
    bool fail = true;
    auto c = s.control->PreviewBeforeDraw.Connect([&](QPainter *, int32_t, int32_t, int32_t, int32_t) {
        if (fail)
            throw platform::ComError(1234, QStringLiteral("host"), QStringLiteral("handler failed"));
    });
    EXPECT_EQ(ErrorNumber([&] { s.control->Refresh(); }), 1234);
    EXPECT_TRUE(log.lines.contains("AfterDraw"));
    EXPECT_TRUE(log.lines.contains("Label 2"));
    EXPECT_TRUE(log.lines.last().startsWith("Complete"));
    EXPECT_FALSE(s.preview->Drawing());
    const LongRect page = s.preview->PageRect();
    const QImage img = s.Grab();
    EXPECT_EQ(img.pixel(page.left + 3, page.top + 3) & 0xFFFFFF, 0xFFFFFFu);

    fail = false;
    log.lines.clear();
    EXPECT_EQ(ErrorNumber([&] { s.control->Refresh(); }), 0);
    EXPECT_TRUE(log.lines.contains("AfterDraw"));

    // From a window event (the wheel), the error goes to DrawingError.
    s.control->SetZoom(400);
    fail = true;
    std::vector<int32_t> reported;
    auto e = s.control->DrawingError.Connect([&](const platform::ComError &err) { reported.push_back(err.Number()); });
    const QPointF at(50, 50);
    QWheelEvent wheel(at, s.preview->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(s.preview->viewport(), &wheel);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), 1234);
}

TEST(PreviewDrawing, PaperShadowEdgeAndGrid)
{
    ShownSheet s;
    s.control->SetRulerView(kvRVNone);
    s.control->LabelGroups()->Add(8);
    s.control->Refresh();
    const QImage img = s.Grab();
    const LongRect page = s.preview->PageRect();
    const int midY = (page.top + page.bottom) / 2;
    EXPECT_EQ(img.pixel(2, 2) & 0xFFFFFF, Rgb(s.control->ColorBack()) & 0xFFFFFF);
    // Paper in the left margin, the black edge on the page's left line.
    EXPECT_EQ(img.pixel(page.left + 3, midY) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(page.left, midY) & 0xFFFFFF, 0x000000u);
    // Shadow: the background darkened by 64 per channel, right of the page.
    platform::OleColor back = s.control->ColorBack();
    const QRgb shadow = Rgb(DarkenRgb(back, 64));
    EXPECT_EQ(img.pixel(page.right + 3, midY) & 0xFFFFFF, shadow & 0xFFFFFF);
    EXPECT_EQ(img.pixel(page.right + 3, page.top + 2) & 0xFFFFFF, Rgb(s.control->ColorBack()) & 0xFFFFFF);
    // No shadow at size 0.
    s.control->SetShadowSize(0);
    EXPECT_EQ(s.Grab().pixel(page.right + 3, midY) & 0xFFFFFF, Rgb(s.control->ColorBack()) & 0xFFFFFF);
    s.control->SetShadowSize(8);
    // Label outlines in ColorOutline.
    const auto &first = s.preview->Positions().front();
    EXPECT_EQ(img.pixel(first.LabelRect.left, (first.LabelRect.top + first.LabelRect.bottom) / 2) & 0xFFFFFF,
              0x808080u);
    // Without outline colour (-1) there are none.
    s.control->SetColorOutline(0xFFFFFFFF);
    const QImage plain = s.Grab();
    EXPECT_NE(plain.pixel(first.LabelRect.left, (first.LabelRect.top + first.LabelRect.bottom) / 2) & 0xFFFFFF,
              0x808080u);
}

TEST(PreviewDrawing, SkippedAndUnusedPositionsAreHatched)
{
    ShownSheet s;
    s.control->SetRulerView(kvRVNone);
    s.control->SetStarPosition(1, 2);
    auto group = s.control->LabelGroups()->Add(3); // positions 2, 3 and 4
    s.control->Refresh();
    const QImage img = s.Grab();
    int32_t l, t, r, b;
    double cp, rp;
    s.preview->GetLabelGridMetrics(l, t, r, b, cp, rp);
    const auto cell = [&](int col, int row) {
        return QRect(QPoint(l + int(std::lround((col - 1) * cp)) + 2, t + int(std::lround((row - 1) * rp)) + 2),
                     QPoint(r + int(std::lround((col - 1) * cp)) - 2, b + int(std::lround((row - 1) * rp)) - 2));
    };
    const QRgb empty = 0xE0E0E0;
    EXPECT_GT(CountColour(img, cell(1, 1), empty), 50); // before the start
    EXPECT_EQ(CountColour(img, cell(2, 1), empty), 0);  // a label
    EXPECT_GT(CountColour(img, cell(1, 3), empty), 50); // after the last label
    // Empty colour equal to the paper: no hatching.
    s.control->SetColorEmpty(0xFFFFFF);
    EXPECT_EQ(CountColour(s.Grab(), cell(1, 1), empty), 0);

    // Ten labels from position 2: page 2 holds labels 8 to 10 in positions
    // 1 to 3; its first cell is not skipped, the cells after label 10 are
    // hatched.
    s.control->SetColorEmpty(0xE0E0E0);
    group->SetQuantity(10);
    s.control->UpdatePageCount();
    ASSERT_EQ(s.control->PageCount(), 2);
    s.control->SetPage(2);
    const QImage second = s.Grab();
    EXPECT_EQ(CountColour(second, cell(1, 1), empty), 0);
    EXPECT_EQ(CountColour(second, cell(1, 2), empty), 0);  // position 3: label 10
    EXPECT_GT(CountColour(second, cell(2, 2), empty), 50); // position 4: empty
    EXPECT_GT(CountColour(second, cell(2, 4), empty), 50);
}

TEST(PreviewDrawing, CropMarks)
{
    ShownSheet s;
    s.control->SetRulerView(kvRVNone);
    s.control->SetCropMarksColor(0x0000FF);
    s.control->SetCropMarksMode(kvCM_CrossPage);
    const LongRect page = s.preview->PageRect();
    const int rowTop = s.preview->RowExtents().front().first;
    const int colLeft = s.preview->ColumnExtents().front().first;
    const QRgb red = 0xFF0000;
    // Dash-dot lines: look along a short stretch.
    const auto lineAt = [&](const QImage &img, int y, int x0, int x1) {
        return CountColour(img, QRect(QPoint(x0, y), QPoint(x1, y)), red);
    };
    QImage img = s.Grab();
    EXPECT_GT(lineAt(img, rowTop, page.left + 1, page.left + 20), 0);
    EXPECT_GT(lineAt(img, rowTop, (page.left + page.right) / 2 - 10, (page.left + page.right) / 2 + 10), 0);
    EXPECT_GT(CountColour(img, QRect(QPoint(colLeft, page.top + 1), QPoint(colLeft, page.top + 20)), red), 0);

    // Short lines: 25.4 mm from the page edges only.
    s.control->SetCropMarksMode(kvCM_ShortLines);
    img = s.Grab();
    const int len = int(std::lround(254.0 * s.preview->PageWidth() / 2000.0));
    EXPECT_GT(lineAt(img, rowTop, page.left + 1, page.left + len - 1), 0);
    EXPECT_EQ(lineAt(img, rowTop, page.left + len + 2, page.right - len - 2), 0);

    // No top margin: no line along the first row's top edge.
    s.control->SetMarginTop(0);
    s.control->SetMarginBottom(20);
    img = s.Grab();
    EXPECT_EQ(lineAt(img, s.preview->RowExtents().front().first, page.left + 1, page.left + len - 1), 0);

    // Labels without gaps: a shared edge is recorded once, as the next
    // column's left (the next row's top), so it gets one line.
    s.control->SetLayout(4, 2, 200, 300, 256, 1, 10, 10, 10, 10, 0, 0, 0, 0.1f, 1);
    s.control->SetCropMarksMode(kvCM_CrossPage);
    s.Grab();
    const auto &cols = s.preview->ColumnExtents();
    const auto &rows = s.preview->RowExtents();
    ASSERT_EQ(cols.size(), 2u);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(cols[0].second, 0);
    EXPECT_NE(cols[1].second, 0);
    for (size_t r = 0; r + 1 < rows.size(); ++r)
        EXPECT_EQ(rows[r].second, 0) << r;
    EXPECT_NE(rows.back().second, 0);
    EXPECT_LT(cols[0].first, cols[1].first);
}

TEST(PreviewDrawing, SelectedLabelIsFramedOutside)
{
    ShownSheet s;
    s.control->SetRulerView(kvRVNone);
    s.control->SetSelectionFrameColor(0x0000FF);
    s.control->SetSelectionFrameMode(0);
    auto group = s.control->LabelGroups()->Add(1);
    group->SetSelected(true);
    s.control->Refresh();
    EXPECT_EQ(s.preview->SelectedGroup(), 1);
    const auto &pos = s.preview->Positions().front();
    ASSERT_TRUE(pos.IsSelected);
    const QImage img = s.Grab();
    const int midY = (pos.LabelRect.top + pos.LabelRect.bottom) / 2;
    EXPECT_EQ(img.pixel(pos.LabelRect.left - 1, midY) & 0xFFFFFF, 0xFF0000u);
    // The fill tints the label.
    const QPoint centre((pos.LabelRect.left + pos.LabelRect.right) / 2, midY);
    EXPECT_NE(img.pixel(centre) & 0xFFFFFF, 0xFFFFFFu);
    // Hidden while the control lacks the focus.
    s.control->SetHideSelection(true);
    s.control->View()->clearFocus();
    s.control->Refresh();
    EXPECT_EQ(s.Grab().pixel(centre) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PreviewDrawing, RulersInCentimetresAndInches)
{
    ShownSheet s(900, 700, kvZMPercentage);
    s.control->SetZoom(100);
    s.control->SetColorRulerHBack(0x00FFFF);
    const LongRect page = s.preview->PageRect();
    const int rh = s.control->RulerHeightPx();
    QImage img = s.Grab();
    // The band of the horizontal ruler.
    EXPECT_EQ(img.pixel(page.left + 5, 3) & 0xFFFFFF, 0xFFFF00u);
    // Ticks hang below the band: 1 cm at 38 px, 1 inch at 97 px of a 756 px
    // page of 200 mm.
    const auto tickAt = [&](const QImage &im, int x) {
        const QRgb under = im.pixel(x + 2, rh + 8);
        return im.pixel(x, rh + 8) != under;
    };
    EXPECT_TRUE(tickAt(img, page.left + 38));
    EXPECT_TRUE(tickAt(img, page.left + 19)); // the half centimetre
    s.control->SetRulersMode(kvRM_Inches);
    img = s.Grab();
    EXPECT_TRUE(tickAt(img, page.left + 97));
    EXPECT_FALSE(tickAt(img, page.left + 38 + 1 - 1) && tickAt(img, page.left + 19));
    // No rulers: no band.
    s.control->SetRulerView(kvRVNone);
    img = s.Grab();
    EXPECT_NE(img.pixel(s.preview->PageRect().left + 5, 3) & 0xFFFFFF, 0xFFFF00u);
}

TEST(PreviewDrawing, SprocketHolesNeedAMarginWiderThanTheirRoom)
{
    struct Case {
        float left, right;
        bool holeLeft, holeRight;
    };
    const Case cases[] = {{7.5f, 7.5f, false, false}, {7.5f, 8, true, true}, {10, 5, true, false}};
    for (const Case &c : cases) {
        ShownSheet s;
        s.control->SetRulerView(kvRVNone);
        s.control->SetLayout(4, 2, 200, 300, 256, 1, c.left, 10, c.right, 10, 10, 10, 0, 0.1f, 1);
        s.control->SetColorOutline(0x0000FF);
        s.control->SetLayoutContinousForm(true);
        s.control->Refresh();
        const QImage img = s.Grab();
        const LongRect page = s.preview->PageRect();
        const double pxPerMm = (page.right - page.left) / 200.0;
        // The centres of the first holes: 5.75 mm in from each side, 10.75 mm down.
        const int y = page.top + int(10.75 * pxPerMm);
        const QRgb red = Rgb(0x0000FF) & 0xFFFFFF;
        EXPECT_EQ((img.pixel(page.left + int(5.75 * pxPerMm), y) & 0xFFFFFF) == red, c.holeLeft) << c.left;
        EXPECT_EQ((img.pixel(page.right - int(5.75 * pxPerMm), y) & 0xFFFFFF) == red, c.holeRight) << c.right;
    }
}

TEST(PreviewDrawing, ARulerBelowATenthOfAPixelPerMillimetreIsItsBandOnly)
{
    // A square sheet of 3.2 m: whole-page in a small window shows it at
    // about 0.04 pixel per millimetre, in a large one at about 0.2.
    struct Case {
        int window;
        bool ticks;
    };
    const float paper = 3200;
    const Case cases[] = {{200, false}, {900, true}};
    for (const Case &c : cases) {
        ShownSheet s(c.window, c.window);
        s.control->SetRulerView(kvRVHorizontal);
        s.control->SetColorRulerHBack(0x00FFFF);
        s.control->SetLayout(1, 1, paper, paper, 256, 1, 10, 10, 10, 10, 0, 0, 0, 0.1f, 1);
        s.control->Refresh();
        const LongRect page = s.preview->PageRect();
        ASSERT_EQ((page.right - page.left) / paper < 0.1, !c.ticks) << c.window;
        const QImage img = s.Grab();
        // The ticks start on the band's row RH, above its etched lower edge.
        const int y = s.control->RulerHeightPx();
        int marks = 0;
        // Inside the band's etched ends.
        for (int x = page.left + 3; x < page.right - 3; ++x)
            marks += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFF00u;
        EXPECT_EQ(marks > 0, c.ticks) << c.window;

    }
}

} // namespace KV_UNITY_ID
