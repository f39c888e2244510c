#include "updater/InstallTargets.h"

#include "updater/UpdaterState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace OrvoUpdate {

namespace {

QString &OwnExecutableOverride()
{
    static QString path;
    return path;
}

QString InstallFolder() { return QDir::cleanPath(SharedState().InstallFolder); }

// A folder below the install folder, with a trailing "/", when it is a real
// folder (not a link to elsewhere).
QString ExistingSubfolder(const QString &relative)
{
    const QString install = InstallFolder();
    if (install.isEmpty())
        return {};
    const QFileInfo folder(install + QLatin1Char('/') + relative);
    if (!folder.isDir() || folder.isSymLink())
        return {};
    return folder.filePath() + QLatin1Char('/');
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

bool IsKnownFolderKind(const QString &folderKind)
{
    return folderKind == QLatin1String("app") || folderKind == QLatin1String("help")
        || folderKind == QLatin1String("html");
}

bool IsSharedLibraryName(const QString &fileName)
{
    static const QRegularExpression library(QStringLiteral("^.+\\.so(\\.[0-9]+)*$"));
    return library.match(fileName).hasMatch();
}

QString ProgramsFolder()
{
    const QString bin = ExistingSubfolder(QStringLiteral("bin"));
    if (!bin.isEmpty())
        return bin;
    const QString install = InstallFolder();
    return install.isEmpty() ? QString() : install + QLatin1Char('/');
}

QString LibrariesFolder() { return ExistingSubfolder(QStringLiteral("lib")); }

// Looking a folder up never makes it: a check for updates writes nothing.
// The help folder may be missing (the first help page makes it); anything
// else standing on its way (a file, a link) leaves no folder.
QString HelpFolder()
{
    const QString install = InstallFolder();
    if (install.isEmpty())
        return {};
    QString path = install;
    for (const char *part : {"share", "quillmark", "help"}) {
        path += QLatin1Char('/') + QLatin1String(part);
        const QFileInfo info(path);
        if (info.isSymLink() || (info.exists() && !info.isDir()))
            return {};
    }
    return path + QLatin1Char('/');
}

bool MakeTargetFolder(const QString &folderKind, const QString &fileName)
{
    const QString folder = TargetFolderOf(folderKind, fileName);
    if (folder.isEmpty())
        return false;
    if (IsOwnExecutable(folderKind, fileName) || QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    // Made just now: still a real folder where it was looked up.
    return TargetFolderOf(folderKind, fileName) == folder && QFileInfo(folder).isDir();
}

QString TargetFolderOf(const QString &folderKind, const QString &fileName)
{
    if (folderKind == QLatin1String("app"))
        return IsSharedLibraryName(fileName) ? LibrariesFolder() : ProgramsFolder();
    if (folderKind == QLatin1String("help") || folderKind == QLatin1String("html"))
        return HelpFolder();
    return {};
}

QString InstallTargetOf(const QString &folderKind, const QString &fileName)
{
    if (IsOwnExecutable(folderKind, fileName))
        return QDir::cleanPath(OwnExecutablePath());
    const QString folder = TargetFolderOf(folderKind, fileName);
    return folder.isEmpty() ? QString() : folder + fileName;
}

QString PendingSelfUpdatePath() { return QDir::cleanPath(OwnExecutablePath()) + QStringLiteral(".ex_"); }

} // namespace OrvoUpdate
