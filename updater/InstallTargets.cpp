#include "updater/InstallTargets.h"

#include "updater/UpdateComponents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace OrvoUpdate {

namespace {

QString &OwnExecutableOverride()
{
    static QString path;
    return path;
}

} // namespace

QString OwnExecutablePath()
{
    const QString &set = OwnExecutableOverride();
    return set.isEmpty() ? QCoreApplication::applicationFilePath() : set;
}

void SetOwnExecutablePath(const QString &path) { OwnExecutableOverride() = path; }

bool IsOwnExecutable(const QString &folderKind, const QString &fileName)
{
    return folderKind == QLatin1String("app") && fileName == QFileInfo(OwnExecutablePath()).fileName();
}

QString InstallTargetOf(const QString &folderKind, const QString &fileName)
{
    if (IsOwnExecutable(folderKind, fileName))
        return QDir::cleanPath(OwnExecutablePath());
    const QString folder = FolderOfKind(folderKind);
    return folder.isEmpty() ? QString() : folder + fileName;
}

QString PendingSelfUpdatePath() { return QDir::cleanPath(OwnExecutablePath()) + QStringLiteral(".ex_"); }

} // namespace OrvoUpdate
