#include "engine/model/ImageAttributes.h"

#include <array>
#include <cmath>

#include "platform/VbMath.h"

namespace kvLabelPrinter5 {

namespace {

using Table = std::array<uint8_t, 256>;

uint8_t Clamp255(double v)
{
    const double r = platform::RoundHalfEven(v);
    return static_cast<uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
}

Table ScaleTable(float factor)
{
    Table t{};
    for (int c = 0; c < 256; ++c)
        t[c] = Clamp255(double(c) * double(factor));
    return t;
}

Table GammaTable(float gamma, bool enabled)
{
    Table t{};
    for (int c = 0; c < 256; ++c)
        t[c] = enabled ? Clamp255(255.0 * std::pow(c / 255.0, double(gamma))) : uint8_t(c);
    return t;
}

} // namespace

ImageAttributes::ImageAttributes(float red, float green, float blue, float alpha, float gamma)
    : red_(red), green_(green), blue_(blue), alpha_(alpha), gamma_(gamma)
{
}

bool ImageAttributes::HasColorMatrix() const
{
    return red_ != 1.0f || green_ != 1.0f || blue_ != 1.0f || alpha_ != 1.0f;
}

bool ImageAttributes::HasGamma() const
{
    return gamma_ != 1.0f && gamma_ > 0.0f;
}

QRgb ImageAttributes::ApplyToPixel(QRgb argb) const
{
    const bool gamma = HasGamma();
    const auto g = [&](int c) { return gamma ? Clamp255(255.0 * std::pow(c / 255.0, double(gamma_))) : uint8_t(c); };
    const int r = Clamp255(qRed(argb) * double(red_));
    const int gr = Clamp255(qGreen(argb) * double(green_));
    const int b = Clamp255(qBlue(argb) * double(blue_));
    const int a = Clamp255(qAlpha(argb) * double(alpha_));
    return qRgba(g(r), g(gr), g(b), a);
}

QImage ImageAttributes::Apply(const QImage &image) const
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull() || IsIdentity())
        return out;
    // Two lookups per channel: the scale, then the gamma of the scaled value.
    const Table rt = ScaleTable(red_), gt = ScaleTable(green_), bt = ScaleTable(blue_), at = ScaleTable(alpha_);
    const Table gam = GammaTable(gamma_, HasGamma());
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(gam[rt[qRed(p)]], gam[gt[qGreen(p)]], gam[bt[qBlue(p)]], at[qAlpha(p)]);
        }
    }
    return out;
}

} // namespace kvLabelPrinter5
