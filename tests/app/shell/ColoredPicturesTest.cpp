#include "app/shell/ColoredPictures.h"
#include "app/shell/ProgramResources.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using platform::RGBColor;

TEST(ColoredPictures, ReplacePictureColorReachesEveryPixel)
{
    QImage black(6, 4, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QImage red = ReplacePictureColor(black, RGBColor(0, 0, 0), RGBColor(255, 0, 0));
    ASSERT_EQ(red.size(), black.size());
    for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x)
            ASSERT_EQ(red.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y; // row 0 and column 0 too

    QImage mixed(3, 1, QImage::Format_ARGB32);
    mixed.setPixel(0, 0, qRgba(0, 0, 0, 255));
    mixed.setPixel(1, 0, qRgba(0, 0, 0, 0)); // transparent black keeps its transparency
    mixed.setPixel(2, 0, qRgba(1, 2, 3, 255));
    const QImage replaced = ReplacePictureColor(mixed, RGBColor(0, 0, 0), RGBColor(0, 255, 0));
    EXPECT_EQ(replaced.pixel(0, 0), qRgba(0, 255, 0, 255));
    EXPECT_EQ(qAlpha(replaced.pixel(1, 0)), 0);
    EXPECT_EQ(replaced.pixel(2, 0), qRgba(1, 2, 3, 255));
    // Equal colours: an unchanged copy.
    EXPECT_EQ(ReplacePictureColor(mixed, RGBColor(1, 2, 3), RGBColor(1, 2, 3)), mixed);
    // System colours are resolved.
    QImage face(2, 2, QImage::Format_RGB32);
    face.fill(platform::ToQColor(platform::OleColorToRgb(0x8000000F)));
    EXPECT_EQ(ReplacePictureColor(face, 0x8000000F, RGBColor(9, 9, 9)).pixel(0, 0), qRgb(9, 9, 9));
    EXPECT_TRUE(ReplacePictureColor(QImage(), 0, 1).isNull());
}

TEST(ColoredPictures, IconOnBackground)
{
    const QImage image = IconOnBackground(IconFromResource(QStringLiteral("CHECKMARK")), 24, RGBColor(10, 20, 30));
    ASSERT_EQ(image.size(), QSize(24, 24));
    EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_TRUE(image.allGray() == false);
}

TEST(ColoredPictures, FadePictures)
{
    const QImage h = MakeFadePicture(RGBColor(0, 0, 0), RGBColor(255, 255, 255), 256, 4, true);
    ASSERT_EQ(h.size(), QSize(256, 4));
    EXPECT_LT(qRed(h.pixel(0, 2)), 8);
    EXPECT_GT(qRed(h.pixel(255, 2)), 247);
    EXPECT_EQ(h.pixel(100, 0), h.pixel(100, 3)); // changes from left to right only
    const QImage v = MakeFadePicture(RGBColor(255, 0, 0), RGBColor(0, 0, 255), 3, 100, false);
    EXPECT_GT(qRed(v.pixel(1, 0)), 245);
    EXPECT_GT(qBlue(v.pixel(1, 99)), 245);

    // Three vertical bands: 8 rows, the middle, 8 rows.
    const int height = 60;
    const QImage bands = MakeDblFadePicture(RGBColor(255, 255, 255), RGBColor(200, 0, 0), RGBColor(0, 200, 0),
                                            RGBColor(0, 0, 0), 1, height, 8, height - 8, false);
    ASSERT_EQ(bands.size(), QSize(1, height));
    EXPECT_GT(qBlue(bands.pixel(0, 0)), 230);    // white at the top
    EXPECT_LT(qBlue(bands.pixel(0, 7)), 40);     // reaching colour 2 at row 7
    EXPECT_GT(qRed(bands.pixel(0, 8)), 190);     // the middle band starts at colour 2
    EXPECT_GT(qGreen(bands.pixel(0, height - 9)), 190); // and ends at colour 3
    EXPECT_LT(qGreen(bands.pixel(0, height - 1)), 30);  // black at the bottom
    // A system colour as a gradient colour takes its current value.
    const QImage face = MakeFadePicture(0x8000000F, 0x8000000F, 4, 4, true);
    EXPECT_EQ(face.pixel(2, 2) & RGB_MASK, platform::ToQColor(platform::OleColorToRgb(0x8000000F)).rgb() & RGB_MASK);
    EXPECT_TRUE(MakeFadePicture(0, 0, 0, 10, true).isNull());
}

} // namespace KV_UNITY_ID
