// The components the update-information file offers and the state of one
// update run that the download, the installation and the restore points
// share. Filled by the information file's reader; tests reset it.
#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

namespace OrvoUpdate {

struct ComponentRecord {
    QString DisplayName;
    // A plain file name: no folder part.
    QString FileName;
    // "app", "help" or "html" (InstallTargets.h).
    QString FolderKind;
    // Day number of the offered version (day 0 is 30 December 1899).
    int32_t FileDate = 0;
    // SHA-256 of the archive, 64 lower-case hex digits.
    QString ArchiveSha256;
    // Bytes of the archive; 64 bits so that large archives work.
    qint64 ZipSize = 0;
    QString DownloadAddress;
    bool RegisterServer = false;
    // The target file existed when the information file was read.
    bool Present = false;
};

struct UpdateRunState {
    QVector<ComponentRecord> AllComponents;
    // Indexed from 0 here; the list rows name them "n1".."nm".
    QVector<ComponentRecord> NeededComponents;
    qint64 TotalDownloadSize = 0;
    qint64 RemainingDownloadSize = 0;
    qint64 DownloadedBytes = 0;
    int32_t CurrentComponent = -1;
    QString DetailsAddress;
    bool TempFilesWritten = false;
    bool InstallFinished = false;
    bool InstallSucceeded = false;
    bool SelfUpdatePending = false;
    // An advertisement was opened in this run (one per run at most).
    bool AdvertisementOpened = false;
    // The update information could not be used (empty, corrupted, a refused
    // record or target): the run ends as a failure, not as "nothing to do".
    bool InformationRefused = false;
};

UpdateRunState &RunState();
void ResetRunState();

// The folder a kind of component goes to, with a trailing "/", for a file
// that is no shared library (TargetFolderOf in InstallTargets.h); empty for
// an unknown kind.
QString FolderOfKind(const QString &kind);

// Where a downloaded archive waits: the private cache folder and the file
// name of its address.
QString CachedArchivePath(const ComponentRecord &component);
// The archive's file for a log line that says it could not be written:
// its path, or why it has none (no home folder for the cache, an address
// that names no file, a cache folder that cannot be made).
QString CachedArchiveText(const ComponentRecord &component);

} // namespace OrvoUpdate
