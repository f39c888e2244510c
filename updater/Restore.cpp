#include "updater/Restore.h"

#include "updater/FileHelpers.h"
#include "updater/InstallSwap.h"
#include "updater/InstallTargets.h"
#include "updater/LanguageTable.h"
#include "updater/MessageBoxes.h"
#include "updater/RestorePoint.h"
#include "updater/Security.h"
#include "updater/UpdaterState.h"
#include "updater/UpdateLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace OrvoUpdate {

namespace {

constexpr int32_t kTextRestoreError = 34;
constexpr int32_t kTextRestoreVerifying = 36;
constexpr int32_t kTextRestoreVerifyFailed = 37;
constexpr int32_t kTextRestoreVerified = 39;
constexpr int32_t kTextRestoreRunning = 51;
constexpr int32_t kTextCannotRestore = 70;
constexpr int32_t kTextElementsReady = 71;
constexpr int32_t kTextOneElementReady = 72;
constexpr int32_t kTextRestoreWhileRunning = 73;
constexpr int32_t kTextBackupMissing = 74;
constexpr int32_t kTextBackupLocked = 75;
constexpr int32_t kTextDestinationLocked = 76;
constexpr int32_t kTextRestored = 77;
constexpr int32_t kTextRestoredTo = 78;
constexpr int32_t kTextSavedOn = 79;
constexpr int32_t kTextSavedAt = 80;
constexpr int32_t kTextRestoreFailedBox = 81;
constexpr int32_t kTextRestoreFailed = 82;

const QColor kRestoreRed(Qt::red);

// folder, or the nearest folder above it that exists.
QString NearestExistingFolder(QString folder)
{
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).dir().path() != folder)
        folder = QFileInfo(folder).dir().path();
    return folder;
}

// Where an entry's file is put back: its installed file, or "<name>.ex_"
// beside the running update program.
QString RestoreDestinationOf(const RestorePointEntry &entry)
{
    return IsOwnExecutable(entry.FolderKind, entry.FileName) ? PendingSelfUpdatePath()
                                                             : InstallTargetOf(entry.FolderKind, entry.FileName);
}

} // namespace

bool RestoreSession::Open(const QString &path)
{
    QString error;
    QFile file(path);
    bool read = false;
    if (!QFileInfo(path).isFile())
        error = QStringLiteral("Not a file: ") + path;
    else if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else if (file.size() > MaxRestorePointFileSize())
        error = QStringLiteral("The file is too large");
    else if (ParseRestorePointText(file.read(MaxRestorePointFileSize() + 1), &data_, &error)) {
        if (!BackupFolderInsideRoot(data_.BackupFolder, RestoreRoot()))
            error = QStringLiteral("The backup folder is not a restore point of this user: ") + data_.BackupFolder;
        else
            // Each file goes back only to the folder it was taken from.
            read = EntriesMatchBackupRecord(data_.BackupFolder, data_.Components, &error);
    }
    if (!read) {
        data_ = RestorePointData();
        HookedMessageBox(GetLangText(kTextCannotRestore) + QLatin1Char('\n') + error, kMbIconStop);
        WriteLogAndEndSession(QStringLiteral("Error on restore launch: ") + error);
        return false;
    }
    path_ = path;
    return true;
}

QString RestoreSession::ReadyText() const
{
    const qsizetype count = data_.Components.size();
    return count == 1 ? GetLangText(kTextOneElementReady) : QString::number(count) + GetLangText(kTextElementsReady);
}

void RestoreSession::SetRow(IRestoreView &view, qsizetype row, int32_t text, const char *icon, const QColor &color)
{
    view.SetEntryState(row, GetLangText(text), QString::fromLatin1(icon), color);
    // The window's events (its painting, Exit) run between rows, but not for
    // every row of a long restore point: often enough to stay responsive.
    if (!eventsTimer_.isValid() || eventsTimer_.elapsed() >= kEventIntervalMs) {
        QCoreApplication::processEvents();
        eventsTimer_.restart();
    }
}

bool RestoreSession::CheckEntries(IRestoreView &view)
{
    const auto refuse = [&](qsizetype row, int32_t text, const QString &logLine) {
        HookedMessageBox(GetLangText(text) + QStringLiteral("\r\n\r\n") + data_.Components.at(row).FileName,
                         kMbIconExclamation, view.Owner());
        if (!logLine.isEmpty())
            WriteLog(logLine);
        SetRow(view, row, kTextRestoreVerifyFailed, "sError", kRestoreRed);
        return false;
    };
    for (qsizetype row = 0; row < data_.Components.size(); ++row) {
        const RestorePointEntry &entry = data_.Components.at(row);
        SetRow(view, row, kTextRestoreVerifying, "NeedsUpdate");
        const QString backup = data_.BackupFolder + QLatin1Char('/') + entry.FileName;
        if (!QFileInfo(backup).isFile())
            return refuse(row, kTextBackupMissing, QStringLiteral("Backup copy is missing: ") + backup);
        if (!IsFileWritable(backup))
            return refuse(row, kTextBackupLocked, QStringLiteral("Source file is locked: ") + backup);
        const QString destination = InstallTargetOf(entry.FolderKind, entry.FileName);
        if (!IsOwnExecutable(entry.FolderKind, entry.FileName)) {
            const bool exists = QFileInfo::exists(destination) || QFileInfo(destination).isSymLink();
            // A help folder removed since is made again below the install folder.
            const QString folder = QFileInfo(destination).absolutePath();
            const bool free = exists ? IsFileWritable(destination)
                                     : InstallFolderWritable(NearestExistingFolder(folder));
            if (destination.isEmpty() || !free)
                return refuse(row, kTextDestinationLocked, QStringLiteral("Destination file is locked: ") + destination);
        }
        SetRow(view, row, kTextRestoreVerified, "Updating");
    }
    return true;
}

bool RestoreSession::PerformRestore(IRestoreView &view, IMainProgramLink &link)
{
    if (link.IsRunning()) {
        HookedMessageBox(GetLangText(kTextRestoreWhileRunning).replace(QLatin1String("|1"), Title()),
                         kMbIconExclamation, view.Owner());
        return false;
    }
    if (!CheckEntries(view))
        return false;

    // The copies are staged in the install folder first and swapped in
    // together (InstallSwap.h): a failure or a kill leaves every installed
    // file as it was before the restore, or every one restored.
    qsizetype row = 0;
    QString error;
    InstallSwap swap(SharedState().InstallFolder);
    QSet<QString> stagedDestinations;
    if (!swap.Ready())
        error = QStringLiteral("The staging folder cannot be made in ") + SharedState().InstallFolder;
    for (; swap.Ready() && row < data_.Components.size(); ++row) {
        const RestorePointEntry &entry = data_.Components.at(row);
        SetRow(view, row, kTextRestoreRunning, "NeedsUpdate");
        if (entry.RegisterServer)
            WriteLog(QStringLiteral("Registration not needed: ") + entry.FileName, true);
        const QString backup = data_.BackupFolder + QLatin1Char('/') + entry.FileName;
        const QString destination = RestoreDestinationOf(entry);
        // A file named again (the ".kvr" file may have been edited) is
        // staged once: tens of thousands of lines must not fill the disk
        // with copies of one file.
        if (stagedDestinations.contains(destination))
            continue;
        stagedDestinations.insert(destination);
        // The restored file is the backup copy with its own mode and date.
        if (!MakeTargetFolder(entry.FolderKind, entry.FileName)) {
            error = QStringLiteral("The folder cannot be made: ") + QFileInfo(destination).path();
            break;
        }
        if (!CopyFileDurably(backup, swap.StagedPath(row), &error) || !swap.AddStaged(row, destination, &error))
            break;
    }
    if (row == data_.Components.size()) {
        if (swap.Swap(nullptr, &error)) {
            for (qsizetype done = 0; done < data_.Components.size(); ++done)
                SetRow(view, done, kTextRestored, "Updated");
        } else {
            // The row of a failed swap is the one whose file the error names.
            row = 0;
            for (qsizetype i = 0; i < data_.Components.size(); ++i) {
                if (error.endsWith(QDir::cleanPath(RestoreDestinationOf(data_.Components.at(i)))))
                    row = i;
            }
        }
    }
    view.SetRestoreEnabled(false);
    if (row < data_.Components.size()) {
        SetRow(view, row, kTextRestoreError, "sError", kRestoreRed);
        WriteLog(QStringLiteral("Files restored: 0 of ") + QString::number(data_.Components.size())
                 + QStringLiteral("; not restored from: ") + data_.Components.at(row).FileName);
        HookedMessageBox(GetLangText(kTextRestoreFailedBox) + QLatin1Char('\n') + error + QLatin1Char('\n')
                             + GetLangText(kTextRestoreFailed),
                         kMbIconStop, view.Owner());
        WriteLogAndEndSession(QStringLiteral("Error while restoring: ") + error);
        return false;
    }
    const QDateTime saved = QFileInfo(path_).lastModified();
    view.SetStatus(GetLangText(kTextRestoredTo) + Title() + QLatin1Char('\n') + GetLangText(kTextSavedOn)
                   + QLocale::system().toString(saved.date(), QStringLiteral("dddd d MMMM yyyy"))
                   + GetLangText(kTextSavedAt) + saved.time().toString(QStringLiteral("hh:mm:ss")));
    WriteLog(QStringLiteral("Restore successful: ") + path_);
    return true;
}

} // namespace OrvoUpdate
