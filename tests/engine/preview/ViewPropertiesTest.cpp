// The control's view properties: first values, the setter pattern (same
// value, refused value, stored and reported), which setters lay the preview
// out again, and the ruler sizes.
#include "engine/control/LabelPrinter.h"
#include "engine/preview/cPreview.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <functional>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

int32_t ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

struct Recorder {
    std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    QStringList changed;
    platform::Connection c = control->PropertyChanged.Connect([this](const QString &n) { changed << n; });
    int redraws() const { return control->RedrawCount(); }
    int relayouts() const { return control->RelayoutCount(); }
};

} // namespace

TEST(ViewProperties, FirstValues)
{
    auto c = LabelPrinter::Create();
    EXPECT_EQ(c->ColorBack(), 0x80000010u);
    EXPECT_EQ(c->ColorPaper(), 0xFFFFFFu);
    EXPECT_EQ(c->ColorOutline(), 0x808080u);
    EXPECT_EQ(c->ColorEmpty(), 0xE0E0E0u);
    EXPECT_EQ(c->ColorEdge(), 0u);
    EXPECT_EQ(c->ColorMargins(), 0x80000012u);
    EXPECT_EQ(c->MarginMode(), kvPS_Dot);
    EXPECT_EQ(c->ColorRulerHBack(), 0x8000000Fu);
    EXPECT_EQ(c->ColorRulerVBack(), 0x8000000Fu);
    EXPECT_EQ(c->ColorRulerHFore(), 0xFFu);
    EXPECT_EQ(c->ColorRulerVFore(), 0xFF0000u);
    EXPECT_EQ(c->BorderStyle(), kvFTTheme);
    EXPECT_EQ(c->EmptySpace(), 12);
    EXPECT_EQ(c->ShadowSize(), 8);
    EXPECT_EQ(c->RulerView(), kvRVBoth);
    EXPECT_EQ(c->RulersMode(), kvRM_Centimeters);
    EXPECT_EQ(c->SelectionFillOpacity(), 32);
    EXPECT_EQ(c->SelectionFillColor(), 0x8000000Du);
    EXPECT_EQ(c->SelectionFrameColor(), 0x80000012u);
    EXPECT_EQ(c->SelectionFrameMode(), kvPS_Dot);
    EXPECT_EQ(c->Zoom(), 100);
    EXPECT_EQ(c->ZoomMode(), kvZMWholePage);
    EXPECT_TRUE(c->ContinuosScroll());
    EXPECT_TRUE(c->InterceptTabs());
    EXPECT_TRUE(c->Visible());
    EXPECT_TRUE(c->Enabled());
    EXPECT_FALSE(c->MouseTracking());
    EXPECT_FALSE(c->HideSelection());
    EXPECT_TRUE(c->FontRulerIsControlFont());
    EXPECT_GT(c->RulerHeightPx(), 0);
    c->View();
    EXPECT_NE(c->Preview(), nullptr);
}

// Each ranged setter: the edges accepted, one step outside refused with 380
// and nothing stored.
TEST(ViewProperties, RangesRefuseWith380AndKeepTheValue)
{
    struct Case {
        const char *name;
        std::function<void(LabelPrinter &, int32_t)> set;
        std::function<int32_t(const LabelPrinter &)> get;
        int32_t low, high;
    };
    const std::vector<Case> cases = {
        {"BorderStyle", [](LabelPrinter &c, int32_t v) { c.SetBorderStyle(v); },
         [](const LabelPrinter &c) { return c.BorderStyle(); }, 0, 4},
        {"RulerView", [](LabelPrinter &c, int32_t v) { c.SetRulerView(v); },
         [](const LabelPrinter &c) { return c.RulerView(); }, 0, 3},
        {"RulersMode", [](LabelPrinter &c, int32_t v) { c.SetRulersMode(v); },
         [](const LabelPrinter &c) { return c.RulersMode(); }, 1, 2},
        {"SelectionFrameMode", [](LabelPrinter &c, int32_t v) { c.SetSelectionFrameMode(v); },
         [](const LabelPrinter &c) { return c.SelectionFrameMode(); }, 0, 5},
        {"Zoom", [](LabelPrinter &c, int32_t v) { c.SetZoom(int16_t(v)); },
         [](const LabelPrinter &c) { return int32_t(c.Zoom()); }, 1, 1600},
        {"ZoomMode", [](LabelPrinter &c, int32_t v) { c.SetZoomMode(v); },
         [](const LabelPrinter &c) { return c.ZoomMode(); }, 0, 3},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        auto c = LabelPrinter::Create();
        for (int32_t bad : {k.low - 1, k.high + 1}) {
            const int32_t before = k.get(*c);
            EXPECT_EQ(ErrorOf([&] { k.set(*c, bad); }), 380) << bad;
            EXPECT_EQ(k.get(*c), before);
        }
        for (int32_t good : {k.low, k.high}) {
            EXPECT_EQ(ErrorOf([&] { k.set(*c, good); }), 0) << good;
            EXPECT_EQ(k.get(*c), good);
        }
    }
}

TEST(ViewProperties, SameValueReturnsAtOnceAndColoursOnlyRedraw)
{
    Recorder r;
    const int redraws = r.redraws();
    const int relayouts = r.relayouts();
    r.control->SetColorPaper(0xFFFFFF);
    r.control->SetShadowSize(8);
    EXPECT_TRUE(r.changed.isEmpty());
    EXPECT_EQ(r.redraws(), redraws);

    r.control->SetColorPaper(0x00FF00);
    r.control->SetSelectionFillOpacity(100);
    EXPECT_EQ(r.changed, QStringList({"ColorPaper", "SelectionFillOpacity"}));
    EXPECT_EQ(r.redraws(), redraws + 2);
    EXPECT_EQ(r.relayouts(), relayouts);

    r.control->SetEmptySpace(20);
    r.control->SetRulerView(kvRVNone);
    EXPECT_EQ(r.relayouts(), relayouts + 2);
}

TEST(ViewProperties, ZoomAlwaysSelectsPercentageAndLaysOut)
{
    Recorder r;
    EXPECT_EQ(r.control->ZoomMode(), kvZMWholePage);
    const int relayouts = r.relayouts();
    r.control->SetZoom(100); // the value held
    EXPECT_EQ(r.control->ZoomMode(), kvZMPercentage);
    EXPECT_EQ(r.changed, QStringList({"ZoomMode"}));
    EXPECT_GT(r.relayouts(), relayouts);

    r.control->SetZoomMode(kvZMWholePage);
    r.changed.clear();
    EXPECT_EQ(ErrorOf([&] { r.control->SetZoom(0); }), 380);
    EXPECT_EQ(ErrorOf([&] { r.control->SetZoom(1601); }), 380);
    EXPECT_EQ(r.control->ZoomMode(), kvZMWholePage);
    EXPECT_TRUE(r.changed.isEmpty());

    // ZoomMode checks its range even for the value held.
    EXPECT_EQ(ErrorOf([&] { r.control->SetZoomMode(4); }), 380);
}

TEST(ViewProperties, LayoutTextsAreCutAndNotReported)
{
    Recorder r;
    const int redraws = r.redraws();
    r.control->SetLayoutName(QString(300, QLatin1Char('n')));
    r.control->SetLayoutBrand(QString(255, QLatin1Char('b')));
    r.control->SetLayoutInfo(QStringLiteral("info"));
    EXPECT_EQ(r.control->LayoutName().size(), 255);
    EXPECT_EQ(r.control->LayoutBrand().size(), 255);
    EXPECT_EQ(r.control->LayoutInfo(), QStringLiteral("info"));
    EXPECT_TRUE(r.changed.isEmpty());
    EXPECT_EQ(r.redraws(), redraws);
}

TEST(ViewProperties, SettersReportedEvenWhenUnchanged)
{
    Recorder r;
    r.control->View();
    const int redraws = r.redraws();
    r.control->SetMouseTracking(false);
    r.control->SetContinuosScroll(true);
    r.control->SetEnabled(true);
    EXPECT_EQ(r.changed, QStringList({"MouseTracking", "ContinuosScroll", "Enabled"}));
    EXPECT_EQ(r.redraws(), redraws);

    r.control->SetMouseTracking(true);
    r.control->SetContinuosScroll(false);
    EXPECT_TRUE(r.control->Preview()->GetMouseTracking());
    EXPECT_FALSE(r.control->Preview()->ContinuosScroll());
    r.control->SetEnabled(false);
    EXPECT_FALSE(r.control->Enabled());
}

TEST(ViewProperties, ColorBackIsTheWindowBackground)
{
    auto c = LabelPrinter::Create();
    c->SetColorBack(0x0000FF);
    EXPECT_EQ(c->View()->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST(ViewProperties, MousePointerRange)
{
    auto c = LabelPrinter::Create();
    EXPECT_EQ(ErrorOf([&] { c->SetMousePointer(16); }), 380);
    EXPECT_EQ(ErrorOf([&] { c->SetMousePointer(-1); }), 380);
    EXPECT_EQ(ErrorOf([&] { c->SetMousePointer(99); }), 0);
    EXPECT_EQ(ErrorOf([&] { c->SetMousePointer(2); }), 0);
    EXPECT_EQ(c->View()->cursor().shape(), Qt::CrossCursor);
    // Between the last standard pointer and the custom one nothing is taken.
    EXPECT_EQ(ErrorOf([&] { c->SetMousePointer(98); }), 380);
    EXPECT_EQ(ErrorOf([&] { c->SetMousePointer(100); }), 380);
    EXPECT_EQ(ErrorOf([&] { c->SetMousePointer(15); }), 0);
    EXPECT_EQ(ErrorOf([&] { c->SetMousePointer(0); }), 0);
}

// A container less than 48 pixels high gets no preview drawing from the
// resize handling: not when redraw is switched on again, not after a zoom
// change. From 48 pixels on each draws once, as does a control that sits in
// no container.
TEST(ViewProperties, ContainersBelow48PixelsAreNotDrawnByTheResizeHandling)
{
    const struct {
        const char *what;
        int containerHeight; // 0: no container
        bool startsWithRedrawOff;
        void (*change)(LabelPrinter &);
        int redraws;
    } cases[] = {
        {"redraw on, 47 pixels", 47, true, [](LabelPrinter &c) { c.SetScreenUpdate(true); }, 0},
        {"redraw on, 48 pixels", 48, true, [](LabelPrinter &c) { c.SetScreenUpdate(true); }, 1},
        {"redraw on, 300 pixels", 300, true, [](LabelPrinter &c) { c.SetScreenUpdate(true); }, 1},
        {"redraw on, no container", 0, true, [](LabelPrinter &c) { c.SetScreenUpdate(true); }, 1},
        {"zoom, 47 pixels", 47, false, [](LabelPrinter &c) { c.SetZoom(150); }, 0},
        {"zoom, 48 pixels", 48, false, [](LabelPrinter &c) { c.SetZoom(150); }, 1},
        {"zoom mode, 47 pixels", 47, false, [](LabelPrinter &c) { c.SetZoomMode(kvZMPageWidth); }, 0},
        {"zoom mode, 48 pixels", 48, false, [](LabelPrinter &c) { c.SetZoomMode(kvZMPageWidth); }, 1},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        QWidget container;
        container.resize(300, k.containerHeight);
        auto c = LabelPrinter::Create();
        c->InitProperties();
        if (k.containerHeight > 0)
            c->View()->setParent(&container);
        else
            c->View();
        if (k.startsWithRedrawOff)
            c->SetScreenUpdate(false);
        const int redraws = c->RedrawCount();
        k.change(*c);
        EXPECT_EQ(c->RedrawCount() - redraws, k.redraws);
        EXPECT_TRUE(c->ScreenUpdate());
    }
}

// Ruler thickness = ascent + descent / 2, width = widest number + descent
// / 2, offset = descent / 4, each rounded half to even.
TEST(ViewProperties, RulersMeasuredFromTheirFont)
{
    auto c = LabelPrinter::Create();
    c->SetPaperHeight(297);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    c->SetFontRuler(font);
    const QFontMetrics m(font, c->View());
    auto half = [](double v) { return int(std::nearbyint(v)); };
    EXPECT_EQ(c->RulerHeightPx(), half(m.ascent() + m.descent() / 2.0));
    EXPECT_EQ(c->RulerWidthPx(), half(m.horizontalAdvance(QStringLiteral("30")) + m.descent() / 2.0));
    EXPECT_EQ(c->RulerTextOffsetPx(), half(m.descent() / 4.0));
    EXPECT_FALSE(c->FontRulerIsControlFont());

    QStringList changed;
    auto conn = c->PropertyChanged.Connect([&](const QString &n) { changed << n; });
    c->SetFontRuler(font); // the font held
    EXPECT_TRUE(changed.isEmpty());
}

// The first defaults and every whole new layout measure the rulers for the
// paper's height: a taller paper has a wider widest number.
TEST(ViewProperties, RulersFollowTheLayout)
{
    auto c = LabelPrinter::Create();
    c->InitProperties();
    const QFontMetrics m(c->FontRuler(), c->View());
    EXPECT_EQ(c->RulerWidthPx(), int(std::nearbyint(m.horizontalAdvance(QStringLiteral("30")) + m.descent() / 2.0)));
    const int32_t narrow = c->RulerWidthPx();
    c->SetLayout(1, 1, 210, 1000, 256, 1, 10, 10, 10, 10, 0, 0, 0, 0.1f, 1);
    EXPECT_GT(c->RulerWidthPx(), narrow);
}

} // namespace KV_UNITY_ID
