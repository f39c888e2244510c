#include "engine/barcode/EanBarcode.h"

#include "engine/barcode/modEAN.h"
#include "platform/VbMath.h"

#include <algorithm>

namespace kvLabelPrinter5 {

using platform::kDT_Center;
using platform::kDT_NoClip;
using platform::kDT_SingleLine;
using platform::kDT_VCenter;

namespace {
constexpr int32_t kTextFactor = 275;
constexpr int32_t kStandardHeight = 2591;
constexpr int32_t kRightQuiet = 231;
constexpr int32_t kAddOnGap = 231;

// Bar width b (symbol without quiet zones) by add-on length 0, 2 or 5.
int32_t BarWidth(bool ean8, int addOnLength)
{
    const int32_t base = ean8 ? 2211 : 3135;
    return base + (addOnLength == 2 ? 825 : addOnLength == 5 ? 1716 : 0);
}

int32_t LeftQuiet(bool ean8)
{
    return ean8 ? 231 : 363;
}

int Digit(const QString &s, int i)
{
    return s[i].unicode() - u'0';
}
} // namespace

EanBarcode::Encoding EanBarcode::ValidateCode(const QString &code)
{
    Encoding p;
    const EanCodeParts parts = SplitEanCode(code);
    const QString digits = TakeLeadingDigits(parts.main, ean8_ ? 7 : 12, false);
    if (code.isEmpty() || digits.isEmpty()) {
        RejectCode();
        return p;
    }
    p.accepted = true;
    p.main = AppendMod10CheckDigit(digits);
    p.addOn = parts.addOn;
    return p;
}

EanBarcode::Encoding EanBarcode::Encode(const QString &code)
{
    Encoding p = ValidateCode(code);
    if (!p.accepted)
        return p;
    const int half = ean8_ ? 4 : 6;
    const int first = ean8_ ? 0 : 1;
    const char *parity = ean8_ ? "AAAA" : Ean13Parity(Digit(p.main, 0));
    auto put = [&p](const char *widths) {
        for (const char *w = widths; *w; ++w)
            p.widths[p.count++] = static_cast<uint8_t>(*w - '0');
    };
    put("111");
    for (int k = 0; k < half; ++k)
        put(EanPattern(parity[k], Digit(p.main, first + k)));
    put("11111");
    for (int k = 0; k < half; ++k)
        put(EanPattern('C', Digit(p.main, first + half + k)));
    put("111");
    return p;
}

QString EanBarcode::AddCheckSum(const QString &code)
{
    const Encoding p = ValidateCode(code);
    if (!p.accepted)
        return QString();
    return p.addOn.isEmpty() ? p.main : p.main + QLatin1Char('-') + p.addOn;
}

platform::SymbolPtr EanBarcode::BuildSymbol(const QString &code)
{
    const Encoding p = Encode(code);
    const auto font = MakeFont(kTextFactor);
    if (!font)
        return nullptr;

    const int32_t lq = LeftQuiet(ean8_);
    const int32_t b = BarWidth(ean8_, p.addOn.size());
    const bool widened = fontSize_ > 1.0f;
    const QString line = p.addOn.isEmpty() ? p.main : p.main + QLatin1Char(' ') + p.addOn;
    const EanFrame frame = EanFrameFor(widened, *font, line, b, lq + kRightQuiet, kStandardHeight);
    const double s = frame.scale;
    const double W = frame.width;
    const double H = frame.height;
    const int32_t th = frame.textHeight;
    const QString description = p.addOn.isEmpty() ? p.main : p.main + QLatin1Char('-') + p.addOn;
    auto emf = NewSymbol(W, H, description);
    if (!emf)
        return nullptr;
    if (!p.accepted)
        return emf->Close();

    // 30 bars at most in the main symbol (EAN-13), 16 in a five-digit add-on.
    emf->ReserveRects(48);
    const QRgb color = BarColor();
    EanPainter paint(*emf, color, humanReadable_, widened, s, RoundUnits(H), th);
    const int32_t guard = paint.GuardBar();
    const int32_t data = EanPainter::kDataBar;
    const int half = ean8_ ? 4 : 6;

    // Guards (the first and last three elements and the five in the middle)
    // are drawn longer than the digits' elements.
    const int centre = 3 + 4 * half;
    int32_t after[Encoding::kMaxElements]; // x after each element
    int32_t x = RoundUnits(s * lq);
    for (int i = 0; i < p.count; ++i) {
        const bool isGuard = i < 3 || (i >= centre && i < centre + 5) || i >= p.count - 3;
        paint.Element(x, p.widths[i], i % 2 == 0, isGuard ? guard : data);
        after[i] = x;
    }
    const int32_t xL = after[2], xM1 = after[centre - 1], xM2 = after[centre + 4];
    const int32_t xR = after[p.count - 4], xE = after[p.count - 1];
    const int first = ean8_ ? 0 : 1;

    int32_t xA0 = 0, xA1 = 0;
    if (!p.addOn.isEmpty()) {
        xA0 = RoundUnits(s * kAddOnGap + xE);
        xA1 = paint.AddOn(xA0, p.addOn);
    }

    if (humanReadable_ != 0) {
        if (widened) {
            const int32_t top = humanReadable_ == 1 ? -2318 : 0;
            const int32_t bottom = humanReadable_ == 1 ? -RoundUnits(H) : -th;
            DrawBarcodeText(*emf, *font, color, RoundUnits(s * lq), top, RoundUnits(W - s * kRightQuiet), bottom, line,
                            kDT_NoClip | kDT_SingleLine | kDT_VCenter | kDT_Center);
        } else {
            const uint32_t flags = kDT_SingleLine | kDT_Center;
            const int32_t top = humanReadable_ == 1 ? -2318 : 0;
            const int32_t bottom = humanReadable_ == 1 ? -2593 : -275;
            auto cell = [&](int32_t l, int32_t r, QChar c, int32_t t, int32_t bt, uint32_t f) {
                DrawBarcodeText(*emf, *font, color, l, t, r, bt, CharText(c), f);
            };
            if (!ean8_)
                cell(0, lq, p.main[0], top, bottom, flags);
            const int32_t wl = RoundUnits(double(xM1 - xL) / half);
            const int32_t wr = RoundUnits(double(xR - xM2) / half);
            for (int k = 0; k < half; ++k) {
                cell(xL + k * wl, xL + (k + 1) * wl, p.main[first + k], top, bottom, flags);
                cell(xM2 + k * wr, xM2 + (k + 1) * wr, p.main[first + half + k], top, bottom, flags);
            }
            if (!p.addOn.isEmpty()) {
                const int n = p.addOn.size();
                const int32_t wa = RoundUnits(double(xA1 - xA0) / n);
                const int32_t at = humanReadable_ == 1 ? 0 : -2331;
                const int32_t ab = humanReadable_ == 1 ? -260 : -2591;
                for (int k = 0; k < n; ++k)
                    cell(xA0 + k * wa, xA0 + (k + 1) * wa, p.addOn[k], at, ab, flags);
                cell(xA0 + n * wa, xA0 + (n + 1) * wa, QLatin1Char('>'), at, ab, kDT_SingleLine);
            }
        }
    }
    return emf->Close();
}

} // namespace kvLabelPrinter5
