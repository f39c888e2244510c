#include "updater/UpdateLog.h"

#include "updater/UpdaterPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace OrvoUpdate {

namespace {

StatusTextSink &CurrentStatusSink()
{
    static StatusTextSink sink;
    return sink;
}

void RotateLogWhenFull(const QString &path)
{
    QFile current(path);
    if (current.size() < kLogRotationSize)
        return;
    const QString older = path + QStringLiteral(".1");
    QFile::remove(older);
    QFile::rename(path, older);
}

// A character that would break a line or change how the rest shows: the
// control characters (a tab stays), line and paragraph separators, and the
// marks that turn the direction of the text.
bool IsUnsafeInLog(QChar c)
{
    if (c == QLatin1Char('\t'))
        return false;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: break;
    }
    const char16_t u = c.unicode();
    return (u >= 0x200E && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

QString LogSafeText(const QString &text)
{
    // The credentials of an address ("scheme://user:password@host") give
    // way to "***".
    static const QRegularExpression credentials(QStringLiteral("\\b([A-Za-z][A-Za-z0-9+.-]*://)[^\\s/?#@]*@"));
    QString safe = text;
    safe.replace(credentials, QStringLiteral("\\1***@"));
    QString out;
    out.reserve(safe.size());
    for (const QChar c : std::as_const(safe)) {
        if (!IsUnsafeInLog(c))
            out += c;
        else if (c.unicode() < 0x100)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString LogFilePath()
{
    const QString folder = UpdaterStateFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Brennick.log");
}

QString LogDateTime(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    const QTime time = when.time();
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0)
        text += QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
    return text;
}

bool WriteLog(const QString &text, bool withoutTime, bool blankLineAfter)
{
    QString line = UpdaterTitle() + QStringLiteral(": ") + LogSafeText(text);
    if (!withoutTime)
        line += QStringLiteral(" - ") + LogDateTime(QDateTime::currentDateTime());
    line += QLatin1Char('\n');
    if (blankLineAfter)
        line += QLatin1Char('\n');

    const QString path = LogFilePath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    RotateLogWhenFull(path);
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = line.toUtf8();
    const bool written = log.write(bytes) == bytes.size();
    log.close();
    return written;
}

void WriteLogAndEndSession(const QString &text)
{
    WriteLog(text, true, false);
    WriteLog(QStringLiteral("Session End"), false, true);
}

void SetStatusTextSink(StatusTextSink sink) { CurrentStatusSink() = std::move(sink); }

void SetStatusText(const QString &text, const QColor &color)
{
    if (CurrentStatusSink())
        CurrentStatusSink()(text, color);
}

} // namespace OrvoUpdate
