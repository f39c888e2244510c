#include "updater/FileHelpers.h"

#include "updater/UpdateLog.h"
#include "updater/UpdaterPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OrvoUpdate {

namespace {

bool IsSafeFileNameCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-')
        || c == QLatin1Char('_');
}

} // namespace

bool IsFileWritable(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking open: a FIFO must not hold the caller.
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool writable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (writable)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return writable;
}

bool SetFileWriteTime(const QString &path, const QDateTime &when)
{
    if (!QFileInfo(path).isFile() || !when.isValid())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return false;
    const bool set = file.setFileTime(when, QFileDevice::FileModificationTime);
    file.close();
    return set;
}

QString ShortPathOf(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

QString TemporaryFolder()
{
    const QString folder = UpdaterCacheFolder();
    return MakePrivateFolder(folder) ? WithSlash(folder) : QString();
}

QString FileNameOfAddress(const QString &address)
{
    if (address.isEmpty())
        return QString();
    const QUrl url(address);
    QString path = url.isValid() ? url.path(QUrl::FullyDecoded) : address;
    // Without a scheme a "?" or "#" still ends the path.
    if (!url.isValid())
        path = path.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    QString last = path.mid(slash + 1);
    if (last.isEmpty() || last == QStringLiteral(".") || last == QStringLiteral(".."))
        return QString();
    for (QChar &c : last) {
        if (!IsSafeFileNameCharacter(c))
            c = QLatin1Char('_');
    }
    return last;
}

QString WithSlash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

void RemoveTemporaryFiles(const QStringList &addresses, bool tempFilesWritten, bool installFinished)
{
    if (!tempFilesWritten || !installFinished)
        return;
    const QString folder = TemporaryFolder();
    if (folder.isEmpty())
        return;
    for (const QString &address : addresses) {
        const QString name = FileNameOfAddress(address);
        if (name.isEmpty())
            continue;
        const QString path = folder + name;
        if (!QFileInfo::exists(path))
            continue;
        QFile::remove(path);
        QCoreApplication::processEvents();
        if (QFileInfo::exists(path))
            QThread::msleep(500);
        WriteLog(QStringLiteral("Removed temporary file: ") + path);
    }
}

} // namespace OrvoUpdate
