#include "app/shell/ColorArithmetic.h"

#include <cstdlib>

namespace Quillmark5 {

namespace {

int32_t ClampChannel(int32_t value)
{
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

platform::OleColor Rgb(int32_t red, int32_t green, int32_t blue)
{
    return platform::RGBColor(uint8_t(ClampChannel(red)), uint8_t(ClampChannel(green)), uint8_t(ClampChannel(blue)));
}

} // namespace

platform::OleColor TranslateColor(platform::OleColor color)
{
    platform::OleColor rgb = 0;
    return platform::OleTranslateColor(color, &rgb) ? rgb : 0;
}

void SplitRgb(int32_t rgb, int32_t &red, int32_t &green, int32_t &blue)
{
    const int64_t c = rgb;
    red = int32_t(std::llabs(c % 256));
    green = int32_t(std::llabs((c / 256) % 256));
    blue = int32_t(std::llabs(c / 65536));
}

platform::OleColor DarkenColor(platform::OleColor color, int32_t amount)
{
    int32_t r = 0, g = 0, b = 0;
    SplitRgb(int32_t(TranslateColor(color)), r, g, b);
    return Rgb(r - amount, g - amount, b - amount);
}

void StepChannelTowards(int32_t &value, int32_t target, int32_t step)
{
    if (target < value) {
        value -= step;
        if (value < target)
            value = target;
    } else if (target > value) {
        value += step;
        if (value > target)
            value = target;
    }
}

platform::OleColor StepColorTowards(platform::OleColor start, platform::OleColor target, int32_t step)
{
    int32_t r = 0, g = 0, b = 0, tr = 0, tg = 0, tb = 0;
    SplitRgb(int32_t(TranslateColor(start)), r, g, b);
    SplitRgb(int32_t(TranslateColor(target)), tr, tg, tb);
    StepChannelTowards(r, tr, step);
    StepChannelTowards(g, tg, step);
    StepChannelTowards(b, tb, step);
    return Rgb(r, g, b);
}

} // namespace Quillmark5
