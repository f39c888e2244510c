// File services of the update program.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace OrvoUpdate {

// True when path is an existing regular file that can be opened for writing
// now and no other process holds a lock on it (a non-blocking exclusive
// flock is granted and released at once). A running program, a folder, a
// missing file or a locked one gives false.
bool IsFileWritable(const QString &path);

// Sets only the last-modification time of an existing file that may be
// written; false (and nothing changed) otherwise.
bool SetFileWriteTime(const QString &path, const QDateTime &when);

// The path itself when it exists, else "" (paths have no short form here).
QString ShortPathOf(const QString &path);

// The private download folder (mode 0700) with a trailing "/"; "" when it
// cannot be made private.
QString TemporaryFolder();

// The file name a download from address is stored under: the last segment
// of the address's path (query and fragment left out, percent-decoding
// applied), every character but letters, digits, ".", "-" and "_" replaced
// by "_". "" when there is none or it is "." or "..", so a caller never
// writes outside the folder.
QString FileNameOfAddress(const QString &address);

// The path with one trailing "/" ("" stays "").
QString WithSlash(const QString &path);

// Deletes the archives downloaded from addresses after a completed
// installation (both flags set), logging "Removed temporary file: <path>"
// for each that existed.
void RemoveTemporaryFiles(const QStringList &addresses, bool tempFilesWritten, bool installFinished);

} // namespace OrvoUpdate
