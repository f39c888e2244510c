#include "updater/UpdaterPaths.h"

#include "updater/UpdateAddress.h"
#include "updater/UpdaterChannel.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace OrvoUpdate {

namespace {

const char kUpdaterFolderName[] = "OrvoUpdate";

// base/OrvoUpdate; empty without a base (no HOME): nothing is kept below
// the root of the file system.
QString WithUpdaterFolder(const QString &base)
{
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + QLatin1String(kUpdaterFolderName);
}

} // namespace

QString UpdaterTitle() { return QString::fromLatin1(kUpdaterFolderName); }

QString UpdaterConfigFolder() { return WithUpdaterFolder(platform::XdgBaseFolder("XDG_CONFIG_HOME", ".config")); }

QString UpdaterStateFolder() { return WithUpdaterFolder(platform::XdgBaseFolder("XDG_STATE_HOME", ".local/state")); }

QString UpdaterCacheFolder() { return WithUpdaterFolder(platform::XdgBaseFolder("XDG_CACHE_HOME", ".cache")); }

QString UpdaterRuntimeFolder() { return Channel::ChannelFolder(); }

QString UpdaterDataFolder() { return WithUpdaterFolder(platform::XdgBaseFolder("XDG_DATA_HOME", ".local/share")); }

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
