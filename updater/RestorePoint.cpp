#include "updater/RestorePoint.h"

#include "updater/FileHelpers.h"
#include "updater/InstallTargets.h"
#include "updater/LanguageTable.h"
#include "updater/MessageBoxes.h"
#include "updater/RestorePointFile.h"
#include "updater/UpdateComponents.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterPaths.h"
#include "updater/UpdaterState.h"
#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace OrvoUpdate {

namespace {

constexpr int32_t kTextCreatingRestorePoint = 66;
constexpr int32_t kTextRestorePointError = 67;
constexpr int32_t kTextUnableToUpdate = 68;

RestorePointResult FailRestorePoint(QWidget *owner, const QString &description)
{
    HookedMessageBox(GetLangText(kTextRestorePointError) + QLatin1Char('\n') + description + QLatin1Char('\n')
                         + GetLangText(kTextUnableToUpdate),
                     kMbOk | kMbIconStop, owner);
    WriteLogAndEndSession(QStringLiteral("Error while creating a restore point: ") + description);
    return RestorePointResult{};
}

// The file name, or the same with " 2", " 3" ... before ".kvr" while one of
// that name exists, so no earlier restore point loses its file; "" when all
// of them up to " 999" are taken.
QString FreeRestorePointPath(const QString &root, const QString &name)
{
    constexpr int kMaxSameName = 999;
    QString path = root + QLatin1Char('/') + name;
    const QString stem = name.chopped(4);
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n) {
        if (n > kMaxSameName)
            return QString();
        path = root + QLatin1Char('/') + stem + QLatin1Char(' ') + QString::number(n) + QStringLiteral(".kvr");
    }
    return path;
}

} // namespace

QString BackupRecordPath(const QString &backupFolder) { return backupFolder + QStringLiteral("/..kinds"); }

QByteArray BackupRecordText(const QVector<RestorePointEntry> &entries)
{
    QByteArray text;
    for (const RestorePointEntry &entry : entries)
        text += entry.FolderKind.toUtf8() + '|' + entry.FileName.toUtf8() + '\n';
    return text;
}

bool EntriesMatchBackupRecord(const QString &backupFolder, const QVector<RestorePointEntry> &entries, QString *error)
{
    QFile file(BackupRecordPath(backupFolder));
    const QFileInfo record(file.fileName());
    if (!record.exists() && !record.isSymLink())
        return true;
    // The record is as long as the restore-point file's lines at most.
    if (!record.isFile() || !file.open(QIODevice::ReadOnly) || file.size() > MaxRestorePointFileSize()) {
        *error = QStringLiteral("The backup folder does not record where its files were taken from: ") + backupFolder;
        return false;
    }
    const QList<QByteArray> lines = file.read(MaxRestorePointFileSize()).split('\n');
    const QSet<QByteArray> recorded(lines.cbegin(), lines.cend());
    for (const RestorePointEntry &entry : entries) {
        if (!recorded.contains(entry.FolderKind.toUtf8() + '|' + entry.FileName.toUtf8())) {
            *error = QStringLiteral("The file was not taken from that folder: ") + entry.FolderKind
                     + QLatin1Char('/') + entry.FileName;
            return false;
        }
    }
    return true;
}

QString RestoreRoot()
{
    const QString data = UpdaterDataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("/Restore");
}

QString RestoreStamp(const QDateTime &when)
{
    const QDateTime local = when.toLocalTime();
    const double days = double(QDate(1899, 12, 30).daysTo(local.date()))
                        + double(local.time().msecsSinceStartOfDay()) / 86400000.0;
    return QString::number(days, 'g', 15).remove(QLatin1Char('.'));
}

QString RestorePointFileName(const QDateTime &when, const QLocale &locale)
{
    const QDateTime local = when.toLocalTime();
    QString name = locale.toString(local.date(), QStringLiteral("dddd d MMMM yyyy")) + QLatin1Char(' ')
                   + local.time().toString(QStringLiteral("H mm ss")) + QStringLiteral(".kvr");
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name;
}

RestorePointResult CreateRestorePoint(QWidget *owner, const std::function<void(qsizetype)> &onBackup)
{
    const UpdaterSharedState &state = SharedState();
    if (state.NoRestorePoint) {
        RestorePointResult result;
        result.ok = true;
        return result;
    }
    SetStatusText(GetLangText(kTextCreatingRestorePoint), QColor(Qt::black));

    const QString root = RestoreRoot();
    if (root.isEmpty())
        return FailRestorePoint(owner, QStringLiteral("No folder for restore points: ") + platform::NoHomeReason());
    if (!MakePrivateFolder(root))
        return FailRestorePoint(owner, QStringLiteral("The folder cannot be made: ") + root);
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // The name is chosen before anything is copied, so that a run that finds
    // no free name leaves nothing behind.
    const QString path = FreeRestorePointPath(canonicalRoot, RestorePointFileName(QDateTime::currentDateTime()));
    if (path.isEmpty())
        return FailRestorePoint(owner, QStringLiteral("Too many restore points of the same name in: ") + canonicalRoot);
    const QString backup = canonicalRoot + QStringLiteral("/.") + RestoreStamp(QDateTime::currentDateTime());
    if (QFileInfo::exists(backup) || QFileInfo(backup).isSymLink())
        return FailRestorePoint(owner, QString());
    if (!QDir().mkdir(backup))
        return FailRestorePoint(owner, QStringLiteral("The folder cannot be made: ") + backup);

    RestorePointData data;
    data.BackupFolder = backup;
    data.AppInfo = QStringList{state.MainWindowCaptionPattern, state.MainWindowClassPattern, state.MainProgramTitle};
    const QVector<ComponentRecord> &components = RunState().NeededComponents;
    for (qsizetype i = 0; i < components.size(); ++i) {
        const ComponentRecord &component = components.at(i);
        const QString source = InstallTargetOf(component.FolderKind, component.FileName);
        if (source.isEmpty() || !QFileInfo(source).isFile())
            continue;
        if (onBackup)
            onBackup(i);
        QCoreApplication::processEvents();
        RestorePointEntry entry;
        entry.DisplayName = component.DisplayName;
        entry.FolderKind = component.FolderKind;
        entry.FileName = component.FileName;
        entry.RegisterServer = component.RegisterServer;
        const QString copy = backup + QLatin1Char('/') + component.FileName;
        // The copy keeps the file's mode and date, so that a restore puts back
        // a file the next check sees as the old one; it is on the disk before
        // the installation changes anything.
        // Two components of one file name would share the copy: refused.
        QString error;
        if (QFileInfo::exists(copy))
            return FailRestorePoint(owner, QStringLiteral("Two files of one name: ") + component.FileName);
        if (!CopyFileDurably(source, copy, &error))
            return FailRestorePoint(owner, error);
        data.Components.append(entry);
    }

    RestorePointResult result;
    result.ok = true;
    result.backupFolder = backup;
    result.copied = int(data.Components.size());
    if (data.Components.isEmpty())
        return result;
    // A file too large to be read back would be no restore point.
    const QByteArray text = RestorePointText(data);
    if (text.size() > MaxRestorePointFileSize())
        return FailRestorePoint(owner, QStringLiteral("The restore point would be too large"));
    QString error;
    if (!WriteFileDurably(BackupRecordPath(backup), BackupRecordText(data.Components), &error))
        return FailRestorePoint(owner, error);
    // Never over an existing restore point, even one that appeared meanwhile.
    if (!WriteFileDurably(path, text, &error, false))
        return FailRestorePoint(owner, error);
    result.filePath = path;
    return result;
}

} // namespace OrvoUpdate
