// Points the update program's XDG folders at a temporary folder for one test
// and puts the environment, the shared state, the text table and the message
// seam back afterwards.
#pragma once

#include "updater/LanguageTable.h"
#include "updater/MessageBoxes.h"
#include "updater/UpdaterState.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

class UpdaterSandbox {
public:
    UpdaterSandbox()
    {
        for (const char *name : kNames) {
            saved_[name] = qgetenv(name);
            wasSet_[name] = qEnvironmentVariableIsSet(name);
        }
        QDir().mkpath(Path("run"));
        QFile::setPermissions(Path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
        qputenv("XDG_STATE_HOME", Path("state").toUtf8());
        qputenv("XDG_CACHE_HOME", Path("cache").toUtf8());
        qputenv("XDG_RUNTIME_DIR", Path("run").toUtf8());
        qputenv("XDG_CONFIG_DIRS", Path("etc").toUtf8());
        OrvoUpdate::ResetSharedState();
        OrvoUpdate::UnloadLanguageTable();
    }
    ~UpdaterSandbox()
    {
        for (const char *name : kNames) {
            if (wasSet_[name])
                qputenv(name, saved_[name]);
            else
                qunsetenv(name);
        }
        OrvoUpdate::ResetSharedState();
        OrvoUpdate::UnloadLanguageTable();
        OrvoUpdate::SetUpdaterMessageSeam(nullptr);
    }
    UpdaterSandbox(const UpdaterSandbox &) = delete;
    UpdaterSandbox &operator=(const UpdaterSandbox &) = delete;

    QString Path(const QString &relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    QString Root() const { return dir_.path(); }

    QString LogText() const
    {
        QFile log(Path("state/OrvoUpdate/Brennick.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // The update program's machine setting of the update address, in the
    // sandbox's $XDG_CONFIG_DIRS.
    void SetMachineInformationAddress(const QString &address) const
    {
        QSettings machine(Path("etc/OrvoUpdate/OrvoUpdate.ini"), QSettings::IniFormat);
        machine.setValue(QStringLiteral("InformationAddress"), address);
    }

    // The same folders for a child process.
    QProcessEnvironment ChildEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : kNames)
            env.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        return env;
    }

private:
    static constexpr const char *kNames[] = {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                                             "XDG_RUNTIME_DIR", "XDG_CONFIG_DIRS"};
    QTemporaryDir dir_;
    std::map<std::string, QByteArray> saved_;
    std::map<std::string, bool> wasSet_;
};
