#include "platform/WriteFailure.h"
#include "platform/UserFolders.h"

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

// A read-only file system or a full disk under folder (no room for the
// bytes, or no file entry left for a new file or folder); Unknown when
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
    // A file system without a fixed number of entries reports none at all.
    if (fs.f_files != 0 && fs.f_favail == 0)
        return WriteFailureKind::DiskFull;
    return WriteFailureKind::Unknown;
}

// Whether the user may not write the file or folder at path.
bool MayNotWrite(const QString &path)
{
    return ::access(Native(path).constData(), W_OK) != 0 && (errno == EACCES || errno == EPERM);
}

bool MayNotWriteIn(const QString &folder) { return MayNotWrite(folder); }

// Why the folder of a file is missing: it could not be made (or was never
// made) below the nearest path that exists. That path being a file, its
// disk, the user's rights there and then the error number say why; only
// when none of them does, the folder simply does not exist.
WriteFailureKind KindOfMissingFolder(const QString &folder, int errnum, qint64 bytesNeeded)
{
    struct stat st {};
    QString above = QFileInfo(folder).absolutePath();
    while (::stat(Native(above).constData(), &st) != 0 && above != QFileInfo(above).absolutePath())
        above = QFileInfo(above).absolutePath();
    if (::stat(Native(folder).constData(), &st) == 0 || ::stat(Native(above).constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            return WriteFailureKind::FileInPath;
    }
    if (const WriteFailureKind kind = KindOfFileSystem(above, bytesNeeded); kind != WriteFailureKind::Unknown)
        return kind;
    if (MayNotWriteIn(above))
        return WriteFailureKind::NoPermission;
    const WriteFailureKind told = WriteFailureOfErrno(errnum);
    return told != WriteFailureKind::Unknown ? told : WriteFailureKind::NoFolder;
}

// What the place of path tells; the error number only where the folder is
// missing and the place does not say why.
WriteFailureKind KindOfPlace(const QString &path, int errnum, qint64 bytesNeeded)
{
    const QString folder = QFileInfo(path).absolutePath();
    struct stat st {};
    if (::stat(Native(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return KindOfMissingFolder(folder, errnum, bytesNeeded);
    if (const WriteFailureKind kind = KindOfFileSystem(folder, bytesNeeded); kind != WriteFailureKind::Unknown)
        return kind;
    if (::stat(Native(path).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return WriteFailureKind::FolderInTheWay;
        if (!S_ISREG(st.st_mode))
            return WriteFailureKind::NotRegularFile;
        // A file that refuses writes (read-only for the user, or marked
        // immutable) in a folder that takes them.
        if (MayNotWrite(path))
            return WriteFailureKind::NoPermission;
    }
    // A limit on the size of the files this process writes fails a write
    // the way a full disk does.
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && qint64(limit.rlim_cur) < bytesNeeded + kWriteSlack)
        return WriteFailureKind::DiskFull;
    if (MayNotWriteIn(folder))
        return WriteFailureKind::NoPermission;
    return WriteFailureKind::Unknown;
}

} // namespace

QString WriteFailureLogReason(const WriteFailure &failure)
{
    switch (failure.kind) {
    case WriteFailureKind::DiskFull: return QStringLiteral("the disk is full");
    case WriteFailureKind::ReadOnly: return QStringLiteral("the disk is read-only");
    case WriteFailureKind::NoFolder: return QStringLiteral("its folder does not exist");
    case WriteFailureKind::FileInPath: return QStringLiteral("a file stands where a folder of its path should be");
    case WriteFailureKind::NoPermission: return QStringLiteral("there is no permission to write it");
    case WriteFailureKind::FolderInTheWay: return QStringLiteral("a folder has the file's name");
    case WriteFailureKind::NotRegularFile: return QStringLiteral("something other than a file has its name");
    case WriteFailureKind::Damaged: return QStringLiteral("its contents cannot be written back whole");
    case WriteFailureKind::NoHome: return NoHomeReason();
    case WriteFailureKind::TooLarge: return QStringLiteral("it would be larger than its format can hold");
    case WriteFailureKind::Unknown: break;
    }
    return failure.systemText.isEmpty() ? QStringLiteral("the reason is not known") : failure.systemText;
}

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
        return WriteFailureKind::NoFolder;
    case ENOTDIR:
        return WriteFailureKind::FileInPath;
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
    failure.kind = KindOfPlace(path, errnum, bytesNeeded);
    if (failure.kind == WriteFailureKind::Unknown)
        failure.kind = WriteFailureOfErrno(errnum);
    return failure;
}

void NoteSaveFailure(const QString &path, int errnum, qint64 bytesNeeded)
{
    gLastSaveFailure = ExplainWriteFailure(path, errnum, bytesNeeded);
}

void NoteSaveFailure(const WriteFailure &failure)
{
    gLastSaveFailure = failure;
}

void ClearSaveFailure() { gLastSaveFailure.reset(); }

std::optional<WriteFailure> LastSaveFailure() { return gLastSaveFailure; }

} // namespace platform
