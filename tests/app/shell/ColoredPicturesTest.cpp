#include "app/shell/ColoredPictures.h"
#include "app/shell/ProgramResources.h"

#include <gtest/gtest.h>
#include <climits>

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

// Separators are taken as given: a band that reaches past the picture keeps
// its full span, so the picture shows only part of its gradient.
TEST(ColoredPictures, BandsReachingPastThePictureKeepTheirSpan)
{
    const struct {
        int32_t separator1, separator2;
        int x;
        int red; // expected red at x, within 3
    } cases[] = {
        {50, 200, 99, 255 * 49 / 150},  // band 2 runs from 50 to 200: a third of the way at the edge
        {50, 200, 50, 0},               // and starts at colour 2
        {-100, 50, 0, 255 * 100 / 150}, // band 2 runs from -100 to 50: two thirds at x = 0
        {-100, 50, 49, 255 * 149 / 150},
        {60, 40, 10, 0},                // band 2 empty: band 1 from 0 to 60, all black
        {60, 40, 70, 255},              // band 3 from 40: red to red
    };
    for (const auto &c : cases) {
        const QImage image = MakeDblFadePicture(RGBColor(0, 0, 0), RGBColor(0, 0, 0), RGBColor(255, 0, 0),
                                                RGBColor(255, 0, 0), 100, 1, c.separator1, c.separator2, true);
        ASSERT_EQ(image.size(), QSize(100, 1));
        EXPECT_NEAR(qRed(image.pixel(c.x, 0)), c.red, 3)
            << "separators " << c.separator1 << ", " << c.separator2 << " at x = " << c.x;
    }
    // Separators at the ends of the range: band 2 spans them all, its middle
    // falls on the picture.
    const QImage far = MakeDblFadePicture(RGBColor(0, 0, 0), RGBColor(0, 0, 0), RGBColor(255, 0, 0),
                                          RGBColor(255, 0, 0), 100, 1, INT32_MIN, INT32_MAX, true);
    EXPECT_NEAR(qRed(far.pixel(99, 0)), 128, 3);
}

} // namespace KV_UNITY_ID
