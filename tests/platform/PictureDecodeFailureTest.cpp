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

// An icon whose bitmap says far more pixels than it holds is damaged,
// whatever the budget and whatever pictures were decoded before it: it is
// not refused as a picture beyond the memory budget.
TEST(PictureDecodeFailure, AnIconBitmapCutShortIsDamagedWhateverTheBudget)
{
    const auto u16 = [](QByteArray &b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto u32 = [&u16](QByteArray &b, quint32 v) {
        u16(b, quint16(v & 0xFFFF));
        u16(b, quint16(v >> 16));
    };
    // One 32-bit entry whose header says 4,000 x 8,000 (its height counts
    // the mask twice: 16,000), followed by 64 bytes of pixels.
    QByteArray bitmap;
    u32(bitmap, 40);
    u32(bitmap, 4000);
    u32(bitmap, 16000);
    u16(bitmap, 1);
    u16(bitmap, 32);
    for (int i = 0; i < 6; ++i)
        u32(bitmap, 0);
    bitmap.append(QByteArray(64, '\x7f'));
    QByteArray icon;
    u16(icon, 0);
    u16(icon, 1);
    u16(icon, 1);
    icon.append(QByteArray(4, '\0'));
    u16(icon, 1);
    u16(icon, 32);
    u32(icon, quint32(bitmap.size()));
    u32(icon, 22);
    icon.append(bitmap);

    const SmallMachine budget;
    for (const int64_t left : {int64_t(0), int64_t(1000), int64_t(1) << 40}) {
        SCOPED_TRACE(left);
        platform::PictureDecodeBudget pixels(left);
        platform::PictureDecodeFailure why = platform::PictureDecodeFailure::None;
        EXPECT_NO_THROW(EXPECT_TRUE(platform::DecodeImageBytes(icon, nullptr, &why).isNull()));
        EXPECT_EQ(int(why), int(platform::PictureDecodeFailure::Damaged));
    }
}

} // namespace KV_UNITY_ID
