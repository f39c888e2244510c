// Points the user's folders (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME,
// XDG_CACHE_HOME) and QSettings' machine scope at a fresh temporary folder
// for the life of the object, and puts everything back afterwards.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace QuillmarkTest {

class SettingsSandbox {
public:
    SettingsSandbox()
    {
        Point("HOME", "/home");
        Point("XDG_CONFIG_HOME", "/config");
        Point("XDG_DATA_HOME", "/data");
        Point("XDG_CACHE_HOME", "/cache");
        QDir().mkpath(Home());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, root_.path() + "/etc");
    }
    ~SettingsSandbox()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, "/etc/xdg");
        for (const auto &saved : saved_) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

    QString Root() const { return root_.path(); }
    QString Home() const { return root_.path() + "/home"; }
    QString UserFile() const { return root_.path() + "/config/Quillmark/Quillmark.ini"; }
    QString MachineFile() const { return root_.path() + "/etc/Quillmark/Quillmark.ini"; }

    static void WriteBytes(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray ReadBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    struct Saved {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    void Point(const char *name, const char *below)
    {
        saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv(name, (root_.path() + below).toUtf8());
    }

    QTemporaryDir root_;
    std::vector<Saved> saved_;
};

} // namespace QuillmarkTest
