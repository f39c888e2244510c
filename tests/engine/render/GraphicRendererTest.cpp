// Graphic elements: hatch, picture, line with caps, border; the picture
// placement and its conversion cache.
#include "RenderTestFixture.h"

#include "support/PictureSamples.h"
#include "engine/model/Graphic.h"
#include "engine/model/ImagePlus.h"
#include "engine/render/GraphicRenderer.h"
#include "engine/render/RenderCaches.h"
#include "platform/MemoryBudget.h"

#include <QScopeGuard>

namespace KV_UNITY_ID {

using namespace rendertest;

namespace {

constexpr double kDpi = 254;

struct GraphicCanvas {
    kvtest::Job job;
    std::shared_ptr<Graphic> graphic = job.AddGraphic();
    QImage image = WhiteImage(600, 400, kDpi);

    GraphicCanvas()
    {
        graphic->SetBackStyle(kvBS_Transparent);
        graphic->SetBorderStyle(kvBS_Transparent);
        graphic->Geometrics()->PhysicalMove(10, 10, 40, 20);
    }
    QImage Draw(float scale = 1)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        const RenderSurface s = RenderSurface::Pixels(painter, kDpi, kDpi);
        RenderGraphicElement(*graphic, scale, s, LongRect{100, 100, 500, 300}, QPointF());
        painter.end();
        return image;
    }
    QImage DrawMillimetres()
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        const RenderSurface s = RenderSurface::Millimetres(painter, kDpi, kDpi);
        RenderGraphicElement(*graphic, 1, s, LongRect{}, QPointF(0, 0));
        painter.end();
        return image;
    }
};

TEST(GraphicRenderer, LineCapsShortenTheLine)
{
    struct Case {
        int32_t start, end;
        double from, to;
    };
    // A 100 pixel line drawn with a 4 pixel pen.
    const std::vector<Case> cases = {
        {kvLC_LineCapFlat, kvLC_LineCapFlat, 0, 100},
        {kvLC_LineCapRound, kvLC_LineCapRound, 2, 98},
        {kvLC_LineCapTriangle, kvLC_LineCapFlat, 2, 100},
        {kvLC_LineCapArrowAnchor, kvLC_LineCapArrowAnchor, 0, 100},
        {kvLC_LineCapSquareAnchor, kvLC_LineCapSquareAnchor, 3, 97},
        {kvLC_LineCapRoundAnchor, kvLC_LineCapDiamondAnchor, 4, 96},
    };
    for (const auto &c : cases) {
        double start = 0;
        const double end = AdjustLineForCaps(start, 100, 4, c.start, c.end);
        EXPECT_DOUBLE_EQ(start, c.from) << c.start;
        EXPECT_DOUBLE_EQ(end, c.to) << c.end;
    }
}

TEST(GraphicRenderer, PictureAlignment)
{
    QImage image = WhiteImage(10, 10);
    QPainter painter(&image);
    const RenderSurface s = RenderSurface::Pixels(painter, kDpi, kDpi);
    const QRectF box(0, 0, 10, 10);
    EXPECT_EQ(AlignPicture(s, 30, 20, kvPA_Zoom, box, 1), QRectF(0, 0, 10, 7));
    EXPECT_EQ(AlignPicture(s, 30, 20, kvPA_Zoom | kvPA_Center | kvPA_Middle, box, 1), QRectF(0, 1.5, 10, 7));
    EXPECT_EQ(AlignPicture(s, 30, 20, kvPA_Stretch | kvPA_Center, box, 1), box);
    // Natural size: millimetres at the surface's resolution, times the scale.
    EXPECT_EQ(AlignPicture(s, 2, 1, kvPA_Right | kvPA_Bottom, QRectF(0, 0, 100, 100), 2), QRectF(60, 80, 40, 20));
}

TEST(GraphicRenderer, NoLineWhenTransparentAndNoBorderOfSizeZero)
{
    GraphicCanvas c;
    c.graphic->SetLineSize(2);
    c.graphic->SetLineStyle(kvBS_Transparent);
    c.graphic->SetBorderStyle(kvBS_Opaque);
    c.graphic->SetBorderSize(0);
    EXPECT_TRUE(InkBox(c.Draw()).isEmpty());
    c.graphic->SetLineStyle(kvBS_Opaque);
    const QRect line = InkBox(c.Draw());
    // A 2 mm line across the middle of the box.
    EXPECT_EQ(line, QRect(100, 190, 400, 20));
}

TEST(GraphicRenderer, RoundCapsEndWhereTheLineWould)
{
    GraphicCanvas c;
    c.graphic->SetLineStyle(kvBS_Opaque);
    c.graphic->SetLineSize(2);
    c.graphic->SetLineStartCap(kvLC_LineCapRound);
    c.graphic->SetLineEndCap(kvLC_LineCapArrowAnchor);
    const QRect ink = InkBox(c.Draw());
    EXPECT_NEAR(ink.left(), 100, 1);
    EXPECT_NEAR(ink.right(), 499, 1);
    EXPECT_GT(ink.height(), 20); // the arrow head is wider than the line
}

TEST(GraphicRenderer, BorderLiesInsideTheShape)
{
    GraphicCanvas c;
    c.graphic->SetBorderStyle(kvBS_Opaque);
    c.graphic->SetBorderSize(1);
    c.graphic->BorderColors()->SetSolid(0x0000FF);
    const QImage image = c.Draw();
    EXPECT_EQ(ColorBox(image, qRgb(255, 0, 0)), QRect(100, 100, 400, 200));
    EXPECT_EQ(image.pixel(109, 150), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(111, 150), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(99, 150), qRgb(255, 255, 255));
}

TEST(GraphicRenderer, RoundShapesPrintAsTheyShowInPixels)
{
    // Round and elliptic graphics with a gradient background and border,
    // upright and turned: the page in millimetres at 10 pixels per
    // millimetre matches the same element drawn in pixels, and nothing is
    // painted beyond the outline.
    struct Case {
        int32_t shape;
        float rotation;
    };
    for (const Case c : {Case{kvOTRoundRectangle, 0}, Case{kvOTElliptical, 0}, Case{kvOTRoundRectangle, 30}}) {
        GraphicCanvas g;
        g.graphic->SetShape(c.shape);
        g.graphic->SetShapeRoundRectRatio(0.25f);
        g.graphic->Geometrics()->SetRotation(c.rotation);
        g.graphic->SetBackStyle(kvBS_Opaque);
        g.graphic->BackColors()->SetColors(0xFF0000, 0x00FFFF, 255, 255, 90);
        g.graphic->SetBorderStyle(kvBS_Opaque);
        g.graphic->SetBorderSize(1);
        g.graphic->BorderColors()->SetColors(0x000000, 0x808080, 255, 255, 0);
        const QImage pixels = g.Draw();
        const QImage printed = g.DrawMillimetres();
        int differing = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb a = pixels.pixel(x, y);
                const QRgb b = printed.pixel(x, y);
                differing += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                         std::abs(qBlue(a) - qBlue(b)) >
                                     60
                                 ? 1
                                 : 0;
            }
        EXPECT_LT(differing, 40) << c.shape << " " << c.rotation; // a few edge pixels at most
        // The top left corner of the box lies outside the outline.
        if (c.rotation == 0) {
            EXPECT_EQ(printed.pixel(102, 102), qRgb(255, 255, 255)) << c.shape;
        }
        EXPECT_EQ(printed.pixel(300, 200), pixels.pixel(300, 200)) << c.shape << " " << c.rotation;
    }
}

TEST(GraphicRenderer, HatchUsesTheFirstForeColour)
{
    GraphicCanvas c;
    c.graphic->SetHatchStyle(kvBS_Opaque);
    c.graphic->SetHatchPattern(kvHS_HatchStyleVertical);
    c.graphic->ForeColors()->SetColors(0xFF0000, 0x00FF00, 255, 255, 0);
    const QImage image = c.Draw();
    const QRect blue = ColorBox(image, qRgb(0, 0, 255));
    // The tile repeats from the device's origin: lines on every eighth pixel.
    EXPECT_EQ(blue, QRect(104, 100, 393, 200));
    int columns = 0;
    for (int x = 100; x < 500; ++x)
        columns += image.pixel(x, 150) == qRgb(0, 0, 255) ? 1 : 0;
    EXPECT_EQ(columns, 50); // one pixel in eight
}

TEST(GraphicRenderer, PictureIsConvertedOnceAndDrawnInItsBox)
{
    GraphicCanvas c;
    auto picture = c.graphic->ImagePlus();
    picture->SetPicture(QVariant(kvtest::Encode(kvtest::QuadrantImage(40, 30), "png")));
    ASSERT_TRUE(picture->HasPicture());
    picture->SetPictureAlign(kvPA_Stretch);
    const auto first = ConvertPicture(*picture);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ConvertPicture(*picture).get(), first.get());
    const QImage image = c.Draw();
    EXPECT_EQ(image.pixel(150, 120), qRgb(200, 40, 60));
    EXPECT_EQ(image.pixel(450, 280), qRgb(250, 250, 10));
    EXPECT_EQ(image.pixel(90, 120), qRgb(255, 255, 255));
    // A colour setting makes a new conversion.
    picture->SetRed(0.5f);
    EXPECT_NE(ConvertPicture(*picture).get(), first.get());
}

// Colour settings tried one after the other on a large picture (a user
// moving a slider and applying) keep only as many converted copies as a
// quarter of the budget holds, the newest always; before, 64 full copies
// stayed.
TEST(GraphicRenderer, ConvertedPicturesHoldNoMoreThanAQuarterOfTheBudget)
{
    platform::SetMemoryBudget(int64_t(128) << 20);
    const auto restore = qScopeGuard([] { platform::SetMemoryBudget(0); });
    RenderCaches().pictures.Clear();
    GraphicCanvas c;
    auto picture = c.graphic->ImagePlus();
    // 4 MB once converted, counted at 8 MB: four fit in 32 MB.
    picture->SetPicture(QVariant(kvtest::Encode(kvtest::QuadrantImage(1000, 1000), "png")));
    ASSERT_TRUE(picture->HasPicture());
    std::shared_ptr<const ConvertedPicture> last;
    for (int step = 1; step <= 8; ++step) {
        picture->SetRed(1.0f - 0.05f * float(step));
        last = ConvertPicture(*picture);
        ASSERT_NE(last, nullptr);
    }
    EXPECT_LE(RenderCaches().pictures.Count(), 4);
    EXPECT_EQ(ConvertPicture(*picture).get(), last.get()) << "the newest is kept";
    // One picture larger than the quarter is still kept, alone.
    picture->SetPicture(QVariant(kvtest::Encode(kvtest::QuadrantImage(2500, 2000), "png")));
    const auto large = ConvertPicture(*picture);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(RenderCaches().pictures.Count(), 1);
    EXPECT_EQ(ConvertPicture(*picture).get(), large.get());
}

// One converted picture drawn in boxes of several sizes (the same logo on
// elements of their own sizes) keeps a copy for each size while the copies
// together have no more pixels than the picture; a larger copy pushes out
// the older ones.
TEST(GraphicRenderer, OnePictureKeepsItsScaledCopiesWithinItsOwnPixels)
{
    GraphicCanvas c;
    auto picture = c.graphic->ImagePlus();
    picture->SetPicture(QVariant(kvtest::Encode(kvtest::QuadrantImage(40, 30), "png")));
    const auto converted = ConvertPicture(*picture);
    ASSERT_NE(converted, nullptr);
    const qint64 small = converted->ScaledTo(QSize(20, 15), 1).cacheKey();
    const qint64 smaller = converted->ScaledTo(QSize(10, 8), 1).cacheKey();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(converted->ScaledTo(QSize(20, 15), 1).cacheKey(), small);
        EXPECT_EQ(converted->ScaledTo(QSize(10, 8), 1).cacheKey(), smaller);
    }
    EXPECT_EQ(converted->ScaledTo(QSize(10, 8), 1).size(), QSize(10, 8));
    // Fast scaling is a copy of its own.
    EXPECT_NE(converted->ScaledTo(QSize(20, 15), 2).cacheKey(), small);
    // At the picture's own size the picture itself is drawn.
    EXPECT_EQ(converted->ScaledTo(QSize(40, 30), 1).cacheKey(), converted->image.cacheKey());
    EXPECT_EQ(converted->ScaledTo(QSize(80, 60), 1).size(), QSize(80, 60));
    EXPECT_EQ(converted->scaled.size(), 1u);
    EXPECT_NE(converted->ScaledTo(QSize(20, 15), 1).cacheKey(), small);
}

TEST(GraphicRenderer, RotatedLineInMillimetresTurnsAboutTheBoxCentre)
{
    GraphicCanvas c;
    c.graphic->Geometrics()->PhysicalMove(10, 10, 20, 20);
    c.graphic->Geometrics()->SetRotation(90);
    c.graphic->SetLineStyle(kvBS_Opaque);
    c.graphic->SetLineSize(1);
    c.graphic->SetBackStyle(kvBS_Opaque);
    c.graphic->BackColors()->SetSolid(0x0000FF);
    const QImage image = c.DrawMillimetres();
    // Turned by 90 degrees the horizontal line stands vertical through the
    // centre (20, 20) mm, over the red background.
    const QRect line = ColorBox(image, qRgb(0, 0, 0));
    EXPECT_NEAR(line.center().x(), 200, 1);
    EXPECT_EQ(line.top(), 100);
    EXPECT_EQ(line.bottom(), 299);
    EXPECT_EQ(line.width(), 10);
    EXPECT_EQ(ColorBox(image, qRgb(255, 0, 0)), QRect(100, 100, 200, 200));
}

} // namespace

} // namespace KV_UNITY_ID
