// Where the update-information file is found, as both programs see it: the
// machine setting "InformationAddress" in OrvoUpdate/OrvoUpdate.ini of the
// folders of $XDG_CONFIG_DIRS (default /etc/xdg; the first folder whose file
// holds the key answers), else the address built in with
// -DQUILLMARK_UPDATE_URL=... (empty by default: a build from source has no
// update host, and its updates come with the installation).
//
// Header only, so the main program can tell whether the update program has
// anywhere to look without linking it. Each program passes the built-in
// address of its own compilation (KV_UPDATE_URL).
#pragma once

#include "platform/SettingsFileGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace OrvoUpdate::UpdateAddress {

inline constexpr char kInformationAddressKey[] = "InformationAddress";

// The folders of $XDG_CONFIG_DIRS (default /etc/xdg), each with OrvoUpdate
// appended: the machine's settings of the update program, read only.
inline QStringList MachineConfigFolders()
{
    QStringList folders;
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            folders << QDir::cleanPath(dir) + QStringLiteral("/OrvoUpdate");
    }
    return folders;
}

// The value of name in the first machine settings file that holds it;
// found tells whether one did. A file QSettings must not parse is passed
// over.
inline QVariant MachineValue(const QString &name, bool *found)
{
    *found = false;
    for (const QString &folder : MachineConfigFolders()) {
        const QString file = folder + QStringLiteral("/OrvoUpdate.ini");
        if (!QFileInfo(file).isFile() || !platform::SettingsFileSafeToRead(file, false))
            continue;
        QSettings settings(file, QSettings::IniFormat);
        if (!settings.contains(name))
            continue;
        *found = true;
        return settings.value(name);
    }
    return {};
}

// The address text in use: the machine setting when one is there (even an
// empty one, which switches the updates off), else builtIn. fromMachine
// tells which.
inline QString ConfiguredText(const QString &builtIn, bool *fromMachine = nullptr)
{
    bool found = false;
    const QVariant machine = MachineValue(QLatin1String(kInformationAddressKey), &found);
    if (fromMachine)
        *fromMachine = found;
    return (found ? machine.toString() : builtIn).trimmed();
}

} // namespace OrvoUpdate::UpdateAddress
