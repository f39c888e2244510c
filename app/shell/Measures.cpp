#include "app/shell/Measures.h"

#include "platform/LocaleInfo.h"
#include "platform/VbFormat.h"
#include "platform/VbMath.h"

#include <QVariant>
#include <cmath>

namespace Quillmark5 {

namespace {

struct MeasureState {
    bool mainWindowReady = false;
    std::function<bool()> inchProvider;
    bool localeLoaded = false;
    QString decimalSeparator;
    QString negativeSign;
};

MeasureState &State()
{
    static MeasureState state;
    return state;
}

void EnsureLocale()
{
    if (!State().localeLoaded)
        LoadLocaleInfo();
}

const char *const kSixteenths[16] = {"",     "1/16", "1/8",  "3/16",  "1/4", "5/16",  "3/8",  "7/16",
                                     "1/2",  "9/16", "5/8",  "11/16", "3/4", "13/16", "7/8",  "15/16"};

// Decimal text of value with at most 7 significant digits, no exponent
// unless the value needs one.
QString ShortestText(float value)
{
    return QString::number(double(value), 'g', 7);
}

} // namespace

void SetMainWindowReady(bool ready) { State().mainWindowReady = ready; }
bool MainWindowReady() { return State().mainWindowReady; }

void SetRulerInchProvider(std::function<bool()> provider) { State().inchProvider = std::move(provider); }

bool InchMode()
{
    const MeasureState &state = State();
    return state.mainWindowReady && state.inchProvider && state.inchProvider();
}

float UnitFactor() { return InchMode() ? 25.4f : 10.0f; }

QString MeasureNumberFormat()
{
    return InchMode() ? QStringLiteral("#,##0.0000") : QStringLiteral("#,##0.00");
}

void LoadLocaleInfo()
{
    MeasureState &state = State();
    const platform::LocaleInfo &info = platform::CurrentLocaleInfo();
    if (!info.decimalSeparator.isNull())
        state.decimalSeparator = QString(info.decimalSeparator);
    if (!info.negativeSign.isEmpty())
        state.negativeSign = info.negativeSign;
    state.localeLoaded = true;
}

QString UserDecimalSeparator()
{
    EnsureLocale();
    return State().decimalSeparator;
}

QString UserNegativeSign()
{
    EnsureLocale();
    return State().negativeSign;
}

float ParseMeasure(const QString &text, bool *ok)
{
    if (ok)
        *ok = true;
    if (text.isEmpty() || text == UserDecimalSeparator() || text == UserNegativeSign())
        return 0.0f;
    double value = 0;
    if (!platform::ParseLocaleNumber(text, &value) || !std::isfinite(float(value))) {
        if (ok)
            *ok = false;
        return 0.0f;
    }
    return float(value) * UnitFactor();
}

void SplitMeasure(float value, float &whole, float &fraction)
{
    const QString text = ShortestText(value);
    if (text.contains(u'e') || !std::isfinite(value)) {
        // Too large or too small for plain digits: split the number itself.
        whole = std::trunc(value);
        fraction = value - whole;
        return;
    }
    const bool negative = text.startsWith(u'-');
    const QString digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(u'.');
    const QString wholeDigits = point < 0 ? digits : digits.left(point);
    const QString fractionDigits = point < 0 ? QString() : digits.mid(point + 1).left(6);
    const float sign = negative ? -1.0f : 1.0f;
    whole = sign * wholeDigits.toFloat();
    fraction = fractionDigits.isEmpty() ? 0.0f
                                        : sign * QString(QStringLiteral("0.") + fractionDigits).toFloat();
}

QString SixteenthText(int k)
{
    return k >= 1 && k <= 15 ? QString::fromLatin1(kSixteenths[k]) : QString();
}

QString FormatMeasure(float mm, bool fractions)
{
    const float v = mm / UnitFactor();
    if (!(fractions && InchMode()))
        return platform::Format(QVariant(double(v)), MeasureNumberFormat());
    float whole = 0;
    float fraction = 0;
    SplitMeasure(v, whole, fraction);
    // The fraction has at most six decimals; in millionths it is exact.
    const double millionths = std::round(double(fraction) * 1e6);
    const double tenThousandths = platform::RoundHalfEven(millionths / 100.0);
    const QString wholeText = platform::Format(QVariant(double(whole)), QStringLiteral("#,##0"));
    if (tenThousandths == 0)
        return wholeText;
    for (int k = 1; k <= 15; ++k) {
        if (tenThousandths == k * 625.0)
            return whole != 0 ? wholeText + u' ' + SixteenthText(k) : SixteenthText(k);
    }
    return platform::Format(QVariant(double(v)), MeasureNumberFormat());
}

double RotationBoxValue(const QString &text)
{
    double value = 0;
    if (text.trimmed().isEmpty() || !platform::ParseLocaleNumber(text, &value) || !std::isfinite(value))
        return 0.0;
    value = platform::RoundHalfEven(value * 10.0) / 10.0;
    return value >= 360.0 || value < 0.0 ? 0.0 : value;
}

QString RotationText(double degrees)
{
    const double tenths = platform::RoundHalfEven(degrees * 10.0);
    if (std::fmod(tenths, 10.0) == 0.0)
        return QString::number(tenths / 10.0, 'f', 0);
    return QString::number(tenths / 10.0, 'f', 1).replace(u'.', UserDecimalSeparator());
}

QString RotationBoxText(const QString &text)
{
    return RotationText(RotationBoxValue(text));
}

} // namespace Quillmark5
