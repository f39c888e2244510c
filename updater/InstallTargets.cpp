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

QString HelpFolder()
{
    const QString install = InstallFolder();
    if (install.isEmpty())
        return {};
    const QString relative = QStringLiteral("share/quillmark/help");
    QDir().mkpath(install + QLatin1Char('/') + relative);
    return ExistingSubfolder(relative);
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
