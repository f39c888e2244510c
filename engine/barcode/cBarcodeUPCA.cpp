#include "engine/barcode/cBarcodeUPCA.h"

#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/modEAN.h"
#include "engine/control/EngineErrors.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <algorithm>

namespace kvLabelPrinter5 {

using platform::kDT_Center;
using platform::kDT_NoClip;
using platform::kDT_SingleLine;
using platform::kDT_VCenter;

namespace {
constexpr int32_t kQuiet = 297; // UPC-A quiet zones, UPC-E left quiet zone
constexpr int32_t kUpceRightQuiet = 231;

int32_t AddOnGrowth(int addOnLength)
{
    return addOnLength == 2 ? 825 : addOnLength == 5 ? 1716 : 0;
}

int Digit(const QString &s, int i)
{
    return s[i].unicode() - u'0';
}
} // namespace

void cBarcodeUPCA::SetNumberStyle(int32_t value)
{
    if (value == numberStyle_)
        return;
    RequireOptionRange(value, kvUNS_NoDividers, kvUNS_4_4_2);
    numberStyle_ = value;
}

void cBarcodeUPCA::FillCacheKey(BarcodeCacheKey &key, const QString &code) const
{
    LinearBarcode::FillCacheKey(key, code);
    key.options[4] = numberStyle_;     // place 9
    key.options[5] = useUpce_ ? 1 : 0; // place 10
}

QString cBarcodeUPCA::CompressToUPCE(const QString &upca)
{
    if (upca.size() != 12 || !IsAllDigits(upca) || upca[0] != QLatin1Char('0'))
        return QString();
    auto d = [&upca](int i) { return upca[i - 1]; }; // d(1) .. d(12)
    auto zeros = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            if (d(i) != QLatin1Char('0'))
                return false;
        return true;
    };
    const int d4 = Digit(upca, 3);
    QString six;
    if (Digit(upca, 10) >= 5 && d(6) != QLatin1Char('0') && zeros(7, 10))
        six = QString(d(2)) + d(3) + d(4) + d(5) + d(6) + d(11);
    else if (d(5) != QLatin1Char('0') && zeros(6, 10))
        six = QString(d(2)) + d(3) + d(4) + d(5) + d(11) + QLatin1Char('4');
    else if (d4 <= 2 && zeros(5, 8))
        six = QString(d(2)) + d(3) + d(9) + d(10) + d(11) + d(4);
    else if (d4 >= 3 && zeros(5, 9))
        six = QString(d(2)) + d(3) + d(4) + d(10) + d(11) + QLatin1Char('3');
    if (six.isEmpty())
        return QString();
    return QLatin1Char('0') + six + d(12);
}

cBarcodeUPCA::Prepared cBarcodeUPCA::ValidateCode(const QString &code)
{
    Prepared p;
    const EanCodeParts parts = SplitEanCode(code);
    const QString digits = TakeLeadingDigits(parts.main, 11, false);
    if (code.isEmpty() || digits.isEmpty()) {
        RejectCode();
        return p;
    }
    p.accepted = true;
    p.main = AppendMod10CheckDigit(digits);
    if (useUpce_) {
        const QString e = CompressToUPCE(p.main);
        if (!e.isEmpty()) {
            p.main = e;
            p.upce = true;
        }
    }
    p.addOn = parts.addOn;
    return p;
}

QString cBarcodeUPCA::AddCheckSum(const QString &code)
{
    const Prepared p = ValidateCode(code);
    if (!p.accepted)
        return QString();
    return p.addOn.isEmpty() ? p.main : p.main + QLatin1Char('-') + p.addOn;
}

platform::SymbolPtr cBarcodeUPCA::BuildSymbol(const QString &code)
{
    const Prepared p = ValidateCode(code);
    const bool upce = p.upce;
    const auto font = MakeFont(upce ? 230 : 275);
    if (!font)
        return nullptr;

    const bool grouped = numberStyle_ == 1 || numberStyle_ == 2;
    const int32_t rightQuiet = upce ? kUpceRightQuiet : kQuiet;
    const int32_t b = (upce ? 1683 : 3135) + AddOnGrowth(p.addOn.size());
    const bool widened = fontSize_ > 1.0f;

    // The widened layout shows one line. The grouping of the UPC-A digits
    // is the one of the standard layout: d1, d2-d5, d6-d10 (d6-d9), d11
    // (d10-d11), d12.
    QString line = p.main;
    if (widened && grouped && !upce && p.main.size() == 12) {
        const QString &m = p.main;
        line = numberStyle_ == 1 ? m.left(1) + QLatin1Char(' ') + m.mid(1, 4) + QLatin1Char('-') + m.mid(5, 5) +
                                       QLatin1Char('-') + m.mid(10, 1) + QLatin1Char(' ') + m.mid(11, 1)
                                 : m.left(1) + QLatin1Char(' ') + m.mid(1, 4) + QLatin1Char('-') + m.mid(5, 4) +
                                       QLatin1Char('-') + m.mid(9, 2) + QLatin1Char(' ') + m.mid(11, 1);
    }
    if (!p.addOn.isEmpty())
        line += QLatin1Char(' ') + p.addOn;

    const EanFrame frame = EanFrameFor(widened, *font, line, b, kQuiet + rightQuiet, (!upce && grouped) ? 2751 : 2591);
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

    const QRgb color = BarColor();
    const int32_t Hi = RoundUnits(H);
    EanPainter paint(*emf, color, humanReadable_, widened, s, Hi, th);
    const int32_t guard = paint.GuardBar();
    const int32_t data = EanPainter::kDataBar;

    int32_t x = RoundUnits(s * kQuiet);
    paint.Element(x, 1, true, guard);
    paint.Element(x, 1, false, guard);
    paint.Element(x, 1, true, guard);
    int32_t xT = x, xU = 0, xM1 = 0, xM2 = 0;
    if (upce) {
        const QString parity = UpceParity(Digit(p.main, 7));
        for (int k = 0; k < 6; ++k) {
            const int d = Digit(p.main, 1 + k);
            paint.Digit(x, EanPattern(parity[k].toLatin1(), d), false, data);
        }
        xU = x;
        for (int i = 0; i < 6; ++i)
            paint.Element(x, 1, i % 2 == 1, guard);
    } else {
        for (int k = 0; k < 6; ++k) {
            paint.Digit(x, EanPattern('A', Digit(p.main, k)), false, k == 0 ? guard : data);
            if (k == 0 && numberStyle_ == 0)
                xT = x;
        }
        xM1 = x;
        for (int i = 0; i < 5; ++i)
            paint.Element(x, 1, i % 2 == 1, guard);
        xM2 = x;
        for (int k = 6; k < 12; ++k) {
            paint.Digit(x, EanPattern('C', Digit(p.main, k)), true, k == 11 ? guard : data);
            if (k == 10 && numberStyle_ == 0)
                xU = x;
        }
        if (numberStyle_ != 0)
            xU = x;
        paint.Element(x, 1, true, guard);
        paint.Element(x, 1, false, guard);
        paint.Element(x, 1, true, guard);
    }
    const int32_t xE = x;

    int32_t xA0 = 0, xA1 = 0;
    if (!p.addOn.isEmpty()) {
        xA0 = RoundUnits(s * (upce ? kUpceRightQuiet : kQuiet) + xE);
        xA1 = paint.AddOn(xA0, p.addOn);
    }

    if (humanReadable_ == 0)
        return emf->Close();
    const bool bottomText = humanReadable_ == 1;
    auto cell = [&](int32_t l, int32_t r, int32_t t, int32_t bt, const QString &c, uint32_t f) {
        DrawBarcodeText(*emf, *font, color, l, t, r, bt, c, f);
    };
    if (widened) {
        cell(RoundUnits(s * kQuiet), RoundUnits(W - s * rightQuiet), bottomText ? -2318 : 0, bottomText ? -Hi : -th,
             line, kDT_NoClip | kDT_SingleLine | kDT_VCenter | kDT_Center);
        return emf->Close();
    }

    if (upce) {
        const int32_t w = RoundUnits(double(xU - xT) / 6);
        for (int k = 0; k < 6; ++k)
            cell(xT + k * w, xT + (k + 1) * w, bottomText ? -2318 : 0, bottomText ? -2593 : -275,
                 CharText(p.main[1 + k]), kDT_SingleLine | kDT_Center);
    } else if (!grouped) {
        const int32_t wl = RoundUnits(double(xM1 - xT) / 5);
        const int32_t wr = RoundUnits(double(xU - xM2) / 5);
        const int32_t t = bottomText ? -2318 : 0, bt = bottomText ? -Hi : -275;
        const uint32_t f = kDT_SingleLine | kDT_VCenter | kDT_Center;
        for (int k = 0; k < 5; ++k) {
            cell(xT + k * wl, xT + (k + 1) * wl, t, bt, CharText(p.main[1 + k]), f);
            cell(xM2 + k * wr, xM2 + (k + 1) * wr, t, bt, CharText(p.main[6 + k]), f);
        }
    } else {
        const QString &m = p.main;
        const QString text = numberStyle_ == 1
                                 ? m.mid(1, 4) + QLatin1Char('-') + m.mid(5, 5) + QLatin1Char('-') + m.mid(10, 1)
                                 : m.mid(1, 4) + QLatin1Char('-') + m.mid(5, 4) + QLatin1Char('-') + m.mid(9, 2);
        const int32_t w = RoundUnits(double(xU - xT) / 12);
        for (int k = 0; k < text.size(); ++k)
            cell(xT + k * w, xT + (k + 1) * w, bottomText ? -2483 : 0, bottomText ? -Hi : -275, CharText(text[k]),
                 kDT_SingleLine | kDT_Center);
    }

    // Add-on digits and the ">" after them.
    if (!p.addOn.isEmpty()) {
        const int n = p.addOn.size();
        const int32_t w = RoundUnits(double(xA1 - xA0) / n);
        const int32_t t = bottomText ? 0 : -(Hi - 260), bt = bottomText ? -260 : -Hi;
        for (int k = 0; k < n; ++k)
            cell(xA0 + k * w, xA0 + (k + 1) * w, t, bt, CharText(p.addOn[k]), kDT_SingleLine | kDT_Center);
        cell(xA0 + n * w, xA0 + (n + 1) * w, t, bt, QStringLiteral(">"), kDT_SingleLine);
    }

    // The number system and check digits in the quiet zones.
    const int32_t ot = bottomText ? (grouped ? -2483 : -(Hi - 275)) : 0;
    const int32_t ob = bottomText ? -Hi : -275;
    cell(0, kQuiet, ot, ob, CharText(p.main[0]), kDT_SingleLine | kDT_Center);
    cell(xE, upce ? 2211 : 3729, ot, ob, CharText(p.main.back()), kDT_SingleLine | kDT_Center);
    return emf->Close();
}

} // namespace kvLabelPrinter5
