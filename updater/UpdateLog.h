// The update program's log "Brennick.log" in its per-user state folder. Each
// line is "OrvoUpdate: <text>", then " - " and the date and time unless the
// caller asks for none; the file is opened, appended to and closed for every
// line. A run opens its session with "Session Start" and closes it with
// "Session End". Past 1 MiB the log is renamed "Brennick.log.1" (replacing the
// older one) and a new one begins. A log that cannot be opened is skipped: the
// callers go on.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <functional>

namespace OrvoUpdate {

constexpr qint64 kLogRotationSize = 1024 * 1024;

QString LogFilePath();

// "<date> <time>" in the system locale's short date and its time with
// seconds; a time of exactly midnight shows the date alone.
QString LogDateTime(const QDateTime &when);

// text as a log line shows it: every character that would break the line
// or turn how it reads (control characters but the tab, line separators,
// direction marks) written as "\x0a" or "\u2028", and the credentials of
// an address ("https://user:password@host") as "***".
QString LogSafeText(const QString &text);

// Appends one line (text through LogSafeText); false when the log could not be written.
bool WriteLog(const QString &text, bool withoutTime = false, bool blankLineAfter = false);
// The text without time, then "Session End" with time and an empty line.
void WriteLogAndEndSession(const QString &text);

// The status line of the update window: the window installs the sink; with
// none installed the text goes nowhere.
using StatusTextSink = std::function<void(const QString &text, const QColor &color)>;
void SetStatusTextSink(StatusTextSink sink);
void SetStatusText(const QString &text, const QColor &color = QColor(Qt::black));

} // namespace OrvoUpdate
