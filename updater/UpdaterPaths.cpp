#include "updater/UpdaterPaths.h"

#include "updater/UpdateAddress.h"
#include "updater/UpdaterChannel.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace OrvoUpdate {

namespace {

const char kUpdaterFolderName[] = "OrvoUpdate";

// $name when it is set to an absolute path, else home + fallback.
QString XdgBaseFolder(const char *name, const char *homeFallback)
{
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(homeFallback);
}

QString WithUpdaterFolder(const QString &base)
{
    return base + QLatin1Char('/') + QLatin1String(kUpdaterFolderName);
}

} // namespace

QString UpdaterTitle() { return QString::fromLatin1(kUpdaterFolderName); }

QString UpdaterConfigFolder() { return WithUpdaterFolder(XdgBaseFolder("XDG_CONFIG_HOME", ".config")); }

QString UpdaterStateFolder() { return WithUpdaterFolder(XdgBaseFolder("XDG_STATE_HOME", ".local/state")); }

QString UpdaterCacheFolder() { return WithUpdaterFolder(XdgBaseFolder("XDG_CACHE_HOME", ".cache")); }

QString UpdaterRuntimeFolder() { return Channel::ChannelFolder(); }

QString UpdaterDataFolder() { return WithUpdaterFolder(XdgBaseFolder("XDG_DATA_HOME", ".local/share")); }

QStringList UpdaterMachineConfigFolders() { return UpdateAddress::MachineConfigFolders(); }

bool MakePrivateFolder(const QString &folder)
{
    return Channel::MakeUserPrivateFolder(folder);
}

QString InstallFolderOf(const QString &programPath)
{
    const QDir folder = QFileInfo(programPath).absoluteDir();
    if (folder.dirName() == QStringLiteral("bin")) {
        QDir above = folder;
        if (above.cdUp())
            return above.absolutePath();
    }
    return folder.absolutePath();
}

QString MainProgramPathOf(const QString &installFolder)
{
    const QString inBin = installFolder + QStringLiteral("/bin/Quillmark5");
    if (QFileInfo(installFolder + QStringLiteral("/bin")).isDir())
        return inBin;
    return installFolder + QStringLiteral("/Quillmark5");
}

} // namespace OrvoUpdate
