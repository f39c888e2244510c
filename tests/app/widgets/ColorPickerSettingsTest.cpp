// The picker's settings text and the older marker records without a window:
// numbers in either decimal form, the ranges, and the round trip.
#include "app/shell/ColorSettingsText.h"
#include "app/widgets/ColorPickerSettings.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(ColorPickerSettings, NumbersReadAPointOrACommaAndNothingElse)
{
    const struct {
        const char *text;
        std::optional<float> value;
    } cases[] = {
        {"60.5", 60.5f}, {"60,5", 60.5f}, {" -10 ", -10.0f}, {"1e2", 100.0f}, {"0", 0.0f},
        {"", std::nullopt}, {"1,5,5", std::nullopt}, {"1.5,5", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"-inf", std::nullopt}, {"1e999", std::nullopt}, {"1e39", std::nullopt},
        {"0x10", std::nullopt}, {"12a", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParsePickerNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ColorPickerSettings, WritesShortNumbersWithAPoint)
{
    EXPECT_EQ(FormatPickerNumber(60.5f), "60.5");
    EXPECT_EQ(FormatPickerNumber(-10.0f), "-10");
    EXPECT_EQ(FormatPickerNumber(-0.0f), "0");
    EXPECT_EQ(FormatPickerNumber(0.1f), "0.1");
}

TEST(ColorPickerSettings, RoundTripAndTheSharedSingleColourText)
{
    const QString single = CpsSettingsFromColor(platform::RGBColor(1, 2, 3));
    const auto parsed = ParseColorPickerSettings(single);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->area, 0);
    EXPECT_EQ(parsed->pickers[2].red, 1);
    EXPECT_EQ(parsed->pickers[2].blue, 3);
    EXPECT_EQ(parsed->pickers[0].alpha, 255);
    EXPECT_FLOAT_EQ(parsed->pickers[0].tintLeft, -10.0f);
    EXPECT_EQ(FormatColorPickerSettings(*parsed), single);

    PickerSettings s;
    s.area = 1;
    s.pickers[0] = {12.5f, 3, 60.5f, 121.5f, 255, 0, 7, 128};
    s.pickers[1] = {-10, -10, -1, 122, 0, 0, 255, 64};
    s.pickers[2] = {0, 117, 30, 0, 9, 8, 7, 255};
    s.slider = 45;
    s.angle = 45.5f;
    const QString text = FormatColorPickerSettings(s);
    EXPECT_EQ(text.count('\n'), 24);
    const auto back = ParseColorPickerSettings(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(FormatColorPickerSettings(*back), text);
    EXPECT_FLOAT_EQ(back->angle, 45.5f);
    EXPECT_EQ(back->pickers[1].alpha, 64);
}

TEST(ColorPickerSettings, MarkerRecordsOfBothForms)
{
    const auto one = ParsePickerMarkerRecord("0\n300\n300\n600");
    ASSERT_TRUE(one);
    EXPECT_FALSE(one->twoColors);
    EXPECT_FLOAT_EQ(one->markers[0][2], 60.0f);
    const auto two = ParsePickerMarkerRecord("1\n1\n2\n3\n4\n5\n6\n7\n8");
    ASSERT_TRUE(two);
    EXPECT_TRUE(two->twoColors);
    EXPECT_FLOAT_EQ(two->markers[1][3], 0.8f);
    for (const char *bad : {"", "0", "0\n1\n2", "0\n1\n2\n3\n4", "1\n1\n2\n3", "2\n1\n2\n3\n4\n5\n6\n7\n8",
                            "0\n1\nx\n3", "0\n1\n2\n1e9", "0\n-101\n0\n0", "nan\n1\n2\n3"})
        EXPECT_FALSE(ParsePickerMarkerRecord(QString::fromLatin1(bad))) << bad;
}

} // namespace KV_UNITY_ID
