#include "platform/Cp1252.h"
#include "platform/OleColor.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace platform;

TEST(Cp1252, RoundTripsEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        const char16_t u = Cp1252ToUnicode(static_cast<uint8_t>(b));
        auto back = UnicodeToCp1252(u);
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
    EXPECT_EQ(Cp1252ToUnicode(0x80), u'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode(0x9F), u'\u0178');
}

TEST(Cp1252, TextsOutsideTheCodePageAreCounted)
{
    int missing = 0;
    const QByteArray b = ToCp1252(QStringLiteral("Grüße €\u4E2D"), '?', &missing);
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(b, QByteArray("Gr\xFC\xDF"
                            "e \x80?"));
    EXPECT_EQ(FromCp1252(b.left(7)), QStringLiteral("Grüße €"));
    EXPECT_FALSE(IsCp1252(QStringLiteral("\u4E2D")));
}

TEST(OleColor, SystemColoursResolveThroughTheFixedTable)
{
    EXPECT_EQ(OleColorToRgb(0x00123456), 0x00123456u);
    EXPECT_EQ(OleColorToRgb(0x80000005), RGBColor(255, 255, 255)); // window
    EXPECT_EQ(OleColorToRgb(0x80000008), RGBColor(0, 0, 0));       // window text
    OleColor out = 1;
    EXPECT_FALSE(OleTranslateColor(0x800000FF, &out));
    EXPECT_EQ(out, 0u);
    EXPECT_FALSE(OleTranslateColor(0x01000000, &out));
    EXPECT_EQ(ToQColor(RGBColor(1, 2, 3)), QColor(1, 2, 3));
}

} // namespace KV_UNITY_ID
