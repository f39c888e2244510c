// The Helper's sample pictures: fills, hatches, lines and pictures as the
// editors show them.
#include "engine/control/Helper.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/HatchStyles.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/Graphic.h"
#include "support/PictureSamples.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

int CountColor(const QImage &image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF) ? 1 : 0;
    return n;
}

TEST(HelperSamples, AnOpaqueFillHidesTheHatchAndAClearOneShowsIt)
{
    Helper helper;
    auto fill = ColorPlus::Create();
    fill->SetSolid(0x0000FF);
    const auto opaque = helper.PictureFromColorPlus(32, 16, fill, kvHS_HatchStyleCross);
    ASSERT_NE(opaque, nullptr);
    EXPECT_EQ(opaque->Image().size(), QSize(32, 16));
    EXPECT_EQ(CountColor(opaque->Image(), qRgb(255, 0, 0)), 32 * 16);
    fill->SetColors(0x0000FF, 0x0000FF, 0, 0, 0);
    const QImage clear = helper.PictureFromColorPlus(32, 16, fill, kvHS_HatchStyleCross)->Image();
    EXPECT_GT(CountColor(clear, qRgb(192, 192, 192)), 0);
    EXPECT_EQ(CountColor(clear, qRgb(192, 192, 192)) + CountColor(clear, qRgb(255, 255, 255)), 32 * 16);
    EXPECT_EQ(CountColor(helper.PictureFromColorPlus(8, 8, fill)->Image(), qRgb(255, 255, 255)), 64);
    EXPECT_EQ(helper.PictureFromColorPlus(0, 8, fill), nullptr);
    EXPECT_EQ(helper.PictureFromColorPlus(8, 8, nullptr), nullptr);
}

TEST(HelperSamples, AHatchInsideItsBorder)
{
    Helper helper;
    const auto picture = helper.HatchedPicture(20, 12, 2, 0x00FF00, 0x000000, kvHS_HatchStyleSolidDiamond, false);
    ASSERT_NE(picture, nullptr);
    const QImage image = picture->Image();
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(image.pixel(x, 0), qRgb(0, 255, 0)) << x;
        EXPECT_EQ(image.pixel(x, 1), qRgb(0, 255, 0)) << x;
        EXPECT_EQ(image.pixel(x, 11), qRgb(0, 255, 0)) << x;
    }
    EXPECT_GT(CountColor(image, qRgb(0, 0, 0)), 0);
    // Reversed, the gaps take the hatch colour.
    const QImage reversed =
        helper.HatchedPicture(20, 12, 2, 0x00FF00, 0x000000, kvHS_HatchStyleSolidDiamond, true)->Image();
    EXPECT_EQ(CountColor(image, qRgb(0, 0, 0)) + CountColor(reversed, qRgb(0, 0, 0)), 16 * 8);
    EXPECT_EQ(helper.HatchedPicture(20, 12, 2, 0, 0, 53, false), nullptr);
}

TEST(HelperSamples, ALineAcrossTheSample)
{
    Helper helper;
    auto fore = ColorPlus::Create();
    fore->SetSolid(0x000000);
    const QImage h = helper
                         .LinePicture(40, 20, 3, fore, 0xFFFFFF, 4, kvLS_LineStyleSolid, kvLC_LineCapFlat,
                                      kvLC_LineCapFlat, kvDC_DashCapFlat, kvLO_Horizontal)
                         ->Image();
    EXPECT_EQ(h.pixel(3, 10), qRgb(0, 0, 0));
    EXPECT_EQ(h.pixel(36, 8), qRgb(0, 0, 0));
    EXPECT_EQ(h.pixel(2, 10), qRgb(255, 255, 255));
    EXPECT_EQ(h.pixel(37, 10), qRgb(255, 255, 255));
    EXPECT_EQ(h.pixel(20, 7), qRgb(255, 255, 255));
    EXPECT_EQ(CountColor(h, qRgb(0, 0, 0)), 34 * 4);
    const QImage v = helper
                         .LinePicture(20, 40, 5, fore, 0xFFFFFF, 2, kvLS_LineStyleSolid, kvLC_LineCapFlat,
                                      kvLC_LineCapFlat, kvDC_DashCapFlat, kvLO_Vertical)
                         ->Image();
    EXPECT_EQ(CountColor(v, qRgb(0, 0, 0)), 30 * 2);
}

TEST(HelperSamples, APictureOverTheCheckerboard)
{
    Helper helper;
    auto image = std::make_shared<ImagePlus>();
    const auto empty = helper.PictureFromImagePlus(32, 32, image);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(CountColor(empty->Image(), qRgb(192, 192, 192)), 32 * 16); // a checkerboard of 4-pixel squares
    EXPECT_EQ(CountColor(helper.PictureFromImagePlus(8, 8, image, false, 0x0000FF)->Image(), qRgb(255, 0, 0)), 64);
    image->SetPicture(QVariant(kvtest::Encode(kvtest::QuadrantImage(40, 30), "png")));
    image->SetPictureAlign(kvPA_Stretch);
    const QImage drawn = helper.PictureFromImagePlus(40, 30, image)->Image();
    EXPECT_EQ(drawn.pixel(5, 5), qRgb(200, 40, 60));
    EXPECT_EQ(drawn.pixel(35, 25), qRgb(250, 250, 10));
}

} // namespace

} // namespace KV_UNITY_ID
