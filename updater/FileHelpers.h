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

// IsFileWritable told apart: Locked when only another process's lock or a
// program running from the file is in the way (that ends by itself),
// NotWritable when the file cannot be opened for writing otherwise or is no
// regular file (that does not).
enum class FileWriteAccess { Writable, Locked, NotWritable };
FileWriteAccess WriteAccessOf(const QString &path);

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

// Durable file work. Each returns false with a description in *error (when
// given) and leaves the destination as it was.
//
// Flushes an existing file's bytes to the disk.
bool SyncFile(const QString &path, QString *error = nullptr);
// Flushes a folder's entries (names made, renamed or removed in it).
bool SyncFolder(const QString &folder, QString *error = nullptr);
// Copies from to to through a temporary file in to's folder that gets from's
// permission bits and modification time and is flushed before it is renamed
// over to: to is the whole old file or the whole copy at every instant, and
// the copy looks like the original to a date comparison.
bool CopyFileDurably(const QString &from, const QString &to, QString *error = nullptr);
// Writes bytes to path the same way (mode 0644 for a new file). Without
// replace, a file already at path stays as it is and the write fails.
bool WriteFileDurably(const QString &path, const QByteArray &bytes, QString *error = nullptr, bool replace = true);

// Deletes the archives downloaded from addresses after a completed
// installation (both flags set), logging "Removed temporary file: <path>"
// for each that existed.
void RemoveTemporaryFiles(const QStringList &addresses, bool tempFilesWritten, bool installFinished);

// Deletes the archives earlier runs left in the download folder that this
// run does not wait for: each regular file there whose name a download could
// have (FileNameOfAddress) and which begins as a zip archive does, unless its
// name is in keepNames; logs "Removed temporary file: <path>" for each.
// Anything else in the folder stays, and a missing folder is not made. Only
// the copy that holds the single-instance lock calls it, so no other copy is
// writing into the folder.
void RemoveLeftoverArchives(const QStringList &keepNames);

} // namespace OrvoUpdate
