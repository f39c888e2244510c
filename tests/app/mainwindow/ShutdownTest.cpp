// What the main window restores at start and writes when it closes.
#include "MainWindowFixture.h"
#include "app/support/ChildOnScreens.h"

#include "app/mainwindow/WindowPlacement.h"
#include "app/shell/ScreenAreas.h"
#include "app/shell/PictureFile.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QCoreApplication>
#include <functional>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::MainWindowTest;

TEST(WindowPlacement, StoredCoordinates)
{
    struct Case {
        const char *text;
        bool valid;
        QRect rect;
        // Written back as read, unless this says otherwise.
        const char *written = nullptr;
    };
    const Case cases[] = {
        {"40|50|640|480", true, QRect(40, 50, 640, 480)},
        {"-1200|8|800|600", true, QRect(-1200, 8, 800, 600)},
        {"", false, {}},
        {"40|50|640", false, {}},
        {"40|50|640|480|1", false, {}},
        {"40|50|wide|480", false, {}},
        {"40||640|480", false, {}},
        {"40|50|640|99999999999", false, {}},
        // Numbers with decimals are whole numbers rounded half to even.
        {"40.5|50.6|640.4|481.5", true, QRect(40, 51, 640, 482), "40|51|640|482"},
    };
    for (const Case &c : cases) {
        const auto rect = ParseWindowCoordinates(QString::fromUtf8(c.text));
        ASSERT_EQ(rect.has_value(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(*rect, c.rect) << c.text;
            EXPECT_EQ(FormatWindowCoordinates(*rect), QString::fromUtf8(c.written ? c.written : c.text));
        }
    }
}

TEST_F(MainWindowTest, MaximizedExitKeepsTheCoordinates)
{
    Write(QStringLiteral("WindowCoordinates"), QStringLiteral("10|20|700|500"));
    MainWindow window;
    window.LoadWindow();
    window.show();
    EXPECT_TRUE(window.isMaximized()) << "maximized by default";
    window.close();
    EXPECT_EQ(Read(QStringLiteral("WindowState")).toInt(), kWindowMaximized);
    EXPECT_EQ(Read(QStringLiteral("WindowCoordinates")).toString(), QStringLiteral("10|20|700|500"));
}

std::string Shown(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The window shown, once its frame is where it was put.
bool FrameSettlesAt(QWidget &window, const QRect &frame)
{
    window.show();
    return QTest::qWaitFor([&] { return window.frameGeometry() == frame; }, 5000);
}

// The frame (title bar and borders included) is stored and comes back.
TEST_F(MainWindowTest, NormalWindowRoundTrip)
{
    Write(QStringLiteral("WindowState"), kWindowNormal);
    Write(QStringLiteral("WindowCoordinates"), QStringLiteral("40|50|640|480"));
    {
        MainWindow window;
        window.LoadWindow();
        EXPECT_TRUE(FrameSettlesAt(window, QRect(40, 50, 640, 480))) << Shown(window.frameGeometry());
        EXPECT_FALSE(window.isMaximized());
        window.move(60, 70);
        window.resize(700 - (window.frameGeometry().width() - window.width()),
                      520 - (window.frameGeometry().height() - window.height()));
        ASSERT_EQ(window.frameGeometry(), QRect(60, 70, 700, 520));
        window.close();
    }
    EXPECT_EQ(Read(QStringLiteral("WindowState")).toInt(), kWindowNormal);
    EXPECT_EQ(Read(QStringLiteral("WindowCoordinates")).toString(), QStringLiteral("60|70|700|520"));
}

TEST_F(MainWindowTest, MalformedOrLostCoordinatesAtStart)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char *stored : {"40|50|640", "40|50|640|480|5"}) {
        Write(QStringLiteral("WindowState"), kWindowNormal);
        Write(QStringLiteral("WindowCoordinates"), QString::fromUtf8(stored));
        MainWindow window;
        // As designed, inside the screen.
        const QRect designed = FitFrame(QRect(window.pos(), window.size()), {screen}, true);
        window.LoadWindow();
        EXPECT_TRUE(FrameSettlesAt(window, designed)) << stored << " " << Shown(window.frameGeometry());
    }
    // A place on a screen that is gone, or on a larger screen than this
    // one: the whole window comes back into sight, its title bar first.
    const struct {
        const char *stored;
        QRect frame;
    } cases[] = {
        {"9000|9000|640|480", QRect(screen.right() + 1 - 640, screen.bottom() + 1 - 480, 640, 480)},
        {"-40|-30|640|480", QRect(screen.topLeft(), QSize(640, 480))},
        {"100|50|1280|1850", QRect(screen.left(), screen.top(), std::min(1280, screen.width()), screen.height())},
    };
    for (const auto &c : cases) {
        Write(QStringLiteral("WindowCoordinates"), QString::fromUtf8(c.stored));
        MainWindow window;
        window.LoadWindow();
        EXPECT_TRUE(FrameSettlesAt(window, c.frame)) << c.stored << " " << Shown(window.frameGeometry());
    }
}

TEST_F(MainWindowTest, MinimizedExitWritesNoPlacement)
{
    Write(QStringLiteral("WindowState"), kWindowNormal);
    Write(QStringLiteral("WindowCoordinates"), QStringLiteral("40|50|640|480"));
    MainWindow window;
    window.LoadWindow();
    window.show();
    window.setWindowState(Qt::WindowMinimized);
    Write(QStringLiteral("WindowState"), 7);
    window.close();
    EXPECT_EQ(Read(QStringLiteral("WindowState")).toInt(), 7);
    EXPECT_EQ(Read(QStringLiteral("WindowCoordinates")).toString(), QStringLiteral("40|50|640|480"));
}

TEST_F(MainWindowTest, RememberedFolders)
{
    const QString kept = sandbox_.Root() + QStringLiteral("/pictures");
    const QString gone = sandbox_.Root() + QStringLiteral("/gone");
    QDir().mkpath(kept);
    QDir().mkpath(gone);
    Write(QStringLiteral("glb_sDirPicture"), kept);
    Write(QStringLiteral("DirData"), gone);
    Write(QStringLiteral("DirSaveJob"), gone);
    QDir(gone).removeRecursively();
    // No open folder stored: the program's folder under the documents, when
    // there is one.
    const QString documents = sandbox_.Home() + QStringLiteral("/Documents/Quillmark");
    QDir().mkpath(documents);
    MainWindow window;
    window.LoadWindow();
    EXPECT_EQ(PictureFolder(), kept); // where the picture dialog starts
    EXPECT_TRUE(Folders().DirData.isEmpty());
    EXPECT_EQ(QDir(Folders().DirOpenJob).canonicalPath(), QDir(documents).canonicalPath());
    EXPECT_EQ(Folders().DirSaveJob, gone) << "read without a test";
    // The picture dialog moves its folder on; the next start begins there.
    const QString chosen = sandbox_.Root() + QStringLiteral("/chosen");
    QDir().mkpath(chosen);
    PictureFolder() = chosen;
    window.close();
    EXPECT_EQ(Read(QStringLiteral("glb_sDirPicture")).toString(), chosen);
    PictureFolder().clear();
    EXPECT_EQ(Read(QStringLiteral("DirData")).toString(), QString());
}

TEST_F(MainWindowTest, LastPrinterThatIsGoneKeepsTheDefault)
{
    Write(QStringLiteral("LoadLastPrinter"), true);
    Write(QStringLiteral("LastPrinterUsed"), QStringLiteral("Printer that was removed"));
    MainWindow window;
    window.LoadWindow();
    EXPECT_EQ(window.lbpMain()->PrintSettings()->DeviceName(), DefaultPrinterName());
    EXPECT_TRUE(messages_->shown.empty());
    window.close();
    EXPECT_EQ(Read(QStringLiteral("LastPrinterUsed")).toString(), DefaultPrinterName());
    EXPECT_EQ(Read(QStringLiteral("ShowToolBox")).toInt(), kToolBoxLeft);
}

TEST_F(MainWindowTest, EngineSettingsAreKeptPerUser)
{
    {
        MainWindow window;
        window.LoadWindow();
        window.lbpMain()->SetRulerView(kvRVNone);
        window.close();
    }
    const QString lpi = UserTemplate(QStringLiteral("Default.lpi"));
    ASSERT_TRUE(QFileInfo::exists(lpi));
    EXPECT_EQ(LabelPrinter::Create()->FileType(lpi), kvFT_Settings);
    MainWindow window;
    window.LoadWindow();
    EXPECT_EQ(window.lbpMain()->RulerView(), kvRVNone);
}

TEST_F(MainWindowTest, QuitClosesAfterTheCallerReturned)
{
    MainWindow window;
    window.LoadWindow();
    window.show();
    QElapsedTimer clock;
    clock.start();
    window.Quit();
    EXPECT_TRUE(window.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_EQ(Read(QStringLiteral("WindowState")).toInt(), kWindowMaximized);
}

TEST_F(MainWindowTest, RefusedSaveQuestionKeepsTheWindowOpen)
{
    MainWindow window;
    window.LoadWindow();
    window.show();
    messages_->Answer(MrCancel);
    messages_->Answer(MrNo);
    window.Session().SetIsDirty(true);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(Read(QStringLiteral("WindowState")).isValid());
    EXPECT_TRUE(window.close());
    ASSERT_EQ(messages_->shown.size(), 2u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110283));
    EXPECT_EQ(messages_->shown[0].style, MbYesNoCancel | MbIconExclamation);
    EXPECT_TRUE(Read(QStringLiteral("WindowState")).isValid());
}

// Runs the two-screen tests below in a child process on two screens.
TEST(MainWindowMonitors, OnTwoScreens)
{
    QuillmarkTest::RunOnScreens(QStringLiteral("MainWindowTwoScreens.*"), R"({"screens": [
        {"name": "Left", "x": 0, "y": 0, "width": 1280, "height": 1024},
        {"name": "Right", "x": 1280, "y": 0, "width": 1920, "height": 1080}]})",
                                1);
}

class MainWindowTwoScreens : public MainWindowTest {};

TEST_F(MainWindowTwoScreens, ReopensOnTheStoredMonitor)
{
    if (QGuiApplication::screens().size() != 2)
        GTEST_SKIP() << "needs the two-screen configuration";
    Write(QStringLiteral("WindowState"), kWindowNormal);
    Write(QStringLiteral("WindowCoordinates"), QStringLiteral("30|40|640|480"));
    Write(QStringLiteral("Monitor"), QStringLiteral("Right"));
    {
        MainWindow window;
        window.LoadWindow();
        window.show();
        EXPECT_EQ(window.pos(), QPoint(1280, 0));
        EXPECT_EQ(window.size(), QSize(640, 480));
        window.move(100, 100);
        // A refused close still stores the monitor.
        window.Session().SetIsDirty(true);
        messages_->Answer(MrCancel);
        EXPECT_FALSE(window.close());
        EXPECT_EQ(Read(QStringLiteral("Monitor")).toString(), QStringLiteral("Left"));
        window.Session().SetIsDirty(false);
        window.close();
    }
    // A stored name no monitor has changes nothing.
    Write(QStringLiteral("Monitor"), QStringLiteral("Gone"));
    MainWindow window;
    window.LoadWindow();
    EXPECT_EQ(window.pos(), QPoint(100, 100));
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

// Quitting while the settings cannot be written: the window closes, the job
// was asked about first, nothing escapes the close, and one message tells
// which settings file could not be kept (or where a damaged one was set
// aside); the tool palette's place, written last, is in it too.
TEST_F(MainWindowTest, QuitWithSettingsThatCannotBeWrittenSaysSoOnce)
{
    struct Case {
        const char *name;
        std::function<void(const QString &)> make;
        const char *told;
    };
    const std::vector<Case> cases = {
        {"the file a folder", [](const QString &f) { QDir().mkpath(f); }, "A folder has the file's name."},
        {"random bytes",
         [](const QString &f) {
             QuillmarkTest::SettingsSandbox::WriteBytes(f, QuillmarkTest::SettingsSandbox::RandomBytes(64 * 1024));
         },
         "Quillmark.ini.damaged"},
        {"a line not written back whole",
         [](const QString &f) {
             QuillmarkTest::SettingsSandbox::WriteBytes(f, QuillmarkTest::SettingsSandbox::LineNotWrittenBackWhole());
         },
         "Quillmark.ini.damaged"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QuillmarkTest::SettingsSandbox box;
        QDir().mkpath(QFileInfo(box.UserFile()).absolutePath());
        {
            MainWindow window;
            window.LoadWindow();
            window.show();
            messages_->shown.clear();
            c.make(box.UserFile());
            messages_->Answer(MrOk);
            EXPECT_NO_THROW(window.close());
            EXPECT_FALSE(window.isVisible());
        }
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_TRUE(messages_->shown[0].text.contains(box.UserFile())) << messages_->shown[0].text.toStdString();
        EXPECT_TRUE(messages_->shown[0].text.contains(QString::fromUtf8(c.told))) << messages_->shown[0].text.toStdString();
        messages_->answers.clear();
        messages_->shown.clear();
    }
}

} // namespace KV_UNITY_ID
