#include "updater/FileHelpers.h"

#include "updater/UpdateLog.h"
#include "updater/UpdaterPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// A name FileNameOfAddress can give.
bool IsDownloadFileName(const QString &name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    return std::all_of(name.begin(), name.end(), IsSafeFileNameCharacter);
}

// The first four bytes of a zip archive: a local file header, or the end
// record of an archive without entries.
bool BeginsAsZipArchive(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArrayLiteral("PK\x03\x04") || head == QByteArrayLiteral("PK\x05\x06");
}

bool FailWithErrno(QString *error, const QString &path)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(": ") + path;
    return false;
}

// An open descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

// A new temporary file in path's folder (".orvo-XXXXXX", short, so that
// any file name can be written); its name in *temp. -1 when it cannot be
// made.
int CreateTemporaryBeside(const QString &path, QByteArray *temp)
{
    *temp = QFile::encodeName(QFileInfo(path).absolutePath()) + "/.orvo-XXXXXX";
    return ::mkostemp(temp->data(), O_CLOEXEC);
}

// Flushes the temporary file fd, closes it and renames it over path, then
// flushes path's folder. The temporary file is gone afterwards either way.
// Without replace, the file is linked under path instead, which fails
// (EEXIST) rather than replace a file that is there, even one made a moment
// ago.
bool CommitTemporary(Descriptor &fd, const QByteArray &temp, const QString &path, QString *error, bool replace = true)
{
    const QByteArray target = QFile::encodeName(path);
    const auto put = [&] {
        return replace ? ::rename(temp.constData(), target.constData()) == 0
                       : ::link(temp.constData(), target.constData()) == 0 && ::unlink(temp.constData()) == 0;
    };
    if (::fsync(fd.get()) != 0 || !fd.Close() || !put()) {
        const int saved = errno;
        ::unlink(temp.constData());
        errno = saved;
        return FailWithErrno(error, path);
    }
    return SyncFolder(QFileInfo(path).absolutePath(), error);
}

} // namespace

bool SyncFile(const QString &path, QString *error)
{
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0)
        return FailWithErrno(error, path);
    return true;
}

bool SyncFolder(const QString &folder, QString *error)
{
    Descriptor fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0)
        return FailWithErrno(error, folder);
    return true;
}

bool CopyFileDurably(const QString &from, const QString &to, QString *error)
{
    Descriptor source(::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    if (source.get() < 0 || ::fstat(source.get(), &info) != 0)
        return FailWithErrno(error, from);
    if (!S_ISREG(info.st_mode)) {
        errno = EINVAL;
        return FailWithErrno(error, from);
    }
    QByteArray temp;
    Descriptor target(CreateTemporaryBeside(to, &temp));
    if (target.get() < 0)
        return FailWithErrno(error, to);
    const auto drop = [&](const QString &path) {
        const int saved = errno;
        ::unlink(temp.constData());
        errno = saved;
        return FailWithErrno(error, path);
    };
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(source.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return drop(from);
        if (got == 0)
            break;
        if (!WriteAll(target.get(), buffer, size_t(got)))
            return drop(to);
    }
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (::fchmod(target.get(), info.st_mode & 07777) != 0 || ::futimens(target.get(), times) != 0)
        return drop(to);
    return CommitTemporary(target, temp, to, error);
}

bool WriteFileDurably(const QString &path, const QByteArray &bytes, QString *error, bool replace)
{
    QByteArray temp;
    Descriptor target(CreateTemporaryBeside(path, &temp));
    if (target.get() < 0)
        return FailWithErrno(error, path);
    if (!WriteAll(target.get(), bytes.constData(), size_t(bytes.size())) || ::fchmod(target.get(), 0644) != 0) {
        const int saved = errno;
        ::unlink(temp.constData());
        errno = saved;
        return FailWithErrno(error, path);
    }
    return CommitTemporary(target, temp, path, error, replace);
}

bool IsFileWritable(const QString &path) { return WriteAccessOf(path) == FileWriteAccess::Writable; }

FileWriteAccess WriteAccessOf(const QString &path)
{
    if (path.isEmpty())
        return FileWriteAccess::NotWritable;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking open: a FIFO must not hold the caller.
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A program that runs is in use until it ends.
    if (fd < 0)
        return errno == ETXTBSY ? FileWriteAccess::Locked : FileWriteAccess::NotWritable;
    struct stat info {};
    FileWriteAccess access = FileWriteAccess::NotWritable;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::flock(fd, LOCK_UN);
            access = FileWriteAccess::Writable;
        } else {
            access = errno == EWOULDBLOCK ? FileWriteAccess::Locked : FileWriteAccess::NotWritable;
        }
    }
    ::close(fd);
    return access;
}

bool SetFileWriteTime(const QString &path, const QDateTime &when)
{
    // A file without the owner's write permission is read-only, also for a
    // caller whose rights would let it open the file anyway.
    const QFileInfo info(path);
    if (!info.isFile() || !when.isValid() || !(info.permissions() & QFileDevice::WriteOwner))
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
    return !folder.isEmpty() && MakePrivateFolder(folder) ? WithSlash(folder) : QString();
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

void RemoveLeftoverArchives(const QStringList &keepNames)
{
    if (!QFileInfo(UpdaterCacheFolder()).isDir())
        return;
    const QString folder = TemporaryFolder();
    if (folder.isEmpty())
        return;
    // Regular files only: no links, folders, pipes or devices.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (keepNames.contains(name) || !IsDownloadFileName(name) || entry.isSymLink() || !entry.isFile()
            || !BeginsAsZipArchive(entry.filePath()))
            continue;
        if (QFile::remove(entry.filePath()))
            WriteLog(QStringLiteral("Removed temporary file: ") + entry.filePath());
    }
}

} // namespace OrvoUpdate
