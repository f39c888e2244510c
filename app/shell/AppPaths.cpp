#include "app/shell/AppPaths.h"

#include "app/shell/SettingsStore.h"
#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Quillmark5 {

namespace {

const QString kProgramFolder = QStringLiteral("Quillmark");
const QString kSharedSubfolder = QStringLiteral("share/quillmark");

QString Below(QStandardPaths::StandardLocation location)
{
    const QString base = platform::UserLocation(location);
    return base.isEmpty() ? QString() : base + u'/' + kProgramFolder;
}

} // namespace

QString UserDataFolder()
{
    return Below(QStandardPaths::GenericDataLocation);
}

QString UserTemplatesFolder()
{
    const QString data = UserDataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("/templates");
}

QString LogFolder()
{
    const QString data = UserDataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("/logs");
}

QString CacheFolder()
{
    return Below(QStandardPaths::GenericCacheLocation);
}

QString SharedDataFolder()
{
    const QDir installed(InstallFolder() + u'/' + kSharedSubfolder);
    if (installed.exists())
        return installed.absolutePath();
    // From the build folder (build/bin/Quillmark5, build/tests/...): the
    // source tree a few levels up.
    QDir dir(QCoreApplication::applicationDirPath());
    for (int level = 0; level < 4 && dir.cdUp(); ++level) {
        const QDir candidate(dir.filePath(kSharedSubfolder));
        if (candidate.exists())
            return candidate.absolutePath();
    }
    return QString();
}

QString LayoutsFolder()
{
    const QString shared = SharedDataFolder();
    return shared.isEmpty() ? QString() : shared + QStringLiteral("/layouts");
}

QString ExamplesFolder()
{
    const QString shared = SharedDataFolder();
    return shared.isEmpty() ? QString() : shared + QStringLiteral("/examples");
}

QString FindDataFile(const QString &relativePath)
{
    for (const QString &folder : {UserDataFolder(), SharedDataFolder()}) {
        if (folder.isEmpty())
            continue;
        const QFileInfo file(folder + u'/' + relativePath);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return QString();
}

bool EnsureFolder(const QString &folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder);
}

} // namespace Quillmark5
