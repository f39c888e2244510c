// Opening a file that a user named, for reading, without hanging on it: a
// named pipe, a terminal or a device would block the open or the read (or
// never end), so only a regular file is opened. And putting a written file
// in place only when every byte of it reached the disk.
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <optional>

namespace platform {

// Opens path read-only into file when it names a regular file (after
// following links). The check and the open use the same descriptor, so the
// path cannot be swapped for a pipe in between; the open itself never
// blocks. False, with file left closed, for anything else or on failure.
bool OpenRegularFile(QFile &file, const QString &path);

// Reads file from where it stands to its end when that is at most limit
// bytes. The buffer follows the file's size, never the limit: a table or
// picture of a few kilobytes costs a few kilobytes whatever its bound. A
// file that grew since its size was taken is read on to its new end, and
// refused as soon as it passes limit. nullopt when refused, on a read error
// (also one after some bytes were read) and when the file ends before the
// size it had: the bytes are then not the whole file.
std::optional<QByteArray> ReadWholeWithin(QIODevice &file, qint64 limit);

// Commits a QSaveFile that was written to. QSaveFile itself puts a file in
// place whose last buffered write failed (a full disk keeps only part of
// it), so the buffer is flushed and every error checked first; on failure
// the temporary file is dropped, the old file stays, and false is returned
// (the reason noted for LastSaveFailure, WriteFailure.h).
// Once the file is in place its folder is flushed as well (FlushFolderOf).
bool CommitWhole(QSaveFile &file);

// Flushes the folder that holds path to the disk, so that a file just put in
// place under that name (written beside it, then renamed over it) keeps the
// name after a crash. False when the folder cannot be opened or flushed.
bool FlushFolderOf(const QString &path);

} // namespace platform
