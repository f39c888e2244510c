// Picture bytes that do not decode say why: no picture in a format read
// here, damaged or cut short, or larger than can be decoded within the
// memory budget; the reason holds whether or not the image reader tells the
// size before it decodes.
#include "platform/MemoryBudget.h"
#include "platform/Picture.h"

#include "support/UndecodablePictures.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

namespace {

platform::PictureDecodeFailure Expected(kvtest::Undecodable why)
{
    switch (why) {
    case kvtest::Undecodable::NotAPicture: return platform::PictureDecodeFailure::NotAPicture;
    case kvtest::Undecodable::Damaged: return platform::PictureDecodeFailure::Damaged;
    case kvtest::Undecodable::TooManyScans: return platform::PictureDecodeFailure::TooManyScans;
    case kvtest::Undecodable::TooLarge: break;
    }
    return platform::PictureDecodeFailure::TooLarge;
}

struct SmallMachine {
    SmallMachine() { platform::SetMemoryBudget(int64_t(256) << 20); }
    ~SmallMachine() { platform::SetMemoryBudget(0); }
};

} // namespace

TEST(PictureDecodeFailure, EachPictureThatDoesNotDecodeSaysWhy)
{
    const SmallMachine budget;
    for (const auto &p : kvtest::UndecodablePictures()) {
        SCOPED_TRACE(p.what);
        QByteArray format = "set";
        platform::PictureDecodeFailure why = platform::PictureDecodeFailure::None;
        EXPECT_TRUE(platform::DecodeImageBytes(p.bytes, &format, &why).isNull());
        EXPECT_TRUE(format.isEmpty());
        EXPECT_EQ(int(why), int(Expected(p.why)));
        // The stream form of the picture object says the same.
        EXPECT_EQ(platform::Picture::Load(platform::PictureStream::Write(platform::Picture::kPicTypeBitmap, p.bytes),
                                          &why),
                  nullptr);
        EXPECT_EQ(int(why), int(Expected(p.why)));
    }
    // A picture that decodes leaves no reason behind.
    platform::PictureDecodeFailure why = platform::PictureDecodeFailure::Damaged;
    EXPECT_FALSE(platform::DecodeImageBytes(kvtest::Encode(kvtest::QuadrantImage(), "png"), nullptr, &why).isNull());
    EXPECT_EQ(int(why), int(platform::PictureDecodeFailure::None));
}

// Inside a load's budget a picture beyond it is refused with its pixels,
// also where only the file's own header tells them: a GIF's screen, the
// picture inside an icon.
TEST(PictureDecodeFailure, PixelsOnlyTheHeaderTellsAreCountedAgainstTheBudget)
{
    const SmallMachine budget;
    const QByteArray icon = kvtest::IconHolding(kvtest::MonoPngs(6000, 6000, {"icon"}).front());
    const QByteArray gif = kvtest::GifOnScreen(3000, 3000);
    for (const QByteArray &bytes : {icon, gif}) {
        platform::PictureDecodeBudget pixels(1000000);
        try {
            platform::DecodeImageBytes(bytes);
            ADD_FAILURE() << "not refused";
        } catch (const platform::PictureBudgetExceeded &e) {
            EXPECT_GE(e.Pixels(), int64_t(3000) * 3000);
        }
    }
}

} // namespace KV_UNITY_ID
