#include "app/datasource/DataSourcePaths.h"

#include "app/shell/AppPaths.h"
#include "app/shell/SettingsStore.h"

namespace Quillmark5 {

QString InstallDataFolder()
{
    QString folder = SharedDataFolder();
    if (folder.isEmpty())
        folder = InstallFolder() + QStringLiteral("/share/quillmark");
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

QString ExpandInstallDir(const QString &path)
{
    const QString placeholder = QString::fromUtf16(kInstallDirPlaceholder);
    const qsizetype at = path.indexOf(placeholder);
    if (at < 0)
        return path;
    QString rest = path.mid(at + placeholder.size());
    rest.replace(u'\\', u'/');
    QString folder = InstallDataFolder();
    if (!rest.isEmpty() && !rest.startsWith(u'/'))
        folder += u'/';
    return path.left(at) + folder + rest;
}

QString CollapseInstallDir(const QString &path)
{
    const QString folder = InstallDataFolder();
    if (folder.isEmpty() || !path.startsWith(folder))
        return path;
    const QString rest = path.mid(folder.size());
    if (!rest.isEmpty() && !rest.startsWith(u'/'))
        return path;
    return QString::fromUtf16(kInstallDirPlaceholder) + rest;
}

} // namespace Quillmark5
