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

// A date and time of a source as the source holds them: in local time like
// every other date of the program, but in UTC where the local clock skips
// it (02:30 on the night the clocks go forward), where a local QDateTime
// would be invalid. Use date() and time() of it, never the instant.
QDateTime WallClockDateTime(const QDate &date, const QTime &time);
// A date and time text without a zone ("2026-03-29T02:30:00", with "T" or a
// blank, seconds and milliseconds optional; a date alone is midnight) as its
// wall-clock value; a text with a zone or offset keeps the date and time it
// writes. Invalid when the text is no date.
QDateTime WallClockFromText(const QString &text);

// True when the serial lies inside the host language's date range.
bool IsValidDateSerial(double serial);

} // namespace platform
