#include "app/shell/ColorServices.h"

#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/model/ColorPlus.h"
#include "platform/VbMath.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <optional>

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

platform::OleColor PaletteColor(QPalette::ColorRole role)
{
    return platform::FromQColor(QGuiApplication::palette().color(QPalette::Active, role));
}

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

// Until the program's own colour dialog is installed: the plain colour
// choice of the dialog seam, always a single colour.
class PlainColorDialog final : public ColorPlusDialog {
public:
    bool Edit(QWidget *owner, const QString &, const QString &settings, bool,
              std::shared_ptr<kvLabelPrinter5::ColorPlus> &result) override
    {
        platform::OleColor color = result ? TranslateColor(result->Color1()) : 0;
        const QStringList parts = settings.split(QLatin1Char('\n'));
        if (parts.size() == 25) {
            std::vector<double> v;
            for (const QString &p : parts)
                v.push_back(SettingsNumber(p).value_or(0.0));
            color = RgbAt(v, 22).value_or(color);
        }
        kvLabelPrinter5::Helper helper;
        helper.SetDialogSeam(ProgramDialogSeam());
        if (!helper.ShowChooseColor(owner, color))
            return false;
        result = kvLabelPrinter5::ColorPlus::Create();
        result->SetSolid(color);
        result->SetTag(CpsSettingsFromColor(color));
        return true;
    }
};

ColorPlusDialogFactory &DialogFactory()
{
    static ColorPlusDialogFactory factory;
    return factory;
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

platform::OleColor ExplorerBarColor(bool first)
{
    return PaletteColor(first ? QPalette::Mid : QPalette::Dark);
}

platform::OleColor ExplorerBarGradientColor1()
{
    return ExplorerBarColor(true);
}

platform::OleColor ExplorerBarGradientColor2()
{
    return ExplorerBarColor(false);
}

int32_t BrowserLinkColor(int32_t index)
{
    switch (index) {
    case 0: return int32_t(PaletteColor(QPalette::Text));
    case 1: return int32_t(PaletteColor(QPalette::Link));
    case 2: return int32_t(PaletteColor(QPalette::LinkVisited));
    case 3: return int32_t(PaletteColor(QPalette::Link));
    default: return 0;
    }
}

int32_t BrowserLinkUnderline()
{
    return 2;
}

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

std::shared_ptr<kvLabelPrinter5::ColorPlus> CloneColorPlus(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill)
{
    auto copy = kvLabelPrinter5::ColorPlus::Create();
    if (!fill)
        return copy;
    copy->SetColors(fill->Color1(), fill->Color2(), fill->Blend1(), fill->Blend2(), fill->Angle());
    copy->SetTag(fill->Tag());
    return copy;
}

std::shared_ptr<QFont> CloneFont(const QFont &font)
{
    return std::make_shared<QFont>(font);
}

ColorPlusDialogFactory SetColorPlusDialogFactory(ColorPlusDialogFactory factory)
{
    ColorPlusDialogFactory old = std::move(DialogFactory());
    DialogFactory() = std::move(factory);
    return old;
}

bool EditColorPlus(QWidget *owner, std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill, const QString &title,
                   bool singleColor)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<ColorPlusDialog> dialog;
    try {
        dialog = DialogFactory() ? DialogFactory()() : std::make_unique<PlainColorDialog>();
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    const QString caption = GetText(110037) + QStringLiteral(" - ") + title;
    const QString settings = fill ? fill->Tag().toString() : QString();
    QGuiApplication::restoreOverrideCursor();
    // The dialog may start from the fill itself when its Tag does not
    // restore the picker.
    std::shared_ptr<kvLabelPrinter5::ColorPlus> result = fill ? CloneColorPlus(fill) : nullptr;
    if (!dialog->Edit(owner, caption, settings, singleColor, result) || !result)
        return false;
    fill = result;
    return true;
}

} // namespace Quillmark5
