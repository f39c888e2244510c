#include "app/shell/ColorSettingsText.h"

#include "app/shell/ColorArithmetic.h"
#include "engine/model/ColorPlus.h"
#include "platform/VbMath.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <vector>

namespace Quillmark5 {

namespace {

// A number of a settings text: plain decimal, a point as decimal separator.
std::optional<double> SettingsNumber(const QString &part)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(part.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Rounds like the conversion to a whole number (halves to even).
std::optional<int32_t> WholeNumber(double value)
{
    const double r = platform::RoundHalfEven(value);
    if (r < INT32_MIN || r > INT32_MAX)
        return std::nullopt;
    return int32_t(r);
}

// A channel of an RGB value: above 255 counts as 255, below 0 is no colour.
std::optional<int32_t> Channel(double value)
{
    const auto whole = WholeNumber(value);
    if (!whole || *whole < 0)
        return std::nullopt;
    return *whole > 255 ? 255 : *whole;
}

std::optional<uint8_t> Opacity(double value)
{
    const auto whole = WholeNumber(value);
    if (!whole || *whole < 0 || *whole > 255)
        return std::nullopt;
    return uint8_t(*whole);
}

std::optional<platform::OleColor> RgbAt(const std::vector<double> &v, int first)
{
    const auto r = Channel(v[first]);
    const auto g = Channel(v[first + 1]);
    const auto b = Channel(v[first + 2]);
    if (!r || !g || !b)
        return std::nullopt;
    return platform::RGBColor(uint8_t(*r), uint8_t(*g), uint8_t(*b));
}

} // namespace

QString CpsSettingsFromColor(platform::OleColor color)
{
    platform::OleColor rgb = 0;
    if (!platform::OleTranslateColor(color, &rgb))
        return QString();
    int32_t r = 0, g = 0, b = 0;
    SplitRgb(int32_t(rgb), r, g, b);
    const int32_t values[25] = {0, -10, -10, 60, 120, r, g, b, 255, -10, -10, 60, 120,
                                r, g, b, 255, 0, 0, -10, -10, 60, r, g, b};
    QStringList parts;
    for (int32_t v : values)
        parts.append(QString::number(v));
    return parts.join(QLatin1Char('\n'));
}

QString &CopiedColorSettings()
{
    static QString settings;
    return settings;
}

std::shared_ptr<kvLabelPrinter5::ColorPlus> CopiedColorPlus()
{
    const QString &settings = CopiedColorSettings();
    if (settings.isEmpty())
        return nullptr;
    const QStringList parts = settings.split(QLatin1Char('\n'));
    if (parts.size() != 25)
        return nullptr;
    std::vector<double> v;
    for (const QString &part : parts) {
        const auto number = SettingsNumber(part);
        if (!number)
            return nullptr;
        // The picker's numbers are single-precision.
        v.push_back(double(float(*number)));
    }
    const auto area = WholeNumber(v[0]);
    if (!area)
        return nullptr;
    auto fill = kvLabelPrinter5::ColorPlus::Create();
    if (*area == 1) {
        const auto c1 = RgbAt(v, 5);
        const auto c2 = RgbAt(v, 13);
        const auto o1 = Opacity(v[8]);
        const auto o2 = Opacity(v[16]);
        if (!c1 || !c2 || !o1 || !o2 || v[18] < 0.0 || v[18] > 360.0)
            return nullptr;
        fill->SetColors(*c1, *c2, *o1, *o2, float(v[18]));
    } else {
        const auto c = RgbAt(v, 22);
        if (!c)
            return nullptr;
        fill->SetSolid(*c);
    }
    return fill;
}

std::optional<platform::OleColor> SettingsSingleColor(const QString &settings)
{
    const QStringList parts = settings.split(QLatin1Char('\n'));
    if (parts.size() != 25)
        return std::nullopt;
    std::vector<double> v;
    for (const QString &p : parts)
        v.push_back(SettingsNumber(p).value_or(0.0));
    return RgbAt(v, 22);
}

} // namespace Quillmark5
