// The host language's Format$: numbers, dates, times and texts through a
// format expression, with the separators and names of the locale in force
// (CurrentLocaleInfo). Counters, data fields, references and measures all go
// through it.
//
// A format expression is one of the named formats ("General Number",
// "Currency", "Fixed", "Standard", "Percent", "Scientific", "Yes/No",
// "True/False", "On/Off", "General Date", "Long Date", "Medium Date",
// "Short Date", "Long Time", "Medium Time", "Short Time"; letter case does
// not matter) or up to four sections separated by ";":
//  - numbers: positive;negative;zero;null. Placeholders 0 (digit or 0) and
//    # (digit or nothing), "." decimal separator, "," thousands separator
//    (or, right before the decimal point or after the last digit
//    placeholder, scaling by 1000 per comma), "%" (value x 100), E+ E- e+ e-
//    with exponent digits, literal text as "\x" or "quoted";
//  - dates and times: c d dd ddd dddd ddddd dddddd w ww m mm mmm mmmm q y yy
//    yyyy h hh n nn s ss ttttt AM/PM am/pm A/P a/p AMPM, "/" and ":" as the
//    locale's separators; m and mm right after an hour token are minutes;
//  - texts: @ (character or blank), & (character or nothing), < (lower
//    case), > (upper case), ! (fill from the left); the second section is
//    used for an empty text.
// The first token that only one kind knows fixes the kind of the whole
// expression; characters that are not tokens of that kind are literal. A
// value that cannot be taken as the kind's type (a text that is no number,
// for a number format) is returned as its plain text.
#pragma once

#include "platform/LocaleInfo.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace platform {

// First day of the week (1 Sunday .. 7 Saturday) and first week of the year
// (1 the week of 1 January, 2 the first week with four days, 3 the first
// full week) for "w" and "ww".
struct FormatOptions {
    int firstDayOfWeek = 1;
    int firstWeekOfYear = 1;
};

// Values: an invalid QVariant is Null; bool, the integer and floating types
// are numbers (True is -1); QDate, QDateTime and QTime are dates; everything
// else is taken as its text. An empty format gives the host language's plain
// conversion: numbers with up to 15 significant digits and the locale's
// decimal separator (no leading blank), "True"/"False", dates as
// "General Date", Null as "".
QString Format(const QVariant &value, const QString &format = QString());
QString Format(const QVariant &value, const QString &format, const FormatOptions &options);

// A date serial (day 0 = 1899-12-30) formatted as a date.
QString FormatDateSerial(double serial, const QString &format = QString());
QString FormatDateSerial(double serial, const QString &format, const FormatOptions &options);

// A date and time written with a picture of the locale syntax
// (LocaleInfo's patterns: d, M, y, h, H, m, s, t, '...').
QString FormatDatePicture(const QDateTime &dateTime, const QString &picture,
                          const LocaleInfo &info = CurrentLocaleInfo());

// The host language's text-to-number conversion under the locale in force:
// blanks around, a leading or trailing sign or parentheses, the currency
// symbol, thousands separators and the decimal separator; the whole text
// must be a number.
bool ParseLocaleNumber(const QString &text, double *value, const LocaleInfo &info = CurrentLocaleInfo());

// The host language's text-to-date conversion: ISO dates (yyyy-mm-dd), the
// numeric dates of the locale's short-date order with "/", "-" or "." or the
// locale's separator, dates with month names, and times (h:mm[:ss] with an
// optional AM/PM); gives a date serial.
bool ParseLocaleDate(const QString &text, double *serial, const LocaleInfo &info = CurrentLocaleInfo());

} // namespace platform
