// The user's locale values that number and date formatting use, read once
// from QLocale and cached for the whole process (one set shared by every
// control, refreshed when the system settings change). Tests replace the set
// with SetLocaleInfo to pin the separators and names.
//
// Date and time patterns are kept in the desktop platform's picture syntax
// (d dd ddd dddd, M MM MMM MMMM, y yy yyyy, h hh = 12-hour, H HH = 24-hour,
// m mm, s ss, t tt = AM/PM designator, '...' literal text), the syntax the
// formatting functions and their callers exchange.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

struct LocaleInfo {
    QChar decimalSeparator = u'.';
    QChar thousandsSeparator = u',';
    QString negativeSign = QStringLiteral("-");
    // Placement of the sign of a negative number: 0 "(1.1)", 1 "-1.1",
    // 2 "- 1.1", 3 "1.1-", 4 "1.1 -".
    int negativeNumberPattern = 1;

    QString currencySymbol = QStringLiteral("$");
    // 0 "$1.1", 1 "1.1$", 2 "$ 1.1", 3 "1.1 $".
    int currencyPositivePattern = 0;
    // 0 "($1.1)", 1 "-$1.1", 2 "$-1.1", 3 "$1.1-", 4 "(1.1$)", 5 "-1.1$",
    // 6 "1.1-$", 7 "1.1$-", 8 "-1.1 $", 9 "-$ 1.1", 10 "1.1 $-", 11 "$ 1.1-",
    // 12 "$ -1.1", 13 "1.1- $", 14 "($ 1.1)", 15 "(1.1 $)".
    int currencyNegativePattern = 0;
    int currencyDigits = 2;

    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString shortDatePattern = QStringLiteral("M/d/yyyy");
    QString longDatePattern = QStringLiteral("dddd, MMMM d, yyyy");
    QString timePattern = QStringLiteral("h:mm:ss tt");
    QString am = QStringLiteral("AM");
    QString pm = QStringLiteral("PM");

    // Sunday first, 7 entries each.
    QStringList dayNames = {QStringLiteral("Sunday"),    QStringLiteral("Monday"),   QStringLiteral("Tuesday"),
                            QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                            QStringLiteral("Saturday")};
    QStringList shortDayNames = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                                 QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                                 QStringLiteral("Sat")};
    // January first, 12 entries each.
    QStringList monthNames = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                              QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                              QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                              QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    QStringList shortMonthNames = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                   QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                   QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                   QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

    // Name lookups that never index outside the lists: dayOfWeek 1 = Sunday,
    // month 1 = January; empty for a number outside the range.
    QString DayName(int dayOfWeek, bool abbreviated) const;
    QString MonthName(int month, bool abbreviated) const;
};

// The values in force; filled from the system locale on first use.
const LocaleInfo &CurrentLocaleInfo();
// Replaces the values in force (tests, or a host that fixes them).
void SetLocaleInfo(const LocaleInfo &info);
// Reads the values again from the system's default QLocale.
void ReloadLocaleInfo();

// The values of one QLocale, patterns converted to the picture syntax above.
LocaleInfo LocaleInfoFromQLocale(const QLocale &locale);

// A QLocale date/time format converted to the picture syntax above
// (AP -> tt, h -> H when the format has no AM/PM, time zone and
// milliseconds dropped).
QString PictureFromQtFormat(const QString &qtFormat);

// A negative number's digits with the sign placed as the locale's
// negative-number pattern says ("(12)", "-12", "- 12", "12-", "12 -").
QString FormatNegativeDigits(const QString &digits, const LocaleInfo &info = CurrentLocaleInfo());

// The main locale of one of the 18 languages a message can be given in,
// numbered as the programs and the engine number them (1 Bulgarian, 3
// German, 4 English, 6 French ...); the C locale outside 1 to 18.
QLocale LocaleOfLanguage(int32_t language);

} // namespace platform
