#include "engine/model/CounterValues.h"

#include "platform/VbFormat.h"

#include "engine/model/LocaleFormats.h"
#include "platform/VbMath.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <limits>
#include <vector>

namespace kvLabelPrinter5 {

std::optional<double> CounterSequence::EffectiveWrap() const
{
    if (wrapValue == 0)
        return std::nullopt;
    double w = wrapValue;
    if ((step > 0 && w < 0) || (step < 0 && w > 0))
        w = -w;
    if ((step >= 0 && w < start) || (step < 0 && w > start))
        return std::nullopt;
    if ((step >= 0 && step > w) || (step < 0 && step < w))
        return std::nullopt;
    return w;
}

std::optional<int64_t> CounterSequence::Period() const
{
    const std::optional<double> w = EffectiveWrap();
    if (!w || step == 0)
        return std::nullopt; // a zero step never passes the wrap
    const double span = step > 0 ? (*w - start) / step : (start - *w) / -static_cast<double>(step);
    const double count = std::floor(span) + 1.0;
    // Beyond 2^53 positions the period can no longer be told apart from
    // "never wraps" for any position a caller can ask for.
    if (!(count >= 1.0) || count > 9007199254740992.0)
        return std::nullopt;
    return static_cast<int64_t>(count);
}

double CounterSequence::ValueAt(int64_t n) const
{
    if (const std::optional<int64_t> p = Period())
        n %= *p;
    return start + static_cast<double>(n) * static_cast<double>(step);
}

QString CounterAlphabet(int32_t counterType)
{
    switch (counterType) {
    case 0: return QStringLiteral("0123456789");
    case 1: return QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case 2: return QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
    case 3: return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case 4: return QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    case 5: return QStringLiteral("0123456789ABCDEF");
    default: return QString();
    }
}

QString CounterRangeText(int32_t counterType)
{
    switch (counterType) {
    case 0: return QStringLiteral("0~9");
    case 1: return QStringLiteral("0~Z");
    case 2: return QStringLiteral("0~z");
    case 3: return QStringLiteral("A~Z");
    case 4: return QStringLiteral("a~z");
    case 5: return QStringLiteral("0~F");
    default: return QString();
    }
}

std::optional<QString> CounterDigits(double value, const QString &alphabet, int minDigits)
{
    if (alphabet.isEmpty() || !std::isfinite(value))
        return std::nullopt;
    const double base = alphabet.size();
    QString reversed;
    double x = value;
    do {
        const double ax = std::fabs(x);
        const double r = ax - std::floor(ax / base) * base;
        const double pos = platform::RoundHalfEven(r + 1.0); // 1-based
        // A fractional value can round past the last character: no digit.
        if (pos >= 1.0 && pos <= base)
            reversed.append(alphabet.at(static_cast<int>(pos) - 1));
        x = std::trunc(x / base);
    } while (x != 0.0);
    QString digits;
    digits.reserve(reversed.size());
    for (auto it = reversed.crbegin(); it != reversed.crend(); ++it)
        digits.append(*it);
    if (minDigits > digits.size())
        digits.prepend(QString(minDigits - digits.size(), alphabet.at(0)));
    return digits;
}

QString FormatExpression(const QString &text, const QString &format)
{
    if (format.isEmpty())
        return text;
    return platform::Format(QVariant(text), format);
}

} // namespace kvLabelPrinter5
