#include "engine/model/ColorPlus.h"

#include "engine/control/EngineErrors.h"
#include "platform/ComError.h"

#include <cmath>

namespace kvLabelPrinter5 {

std::shared_ptr<ColorPlus> ColorPlus::Create()
{
    return std::make_shared<ColorPlus>();
}

bool ColorPlus::IsSolid() const
{
    return platform::OleColorToRgb(color1_) == platform::OleColorToRgb(color2_) && blend1_ == 255 && blend2_ == 255;
}

void ColorPlus::SetColor1(platform::OleColor value)
{
    if (value == color1_)
        return;
    color1_ = value;
    UpdateFade();
    Change.Raise();
}

void ColorPlus::SetColor2(platform::OleColor value)
{
    if (value == color2_)
        return;
    color2_ = value;
    UpdateFade();
    Change.Raise();
}

void ColorPlus::SetAngle(float value)
{
    if (value == angle_)
        return;
    if (!(value >= 0.0f && value <= 360.0f)) // also refuses NaN
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    angle_ = value;
    UpdateFade();
    Change.Raise();
}

void ColorPlus::SetBlend1(uint8_t value)
{
    if (value == blend1_)
        return;
    blend1_ = value;
    UpdateFade();
    Change.Raise();
}

void ColorPlus::SetBlend2(uint8_t value)
{
    if (value == blend2_)
        return;
    blend2_ = value;
    UpdateFade();
    Change.Raise();
}

void ColorPlus::SetSolid(platform::OleColor color)
{
    color1_ = color;
    color2_ = color;
    blend1_ = 255;
    blend2_ = 255;
    fade_ = false;
    Change.Raise();
}

void ColorPlus::SetColors(platform::OleColor color1, platform::OleColor color2, uint8_t blend1, uint8_t blend2,
                          float angle)
{
    color1_ = color1;
    color2_ = color2;
    blend1_ = blend1;
    blend2_ = blend2;
    angle_ = angle;
    UpdateFade();
    Change.Raise();
}

} // namespace kvLabelPrinter5
