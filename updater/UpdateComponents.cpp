#include "updater/UpdateComponents.h"

#include "updater/FileHelpers.h"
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

QString FolderOfKind(const QString &kind)
{
    const QString install = QDir::cleanPath(SharedState().InstallFolder);
    if (install.isEmpty())
        return {};
    if (kind == QLatin1String("app"))
        return install + QLatin1Char('/');
    QString sub;
    if (kind == QLatin1String("help"))
        sub = QStringLiteral("Help");
    else if (kind == QLatin1String("html"))
        sub = QStringLiteral("HTML");
    else
        return {};
    const QString folder = install + QLatin1Char('/') + sub;
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
}

QString CachedArchivePath(const ComponentRecord &component)
{
    const QString folder = TemporaryFolder();
    const QString name = FileNameOfAddress(component.DownloadAddress);
    if (folder.isEmpty() || name.isEmpty())
        return {};
    return folder + name;
}

} // namespace OrvoUpdate
