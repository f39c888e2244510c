#include "platform/RegularFile.h"
#include "platform/WriteFailure.h"

#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool OpenRegularFile(QFile &file, const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking: opening a pipe that has no writer returns at once.
    int fd = -1;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Reads of a regular file never block anyway; clear the flag all the same.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> ReadWholeWithin(QIODevice &file, qint64 limit)
{
    if (limit < 0)
        return std::nullopt;
    const qint64 expected = file.isSequential() ? 0 : std::clamp<qint64>(file.size() - file.pos(), 0, limit);
    constexpr qint64 kStep = 64 * 1024;
    QByteArray bytes;
    // One byte more than expected: a file that grew shows in the first read.
    qint64 want = expected + 1;
    for (;;) {
        const qsizetype have = bytes.size();
        bytes.resize(have + qsizetype(want));
        const qint64 got = file.read(bytes.data() + have, want);
        if (got < 0)
            return std::nullopt;
        bytes.resize(have + qsizetype(got));
        if (bytes.size() > limit)
            return std::nullopt;
        // Only a read that gives nothing marks the end: a read that fails
        // after some bytes hands those over and fails on the next call.
        if (got == 0)
            break;
        const qint64 room = limit + 1 - bytes.size();
        // After a short read, a small step to see the end or the failure;
        // after a full one (the file grew), steps that double.
        want = got < want ? std::min(room, kStep) : std::min(room, std::max<qint64>(bytes.size(), kStep));
    }
    // Less than the size it had: cut short while it was read.
    if (bytes.size() < expected)
        return std::nullopt;
    return bytes;
}

bool CommitWhole(QSaveFile &file)
{
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        NoteSaveFailure(file.fileName(), errno, file.size());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        NoteSaveFailure(file.fileName(), errno, file.size());
        return false;
    }
    // The file is in place; a folder that cannot be flushed does not undo
    // that.
    FlushFolderOf(file.fileName());
    return true;
}

bool FlushFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

} // namespace platform
