// The colour adjustment of a picture as it is drawn: a diagonal colour matrix
// (scale factors for red, green, blue and alpha) followed by a gamma
// correction of the three colour channels. Apply runs it over an image once;
// the result is drawn like any other image.
//
// Per pixel, on straight (not premultiplied) 8-bit channels c in 0..255:
//   colour matrix: c' = round(c * factor), for R, G, B and A;
//   gamma:         c'' = round(255 * (c' / 255) ^ gamma), for R, G and B only.
// Rounding is to the nearest whole number, halves to even.
#pragma once

#include <QImage>
#include <QRgb>

namespace kvLabelPrinter5 {

class ImageAttributes {
public:
    ImageAttributes() = default;
    ImageAttributes(float red, float green, float blue, float alpha, float gamma);

    float Red() const { return red_; }
    float Green() const { return green_; }
    float Blue() const { return blue_; }
    float Alpha() const { return alpha_; }
    float Gamma() const { return gamma_; }

    // At least one of the four scale factors is not exactly 1.
    bool HasColorMatrix() const;
    // A gamma correction is applied: Gamma is not exactly 1 and is above 0
    // (a gamma of 0 is refused by the drawing layer and draws uncorrected).
    bool HasGamma() const;
    // Neither the matrix nor the gamma changes a pixel.
    bool IsIdentity() const { return !HasColorMatrix() && !HasGamma(); }

    // One straight ARGB pixel through the adjustment.
    QRgb ApplyToPixel(QRgb argb) const;
    // The image through the adjustment, as Format_ARGB32 (straight alpha).
    QImage Apply(const QImage &image) const;

private:
    float red_ = 1.0f;
    float green_ = 1.0f;
    float blue_ = 1.0f;
    float alpha_ = 1.0f;
    float gamma_ = 1.0f;
};

} // namespace kvLabelPrinter5
