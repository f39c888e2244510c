// Arithmetic on colours: the RGB value of an OLE colour, its channels, and
// colours darkened or stepped towards another.
//
// Colours are OLE colours (0x00BBGGRR, or 0x800000nn for a system colour);
// results are plain RGB values.
#pragma once

#include "platform/OleColor.h"

#include <cstdint>

namespace Quillmark5 {

// The RGB value of an OLE colour (system colours resolved); 0 for what is
// not a colour.
platform::OleColor TranslateColor(platform::OleColor color);
// Red, green and blue of an RGB value (system colours are not resolved).
void SplitRgb(int32_t rgb, int32_t &red, int32_t &green, int32_t &blue);
// Each channel less amount, kept within 0 to 255 (a negative amount lightens).
platform::OleColor DarkenColor(platform::OleColor color, int32_t amount);
// Each channel of start moved step towards the target's channel.
platform::OleColor StepColorTowards(platform::OleColor start, platform::OleColor target, int32_t step);
// value moved step towards target, not past it; a negative step moves away
// from the target without a limit.
void StepChannelTowards(int32_t &value, int32_t target, int32_t step);

} // namespace Quillmark5
