// Date serials of the host language: a double whose whole part counts days
// from 1899-12-30 (day 0) and whose fraction is the time of day. A negative
// serial keeps its time as an absolute fraction: -1.5 is 1899-12-29 12:00,
// the day before day 0 at noon, not 1899-12-28 12:00.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace platform {

// Range of dates the host language accepts: 100-01-01 to 9999-12-31.
constexpr double kMinDateSerial = -657434.0;
constexpr double kMaxDateSerial = 2958465.99999999;

double DateSerialFromDate(const QDate &date);
double DateSerialFromDateTime(const QDateTime &dateTime);
// The time of day alone (day 0).
double DateSerialFromTime(const QTime &time);

// Invalid QDate / QDateTime for a serial outside the range or not finite.
// The time is rounded to the nearest millisecond; the QDateTime is in UTC so
// that its date and time are the serial's wall-clock values.
QDate DateFromSerial(double serial);
QDateTime DateTimeFromSerial(double serial);

// True when the serial lies inside the host language's date range.
bool IsValidDateSerial(double serial);

} // namespace platform
