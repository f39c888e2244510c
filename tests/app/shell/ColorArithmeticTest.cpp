#include "app/shell/ColorArithmetic.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using platform::RGBColor;

TEST(ColorArithmetic, DarkenAndStepChannels)
{
    const platform::OleColor c = RGBColor(10, 200, 250);
    EXPECT_EQ(DarkenColor(c, 16), RGBColor(0, 184, 234));
    EXPECT_EQ(DarkenColor(c, -32), RGBColor(42, 232, 255));
    EXPECT_EQ(DarkenColor(c, 0), c);

    struct Case {
        int32_t value, target, step, expected;
    } cases[] = {
        {100, 110, 16, 110},  // stops at the target
        {100, 110, -16, 84},  // a negative step moves away without limit
        {100, 90, 16, 90},    // downwards, stops at the target
        {100, 90, 4, 96},
        {100, 90, -16, 116},
        {100, 100, 16, 100},  // equal stays
        {0, 255, 300, 255},
    };
    for (const Case &k : cases) {
        int32_t value = k.value;
        StepChannelTowards(value, k.target, k.step);
        EXPECT_EQ(value, k.expected) << k.value << " to " << k.target << " by " << k.step;
    }
    EXPECT_EQ(StepColorTowards(c, c, -16), c);
    EXPECT_EQ(StepColorTowards(RGBColor(100, 100, 100), RGBColor(200, 50, 100), -16), RGBColor(84, 116, 100));
    EXPECT_EQ(StepColorTowards(RGBColor(250, 5, 100), RGBColor(0, 255, 100), -16), RGBColor(255, 0, 100));
}

TEST(ColorArithmetic, TranslateAndSplit)
{
    EXPECT_EQ(TranslateColor(RGBColor(1, 2, 3)), RGBColor(1, 2, 3));
    platform::OleColor face = 0;
    ASSERT_TRUE(platform::OleTranslateColor(0x8000000F, &face));
    EXPECT_EQ(TranslateColor(0x8000000F), face);
    EXPECT_EQ(TranslateColor(0x800000FF), 0u); // no such system colour
    EXPECT_EQ(TranslateColor(0x01000000), 0u);
    int32_t r = 0, g = 0, b = 0;
    SplitRgb(int32_t(RGBColor(12, 34, 56)), r, g, b);
    EXPECT_EQ(r, 12);
    EXPECT_EQ(g, 34);
    EXPECT_EQ(b, 56);
}

} // namespace KV_UNITY_ID
