// The picture builder over frames a device announces and sends: parameters
// that do not fit, frames out of order, data past the announced lines or
// past the limits, and the sample layouts of each depth.
#include "app/shell/ScanImageBuilder.h"
#include "app/shell/TextTable.h"

#include <QRgba64>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

namespace {

using namespace Quillmark5;

ScanFrameParameters Gray(int32_t ppl, int32_t lines, int32_t depth = 8, int32_t bpl = -1)
{
    return {kScanFrameGray, true, bpl >= 0 ? bpl : (depth == 1 ? (ppl + 7) / 8 : ppl * depth / 8), ppl, lines, depth};
}

// The builder tells its reasons from the text table.
class ScanFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
    }
    void TearDown() override { SetLanguageIndex(kEnglish); }
};

// A refused frame says why in the interface language.
TEST_F(ScanFrames, TellsWhyInTheInterfaceLanguage)
{
    const ScanLimits limits{1000, 200000, 16};
    for (const char *language : {"English", "German", "French"}) {
        SCOPED_TRACE(language);
        SetLanguageName(QString::fromLatin1(language));
        ScanImageBuilder kind(limits);
        EXPECT_FALSE(kind.BeginFrame({7, true, 10, 10, 10, 8}));
        EXPECT_EQ(kind.Error(), GetText(120131));
        ScanImageBuilder depth(limits);
        EXPECT_FALSE(depth.BeginFrame(Gray(10, 10, 4, 5)));
        EXPECT_EQ(depth.Error(), GetFilledText(120132, {QStringLiteral("4")}));
        EXPECT_FALSE(depth.Error().contains(QLatin1String("bits per sample")) && QLatin1String(language) != "English")
            << depth.Error().toStdString();
    }
}

TEST_F(ScanFrames, RefusesParametersThatDoNotFit)
{
    const ScanLimits limits{1000, 200000, 16};
    struct Case {
        const char *what;
        ScanFrameParameters p;
    };
    const Case cases[] = {
        {"depth 4", Gray(10, 10, 4, 5)},
        {"depth 0", Gray(10, 10, 0, 10)},
        {"no width", Gray(0, 10)},
        {"negative width", Gray(-3, 10, 8, 10)},
        {"no lines", Gray(10, 0)},
        {"lines -2", Gray(10, -2)},
        {"too wide", Gray(1001, 10)},
        {"too tall", Gray(10, 1001)},
        {"too many pixels", Gray(1000, 201)},
        {"line too short", Gray(10, 10, 8, 9)},
        {"16 bits, line too short", Gray(10, 10, 16, 19)},
        {"1 bit, line too short", Gray(17, 10, 1, 2)},
        {"padding too long", Gray(10, 10, 8, 10 + 17)},
        {"rgb line too short", {kScanFrameRgb, true, 29, 10, 10, 8}},
        {"1-bit rgb line too short", {kScanFrameRgb, true, 5, 9, 10, 1}},
        {"unknown kind", {7, true, 10, 10, 10, 8}},
        {"gray not last", {kScanFrameGray, false, 10, 10, 10, 8}},
    };
    for (const Case &c : cases) {
        ScanImageBuilder builder(limits);
        EXPECT_FALSE(builder.BeginFrame(c.p)) << c.what;
        EXPECT_FALSE(builder.Error().isEmpty()) << c.what;
        EXPECT_FALSE(builder.Append("x", 1)) << c.what;
        EXPECT_TRUE(builder.Image().isNull()) << c.what;
    }
    ScanImageBuilder padded(limits);
    EXPECT_TRUE(padded.BeginFrame(Gray(10, 10, 8, 10 + 16)));
}

TEST_F(ScanFrames, ThreePassFramesMustAgreeAndAllCome)
{
    const auto frame = [](int32_t format, bool last, int32_t ppl = 4, int32_t depth = 8) {
        return ScanFrameParameters{format, last, ppl * depth / 8, ppl, 2, depth};
    };
    const QByteArray line(8, '\x7f');
    {
        ScanImageBuilder b;
        ASSERT_TRUE(b.BeginFrame(frame(kScanFrameRed, false)));
        ASSERT_TRUE(b.Append(line.constData(), line.size()));
        ASSERT_TRUE(b.EndFrame());
        EXPECT_FALSE(b.BeginFrame(frame(kScanFrameRed, false))) << "red twice";
    }
    {
        ScanImageBuilder b;
        ASSERT_TRUE(b.BeginFrame(frame(kScanFrameGreen, false)));
        ASSERT_TRUE(b.Append(line.constData(), line.size()));
        ASSERT_TRUE(b.EndFrame());
        EXPECT_FALSE(b.BeginFrame(frame(kScanFrameBlue, false, 5))) << "another width";
    }
    {
        ScanImageBuilder b;
        ASSERT_TRUE(b.BeginFrame(frame(kScanFrameGreen, false)));
        ASSERT_TRUE(b.Append(line.constData(), line.size()));
        ASSERT_TRUE(b.EndFrame());
        EXPECT_FALSE(b.BeginFrame(frame(kScanFrameBlue, false, 4, 16))) << "another depth";
    }
    {
        ScanImageBuilder b;
        ASSERT_TRUE(b.BeginFrame(frame(kScanFrameRed, false)));
        ASSERT_TRUE(b.Append(line.constData(), line.size()));
        ASSERT_TRUE(b.EndFrame());
        ASSERT_TRUE(b.BeginFrame(frame(kScanFrameBlue, true)));
        ASSERT_TRUE(b.Append(line.constData(), line.size()));
        EXPECT_FALSE(b.EndFrame()) << "green never came";
        EXPECT_TRUE(b.Image().isNull());
    }
    {
        ScanImageBuilder b;
        ASSERT_TRUE(b.BeginFrame(frame(kScanFrameRed, false)));
        ASSERT_TRUE(b.Append(line.constData(), line.size()));
        ASSERT_TRUE(b.EndFrame());
        EXPECT_FALSE(b.BeginFrame(Gray(4, 2))) << "gray after red";
    }
    // In any order, the three make one picture.
    ScanImageBuilder b;
    const int32_t order[] = {kScanFrameBlue, kScanFrameRed, kScanFrameGreen};
    const char value[] = {'\x30', '\x10', '\x20'};
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(b.BeginFrame(frame(order[k], k == 2)));
        const QByteArray data(8, value[k]);
        ASSERT_TRUE(b.Append(data.constData(), data.size()));
        ASSERT_TRUE(b.EndFrame());
    }
    ASSERT_TRUE(b.Complete());
    const QImage image = b.Image();
    ASSERT_EQ(image.size(), QSize(4, 2));
    EXPECT_EQ(image.pixel(3, 1), qRgb(0x10, 0x20, 0x30));
    EXPECT_FALSE(b.BeginFrame(frame(kScanFrameRed, true))) << "nothing after the last frame";
    EXPECT_FALSE(b.Complete()) << "a frame past the last one spoils the picture";
    EXPECT_TRUE(b.Image().isNull());
}

TEST_F(ScanFrames, LinesPastTheCountAreDroppedAndUnknownCountsAreBounded)
{
    ScanImageBuilder known;
    ASSERT_TRUE(known.BeginFrame(Gray(3, 2)));
    const QByteArray data("abcdefghijkl");
    ASSERT_TRUE(known.Append(data.constData(), data.size()));
    EXPECT_EQ(known.FrameBytesReceived(), 6);
    ASSERT_TRUE(known.EndFrame());
    EXPECT_EQ(known.Image().size(), QSize(3, 2));

    ScanImageBuilder hand(ScanLimits{100, 1000, 0});
    ASSERT_TRUE(hand.BeginFrame(Gray(10, -1)));
    EXPECT_EQ(hand.FrameBytesExpected(), -1);
    const QByteArray line(10, 'x');
    for (int k = 0; k < 100; ++k)
        ASSERT_TRUE(hand.Append(line.constData(), line.size())) << k;
    EXPECT_FALSE(hand.Append("y", 1)) << "line 101 passes the limit";
    EXPECT_FALSE(hand.EndFrame());

    ScanImageBuilder partial;
    ASSERT_TRUE(partial.BeginFrame(Gray(4, -1)));
    ASSERT_TRUE(partial.Append("abcdefg", 7));
    ASSERT_TRUE(partial.EndFrame());
    EXPECT_EQ(partial.Image().size(), QSize(4, 1)) << "the partial line is dropped";

    ScanImageBuilder empty;
    ASSERT_TRUE(empty.BeginFrame(Gray(4, 5)));
    ASSERT_TRUE(empty.Append("abc", 3));
    EXPECT_FALSE(empty.EndFrame()) << "no whole line";
}

TEST_F(ScanFrames, SampleLayouts)
{
    {
        // Gray 1 bit: set bits are black.
        ScanImageBuilder b;
        ASSERT_TRUE(b.BeginFrame(Gray(10, 1, 1)));
        const char bits[] = {'\xA0', '\x40'};
        ASSERT_TRUE(b.Append(bits, 2));
        ASSERT_TRUE(b.EndFrame());
        const QImage image = b.Image();
        ASSERT_EQ(image.format(), QImage::Format_Grayscale8);
        const int expected[] = {0, 255, 0, 255, 255, 255, 255, 255, 255, 0};
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(qGray(image.pixel(x, 0)), expected[x]) << x;
    }
    {
        // RGB 1 bit: per eight pixels a byte of red, of green, of blue.
        ScanImageBuilder b;
        ASSERT_TRUE(b.BeginFrame({kScanFrameRgb, true, 6, 9, 1, 1}));
        const char bits[] = {'\x80', '\x40', '\x01', '\x80', '\x00', '\x80'};
        ASSERT_TRUE(b.Append(bits, 6));
        ASSERT_TRUE(b.EndFrame());
        const QImage image = b.Image();
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(1, 0), qRgb(0, 255, 0));
        EXPECT_EQ(image.pixel(7, 0), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(8, 0), qRgb(255, 0, 255));
        EXPECT_EQ(image.pixel(4, 0), qRgb(0, 0, 0));
    }
    {
        // 16 bits in the machine's order stay 16 bits.
        ScanImageBuilder b;
        ASSERT_TRUE(b.BeginFrame({kScanFrameRgb, true, 6, 1, 1, 16}));
        const uint16_t samples[] = {0x1234, 0xABCD, 0x0001};
        ASSERT_TRUE(b.Append(reinterpret_cast<const char *>(samples), 6));
        ASSERT_TRUE(b.EndFrame());
        const QImage image = b.Image();
        ASSERT_EQ(image.format(), QImage::Format_RGBX64);
        const QRgba64 c = reinterpret_cast<const QRgba64 *>(image.constScanLine(0))[0];
        EXPECT_EQ(c.red(), 0x1234);
        EXPECT_EQ(c.green(), 0xABCD);
        EXPECT_EQ(c.blue(), 0x0001);
    }
}

} // namespace

} // namespace KV_UNITY_ID
