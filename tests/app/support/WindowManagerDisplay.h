// A display of the test's own (Xvfb) with openbox running on it, for tests
// whose windows must be framed, activated and given the focus as a user's
// are. The programs the test starts on it take Environment().
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStandardPaths>
#include <QString>

namespace QuillmarkTest {

// A program the test started: ended, and waited for, when it goes.
struct StartedProcess {
    QProcess process;
    StartedProcess() = default;
    StartedProcess(const StartedProcess &) = delete;
    StartedProcess &operator=(const StartedProcess &) = delete;
    ~StartedProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
    }
};

class WindowManagerDisplay {
public:
    // Whether Xvfb, openbox and xdotool are there (scripts/install-deps
    // installs them).
    static bool ToolsInstalled()
    {
        for (const char *tool : {"Xvfb", "openbox", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return false;
        return true;
    }

    // Starts the display with one screen of `screen` pixels and openbox on
    // it; false, with Error() telling why, when either does not start.
    bool Start(QSize screen)
    {
        // A free display: Xvfb picks it and writes its number.
        server_.process.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"),
                               QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.process.waitForStarted(30000))
            return Fail(QStringLiteral("Xvfb did not start"));
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        while (!number.contains('\n') && clock.elapsed() < 60000 && server_.process.state() == QProcess::Running) {
            server_.process.waitForReadyRead(1000);
            number += server_.process.readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return Fail(QStringLiteral("Xvfb named no display"));
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
        environment_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        manager_.process.setProcessEnvironment(environment_);
        manager_.process.start(QStandardPaths::findExecutable(QStringLiteral("openbox")),
                               {QStringLiteral("--sm-disable")});
        if (!manager_.process.waitForStarted(30000))
            return Fail(QStringLiteral("openbox did not start"));
        return true;
    }

    // The process's environment with the display in it.
    const QProcessEnvironment &Environment() const { return environment_; }
    const QString &Error() const { return error_; }

private:
    bool Fail(const QString &why)
    {
        error_ = why;
        return false;
    }

    StartedProcess server_;
    StartedProcess manager_;
    QProcessEnvironment environment_;
    QString error_;
};

} // namespace QuillmarkTest
