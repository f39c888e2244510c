#include "engine/model/LocaleFormats.h"

#include "engine/model/ReferenceNames.h"
#include "platform/LocaleInfo.h"

#include <cmath>

namespace kvLabelPrinter5 {

// The engine reads its locale values from the platform's process-wide locale
// cache, so the model, the formats of fields and the control agree.

void InitLocaleFormats()
{
    platform::ReloadLocaleInfo();
    InitReferenceNames();
}

QString LocaleDecimalSeparator()
{
    return QString(platform::CurrentLocaleInfo().decimalSeparator);
}

QString LocaleGroupSeparator()
{
    return QString(platform::CurrentLocaleInfo().thousandsSeparator);
}

QString LocaleNegativeSign()
{
    return platform::CurrentLocaleInfo().negativeSign;
}

QString LocaleShortDateFormat()
{
    return platform::CurrentLocaleInfo().shortDatePattern;
}

QString LocaleLongDateFormat()
{
    return platform::CurrentLocaleInfo().longDatePattern;
}

QString LocaleTimeFormat()
{
    return platform::CurrentLocaleInfo().timePattern;
}

QString LocaleNegativeMode()
{
    return QString::number(platform::CurrentLocaleInfo().negativeNumberPattern);
}

void SetLocaleNumberFormats(const QString &decimalSeparator, const QString &negativeSign, const QString &negativeMode,
                            const QString &groupSeparator)
{
    platform::LocaleInfo info = platform::CurrentLocaleInfo();
    if (!decimalSeparator.isEmpty())
        info.decimalSeparator = decimalSeparator.at(0);
    if (!groupSeparator.isEmpty())
        info.thousandsSeparator = groupSeparator.at(0);
    info.negativeSign = negativeSign;
    bool ok = false;
    const int mode = negativeMode.toInt(&ok);
    info.negativeNumberPattern = ok ? mode : -1;
    platform::SetLocaleInfo(info);
}

QString FormatNegativeNumber(const QString &text)
{
    return platform::FormatNegativeDigits(text);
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

} // namespace kvLabelPrinter5
