#include "updater/UpdateLog.h"

#include "updater/UpdaterPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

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

} // namespace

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
    QString line = UpdaterTitle() + QStringLiteral(": ") + text;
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
