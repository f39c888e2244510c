// Fixed locale values for the formatting tests: an en-US style set and a
// de-DE style set, and a guard that puts one in force for a test and
// restores the previous values afterwards.
#pragma once

#include "platform/LocaleInfo.h"

#include <QByteArray>
#include <cstdlib>
#include <ctime>

namespace testlocale {

inline platform::LocaleInfo EnUs()
{
    platform::LocaleInfo info; // the defaults are the en-US values
    info.currencyNegativePattern = 0;
    return info;
}

inline platform::LocaleInfo DeDe()
{
    platform::LocaleInfo info;
    info.decimalSeparator = u',';
    info.thousandsSeparator = u'.';
    info.negativeSign = QStringLiteral("-");
    info.negativeNumberPattern = 1;
    info.currencySymbol = QStringLiteral("€");
    info.currencyPositivePattern = 3;
    info.currencyNegativePattern = 8;
    info.dateSeparator = u'.';
    info.timeSeparator = u':';
    info.shortDatePattern = QStringLiteral("dd.MM.yyyy");
    info.longDatePattern = QStringLiteral("dddd, d. MMMM yyyy");
    info.timePattern = QStringLiteral("HH:mm:ss");
    info.am = QStringLiteral("vorm.");
    info.pm = QStringLiteral("nachm.");
    info.dayNames = {QStringLiteral("Sonntag"),  QStringLiteral("Montag"),     QStringLiteral("Dienstag"),
                     QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
                     QStringLiteral("Samstag")};
    info.shortDayNames = {QStringLiteral("So"), QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                          QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa")};
    info.monthNames = {QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("März"),
                       QStringLiteral("April"),   QStringLiteral("Mai"),      QStringLiteral("Juni"),
                       QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("September"),
                       QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    info.shortMonthNames = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mär"), QStringLiteral("Apr"),
                            QStringLiteral("Mai"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                            QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    return info;
}

class ScopedLocale {
public:
    explicit ScopedLocale(const platform::LocaleInfo &info) : saved_(platform::CurrentLocaleInfo())
    {
        platform::SetLocaleInfo(info);
    }
    ~ScopedLocale() { platform::SetLocaleInfo(saved_); }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;

private:
    platform::LocaleInfo saved_;
};

// Puts a time zone in force for the process's local time (the TZ variable)
// and restores the previous one. Europe/Berlin skips 02:00-03:00 on
// 2026-03-29: a local time in that hour does not exist.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone) : had_(qEnvironmentVariableIsSet("TZ")), saved_(qgetenv("TZ"))
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (had_)
            setenv("TZ", saved_.constData(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    bool had_;
    QByteArray saved_;
};

} // namespace testlocale
