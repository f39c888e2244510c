#include "platform/LocaleInfo.h"

#include <iterator>
#include <optional>

namespace platform {

namespace {

std::optional<LocaleInfo> &Cache()
{
    static std::optional<LocaleInfo> cache;
    return cache;
}

QChar FirstChar(const QString &s, QChar fallback)
{
    return s.isEmpty() ? fallback : s.at(0);
}

// The first character of a picture that is neither a token letter, a blank
// nor part of quoted text; the separator the picture uses between fields.
QChar SeparatorOf(const QString &picture, const QString &tokenLetters, QChar fallback)
{
    bool quoted = false;
    bool seenToken = false;
    for (QChar c : picture) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (tokenLetters.contains(c)) {
            seenToken = true;
            continue;
        }
        if (seenToken && !c.isSpace() && !c.isLetter() && c != u',')
            return c;
    }
    return fallback;
}

// Sign and symbol placement of the locale's currency texts, as the
// platform's pattern numbers.
void CurrencyPatterns(const QLocale &locale, const QString &symbol, LocaleInfo &info)
{
    const QString number = locale.toString(1.5, 'f', 2);
    const QString pos = locale.toCurrencyString(1.5, symbol, 2);
    const int sp = pos.indexOf(symbol);
    const int np = pos.indexOf(number);
    if (sp >= 0 && np >= 0) {
        const bool before = sp < np;
        const bool spaced = before ? np > sp + symbol.size() : sp > np + number.size();
        info.currencyPositivePattern = before ? (spaced ? 2 : 0) : (spaced ? 3 : 1);
    }
    // Reduce the negative text to a shape of "$", "1", "-", "(", ")" and " ".
    QString neg = locale.toCurrencyString(-1.5, symbol, 2);
    neg.replace(number, QStringLiteral("1"));
    if (!symbol.isEmpty())
        neg.replace(symbol, QStringLiteral("$"));
    neg.replace(locale.negativeSign(), QStringLiteral("-"));
    QString shape;
    for (QChar c : neg) {
        if (c == u'$' || c == u'1' || c == u'-' || c == u'(' || c == u')')
            shape.append(c);
        else if (c.isSpace() && !shape.endsWith(u' '))
            shape.append(u' ');
    }
    static const char *const kShapes[16] = {
        "($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
        "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)",
    };
    shape = shape.trimmed();
    for (int i = 0; i < 16; ++i) {
        if (shape == QLatin1String(kShapes[i])) {
            info.currencyNegativePattern = i;
            return;
        }
    }
    info.currencyNegativePattern = info.currencyPositivePattern >= 2 ? 9 : 1;
}

} // namespace

QString LocaleInfo::DayName(int dayOfWeek, bool abbreviated) const
{
    const QStringList &list = abbreviated ? shortDayNames : dayNames;
    return dayOfWeek >= 1 && dayOfWeek <= list.size() ? list.at(dayOfWeek - 1) : QString();
}

QString LocaleInfo::MonthName(int month, bool abbreviated) const
{
    const QStringList &list = abbreviated ? shortMonthNames : monthNames;
    return month >= 1 && month <= list.size() ? list.at(month - 1) : QString();
}

QString PictureFromQtFormat(const QString &qtFormat)
{
    // Does the format show AM/PM? Then h stays the 12-hour hour.
    bool twelveHour = false;
    {
        bool quoted = false;
        for (int i = 0; i < qtFormat.size(); ++i) {
            const QChar c = qtFormat[i];
            if (c == u'\'')
                quoted = !quoted;
            else if (!quoted && (c == u'A' || c == u'a'))
                twelveHour = true;
        }
    }
    QString out;
    bool quoted = false;
    for (int i = 0; i < qtFormat.size(); ++i) {
        const QChar c = qtFormat[i];
        if (c == u'\'') {
            quoted = !quoted;
            out.append(c);
            continue;
        }
        if (quoted) {
            out.append(c);
            continue;
        }
        if (c == u'A' || c == u'a') {
            // AP, ap, A, a (and Qt's aP/Ap spellings) all become the designator.
            if (i + 1 < qtFormat.size() && (qtFormat[i + 1] == u'P' || qtFormat[i + 1] == u'p'))
                ++i;
            out.append(QStringLiteral("tt"));
        } else if (c == u'h') {
            out.append(twelveHour ? u'h' : u'H');
        } else if (c == u't') {
            // Time zone: not part of a wall-clock time; drop it with the
            // blank in front of it.
            while (out.endsWith(u' ') || out.endsWith(QChar(0x202F)) || out.endsWith(QChar(0x00A0)))
                out.chop(1);
        } else if (c == u'z') {
            // Milliseconds are not shown; drop them with their separator.
            while (i + 1 < qtFormat.size() && qtFormat[i + 1] == u'z')
                ++i;
            if (!out.isEmpty() && !out.back().isLetter())
                out.chop(1);
        } else {
            out.append(c);
        }
    }
    return out.trimmed();
}

QString FormatNegativeDigits(const QString &digits, const LocaleInfo &info)
{
    const QString &s = info.negativeSign;
    switch (info.negativeNumberPattern) {
    case 0: return QLatin1Char('(') + digits + QLatin1Char(')');
    case 1: return s + digits;
    case 2: return s + QLatin1Char(' ') + digits;
    case 3: return digits + s;
    case 4: return digits + QLatin1Char(' ') + s;
    default: return QLatin1Char('-') + digits;
    }
}

LocaleInfo LocaleInfoFromQLocale(const QLocale &locale)
{
    LocaleInfo info;
    info.decimalSeparator = FirstChar(locale.decimalPoint(), u'.');
    info.thousandsSeparator = FirstChar(locale.groupSeparator(), u',');
    info.negativeSign = locale.negativeSign().isEmpty() ? QStringLiteral("-") : locale.negativeSign();
    // Qt writes the sign in front of the digits.
    info.negativeNumberPattern = 1;

    info.currencySymbol = locale.currencySymbol(QLocale::CurrencySymbol);
    CurrencyPatterns(locale, info.currencySymbol, info);
    info.currencyDigits = 2;

    info.shortDatePattern = PictureFromQtFormat(locale.dateFormat(QLocale::ShortFormat));
    // Qt's short form may use a two-digit year; the platform's short date
    // shows four digits, which keeps dates unambiguous.
    if (!info.shortDatePattern.contains(QStringLiteral("yyyy")))
        info.shortDatePattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    info.longDatePattern = PictureFromQtFormat(locale.dateFormat(QLocale::LongFormat));
    info.timePattern = PictureFromQtFormat(locale.timeFormat(QLocale::LongFormat));
    info.dateSeparator = SeparatorOf(info.shortDatePattern, QStringLiteral("dMy"), u'/');
    info.timeSeparator = SeparatorOf(info.timePattern, QStringLiteral("hHms"), u':');
    info.am = locale.amText();
    info.pm = locale.pmText();

    info.dayNames.clear();
    info.shortDayNames.clear();
    for (int i = 0; i < 7; ++i) {
        const int qtDay = i == 0 ? 7 : i; // Qt counts Monday = 1 .. Sunday = 7
        info.dayNames.append(locale.dayName(qtDay, QLocale::LongFormat));
        info.shortDayNames.append(locale.dayName(qtDay, QLocale::ShortFormat));
    }
    info.monthNames.clear();
    info.shortMonthNames.clear();
    for (int m = 1; m <= 12; ++m) {
        info.monthNames.append(locale.monthName(m, QLocale::LongFormat));
        info.shortMonthNames.append(locale.monthName(m, QLocale::ShortFormat));
    }
    return info;
}

const LocaleInfo &CurrentLocaleInfo()
{
    auto &cache = Cache();
    if (!cache)
        cache = LocaleInfoFromQLocale(QLocale());
    return *cache;
}

void SetLocaleInfo(const LocaleInfo &info)
{
    Cache() = info;
}

void ReloadLocaleInfo()
{
    Cache() = LocaleInfoFromQLocale(QLocale());
}

QLocale LocaleOfLanguage(int32_t language)
{
    static constexpr QLocale::Language kLanguages[] = {
        QLocale::Bulgarian, QLocale::Danish,          QLocale::German,  QLocale::English,    QLocale::Spanish,
        QLocale::French,    QLocale::Greek,           QLocale::Italian, QLocale::Hungarian,  QLocale::Dutch,
        QLocale::NorwegianBokmal, QLocale::Polish,    QLocale::Portuguese, QLocale::Romanian, QLocale::Russian,
        QLocale::Finnish,   QLocale::Swedish,         QLocale::Turkish};
    if (language < 1 || language > int32_t(std::size(kLanguages)))
        return QLocale::c();
    return QLocale(kLanguages[language - 1]);
}

} // namespace platform
