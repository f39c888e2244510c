#include "platform/DateSerial.h"

#include <cmath>

namespace platform {

namespace {
const QDate kDayZero(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;

double TimeFraction(const QTime &time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() / static_cast<double>(kMsPerDay) : 0.0;
}
} // namespace

bool IsValidDateSerial(double serial)
{
    return std::isfinite(serial) && serial > kMinDateSerial - 1.0 && serial < kMaxDateSerial + 1e-8;
}

double DateSerialFromDate(const QDate &date)
{
    return date.isValid() ? static_cast<double>(kDayZero.daysTo(date)) : 0.0;
}

double DateSerialFromTime(const QTime &time)
{
    return TimeFraction(time);
}

double DateSerialFromDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return 0.0;
    const double days = DateSerialFromDate(dateTime.date());
    const double f = TimeFraction(dateTime.time());
    // Before day 0 the fraction counts away from zero as well.
    return days < 0 ? days - f : days + f;
}

QDateTime WallClockDateTime(const QDate &date, const QTime &time)
{
    QDateTime local(date, time);
    if (local.isValid() || !date.isValid() || !time.isValid())
        return local;
    return QDateTime(date, time, Qt::UTC);
}

QDateTime WallClockFromText(const QString &text)
{
    QString t = text.trimmed();
    if (t.size() > 10 && t[10] == u' ')
        t[10] = u'T';
    // Without a zone the text is read as UTC, so no local-time gap can void
    // it; with one its own date and time are kept.
    QDateTime dt = QDateTime::fromString(t + u'Z', Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (dt.isValid())
        return WallClockDateTime(dt.date(), dt.time());
    const QDate d = QDate::fromString(t, Qt::ISODate);
    return d.isValid() ? WallClockDateTime(d, QTime(0, 0)) : QDateTime();
}

QDateTime DateTimeFromSerial(double serial)
{
    if (!IsValidDateSerial(serial))
        return QDateTime();
    double whole = std::trunc(serial);
    qint64 ms = std::llround(std::fabs(serial - whole) * kMsPerDay);
    if (ms >= kMsPerDay) {
        // The fraction rounded up to the next midnight, away from day 0.
        ms -= kMsPerDay;
        whole += serial < 0 ? -1.0 : 1.0;
    }
    const QDate d = kDayZero.addDays(static_cast<qint64>(whole));
    // UTC, so that no daylight-saving gap can shift or void the wall-clock time.
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)), Qt::UTC);
}

QDate DateFromSerial(double serial)
{
    return DateTimeFromSerial(serial).date();
}

} // namespace platform
