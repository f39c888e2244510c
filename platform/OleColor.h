// OLE colours: 0x00BBGGRR for plain colours, 0x800000nn for the system colour
// with index nn. System colours resolve through a fixed table of the classic
// desktop colours, so results are the same on every machine.
#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

using OleColor = uint32_t;

constexpr OleColor RGBColor(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<OleColor>(r) | (static_cast<OleColor>(g) << 8) | (static_cast<OleColor>(b) << 16);
}

inline bool IsSystemColor(OleColor c)
{
    return (c & 0xFF000000u) == 0x80000000u;
}

// Number of system colour indices the table knows (0..kSystemColorCount-1).
constexpr int kSystemColorCount = 31;

// Resolves an OLE colour to 0x00BBGGRR. A system colour takes its value from
// the fixed table; an unknown system index or any other high byte is not a
// colour: the call returns false and leaves *rgb at black (0).
bool OleTranslateColor(OleColor color, OleColor *rgb);

// The same, answering black for what cannot be translated.
OleColor OleColorToRgb(OleColor color);

// OLE colour <-> QColor (opaque).
QColor ToQColor(OleColor color);
OleColor FromQColor(const QColor &color);

} // namespace platform
