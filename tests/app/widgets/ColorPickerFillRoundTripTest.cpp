// A fill shown in a colour picker gives a settings text that shows the same
// fill again, in another picker or after another load: the colours of a
// fill that were not picked from the tint squares are not replaced by the
// pixels under the markers.
#include "app/widgets/ColorPicker.h"

#include "engine/model/ColorPlus.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::ColorPlus;

TEST(ColorPickerFillRoundTrip, GradientAndSolidComeBackFromTheirSettings)
{
    struct Case {
        platform::OleColor color1, color2;
        uint8_t blend1, blend2;
        float angle;
    };
    const Case cases[] = {
        {0x0000FF, 0xFF0000, 255, 128, 45.0f}, // red to blue, the second half transparent
        {0x00AA00, 0x123456, 200, 255, 90.0f},
        {0x336699, 0x336699, 255, 255, 0.0f}, // one colour
    };
    for (const Case &c : cases) {
        auto fill = ColorPlus::Create();
        fill->SetColors(c.color1, c.color2, c.blend1, c.blend2, c.angle);
        ColorPicker shown;
        // Markers moved by an earlier colour must not matter.
        shown.SetCpsSettings(QStringLiteral("0\n-10\n-10\n60\n120\n0\n0\n0\n255\n-10\n-10\n60\n120\n0\n0\n0\n255\n"
                                            "0\n0\n40\n50\n60\n10\n20\n30"));
        shown.SetColors(fill);
        const QString settings = shown.GetCpsSettings();
        ColorPicker again;
        ASSERT_TRUE(again.SetCpsSettings(settings));
        const auto back = again.Colors();
        EXPECT_EQ(back->Color1(), c.color1);
        EXPECT_EQ(back->Color2(), c.color2);
        EXPECT_EQ(back->Blend1(), c.blend1);
        EXPECT_EQ(back->Blend2(), c.blend2);
        EXPECT_EQ(again.GetCpsSettings(), settings);
    }
}

} // namespace KV_UNITY_ID
