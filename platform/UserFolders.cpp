#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace platform {

namespace {

// The XDG variable that names the folder of location; none for the folders
// that only HOME gives.
const char *VariableOf(QStandardPaths::StandardLocation location)
{
    switch (location) {
    case QStandardPaths::ConfigLocation:
    case QStandardPaths::GenericConfigLocation:
    case QStandardPaths::AppConfigLocation:
        return "XDG_CONFIG_HOME";
    case QStandardPaths::AppDataLocation:
    case QStandardPaths::AppLocalDataLocation:
    case QStandardPaths::GenericDataLocation:
        return "XDG_DATA_HOME";
    case QStandardPaths::CacheLocation:
    case QStandardPaths::GenericCacheLocation:
        return "XDG_CACHE_HOME";
    case QStandardPaths::RuntimeLocation:
        return "XDG_RUNTIME_DIR";
    default:
        return nullptr;
    }
}

bool NamesAbsoluteFolder(const char *variable)
{
    return variable && QDir::isAbsolutePath(qEnvironmentVariable(variable));
}

} // namespace

QString XdgBaseFolder(const char *variable, const char *homeFallback)
{
    if (NamesAbsoluteFolder(variable))
        return QDir::cleanPath(qEnvironmentVariable(variable));
    if (qEnvironmentVariableIsEmpty("HOME"))
        return QString();
    return QDir::cleanPath(qEnvironmentVariable("HOME") + QLatin1Char('/') + QLatin1String(homeFallback));
}

QString UserLocation(QStandardPaths::StandardLocation location)
{
    if (qEnvironmentVariableIsEmpty("HOME") && !NamesAbsoluteFolder(VariableOf(location)))
        return QString();
    return QStandardPaths::writableLocation(location);
}

void MakeHomeAbsolute()
{
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || QDir::isAbsolutePath(home))
        return;
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(home));
    ::setenv("HOME", QFile::encodeName(absolute).constData(), 1);
}

QString NoHomeReason()
{
    return QStringLiteral("there is no home folder (HOME is not set)");
}

WriteFailure NoHomeFailure()
{
    return WriteFailure{QString(), WriteFailureKind::NoHome, QString()};
}

} // namespace platform
