// Decoding picture bytes: each picture is decoded once, and inside a load's
// session the same bytes are not decoded again and all decodes share one
// pixel budget.
#include "engine/model/PictureBytes.h"

#include "engine/model/ImagePlus.h"

#include <gtest/gtest.h>

#include "platform/MemoryBudget.h"
#include "support/PictureSamples.h"

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {
constexpr int64_t kPixels = 40 * 30; // QuadrantImage()
}

// A budget of exactly one picture's pixels: a second decode of the same
// bytes (the picture loader first, then the image readers) would pass it.
TEST(PictureBytesTest, EveryFormatIsDecodedOnce)
{
    const QImage img = kvtest::QuadrantImage();
    const std::vector<std::pair<const char *, QByteArray>> files = {
        {"bmp", kvtest::Encode(img, "bmp")},   {"jpeg", kvtest::Encode(img, "jpeg", 90)},
        {"gif", kvtest::EncodeGif(img)},       {"png", kvtest::Encode(img, "png")},
        {"tiff", kvtest::Encode(img, "tiff")}, {"ico", kvtest::Encode(img, "ico")},
    };
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name);
        PictureBytes::DecodeSession session(kPixels);
        const PictureBytes::DecodedPicture decoded = PictureBytes::DecodePictureBytes(bytes);
        ASSERT_TRUE(decoded.picture);
        EXPECT_EQ(decoded.picture->Image().size(), QSize(40, 30));
    }
    // Damaged bytes of the loader's own formats are not offered to the
    // image readers as well.
    const QByteArray bmp = kvtest::Encode(img, "bmp");
    PictureBytes::DecodeSession session(kPixels);
    EXPECT_FALSE(PictureBytes::DecodePictureBytes(bmp.left(bmp.size() - 10)).picture);
}

TEST(PictureBytesTest, SessionDecodesEachPictureOnceAndBoundsThemAll)
{
    const QByteArray png = kvtest::Encode(kvtest::QuadrantImage(), "png");
    const QByteArray other = kvtest::Encode(kvtest::QuadrantImage(40, 30, true), "png");
    PictureBytes::DecodeSession session(2 * kPixels);
    const PictureBytes::DecodedPicture first = PictureBytes::DecodePictureBytes(png);
    ASSERT_TRUE(first.picture);
    // The same bytes again (the second read of a load) cost nothing.
    for (int i = 0; i < 3; ++i) {
        const PictureBytes::DecodedPicture again = PictureBytes::DecodePictureBytes(png);
        EXPECT_EQ(again.picture, first.picture);
        EXPECT_EQ(again.imageType, 1);
        EXPECT_EQ(again.sourceStream, png);
    }
    EXPECT_TRUE(PictureBytes::DecodePictureBytes(other).picture);
    EXPECT_THROW(PictureBytes::DecodePictureBytes(kvtest::EncodeGif(kvtest::QuadrantImage())),
                 platform::PictureBudgetExceeded);
    {
        // An inner session has a cache and a budget of its own.
        PictureBytes::DecodeSession inner(kPixels);
        EXPECT_TRUE(PictureBytes::DecodePictureBytes(png).picture);
        EXPECT_THROW(PictureBytes::DecodePictureBytes(other), platform::PictureBudgetExceeded);
    }
    EXPECT_TRUE(PictureBytes::DecodePictureBytes(png).picture);
}

// One picture drawn in several colours (the same logo on elements of their
// own colours): the decode counts once, each further colour counts the
// copies it makes, and a colour met before counts nothing.
TEST(PictureBytesTest, EachFurtherColourOfAPictureCountsItsCopies)
{
    const QByteArray png = kvtest::Encode(kvtest::QuadrantImage(), "png");
    const QByteArray red = "red", green = "green";
    const int64_t perColour = kPixels * PictureBytes::kAdjustedBytesPerPixel / platform::kPictureBytesPerPixel;
    PictureBytes::DecodeSession session(kPixels + 2 * perColour);
    ASSERT_TRUE(PictureBytes::DecodePictureBytes(png).picture);
    EXPECT_EQ(session.PixelsLeft(), 2 * perColour);
    ASSERT_TRUE(PictureBytes::DecodePictureBytes(png).picture);
    EXPECT_EQ(session.PixelsLeft(), 2 * perColour);
    ASSERT_TRUE(PictureBytes::DecodePictureBytes(png, red).picture);
    ASSERT_TRUE(PictureBytes::DecodePictureBytes(png, red).picture);
    EXPECT_EQ(session.PixelsLeft(), perColour);
    ASSERT_TRUE(PictureBytes::DecodePictureBytes(png, green).picture);
    EXPECT_EQ(session.PixelsLeft(), 0);
    EXPECT_THROW(PictureBytes::DecodePictureBytes(png, "blue"), platform::PictureBudgetExceeded);
    // Colours met before still load.
    EXPECT_TRUE(PictureBytes::DecodePictureBytes(png, green).picture);
    EXPECT_TRUE(PictureBytes::DecodePictureBytes(png).picture);
}

// Found by fuzzing: a picture drawn while a load runs (a host's handler may
// draw) decodes again, outside the load's budget; it neither fails nor
// takes from the budget.
TEST(PictureBytesTest, DrawingInsideASessionDoesNotCount)
{
    const QByteArray gif = kvtest::EncodeGif(kvtest::QuadrantImage());
    PictureBytes::DecodeSession session(kPixels);
    ImagePlus picture;
    picture.LoadFromBytes(gif);
    EXPECT_EQ(session.PixelsLeft(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(picture.GetDrawImage().image.size(), QSize(40, 30));
    EXPECT_TRUE(picture.Picture());
    EXPECT_EQ(session.PixelsLeft(), 0);
}

} // namespace KV_UNITY_ID
