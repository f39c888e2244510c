// Windows come back where they were under a real window manager, which
// frames a window only once it is shown: a display of the test's own
// (Xvfb, 960 x 720) with openbox, and the placement probe run on it.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

namespace {

// Ends a program the test started, and waits for it.
struct Started {
    QProcess process;
    ~Started()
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

} // namespace

TEST(WindowPlacementUnderAWindowManager, EveryKindOfWindowComesBackWhereItWasFiveTimes)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || openbox.isEmpty() || xdotool.isEmpty())
        GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed (scripts/install-deps installs them)";

    // A free display: Xvfb picks it and writes its number.
    Started server;
    server.process.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("960x720x24"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp")});
    ASSERT_TRUE(server.process.waitForStarted(30000));
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.contains('\n') && clock.elapsed() < 60000 && server.process.state() == QProcess::Running) {
        server.process.waitForReadyRead(1000);
        number += server.process.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb named no display";
    const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Started manager;
    manager.process.setProcessEnvironment(environment);
    manager.process.start(openbox, {QStringLiteral("--sm-disable")});
    ASSERT_TRUE(manager.process.waitForStarted(30000));

    // The probe waits for the window manager to frame its first window.
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(WINDOW_PLACEMENT_PROBE), {});
    ASSERT_TRUE(probe.waitForStarted(30000));
    // About 15 s alone; a bound only against a hang.
    const bool finished = probe.waitForFinished(600000);
    if (!finished)
        probe.kill();
    const QString output = QString::fromLocal8Bit(probe.readAll());
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("DONE 0"))) << output.toStdString();
}

} // namespace KV_UNITY_ID
