// Windows come back where they were under a real window manager, which
// frames a window only once it is shown: a display of the test's own
// (Xvfb, 960 x 720) with openbox, and the placement probe run on it.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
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

// A display of the test's own with openbox running on it.
class WindowPlacementUnderAWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xvfb.isEmpty() || openbox.isEmpty() || xdotool.isEmpty())
            GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed (scripts/install-deps installs them)";

        // A free display: Xvfb picks it and writes its number.
        server_.process.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                     QStringLiteral("0"), QStringLiteral("960x720x24"), QStringLiteral("-nolisten"),
                                     QStringLiteral("tcp")});
        ASSERT_TRUE(server_.process.waitForStarted(30000));
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        while (!number.contains('\n') && clock.elapsed() < 60000 && server_.process.state() == QProcess::Running) {
            server_.process.waitForReadyRead(1000);
            number += server_.process.readAllStandardOutput();
        }
        ASSERT_TRUE(number.contains('\n')) << "Xvfb named no display";
        const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), display);
        environment_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        manager_.process.setProcessEnvironment(environment_);
        manager_.process.start(openbox, {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(manager_.process.waitForStarted(30000));
    }

    // Runs the probe to its end (it waits for the window manager to frame
    // its first window); its output, and whether it ended with status 0.
    bool RunProbe(const QStringList &arguments, QString &output)
    {
        QProcess probe;
        probe.setProcessEnvironment(environment_);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(WINDOW_PLACEMENT_PROBE), arguments);
        if (!probe.waitForStarted(30000)) {
            output = QStringLiteral("the probe did not start");
            return false;
        }
        // A bound only against a hang.
        const bool finished = probe.waitForFinished(600000);
        if (!finished)
            probe.kill();
        output = QString::fromLocal8Bit(probe.readAll());
        return finished && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0 &&
               output.contains(QStringLiteral("DONE 0"));
    }

    Started server_;
    Started manager_;
    QProcessEnvironment environment_;
};

} // namespace

TEST_F(WindowPlacementUnderAWindowManager, EveryKindOfWindowComesBackWhereItWasFiveTimes)
{
    QString output;
    EXPECT_TRUE(RunProbe({}, output)) << output.toStdString();
}

// A main window moved to the monitor it was closed on before it shows, at
// each start of a program of its own: the frame stored at close comes back
// at its size, start after start, however the window manager frames it.
TEST_F(WindowPlacementUnderAWindowManager, AMainWindowMovedToItsMonitorAtStartKeepsItsSize)
{
    QRect stored(100, 80, 640, 480);
    for (int start = 1; start <= 3; ++start) {
        QString output;
        ASSERT_TRUE(RunProbe({QStringLiteral("--start"),
                              QStringLiteral("%1,%2,%3,%4")
                                  .arg(stored.x())
                                  .arg(stored.y())
                                  .arg(stored.width())
                                  .arg(stored.height())},
                             output))
            << output.toStdString();
        const int at = output.indexOf(QStringLiteral("FRAME "));
        ASSERT_GE(at, 0) << output.toStdString();
        const QStringList parts = output.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().split(QLatin1Char(','));
        ASSERT_EQ(parts.size(), 4) << output.toStdString();
        const QRect shown(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
        EXPECT_EQ(shown.size(), QSize(640, 480)) << "start " << start;
        EXPECT_EQ(shown.topLeft(), QPoint(0, 0)) << "start " << start << ": in the monitor's corner";
        // What the window writes at close.
        stored = shown;
    }
}

} // namespace KV_UNITY_ID
