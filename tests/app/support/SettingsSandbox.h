// Points the user's folders (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME,
// XDG_CACHE_HOME) and QSettings' machine scope at a fresh temporary folder
// for the life of the object, and puts everything back afterwards. Each
// sandbox is a session of its own: values the store kept in memory and the
// notices it gave are forgotten at both ends.
#pragma once

#include "app/shell/SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdint>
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
        Quillmark5::ForgetSettingsSession();
    }
    ~SettingsSandbox()
    {
        Quillmark5::ForgetSettingsSession();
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

    // Settings files the store cannot keep as they are: bytes that are no
    // INI text (the same in every run), and a line QSettings reads but
    // cannot write back as it read it.
    static QByteArray RandomBytes(int size)
    {
        QByteArray bytes(size, '\0');
        uint32_t x = 2463534242u;
        for (char &c : bytes) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x & 0xff);
        }
        return bytes;
    }
    static QByteArray LineNotWrittenBackWhole() { return QByteArray("\x84=\x00" "E\x8a,", 6); }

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
