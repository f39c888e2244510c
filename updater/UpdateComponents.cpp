#include "updater/UpdateComponents.h"

#include "updater/FileHelpers.h"
#include "updater/InstallTargets.h"
#include "updater/UpdaterPaths.h"
#include "updater/UpdaterState.h"
#include "platform/UserFolders.h"

#include <QDir>

namespace OrvoUpdate {

UpdateRunState &RunState()
{
    static UpdateRunState state;
    return state;
}

void ResetRunState()
{
    RunState() = UpdateRunState{};
}

QString FolderOfKind(const QString &kind) { return TargetFolderOf(kind, QString()); }

QString CachedArchivePath(const ComponentRecord &component)
{
    const QString folder = TemporaryFolder();
    const QString name = FileNameOfAddress(component.DownloadAddress);
    if (folder.isEmpty() || name.isEmpty())
        return {};
    return folder + name;
}

QString CachedArchiveText(const ComponentRecord &component)
{
    const QString path = CachedArchivePath(component);
    if (!path.isEmpty())
        return path;
    const QString name = FileNameOfAddress(component.DownloadAddress);
    if (UpdaterCacheFolder().isEmpty())
        return name + QStringLiteral(": ") + platform::NoHomeReason();
    if (name.isEmpty())
        return component.DownloadAddress + QStringLiteral(": the address names no file");
    return QDir(UpdaterCacheFolder()).filePath(name) + QStringLiteral(": its folder cannot be made");
}

} // namespace OrvoUpdate
