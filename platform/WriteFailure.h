// Why writing a file failed, in terms a user can act on. The system's error
// number alone often misleads (a write cut short reports nothing, a
// temporary file fails where the file itself would not), so the place is
// looked at too: a missing folder, a read-only file system, a full disk, a
// folder or a pipe under the file's name.
#pragma once

#include <QString>
#include <optional>

namespace platform {

enum class WriteFailureKind {
    Unknown,        // none of the below: the system's own text says why
    DiskFull,       // no room left (also a quota or a file-size limit)
    ReadOnly,       // the file system is mounted read-only
    NoFolder,       // the folder does not exist
    FileInPath,     // a file stands where a folder of the path should be
    NoPermission,   // the user may not write there
    FolderInTheWay, // a folder has the file's name
    NotRegularFile, // a pipe, a device or a socket has the file's name
    Damaged,        // the file's contents cannot be written back whole
    NoHome,         // no folder of the user's to keep it in: HOME is not set
    TooLarge,       // more than the file's own format can hold
};

struct WriteFailure {
    QString path;
    WriteFailureKind kind = WriteFailureKind::Unknown;
    // The system's words for the error number, when there was one.
    QString systemText;
};

// Why, in English words for a log line, without a capital or a full stop:
// "the disk is full"; the system's words, or that the reason is not known,
// for an Unknown kind.
QString WriteFailureLogReason(const WriteFailure &failure);

// The kind an error number stands for; Unknown for the rest.
WriteFailureKind WriteFailureOfErrno(int errnum);

// Why a write of path (roughly bytesNeeded long) failed: what the place
// shows first (a read-only file system, less room or no free file entry
// left, a file in the folder's path, a folder or a pipe in the way, a
// file-size limit below the write, no permission), then the error number
// errnum (0: none known). A missing folder is reported as such only when
// neither the disk nor errnum says why it could not be made. Unknown when
// nothing tells.
WriteFailure ExplainWriteFailure(const QString &path, int errnum = 0, qint64 bytesNeeded = 0);

// The last save through a file on this thread that failed, for the program
// to say why: the writers note it (NoteSaveFailure, right after the failing
// call, with errno), the program takes it once it has learnt of the failure.
void NoteSaveFailure(const QString &path, int errnum, qint64 bytesNeeded = 0);
// The same for a failure the writer has already explained.
void NoteSaveFailure(const WriteFailure &failure);
void ClearSaveFailure();
std::optional<WriteFailure> LastSaveFailure();

} // namespace platform
