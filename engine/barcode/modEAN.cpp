#include "engine/barcode/modEAN.h"

#include "platform/VbMath.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace kvLabelPrinter5 {

namespace {
// ISO/IEC 15420 number set A, module widths space-bar-space-bar.
const char *const kSetA[10] = {"3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112"};
const char *const kSetB[10] = {"1123", "1222", "2212", "1141", "2311", "1321", "4111", "2131", "3121", "2113"};
const char *const kEan13Parity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                      "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
const char *const kEan2Parity[4] = {"AA", "AB", "BA", "BB"};
const char *const kEan5Parity[10] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                     "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};
const char *const kUpceParity[10] = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                     "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};

bool InRange(int d)
{
    return d >= 0 && d <= 9;
}
} // namespace

QString EanSetAPattern(int digit)
{
    return InRange(digit) ? QString::fromLatin1(kSetA[digit]) : QString();
}

QString EanSetBPattern(int digit)
{
    return InRange(digit) ? QString::fromLatin1(kSetB[digit]) : QString();
}

const char *EanPattern(char set, int digit)
{
    if (!InRange(digit))
        return "";
    return set == 'B' ? kSetB[digit] : kSetA[digit];
}

QString CharText(QChar c)
{
    static const std::array<QString, 128> ascii = [] {
        std::array<QString, 128> a;
        for (int i = 0; i < 128; ++i)
            a[size_t(i)] = QString(QChar(i));
        return a;
    }();
    return c.unicode() < 128 ? ascii[c.unicode()] : QString(c);
}

QString EanSetCPattern(int digit)
{
    return EanSetAPattern(digit);
}

const char *Ean13Parity(int digit)
{
    return InRange(digit) ? kEan13Parity[digit] : "";
}

QString Ean13FirstDigitParity(int digit)
{
    return QString::fromLatin1(Ean13Parity(digit));
}

QString Ean2AddOnParity(int value)
{
    return value >= 0 ? QString::fromLatin1(kEan2Parity[value % 4]) : QString();
}

QString Ean5AddOnParity(const QString &addOn)
{
    if (addOn.size() != 5 || !IsAllDigits(addOn))
        return QString();
    int sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += (addOn[i].unicode() - u'0') * ((i % 2 == 0) ? 3 : 9);
    return QString::fromLatin1(kEan5Parity[sum % 10]);
}

QString UpceParity(int checkDigit)
{
    return InRange(checkDigit) ? QString::fromLatin1(kUpceParity[checkDigit]) : QString();
}

EanCodeParts SplitEanCode(const QString &code)
{
    // The text before the first "-" and the one between it and the next.
    EanCodeParts parts;
    const qsizetype dash = code.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        parts.main = code;
        return parts;
    }
    parts.main = code.left(dash);
    const qsizetype next = code.indexOf(QLatin1Char('-'), dash + 1);
    const QStringView second = QStringView(code).mid(dash + 1, next < 0 ? -1 : next - dash - 1);
    if ((second.size() == 2 || second.size() == 5) &&
        std::all_of(second.begin(), second.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        parts.addOn = second.toString();
    return parts;
}

int32_t EanPainter::Scaled(double units) const
{
    return widened_ ? RoundUnits(s_ * units) : RoundUnits(units);
}

void EanPainter::Element(int32_t &x, int w, bool bar, int32_t h)
{
    const int32_t next = x + Advance(w);
    if (bar) {
        int32_t y1 = 0, y2 = -h_;
        if (hr_ == 1) {
            y2 = widened_ ? -kDataBar : -h;
        } else if (hr_ == 2) {
            y1 = widened_ ? -th_ : -(h_ - h);
        }
        emf_.FillRect(x, y1, next, y2, color_);
    }
    x = next;
}

void EanPainter::AddOnElement(int32_t &x, int w, bool bar)
{
    const int32_t next = x + Advance(w);
    if (bar) {
        int32_t y1 = 0, y2 = -h_;
        if (widened_) {
            if (hr_ == 1)
                y2 = -kDataBar;
            else if (hr_ == 2)
                y1 = -th_;
        } else if (hr_ == 1) {
            y1 = -260;
            y2 = -2450;
        } else if (hr_ == 2) {
            y2 = -2331;
        }
        emf_.FillRect(x, y1, next, y2, color_);
    }
    x = next;
}

void EanPainter::Digit(int32_t &x, const char *pattern, bool barFirst, int32_t h)
{
    for (int i = 0; pattern[i]; ++i) {
        const bool bar = (i % 2 == 0) == barFirst;
        Element(x, pattern[i] - '0', bar, h);
    }
}

int32_t EanPainter::AddOn(int32_t x0, const QString &addOn)
{
    const QString parity = addOn.size() == 2 ? Ean2AddOnParity(addOn.toInt()) : Ean5AddOnParity(addOn);
    int32_t x = x0;
    AddOnElement(x, 1, true);
    AddOnElement(x, 1, false);
    AddOnElement(x, 2, true);
    for (int k = 0; k < addOn.size() && k < parity.size(); ++k) {
        const int d = addOn[k].unicode() - u'0';
        const char *pattern = EanPattern(parity[k].toLatin1(), d);
        for (int i = 0; pattern[i]; ++i)
            AddOnElement(x, pattern[i] - '0', i % 2 == 1);
        if (k + 1 < addOn.size()) {
            AddOnElement(x, 1, false);
            AddOnElement(x, 1, true);
        }
    }
    return x;
}

EanFrame EanFrameFor(bool widened, const BarcodeFont &font, const QString &line, int32_t barWidth, int32_t quietZones,
                     double standardHeight)
{
    EanFrame f;
    f.width = barWidth + quietZones;
    f.height = standardHeight;
    if (widened) {
        const BarcodeTextExtent ext = MeasureBarcodeText(font, line);
        f.scale = double(std::max(barWidth, ext.cx)) / barWidth;
        f.width = f.scale * (barWidth + quietZones);
        f.textHeight = ext.cy;
        f.height = double(ext.cy) + 2285;
    }
    return f;
}

} // namespace kvLabelPrinter5
