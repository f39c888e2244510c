#include "updater/UpdateComponents.h"

#include "updater/FileHelpers.h"
#include "updater/InstallTargets.h"
#include "updater/UpdaterState.h"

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

} // namespace OrvoUpdate
