// Installed files, component records and a restore point of them, made the
// way the update program makes them. No test framework: the update
// program's tests and its picture gallery both use it.
#pragma once

#include "updater/InstallTargets.h"
#include "updater/RestorePoint.h"
#include "updater/UpdateComponents.h"
#include "updater/UpdaterState.h"

#include <QByteArray>
#include <QFile>
#include <QVector>

namespace OrvoUpdateTest {

// Writes bytes to path, replacing what was there, and sets mode when given.
inline bool WriteFile(const QString &path, const QByteArray &bytes, QFile::Permissions mode = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return mode == QFile::Permissions() || QFile::setPermissions(path, mode);
}

// A component as an information file would list it.
inline OrvoUpdate::ComponentRecord Component(const QString &name, const QString &kind, const QString &file,
                                             bool server = false)
{
    OrvoUpdate::ComponentRecord record;
    record.DisplayName = name;
    record.FolderKind = kind;
    record.FileName = file;
    record.RegisterServer = server;
    record.DownloadAddress = QStringLiteral("https://updates.example.invalid/") + file + QStringLiteral(".zip");
    return record;
}

// Installs each component's file ("old <file name>") where the shared
// state's install folder puts it and makes a restore point of them, as an update
// would before replacing them. The needed components of the run state are
// set to components.
inline OrvoUpdate::RestorePointResult MakeRestorePoint(const QVector<OrvoUpdate::ComponentRecord> &components)
{
    for (const OrvoUpdate::ComponentRecord &component : components) {
        const QString target = OrvoUpdate::InstallTargetOf(component.FolderKind, component.FileName);
        if (target.isEmpty() || !WriteFile(target, "old " + component.FileName.toUtf8()))
            return {};
    }
    OrvoUpdate::RunState().NeededComponents = components;
    return OrvoUpdate::CreateRestorePoint(nullptr);
}

} // namespace OrvoUpdateTest
