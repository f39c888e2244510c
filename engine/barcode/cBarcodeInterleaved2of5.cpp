#include "engine/barcode/cBarcodeInterleaved2of5.h"

#include "engine/barcode/BarcodeTypes.h"

#include <algorithm>

namespace kvLabelPrinter5 {

namespace {
// Light narrow elements a reader needs on each side of the bars.
constexpr int32_t kMinQuietModules = 10;
} // namespace

const char *cBarcodeInterleaved2of5::DigitPattern(QChar digit)
{
    static const char *const kPatterns[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                              "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};
    const char16_t c = digit.unicode();
    return (c >= u'0' && c <= u'9') ? kPatterns[c - u'0'] : "";
}

void cBarcodeInterleaved2of5::SetFrame(int32_t value)
{
    if (value == frame_)
        return;
    RequireOptionRange(value, kvIBTE_None, kvIBTE_Frame);
    frame_ = value;
}

WidthCodedBarcode::Geometry cBarcodeInterleaved2of5::Measures() const
{
    Geometry g = FramelessMeasures();
    if (frame_ == kvIBTE_Frame)
        g.quiet = std::max(g.quiet, kMinQuietModules * g.unit + FrameSideThickness());
    return g;
}

void cBarcodeInterleaved2of5::FillCacheKey(BarcodeCacheKey &key, const QString &code) const
{
    LinearBarcode::FillCacheKey(key, code);
    key.options[3] = frame_;            // place 8
    key.options[5] = optionalCheckSum_; // place 10
}

cBarcodeInterleaved2of5::Prepared cBarcodeInterleaved2of5::ValidateCode(const QString &code)
{
    Prepared p;
    p.accepted = !code.isEmpty() && IsAllDigits(code);
    if (!p.accepted)
        RejectCode();
    p.digits = code;
    if (p.accepted && optionalCheckSum_ != kvOC_None) {
        if (p.digits.size() % 2 == 0)
            p.digits.prepend(QLatin1Char('0'));
        p.digits = AppendMod10CheckDigit(p.digits);
    }
    if (p.digits.size() % 2 == 1)
        p.digits.prepend(QLatin1Char('0'));
    return p;
}

QString cBarcodeInterleaved2of5::BarDigits(const QString &code)
{
    const Prepared p = ValidateCode(code);
    return p.accepted ? p.digits : QString();
}

QString cBarcodeInterleaved2of5::AddCheckSum(const QString &code)
{
    if (code.isEmpty() || !IsAllDigits(code)) {
        RejectCode();
        return QString();
    }
    QString out = code;
    if (optionalCheckSum_ == kvOC_BarcodeAndText) {
        if (out.size() % 2 == 0)
            out.prepend(QLatin1Char('0'));
        out = AppendMod10CheckDigit(out);
    }
    if (out.size() % 2 == 1)
        out.prepend(QLatin1Char('0'));
    return out;
}

void cBarcodeInterleaved2of5::AppendBars(const QString &digits, Elements &e) const
{
    AppendPattern(e.widths, "nnnn");
    for (int i = 0; i + 1 < digits.size(); i += 2) {
        const char *bars = DigitPattern(digits[i]);
        const char *spaces = DigitPattern(digits[i + 1]);
        for (int k = 0; k < 5 && bars[k] && spaces[k]; ++k) {
            e.widths.push_back(bars[k] == 'w' ? 3 : 1);
            e.widths.push_back(spaces[k] == 'w' ? 3 : 1);
        }
    }
    AppendPattern(e.widths, "wnn");
    e.barWidth = 297.0 * (digits.size() + 1);
}

platform::SymbolPtr cBarcodeInterleaved2of5::BuildSymbol(const QString &code)
{
    const Prepared p = ValidateCode(code);
    Elements e;
    e.draw = p.accepted;
    AppendBars(p.digits, e);
    e.measured = p.digits;
    e.description = p.digits;
    e.shown = p.digits;
    if (p.accepted && optionalCheckSum_ == kvOC_BarcodeOnly)
        e.shown.chop(1);
    return BuildElements(e);
}

void cBarcodeInterleaved2of5::DrawAfterBars(const Layout &f)
{
    if (frame_ != kvIBTE_Horizontal && frame_ != kvIBTE_Frame)
        return;
    const Geometry g = Measures();
    const int32_t t = RoundUnits(f.scale * BearerThickness());
    const int32_t v = RoundUnits(f.scale * FrameSideThickness());
    // The outer rectangle covers the bar band and both quiet zones.
    const int32_t right = RoundUnits(f.width) + 1;
    int32_t top = 0;
    int32_t bottom = -(RoundUnits(f.height) + 1);
    if (humanReadable_ == kvBT_Bottom)
        bottom = -(g.band + 1);
    else if (humanReadable_ == kvBT_Top)
        top = -(f.textHeight - 10);
    const QRgb color = BarColor();
    f.emf->FillRect(0, top, right, top - t, color);
    f.emf->FillRect(0, bottom + t, right, bottom, color);
    if (frame_ == kvIBTE_Frame) {
        f.emf->FillRect(0, top - t, v, bottom + t, color);
        f.emf->FillRect(right - v, top - t, right, bottom + t, color);
    }
}

} // namespace kvLabelPrinter5
