// The restore-point file (".kvr"): UTF-8 text, every line ended by CR LF.
//
//   [Restore Path]
//   <full path of the backup folder>
//   [App info]
//   <caption pattern>|<class pattern>|<title of the main program>
//   [Files]
//   <display name>|<folder kind>|<file name>|<register flag>
//   ...
//
// The register flag is "-1" or "0". Older files may hold a [Help] section
// (two lines) before [Files]; it is read over and ignored: a restore point
// never names a help file to open.
//
// Reading is strict: section headers match exactly, every file line has
// four fields, the folder kind is one the program knows, the file name is a
// plain name, and at least one file line is there. The backup folder must
// lie directly inside the restore root, as its canonical path (no symbolic
// links on the way).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace OrvoUpdate {

struct RestorePointEntry {
    QString DisplayName;
    QString FolderKind;
    QString FileName;
    bool RegisterServer = false;
};

struct RestorePointData {
    QString BackupFolder;
    // Caption pattern, class pattern, title of the main program.
    QStringList AppInfo;
    QVector<RestorePointEntry> Components;
};

// A plain file name: not empty, not "." or "..", no "/", "\" or NUL.
bool IsPlainFileName(const QString &name);

// Longest restore-point file written or read: the memory budget
// (platform::MemoryBudget), since the file is read whole.
qint64 MaxRestorePointFileSize();

QByteArray RestorePointText(const RestorePointData &data);

// Reads the text; false with *error (empty when a header or a field count
// did not match) on any fault. The backup folder is not looked at.
bool ParseRestorePointText(const QByteArray &bytes, RestorePointData *data, QString *error);

// True when folder is an existing folder directly inside restoreRoot and
// both are their own canonical paths.
bool BackupFolderInsideRoot(const QString &folder, const QString &restoreRoot);

} // namespace OrvoUpdate
