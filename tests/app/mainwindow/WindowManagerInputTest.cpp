// The main window driven as a user drives it, under a real window manager:
// a display of the test's own (Xvfb) with openbox, and the input probe run
// on it with the display's pointer and keyboard (xdotool). The focus moves
// by closing dialogs and activating windows; a file is dragged from another
// program's window in over the sheet's border.
#include "app/support/SettingsSandbox.h"
#include "app/support/WindowManagerDisplay.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

namespace {

class WindowManagerInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QuillmarkTest::WindowManagerDisplay::ToolsInstalled())
            GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed (scripts/install-deps installs them)";
        ASSERT_TRUE(display_.Start(QSize(1280, 900))) << display_.Error().toStdString();
        // The user's folders of the sandbox go to the probe with the rest.
        environment_ = display_.Environment();
    }

    // The probe's report of one mode; its faults fail the test.
    void RunProbe(const QString &mode)
    {
        QProcess probe;
        probe.setProcessEnvironment(environment_);
        probe.setProcessChannelMode(QProcess::SeparateChannels);
        probe.start(QStringLiteral(INPUT_PROBE), {mode});
        ASSERT_TRUE(probe.waitForStarted(30000));
        // Half a minute to two alone; a bound only against a hang.
        const bool finished = probe.waitForFinished(900000);
        if (!finished)
            probe.kill();
        const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
        ASSERT_TRUE(finished) << output.toStdString();
        for (const QString &line : output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("FAULT ")))
                ADD_FAILURE() << line.mid(6).toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("DONE 0"))) << output.toStdString();
        EXPECT_EQ(probe.exitCode(), 0) << output.toStdString();
    }

    QuillmarkTest::SettingsSandbox sandbox_;
    QuillmarkTest::WindowManagerDisplay display_;
    QProcessEnvironment environment_;
};

} // namespace

// Each way the focus leaves the sheet and comes back (a dialog closed with
// OK, Esc or by the window manager, an element editor's OK and Esc, the
// label-group dialog's, another window and back, a click into the count
// box), then the Text tool and a drag that starts on a box: a new text, and
// the box stays where it was.
TEST_F(WindowManagerInputTest, TheTextToolDrawsATextAfterEveryWayTheFocusMoves)
{
    RunProbe(QStringLiteral("focus"));
}

// Delete and the zoom key reach the sheet right after an editor or the
// label-group dialog was left with Esc; undo and redo reach the job from
// the count box.
TEST_F(WindowManagerInputTest, KeysReachTheSheetAfterEscAndTheJobFromTheCountBox)
{
    RunProbe(QStringLiteral("keys"));
}

// A data file dragged from another program's window enters the sheet over
// its border, outside every label, and is dropped on a label of the second
// of two groups: that group's dialog opens with the file, and OK binds it
// with its records, as one step to undo.
TEST_F(WindowManagerInputTest, ADataFileDraggedInOverTheBorderDropsOnTheSecondGroup)
{
    RunProbe(QStringLiteral("drop"));
}

// The same drag from a window that starts it as soon as the button goes
// down, before the pointer moves: another program's and one of the
// program's own. The drop binds the file as well.
TEST_F(WindowManagerInputTest, ADragStartedAtTheButtonPressDropsOnTheSecondGroup)
{
    for (const char *mode : {"dropPress", "dropPressHere"}) {
        SCOPED_TRACE(mode);
        RunProbe(QString::fromLatin1(mode));
    }
}

// A File > Open of a file that takes seconds to read shows a notice that
// takes the keyboard; Esc on it, and a click on its Cancel, end the load at
// once and leave the job that was open as it was, not marked changed and
// under its caption. Left alone, the same load reads the whole file.
TEST_F(WindowManagerInputTest, ALongOpenStopsWithEscOrCancelAndLeavesTheJob)
{
    RunProbe(QStringLiteral("loadCancel"));
}

} // namespace KV_UNITY_ID
