// The drawing-object caches and factories, the shape helpers and the
// element frame's conversions.
#include "RenderTestFixture.h"

#include "engine/render/RenderCaches.h"

#include <QFont>

namespace KV_UNITY_ID {

using namespace rendertest;

namespace {

TEST(RenderCaches, KeepInsertionOrderAndDropTheOldest)
{
    FifoCache<int> cache(64);
    for (int i = 1; i <= 65; ++i)
        cache.Put(QString("bcd|%1").arg(i), std::make_shared<const int>(i));
    EXPECT_EQ(cache.Count(), 64);
    EXPECT_EQ(cache.Get("bcd|1"), nullptr);
    ASSERT_NE(cache.Get("bcd|2"), nullptr);
    // A lookup does not move an entry: the next store drops entry 2 even
    // though it was just used.
    const auto held = cache.Get("bcd|2");
    cache.Put("bcd|66", std::make_shared<const int>(66));
    EXPECT_EQ(cache.Get("bcd|2"), nullptr);
    EXPECT_EQ(*held, 2); // a caller's copy outlives its eviction
    // Keys are compared without regard to letter case.
    cache.Put("Arial", std::make_shared<const int>(7));
    EXPECT_EQ(*cache.Get("ARIAL"), 7);
}

// An entry removed by its key leaves the others in their order, and the
// converted pictures no longer count its bytes.
TEST(RenderCaches, ARemovedEntryLeavesTheOthersInOrder)
{
    FifoCache<int> cache(3);
    for (int i = 1; i <= 3; ++i)
        cache.Put(QString("k%1").arg(i), std::make_shared<const int>(i));
    cache.Remove("K2"); // without regard to letter case
    cache.Remove("k9"); // none such: nothing changes
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(cache.Get("k2"), nullptr);
    cache.Put("k4", std::make_shared<const int>(4));
    cache.Put("k5", std::make_shared<const int>(5)); // drops k1, the oldest left
    EXPECT_EQ(cache.Get("k1"), nullptr);
    EXPECT_NE(cache.Get("k3"), nullptr);
    EXPECT_EQ(cache.FirstKey(), "k3");

    ConvertedPictureCache pictures;
    pictures.Put("a", nullptr, 100);
    pictures.Put("b", nullptr, 30);
    pictures.Remove("a");
    pictures.Remove("a");
    EXPECT_EQ(pictures.Count(), 1);
    EXPECT_EQ(pictures.BytesHeld(), 30);
}

TEST(RenderCaches, CodesDifferingInCaseGetDifferentKeys)
{
    EXPECT_EQ(CodeToCacheKey("A"), "65");
    EXPECT_EQ(CodeToCacheKey("a"), "97");
    EXPECT_EQ(CodeToCacheKey(""), "");
    EXPECT_EQ(CodeToCacheKey(QString::fromUtf8("A\u20ac")), "65128"); // the euro sign is 128 in Windows-1252
}

TEST(RenderCaches, TheLastControlToEndEmptiesThem)
{
    // Empty, whatever the tests before left in them.
    while (RenderCachesUseCount() > 0)
        ReleaseRenderCaches();
    ReleaseRenderCaches();
    AcquireRenderCaches();
    AcquireRenderCaches();
    GetSolidBrush(0x123456, 255);
    ASSERT_EQ(RenderCaches().brushes.Count(), 1);
    ReleaseRenderCaches();
    EXPECT_EQ(RenderCaches().brushes.Count(), 1); // one control still lives
    ReleaseRenderCaches();
    EXPECT_EQ(RenderCaches().brushes.Count(), 0);
    EXPECT_EQ(RenderCachesUseCount(), 0);
    ReleaseRenderCaches(); // at 0 already: stays 0
    EXPECT_EQ(RenderCachesUseCount(), 0);
}

TEST(RenderCaches, TheBrushListHoldsFiveHundredAndTwelve)
{
    while (RenderCachesUseCount() > 0)
        ReleaseRenderCaches();
    ReleaseRenderCaches();
    AcquireRenderCaches();
    ASSERT_EQ(GdiplusCacheLimit(), 512);
    for (uint32_t colour = 1; colour <= 512; ++colour)
        GetSolidBrush(colour, 255);
    auto &brushes = RenderCaches().brushes;
    EXPECT_EQ(brushes.Count(), 512);
    const QString first = brushes.FirstKey();
    GetSolidBrush(513, 255); // the 513th evicts the first stored
    EXPECT_EQ(brushes.Count(), 512);
    EXPECT_NE(brushes.FirstKey(), first);
    EXPECT_EQ(brushes.Get(first), nullptr);
    ReleaseRenderCaches();
}

TEST(DrawingResources, SolidFillsAreSharedAndFadesAreNew)
{
    auto solid = Solid(0x0000FF);
    const auto a = CreateColorPlusBrush(QRectF(0, 0, 10, 10), solid.get());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->style(), Qt::SolidPattern);
    EXPECT_EQ(a->color(), QColor(255, 0, 0));
    auto fade = ColorPlus::Create();
    fade->SetColors(0xFF0000, 0x00FF00, 255, 128, 90);
    const auto g = CreateColorPlusBrush(QRectF(0, 0, 10, 20), fade.get());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->style(), Qt::LinearGradientPattern);
    EXPECT_FALSE(CreateColorPlusBrush(QRectF(0, 0, 1, 1), nullptr));

    // A gradient at 90 degrees runs from top (colour 1) to bottom (colour 2).
    QImage image = WhiteImage(10, 20);
    QPainter p(&image);
    p.fillRect(QRectF(0, 0, 10, 20), *g);
    p.end();
    EXPECT_GT(qBlue(image.pixel(5, 0)), 240);
    EXPECT_LT(qRed(image.pixel(5, 0)), 10);
    EXPECT_GT(qGreen(image.pixel(5, 19)), 150);
}

TEST(DrawingResources, SimpleAndSolidPensAreTheSameCachedPen)
{
    auto fill = Solid(0x00FF00);
    const QPen simple = GetSimplePen(0x00FF00, 255, 2);
    const auto solid = GetSolidPen(fill.get(), 2, 0, 0, 0, 0);
    ASSERT_TRUE(solid);
    EXPECT_EQ(simple, *solid);
    EXPECT_EQ(GetCachedPen("65280|255|2|0|0|0|0").get() != nullptr, true);
    EXPECT_FALSE(GetSolidPen(nullptr, 1, 0));
    // Widths are device pixels: on a millimetre surface they shrink to
    // world units.
    QImage image = WhiteImage(10, 10, 254);
    QPainter painter(&image);
    const RenderSurface mm = RenderSurface::Millimetres(painter, 254, 254);
    EXPECT_NEAR(PenOnSurface(simple, mm).widthF(), 0.2, 1e-9);
}

TEST(DrawingResources, HatchLeavesWhiteAtOpacityOne)
{
    const auto brush = GetHatchBrush(kvHS_HatchStyleHorizontal, 0x000000, 255, false);
    ASSERT_TRUE(brush);
    const QImage tile = brush->textureImage();
    ASSERT_EQ(tile.size(), QSize(8, 8));
    EXPECT_EQ(qAlpha(tile.pixel(0, 0)), 255); // row 0 is the line
    EXPECT_EQ(tile.pixel(0, 4), qRgba(255, 255, 255, 1));
    EXPECT_FALSE(GetHatchBrush(53, 0, 255, false));
}

TEST(DrawingResources, AMissingFaceGivesNoFont)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10);
    const auto font = GetGdipFont(arial, 2);
    ASSERT_TRUE(font);
    EXPECT_DOUBLE_EQ(font->pointSizeF(), 20.0);
    QFont missing(QStringLiteral("No Such Face Anywhere"));
    missing.setPointSizeF(10);
    EXPECT_FALSE(GetGdipFont(missing, 1));
}

TEST(DrawingResources, AFontAskedAgainInARowAnswersForWhatWasAsked)
{
    // Asked over and over (a merge asks once per label), with one property
    // changed at a time, and across an emptied font list: each answer is
    // the font it would be on its own.
    QFont base(QStringLiteral("Arial"));
    base.setPointSizeF(10);
    QFont bold = base;
    bold.setBold(true);
    QFont underlined = base;
    underlined.setUnderline(true);
    QFont larger = base;
    larger.setPointSizeF(12);
    const struct {
        const QFont *font;
        float scale;
        double points;
        bool bold;
        bool underline;
    } asks[] = {
        {&base, 1, 10, false, false},      {&base, 1, 10, false, false}, {&bold, 1, 10, true, false},
        {&bold, 1, 10, true, false},       {&base, 2, 20, false, false}, {&underlined, 2, 20, false, true},
        {&larger, 2, 24, false, false},    {&larger, 2, 24, false, false}, {&base, 1, 10, false, false},
    };
    for (int round = 0; round < 2; ++round) {
        RenderCaches().fonts.Clear();
        ASSERT_TRUE(GetGdipFont(base, 1));
        EXPECT_EQ(RenderCaches().fonts.Count(), 1) << "the emptied list is filled again";
        for (const auto &a : asks) {
            const auto f = GetGdipFont(*a.font, a.scale);
            ASSERT_TRUE(f);
            EXPECT_DOUBLE_EQ(f->pointSizeF(), a.points);
            EXPECT_EQ(f->bold(), a.bold);
            EXPECT_EQ(f->underline(), a.underline);
        }
    }
}

TEST(DrawingResources, SolidBrushesAskedInTurnAnswerForTheirColour)
{
    // More colours than are remembered, asked in turn, and across an
    // emptied brush list.
    const struct {
        platform::OleColor color; // 0x00BBGGRR
        uint8_t opacity;
        QColor want;
    } asks[] = {
        {0x000000, 255, QColor(0, 0, 0)},         {0xFFFFFF, 255, QColor(255, 255, 255)},
        {0x0000FF, 255, QColor(255, 0, 0)},       {0x0000FF, 128, QColor(255, 0, 0, 128)},
        {0x00FF00, 255, QColor(0, 255, 0)},       {0xFF0000, 255, QColor(0, 0, 255)},
        {0x000000, 255, QColor(0, 0, 0)},         {0xFFFFFF, 0, QColor(255, 255, 255, 0)},
    };
    for (int round = 0; round < 3; ++round) {
        if (round == 2) {
            RenderCaches().brushes.Clear();
            GetSolidBrush(0x123456, 255);
            EXPECT_EQ(RenderCaches().brushes.Count(), 1) << "the emptied list is filled again";
        }
        for (const auto &a : asks) {
            const QBrush b = GetSolidBrush(a.color, a.opacity);
            EXPECT_EQ(b.style(), Qt::SolidPattern);
            EXPECT_EQ(b.color(), a.want) << std::hex << a.color << " at " << std::dec << int(a.opacity);
        }
    }
}

TEST(DrawingResources, CornerRadiusAndShapes)
{
    EXPECT_FLOAT_EQ(CornerRadius(0, 0, 40, 20, 0.5f), 10.0f); // a stadium
    EXPECT_FLOAT_EQ(CornerRadius(0, 0, 40, 20, 0.1f), 2.0f);
    EXPECT_FLOAT_EQ(CornerRadius(0, 0, 40, 20, 0.0f), 0.0f);
    const auto round0 = CreateShapePath(1, QRectF(0, 0, 40, 20), 0);
    ASSERT_TRUE(round0);
    EXPECT_EQ(round0->boundingRect(), QRectF(0, 0, 40, 20));
    EXPECT_TRUE(round0->contains(QPointF(0.2, 0.2))); // a plain rectangle
    EXPECT_FALSE(CreateShapePath(3, QRectF(0, 0, 4, 4), 0));

    int32_t w = 0, h = 0;
    RoundRegionCornerSize(LongRect{0, 0, 40, 20}, 0.5f, w, h);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 10);
    const auto region = CreateLabelShapeRegion(LongRect{0, 0, 40, 20}, 0, 0, true);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->boundingRect(), QRect(0, 0, 41, 21)); // inclusive of the far edges
}

TEST(DrawingResources, PixelRectanglesRoundHalvesToEven)
{
    QImage image = WhiteImage(10, 10, 254); // 10 pixels per millimetre
    QPainter painter(&image);
    const RenderSurface s = RenderSurface::Pixels(painter, 254, 254);
    auto g = Geometrics::Create();
    g->PhysicalMove(1.25f, 2.05f, 3, 4);
    const LongRect r = ElementPixelRect(s, *g);
    EXPECT_EQ(r.left, 12); // 12.5 to even
    EXPECT_EQ(r.top, 20);  // 20.5 to even
    EXPECT_EQ(r.right, 42);
    EXPECT_EQ(r.bottom, 60);
    const LongRect z = PhysicalRectPx(s, *g, LongRect{100, 200, 0, 0}, 2.0f);
    EXPECT_EQ(z.left, 125);
    EXPECT_EQ(z.top, 241);
    EXPECT_EQ(z.right, 185);
}

TEST(DrawingResources, ApplyRotationTurnsClockwiseAboutTheCentre)
{
    QImage image = WhiteImage(100, 100);
    QPainter painter(&image);
    const RenderSurface s = RenderSurface::Pixels(painter, 96, 96);
    DrawBox d{QRectF(20, 20, 60, 20), 0.0f};
    ApplyRotation(s, d, false, 0);
    EXPECT_TRUE(painter.transform().isIdentity());
    d.rotation = 90;
    ApplyRotation(s, d, false, 0);
    // The box's right end turns down.
    const QPointF p = painter.transform().map(QPointF(80, 30));
    EXPECT_NEAR(p.x(), 50, 1e-9);
    EXPECT_NEAR(p.y(), 60, 1e-9);
}

} // namespace

} // namespace KV_UNITY_ID
