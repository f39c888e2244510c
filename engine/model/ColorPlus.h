// A fill or stroke colour: either one solid colour or a two-colour linear
// gradient, each colour with its own opacity (0 transparent .. 255 opaque).
// OLE colours are stored as given; system colours are resolved only when the
// object is compared or drawn.
//
// Change is raised after every stored change (see each setter); owners
// connect to it and redraw.
#pragma once

#include "platform/Event.h"
#include "platform/OleColor.h"

#include <QVariant>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class ColorPlus {
public:
    static std::shared_ptr<ColorPlus> Create();
    ColorPlus() = default;
    ColorPlus(const ColorPlus &) = delete;
    ColorPlus &operator=(const ColorPlus &) = delete;

    // Colour setters: an equal value does nothing; otherwise store, recompute
    // IsFade, raise Change.
    platform::OleColor Color1() const { return color1_; }
    void SetColor1(platform::OleColor value);
    platform::OleColor Color2() const { return color2_; }
    void SetColor2(platform::OleColor value);
    // Gradient direction in degrees; an equal value does nothing; below 0,
    // above 360 or not a number raises 380.
    float Angle() const { return angle_; }
    void SetAngle(float value);
    // Solid when both colours resolve to the same RGB value and both
    // opacities are 255 (the angle plays no part); evaluated on every call.
    bool IsSolid() const;
    // The negation of IsSolid as evaluated at the last change.
    bool IsFade() const { return fade_; }
    uint8_t Blend1() const { return blend1_; }
    void SetBlend1(uint8_t value);
    uint8_t Blend2() const { return blend2_; }
    void SetBlend2(uint8_t value);
    // Both colours = color, both opaque, angle kept; always raises Change.
    void SetSolid(platform::OleColor color);
    // Stores all five values without any check; always raises Change.
    void SetColors(platform::OleColor color1, platform::OleColor color2, uint8_t blend1, uint8_t blend2, float angle);
    // Free value for the host (a QVariant holding a shared object keeps a
    // reference to it); never raises Change.
    QVariant Tag() const { return tag_; }
    void SetTag(const QVariant &value) { tag_ = value; }

    platform::Event<> Change;

private:
    void UpdateFade() { fade_ = !IsSolid(); }

    platform::OleColor color1_ = 0;
    platform::OleColor color2_ = 0;
    float angle_ = 0;
    uint8_t blend1_ = 255;
    uint8_t blend2_ = 255;
    bool fade_ = false;
    QVariant tag_;
};

} // namespace kvLabelPrinter5
