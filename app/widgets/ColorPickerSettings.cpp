#include "app/widgets/ColorPickerSettings.h"

#include "platform/VbMath.h"

#include <QLocale>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <limits>

namespace Quillmark5 {

namespace {

// Longer texts are refused before they are split: 25 numbers never need
// more.
constexpr qsizetype kMaxSettingsLength = 4096;
constexpr qsizetype kMaxFieldLength = 64;

bool InMarkerRange(float value)
{
    return value >= kPickerMarkerMin && value <= kPickerMarkerMax;
}

// A whole number in lo .. hi after rounding halves to even.
std::optional<int32_t> WholeIn(float value, double lo, double hi)
{
    const double r = platform::RoundHalfEven(double(value));
    if (!(r >= lo && r <= hi))
        return std::nullopt;
    return int32_t(r);
}

std::optional<std::array<float, kPickerSettingsFields>> Numbers(const QString &text)
{
    if (text.size() > kMaxSettingsLength)
        return std::nullopt;
    const QStringList parts = text.split(QLatin1Char('\n'));
    if (parts.size() != kPickerSettingsFields)
        return std::nullopt;
    std::array<float, kPickerSettingsFields> v{};
    for (int k = 0; k < kPickerSettingsFields; ++k) {
        const auto number = ParsePickerNumber(parts[k]);
        if (!number)
            return std::nullopt;
        v[size_t(k)] = *number;
    }
    return v;
}

// Fields first .. first+7 of a colour of the gradient, or first .. first+5
// of the plain colour (no opacity marker, no opacity).
bool ReadColor(const std::array<float, kPickerSettingsFields> &v, size_t first, bool withAlpha,
               PickerSettingsColor &color)
{
    color.tintLeft = v[first];
    color.tintTop = v[first + 1];
    color.brightTop = v[first + 2];
    if (!InMarkerRange(color.tintLeft) || !InMarkerRange(color.tintTop) || !InMarkerRange(color.brightTop))
        return false;
    size_t k = first + 3;
    if (withAlpha) {
        color.alphaTop = v[k++];
        if (!InMarkerRange(color.alphaTop))
            return false;
    }
    int32_t *channels[3] = {&color.red, &color.green, &color.blue};
    for (int32_t *channel : channels) {
        const auto c = WholeIn(v[k++], 0, 255);
        if (!c)
            return false;
        *channel = *c;
    }
    if (withAlpha) {
        const auto a = WholeIn(v[k], 0, 255);
        if (!a)
            return false;
        color.alpha = *a;
    }
    return true;
}

void WriteColor(const PickerSettingsColor &color, bool withAlpha, QStringList &parts)
{
    parts << FormatPickerNumber(color.tintLeft) << FormatPickerNumber(color.tintTop)
          << FormatPickerNumber(color.brightTop);
    if (withAlpha)
        parts << FormatPickerNumber(color.alphaTop);
    parts << QString::number(color.red) << QString::number(color.green) << QString::number(color.blue);
    if (withAlpha)
        parts << QString::number(color.alpha);
}

} // namespace

std::optional<float> ParsePickerNumber(const QString &field)
{
    if (field.size() > kMaxFieldLength)
        return std::nullopt;
    QString t = field.trimmed();
    // A comma written by a locale that uses one; never together with a point.
    if (t.count(QLatin1Char(',')) == 1 && !t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

QString FormatPickerNumber(float value)
{
    if (value == 0.0f)
        return QStringLiteral("0");
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

std::optional<PickerSettings> ParseColorPickerSettings(const QString &text)
{
    const auto v = Numbers(text);
    if (!v)
        return std::nullopt;
    PickerSettings s;
    const auto area = WholeIn((*v)[0], double(INT32_MIN), double(INT32_MAX));
    if (!area)
        return std::nullopt;
    s.area = *area;
    if (!ReadColor(*v, 1, true, s.pickers[0]) || !ReadColor(*v, 9, true, s.pickers[1])
        || !ReadColor(*v, 19, false, s.pickers[2]))
        return std::nullopt;
    const auto slider = WholeIn((*v)[17], 0, 359);
    const float angle = (*v)[18];
    if (!slider || !(angle >= 0.0f && angle <= 360.0f))
        return std::nullopt;
    s.slider = *slider;
    s.angle = angle;
    return s;
}

QString FormatColorPickerSettings(const PickerSettings &settings)
{
    QStringList parts;
    parts << QString::number(settings.area);
    WriteColor(settings.pickers[0], true, parts);
    WriteColor(settings.pickers[1], true, parts);
    parts << QString::number(settings.slider) << FormatPickerNumber(settings.angle);
    WriteColor(settings.pickers[2], false, parts);
    return parts.join(QLatin1Char('\n'));
}

std::optional<PickerMarkerRecord> ParsePickerMarkerRecord(const QString &text)
{
    if (text.isEmpty() || text.size() > kMaxSettingsLength)
        return std::nullopt;
    const QStringList parts = text.split(QLatin1Char('\n'));
    const auto form = ParsePickerNumber(parts[0]);
    if (!form)
        return std::nullopt;
    PickerMarkerRecord record;
    record.twoColors = *form == 1.0f;
    if (parts.size() != (record.twoColors ? 9 : 4))
        return std::nullopt;
    for (qsizetype k = 1; k < parts.size(); ++k) {
        const auto number = ParsePickerNumber(parts[k]);
        if (!number)
            return std::nullopt;
        const float pixels = *number / 10.0f;
        if (!InMarkerRange(pixels))
            return std::nullopt;
        const qsizetype i = k - 1;
        if (record.twoColors)
            record.markers[size_t(i / 4)][size_t(i % 4)] = pixels;
        else
            record.markers[0][size_t(i)] = pixels;
    }
    return record;
}

} // namespace Quillmark5
