// Restore points: before an installation replaces installed files, copies of
// them go into a backup folder and a restore-point file (".kvr",
// RestorePointFile.h) describes them; opening that file later puts them
// back (Restore.h).
//
// Everything lives per user in the restore root, UpdaterDataFolder()/Restore
// (mode 0700). A backup folder is named by the stamp with a leading "." so
// that file managers hide it; the ".kvr" beside it is named by the date and
// time in the system locale.
#pragma once

#include "updater/RestorePointFile.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>

class QWidget;

namespace OrvoUpdate {

QString RestoreRoot();

// The day count of when (day 0 is 30 December 1899) with up to 15
// significant digits, the decimal point left out: 45356.3854166667 gives
// "453563854166667". The same in every locale.
QString RestoreStamp(const QDateTime &when);

// "<weekday> <day> <month> <year> <h> <mm> <ss>.kvr", names in locale:
// "Tuesday 5 March 2024 9 05 07.kvr".
QString RestorePointFileName(const QDateTime &when, const QLocale &locale = QLocale::system());

struct RestorePointResult {
    bool ok = false;
    // Empty when no restore point was wanted.
    QString backupFolder;
    // Empty when nothing was installed yet, so nothing was backed up.
    QString filePath;
    int copied = 0;
};

// Backs up the installed file of every needed component (RunState()) that
// exists. ok without doing anything when SharedState().NoRestorePoint is
// set. A failure has been shown (text 67, the description, text 68) and
// logged when this returns; the copies made so far stay. onBackup is called
// with the component's index before its copy is made.
RestorePointResult CreateRestorePoint(QWidget *owner, const std::function<void(qsizetype)> &onBackup = {});

// Beside the copies, the backup folder keeps its own record of the folder
// kind each copy was taken from, one "<kind>|<file name>" line per copy, in
// a file whose name no component's file can have (update information never
// names a file with ".."). The ".kvr" file may be handed around and edited;
// the record is what a restore trusts for where a copy goes back to.
QString BackupRecordPath(const QString &backupFolder);
QByteArray BackupRecordText(const QVector<RestorePointEntry> &entries);
// True when every entry's file name and kind are in backupFolder's record;
// else false with *error naming the first that is not (or the unreadable
// record). A backup folder with no record at all was made before folders
// kept one: its entries are taken as the ".kvr" file gives them, so that
// the restore points a user already has still put their files back.
bool EntriesMatchBackupRecord(const QString &backupFolder, const QVector<RestorePointEntry> &entries, QString *error);

} // namespace OrvoUpdate
