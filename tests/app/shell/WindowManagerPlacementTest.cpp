// Windows come back where they were under a real window manager, which
// frames a window only once it is shown: a display of the test's own
// (Xvfb, 960 x 720) with openbox, and the placement probe run on it.
#include "app/support/WindowManagerDisplay.h"

#include <QDir>
#include <QProcess>
#include <QRect>
#include <QThread>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

namespace {

// A display of the test's own with openbox running on it.
class WindowPlacementUnderAWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QuillmarkTest::WindowManagerDisplay::ToolsInstalled())
            GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed (scripts/install-deps installs them)";
        ASSERT_TRUE(display_.Start(QSize(960, 720))) << display_.Error().toStdString();
        environment_ = display_.Environment();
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

    QuillmarkTest::WindowManagerDisplay display_;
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
