#include "app/shell/PlatformAnswers.h"

#include "app/shell/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <unistd.h>

namespace Quillmark5 {

int32_t GetWindowsVersion()
{
    return kWindowsVersionNewest;
}

QString GetWindowsVersionName()
{
    return QSysInfo::prettyProductName();
}

bool IsThemed()
{
    return true;
}

bool IsWow64()
{
    return false;
}

int32_t GetPlatformId()
{
    return kPlatformNt;
}

int32_t GetPlatform()
{
    return kPlatformNt;
}

int16_t GetServicePackMajor()
{
    return 0;
}

intptr_t InitCommonControlsXP()
{
    return 0;
}

void FreeShellLibrary(intptr_t &handle)
{
    handle = 0;
}

bool MayWriteFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return false;
    return ::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK | X_OK) == 0;
}

bool IsAdministrator()
{
    return MayWriteFolder(InstallFolder());
}

} // namespace Quillmark5
