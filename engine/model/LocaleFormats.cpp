#include "engine/model/LocaleFormats.h"

#include "engine/model/ReferenceNames.h"

#include <QLocale>
#include <cmath>
#include <mutex>

namespace kvLabelPrinter5 {

namespace {
struct Formats {
    std::mutex lock;
    QString decimal = QStringLiteral(".");
    QString sign = QStringLiteral("-");
    QString mode = QStringLiteral("1");
    QString group = QStringLiteral(",");
};

Formats &Current()
{
    static Formats formats;
    return formats;
}
}  // namespace

void InitLocaleFormats()
{
    const QLocale locale = QLocale::system();
    {
        Formats &f = Current();
        std::lock_guard guard(f.lock);
        f.decimal = locale.decimalPoint();
        f.sign = locale.negativeSign();
        f.group = locale.groupSeparator();
        if (f.decimal.isEmpty())
            f.decimal = QStringLiteral(".");
        if (f.sign.isEmpty())
            f.sign = QStringLiteral("-");
        // The locale gives no pattern of its own here: sign before the number.
        f.mode = QStringLiteral("1");
    }
    InitReferenceNames();
}

QString LocaleDecimalSeparator()
{
    Formats &f = Current();
    std::lock_guard guard(f.lock);
    return f.decimal;
}

QString LocaleGroupSeparator()
{
    Formats &f = Current();
    std::lock_guard guard(f.lock);
    return f.group;
}

QString LocaleNegativeSign()
{
    Formats &f = Current();
    std::lock_guard guard(f.lock);
    return f.sign;
}

QString LocaleNegativeMode()
{
    Formats &f = Current();
    std::lock_guard guard(f.lock);
    return f.mode;
}

void SetLocaleNumberFormats(const QString &decimalSeparator, const QString &negativeSign,
                            const QString &negativeMode, const QString &groupSeparator)
{
    Formats &f = Current();
    std::lock_guard guard(f.lock);
    f.group = groupSeparator;
    f.decimal = decimalSeparator;
    f.sign = negativeSign;
    f.mode = negativeMode;
}

QString FormatNegativeNumber(const QString &text)
{
    Formats &f = Current();
    std::lock_guard guard(f.lock);
    if (f.mode == QLatin1String("0"))
        return QLatin1Char('(') + text + QLatin1Char(')');
    if (f.mode == QLatin1String("1"))
        return f.sign + text;
    if (f.mode == QLatin1String("2"))
        return f.sign + QLatin1Char(' ') + text;
    if (f.mode == QLatin1String("3"))
        return text + f.sign;
    if (f.mode == QLatin1String("4"))
        return text + QLatin1Char(' ') + f.sign;
    return QLatin1Char('-') + text;
}

QString NumberToText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    const int e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // "1e+15" -> "1E+15", "1e-05" -> "1E-05".
        text[e] = QLatin1Char('E');
    }
    const QString sep = LocaleDecimalSeparator();
    if (sep != QLatin1String("."))
        text.replace(QLatin1Char('.'), sep);
    return text;
}

}  // namespace kvLabelPrinter5
