#include "platform/OleColor.h"

#include <array>

namespace platform {

namespace {
// The classic desktop scheme, by system colour index.
constexpr std::array<OleColor, kSystemColorCount> kSystemColors = {
    RGBColor(212, 208, 200), // 0 scroll bar
    RGBColor(58, 110, 165),  // 1 desktop
    RGBColor(10, 36, 106),   // 2 active caption
    RGBColor(128, 128, 128), // 3 inactive caption
    RGBColor(212, 208, 200), // 4 menu
    RGBColor(255, 255, 255), // 5 window
    RGBColor(0, 0, 0),       // 6 window frame
    RGBColor(0, 0, 0),       // 7 menu text
    RGBColor(0, 0, 0),       // 8 window text
    RGBColor(255, 255, 255), // 9 caption text
    RGBColor(212, 208, 200), // 10 active border
    RGBColor(212, 208, 200), // 11 inactive border
    RGBColor(128, 128, 128), // 12 application workspace
    RGBColor(10, 36, 106),   // 13 highlight
    RGBColor(255, 255, 255), // 14 highlight text
    RGBColor(212, 208, 200), // 15 button face
    RGBColor(128, 128, 128), // 16 button shadow
    RGBColor(128, 128, 128), // 17 grey text
    RGBColor(0, 0, 0),       // 18 button text
    RGBColor(212, 208, 200), // 19 inactive caption text
    RGBColor(255, 255, 255), // 20 button highlight
    RGBColor(64, 64, 64),    // 21 3D dark shadow
    RGBColor(212, 208, 200), // 22 3D light
    RGBColor(0, 0, 0),       // 23 tooltip text
    RGBColor(255, 255, 225), // 24 tooltip background
    RGBColor(181, 181, 181), // 25 (unused slot)
    RGBColor(0, 0, 128),     // 26 hot light
    RGBColor(166, 202, 240), // 27 gradient active caption
    RGBColor(192, 192, 192), // 28 gradient inactive caption
    RGBColor(49, 106, 197),  // 29 menu highlight
    RGBColor(236, 233, 216), // 30 menu bar
};
} // namespace

bool OleTranslateColor(OleColor color, OleColor *rgb)
{
    OleColor out = 0;
    bool ok = false;
    const uint32_t high = color & 0xFF000000u;
    if (high == 0) {
        out = color;
        ok = true;
    } else if (high == 0x80000000u) {
        const uint32_t index = color & 0x00FFFFFFu;
        if (index < kSystemColors.size()) {
            out = kSystemColors[index];
            ok = true;
        }
    }
    if (rgb)
        *rgb = out;
    return ok;
}

OleColor OleColorToRgb(OleColor color)
{
    OleColor rgb = 0;
    OleTranslateColor(color, &rgb);
    return rgb;
}

QColor ToQColor(OleColor color)
{
    const OleColor c = OleColorToRgb(color);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

OleColor FromQColor(const QColor &color)
{
    return RGBColor(static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
                    static_cast<uint8_t>(color.blue()));
}

} // namespace platform
