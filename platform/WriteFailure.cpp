#include "platform/WriteFailure.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

// Room a rewrite of a file needs besides its own bytes: the file system's
// blocks for the temporary copy and its name.
constexpr qint64 kWriteSlack = 16 * 1024;

thread_local std::optional<WriteFailure> gLastSaveFailure;

QByteArray Native(const QString &path) { return QFile::encodeName(path); }

// A read-only file system or a full disk under folder; Unknown when
// neither.
WriteFailureKind KindOfFileSystem(const QString &folder, qint64 bytesNeeded)
{
    struct statvfs fs {};
    if (::statvfs(Native(folder).constData(), &fs) != 0)
        return WriteFailureKind::Unknown;
    if (fs.f_flag & ST_RDONLY)
        return WriteFailureKind::ReadOnly;
    const qint64 room = qint64(fs.f_bavail) * qint64(fs.f_frsize ? fs.f_frsize : fs.f_bsize);
    if (room < bytesNeeded + kWriteSlack)
        return WriteFailureKind::DiskFull;
    return WriteFailureKind::Unknown;
}

// What the place of path tells, without the error number.
WriteFailureKind KindOfPlace(const QString &path, qint64 bytesNeeded)
{
    const QString folder = QFileInfo(path).absolutePath();
    struct stat st {};
    if (::stat(Native(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        // A folder the program makes for its own files (the templates, the
        // settings) is missing because it could not be made: a read-only
        // or full disk under the nearest folder above it says why.
        QString above = QFileInfo(folder).absolutePath();
        while (::stat(Native(above).constData(), &st) != 0 && above != QFileInfo(above).absolutePath())
            above = QFileInfo(above).absolutePath();
        const WriteFailureKind kind =
            S_ISDIR(st.st_mode) ? KindOfFileSystem(above, bytesNeeded) : WriteFailureKind::Unknown;
        return kind != WriteFailureKind::Unknown ? kind : WriteFailureKind::NoFolder;
    }
    if (const WriteFailureKind kind = KindOfFileSystem(folder, bytesNeeded); kind != WriteFailureKind::Unknown)
        return kind;
    if (::stat(Native(path).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return WriteFailureKind::FolderInTheWay;
        if (!S_ISREG(st.st_mode))
            return WriteFailureKind::NotRegularFile;
    }
    // A limit on the size of the files this process writes fails a write
    // the way a full disk does.
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && qint64(limit.rlim_cur) < bytesNeeded + kWriteSlack)
        return WriteFailureKind::DiskFull;
    if (::access(Native(folder).constData(), W_OK) != 0 && (errno == EACCES || errno == EPERM))
        return WriteFailureKind::NoPermission;
    return WriteFailureKind::Unknown;
}

} // namespace

WriteFailureKind WriteFailureOfErrno(int errnum)
{
    switch (errnum) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailureKind::DiskFull;
    case EROFS:
        return WriteFailureKind::ReadOnly;
    case ENOENT:
    case ENOTDIR:
        return WriteFailureKind::NoFolder;
    case EACCES:
    case EPERM:
        return WriteFailureKind::NoPermission;
    case EISDIR:
        return WriteFailureKind::FolderInTheWay;
    default:
        return WriteFailureKind::Unknown;
    }
}

WriteFailure ExplainWriteFailure(const QString &path, int errnum, qint64 bytesNeeded)
{
    WriteFailure failure;
    failure.path = path;
    if (errnum != 0)
        failure.systemText = QString::fromLocal8Bit(std::strerror(errnum));
    failure.kind = KindOfPlace(path, bytesNeeded);
    if (failure.kind == WriteFailureKind::Unknown)
        failure.kind = WriteFailureOfErrno(errnum);
    return failure;
}

void NoteSaveFailure(const QString &path, int errnum, qint64 bytesNeeded)
{
    gLastSaveFailure = ExplainWriteFailure(path, errnum, bytesNeeded);
}

void ClearSaveFailure() { gLastSaveFailure.reset(); }

std::optional<WriteFailure> LastSaveFailure() { return gLastSaveFailure; }

} // namespace platform
