// One archive on its way into the private cache folder: the body is written
// as it comes into a temporary file beside the target (QSaveFile), its
// SHA-256 computed on the way, and the file appears under its name only when
// its size and hash are the ones the update information gives. Anything else
// leaves no file behind.
#pragma once

#include "updater/UpdateComponents.h"

#include <QCryptographicHash>
#include <QSaveFile>
#include <QString>
#include <memory>

namespace OrvoUpdate {

class ArchiveDownload {
public:
    enum class Step { Written, TooLong, WriteFailed };
    enum class Ending { Stored, SizeMismatch, HashMismatch, WriteFailed };

    // Opens the temporary file for component's archive; false when the cache
    // folder or the file cannot be made (nothing is left then).
    bool Begin(const ComponentRecord &component);
    // Writes the next bytes; TooLong (nothing written) when they would pass
    // the expected size.
    Step Append(const QByteArray &bytes);
    // Ends the body: the archive is stored only when its size and hash match,
    // and is then stamped with the component's date.
    Ending Finish();
    // Drops what was written.
    void Abandon();

    bool IsOpen() const { return file_ != nullptr; }
    qint64 Received() const { return received_; }
    // Where the archive is stored.
    QString Path() const { return path_; }

private:
    ComponentRecord component_;
    QString path_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QCryptographicHash> hash_;
    qint64 received_ = 0;
};

// The SHA-256 of a file as 64 lower-case hex digits; "" when it cannot be
// read.
QString Sha256OfFile(const QString &path);

// An archive already waiting in the cache counts as downloaded only when it
// is a regular file of the expected size and hash.
bool CachedArchiveMatches(const ComponentRecord &component);

} // namespace OrvoUpdate
