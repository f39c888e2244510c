// The main program's side of the update program: its argument string, the
// weekly check, the start, the waiting new copy put in place, the Help
// menu's command on a user's and on a system install, and the channel on
// which the update program asks the main program to close. The update
// program is a stand-in script in a temporary program folder; its channel a
// stand-in server on a thread of its own.
#include "app/mainwindow/MainWindowFixture.h"
#include "app/shell/StandInChannelServer.h"
#include "support/HangBound.h"
#include "support/HeldChannel.h"

#include "app/menus/MenuControl.h"
#include "app/menus/TopMenus.h"
#include "app/shell/MainProgramChannel.h"
#include "app/shell/UpdaterLaunch.h"
#include "platform/DateSerial.h"
#include "updater/UpdaterChannel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::MainWindowTest;
using QuillmarkTest::SettingsSandbox;
using QuillmarkTest::StandInChannelServer;
namespace Channel = OrvoUpdate::Channel;

namespace {

qint64 TodayNumber() { return qint64(std::floor(platform::DateSerialFromDate(QDate::currentDate()))); }

using testsupport::kHangMs;

// Asks a server that this thread's own event loop serves: the answer comes
// while the loop runs here.
QByteArray AskServedHere(const QString &socketPath, const QByteArray &request, int timeoutMs = kHangMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    QByteArray reply;
    bool sent = false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && !reply.contains('\n')) {
        if (!sent && socket.state() == QLocalSocket::ConnectedState) {
            socket.write(request + '\n');
            sent = true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        reply += socket.readAll();
        if (socket.state() == QLocalSocket::UnconnectedState)
            break;
    }
    const qsizetype end = reply.indexOf('\n');
    return end < 0 ? QByteArray() : reply.left(end);
}

// Opens the Help menu as the menu bar does; the index of its update item, 0
// when it has none.
int32_t OpenHelpMenuForUpdateItem(MainWindow &window)
{
    MenuControl &menu = window.Menus().XPMenu();
    QMenu *help = menu.SubMenuOf(kTopMenuHelp);
    if (!help)
        return 0;
    Q_EMIT help->aboutToShow();
    for (int32_t item = menu.FirstChild(kTopMenuHelp); item; item = menu.NextSibling(item))
        if (menu.ItemData(item) == -5)
            return item;
    return 0;
}

} // namespace

class UpdaterLaunchTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        runtimeWasSet_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        runtime_ = qgetenv("XDG_RUNTIME_DIR");
        const QString runtime = sandbox_.Root() + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        ASSERT_TRUE(Channel::MakeUserPrivateFolder(Channel::ChannelFolder()));
        QDir().mkpath(Bin());
        SetUpdaterProgramFolder(Bin());
        // An update address is built in unless a test says otherwise; the
        // machine settings of the update program are the sandbox's.
        configDirsWasSet_ = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
        configDirs_ = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS", MachineConfig().toUtf8());
        SetBuiltInUpdateAddress(QStringLiteral("https://updates.build.example/update.txt"));
    }
    void TearDown() override
    {
        for (const QString &folder : immutable_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        QFile::setPermissions(Install(), QFile::permissions(Install()) | QFileDevice::WriteOwner);
        SetUpdaterProgramFolder(QString());
        SetBuiltInUpdateAddress(std::nullopt);
        if (configDirsWasSet_)
            qputenv("XDG_CONFIG_DIRS", configDirs_);
        else
            qunsetenv("XDG_CONFIG_DIRS");
        if (runtimeWasSet_)
            qputenv("XDG_RUNTIME_DIR", runtime_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        MainWindowTest::TearDown();
    }

    QString Install() const { return sandbox_.Root() + QStringLiteral("/install"); }
    QString MachineConfig() const { return sandbox_.Root() + QStringLiteral("/etc"); }
    QString Bin() const { return Install() + QStringLiteral("/bin"); }
    QString StartedFile() const { return Bin() + QStringLiteral("/started.txt"); }

    // The stand-in update program writes its one argument to started.txt.
    void WriteStandInUpdater(const QString &path)
    {
        const QString started = StartedFile();
        SettingsSandbox::WriteBytes(path, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && mv '%1.part' '%1'\n")
                                              .arg(started)
                                              .toUtf8());
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    void WriteStandInUpdater() { WriteStandInUpdater(UpdaterProgramPath()); }
    // The argument the stand-in was started with; "" when it was not
    // started within timeoutMs.
    QString WaitForStart(int timeoutMs = kHangMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(StartedFile()) && clock.elapsed() < timeoutMs)
            QThread::msleep(10);
        return QString::fromUtf8(SettingsSandbox::ReadBytes(StartedFile()));
    }
    // A stand-in update program's channel answering "state" with state.
    std::unique_ptr<StandInChannelServer> StandInUpdaterState(const QByteArray &state)
    {
        auto server = std::make_unique<StandInChannelServer>(Channel::ChannelSocketPath());
        server->SetReply(Channel::kRequestState, state);
        EXPECT_TRUE(server->Start());
        return server;
    }
    QString StoredDay() { return ReadSetting(LastUpdateCheckSetting(), QString()).toString(); }

    // Makes the installation read-only for this user: the permission bits,
    // and for the superuser, whom they do not stop, the immutable flag.
    bool MakeInstallReadOnly()
    {
        QFile::setPermissions(Install(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (!UpdatesFromPackageManager() && ::geteuid() == 0
            && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), Install()}) == 0)
            immutable_ << Install();
        return UpdatesFromPackageManager();
    }

    bool runtimeWasSet_ = false;
    QByteArray runtime_;
    bool configDirsWasSet_ = false;
    QByteArray configDirs_;
    QStringList immutable_;
};

TEST_F(UpdaterLaunchTest, ArgumentStringHasElevenFieldsWithTheModeAndLanguage)
{
    const struct {
        int32_t language;
        int32_t mode;
        const char *tail;
    } cases[] = {{kEnglish, kUpdateModeAutomatic, "|2|en|1"}, {8, kUpdateModeSilent, "|3|it|1"}, {3, 2, "|2|de|1"}};
    for (const auto &c : cases) {
        SetLanguageIndex(c.language);
        const QString line = UpdaterCommandLine(c.mode);
        EXPECT_TRUE(line.endsWith(QLatin1String(c.tail))) << line.toStdString();
        const QStringList fields = line.split(QLatin1Char('|'));
        ASSERT_EQ(fields.size(), 11) << line.toStdString();
        EXPECT_EQ(fields[0], QString()) << "the address is built into the update program";
        EXPECT_EQ(fields[1], QStringLiteral("Quillmark"));
        EXPECT_EQ(fields[2], Bin() + QStringLiteral("/Quillmark5"));
        for (int empty : {3, 4, 5, 6, 7})
            EXPECT_EQ(fields[empty], QString()) << "field " << empty + 1;
    }
    SetLanguageIndex(kEnglish);
    EXPECT_EQ(UpdaterCommandLine(2), QStringLiteral("|Quillmark|") + Bin() + QStringLiteral("/Quillmark5||||||2|en|1"));
}

TEST_F(UpdaterLaunchTest, RealUpdaterAcceptsTheArgumentString)
{
    // The real update program in the program folder of a system install
    // reads the whole argument and only then refuses to touch the
    // installation, in silent mode without a box.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVOUPDATE_PROGRAM), UpdaterProgramPath()));
    // It finds its libraries in lib/ beside bin/, as installed.
    ASSERT_TRUE(QFile::link(QFileInfo(QStringLiteral(ORVOUPDATE_PROGRAM)).absolutePath() + QStringLiteral("/../lib"),
                            Install() + QStringLiteral("/lib")));
    if (!MakeInstallReadOnly())
        GTEST_SKIP() << "no way to make a folder read-only for this user here";
    SetLanguageIndex(8);
    QProcess updater;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), sandbox_.Root() + QStringLiteral("/state"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    updater.setProcessEnvironment(env);
    updater.start(UpdaterProgramPath(), {UpdaterCommandLine(kUpdateModeSilent)});
    ASSERT_TRUE(updater.waitForFinished(30000)) << updater.errorString().toStdString();
    const QString log = QString::fromUtf8(
        SettingsSandbox::ReadBytes(sandbox_.Root() + QStringLiteral("/state/OrvoUpdate/Brennick.log")));
    // What the program wrote, so that a failure says why.
    const std::string output = "exit status " + std::to_string(updater.exitCode()) + ", " +
                               (updater.exitStatus() == QProcess::CrashExit ? "crashed" : "ended") + "\nlog:\n" +
                               log.toStdString() + "\nstandard error:\n" +
                               updater.readAllStandardError().toStdString();
    EXPECT_EQ(updater.exitCode(), 6) << output;
    EXPECT_TRUE(log.contains(QStringLiteral("Installation not writable"))) << output;
}

TEST_F(UpdaterLaunchTest, WeeklyCheckStartsAfterMoreThanSevenDaysEitherWay)
{
    const qint64 today = TodayNumber();
    const struct {
        const char *name;
        QString stored;  // "-" for none
        bool starts;
    } cases[] = {
        {"first start", QStringLiteral("-"), true},
        {"today", QString::number(today), false},
        {"7 days ago", QString::number(today - 7), false},
        {"8 days ago", QString::number(today - 8), true},
        {"7 days ahead", QString::number(today + 7), false},
        {"8 days ahead", QString::number(today + 8), true},
        {"number then text", QString::number(today - 3) + QStringLiteral("x"), false},
        {"no number", QStringLiteral("soon"), true},
    };
    WriteStandInUpdater();
    for (const auto &c : cases) {
        QFile::remove(StartedFile());
        // The first case runs on fresh settings.
        if (c.stored != QStringLiteral("-"))
            WriteSetting(LastUpdateCheckSetting(), c.stored);
        WeeklyUpdateCheck();
        if (c.starts) {
            EXPECT_EQ(WaitForStart(), UpdaterCommandLine(kUpdateModeSilent)) << c.name;
            EXPECT_EQ(StoredDay(), QString::number(today)) << c.name;
        } else {
            EXPECT_EQ(StoredDay(), c.stored) << c.name;
        }
    }
    // The day is the user's: the machine's settings are never written.
    EXPECT_FALSE(QFileInfo::exists(sandbox_.MachineFile()));
}

TEST_F(UpdaterLaunchTest, OpenUpdateOrRestoreWindowBlocksTheWeeklyStartAndKeepsTheDay)
{
    WriteStandInUpdater();
    const QString old = QString::number(TodayNumber() - 30);
    for (const char *state : {Channel::kStateUpdate, Channel::kStateRestore}) {
        WriteSetting(LastUpdateCheckSetting(), old);
        auto updater = StandInUpdaterState(state);
        EXPECT_TRUE(CheckUpdaterWindows(true)) << state;
        WeeklyUpdateCheck();
        EXPECT_EQ(StoredDay(), old) << state;
        EXPECT_EQ(updater->Requests(), QList<QByteArray>(2, Channel::kRequestState)) << state;
    }
    // A running update program without a window does not block.
    auto idle = StandInUpdaterState(Channel::kStateIdle);
    EXPECT_FALSE(CheckUpdaterWindows(true));
    WeeklyUpdateCheck();
    EXPECT_EQ(WaitForStart(), UpdaterCommandLine(kUpdateModeSilent));
    EXPECT_EQ(StoredDay(), QString::number(TodayNumber()));
}

TEST_F(UpdaterLaunchTest, StartWaitsForAClosingUpdaterToEndWithoutEndingIt)
{
    WriteStandInUpdater();
    {
        auto closing = StandInUpdaterState(Channel::kStateClosing);
        closing->StopListeningAfter(400);
        QElapsedTimer clock;
        clock.start();
        StartUpdater(kUpdateModeAutomatic);
        EXPECT_GE(clock.elapsed(), 350) << "started while the old one was still closing";
        EXPECT_EQ(WaitForStart(), UpdaterCommandLine(kUpdateModeAutomatic));
        EXPECT_GE(closing->Requests().size(), 2) << "asked again until it had gone";
    }
    // One that never ends is waited for a bounded time (some seconds) and
    // reported.
    auto stuck = StandInUpdaterState(Channel::kStateClosing);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(CheckUpdaterWindows(false));
    // Some seconds of its own waiting and the asking around them: on a busy
    // machine the asking alone can take several times as long.
    EXPECT_LT(clock.elapsed(), 2 * kHangMs);
}

TEST_F(UpdaterLaunchTest, MissingUpdaterStartsNothingButTheWeeklyDayMoves)
{
    WeeklyUpdateCheck();
    EXPECT_EQ(StoredDay(), QString::number(TodayNumber()));
    CheckForUpdates(kUpdateModeAutomatic);
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_FALSE(QFileInfo::exists(StartedFile()));
}

TEST_F(UpdaterLaunchTest, WaitingCopyReplacesTheUpdaterOnlyWhileNoneRuns)
{
    const QString waiting = WaitingUpdaterPath();
    const QString updater = UpdaterProgramPath();
    const auto reset = [&](bool withOld) {
        QFile::remove(updater);
        QFile::remove(waiting);
        if (withOld)
            SettingsSandbox::WriteBytes(updater, "old");
        SettingsSandbox::WriteBytes(waiting, "new");
        QFile::setPermissions(waiting, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    const auto replaced = [&] {
        return SettingsSandbox::ReadBytes(updater) == "new" && !QFileInfo::exists(waiting)
               && (QFile::permissions(updater) & QFileDevice::ExeOther);
    };
    const auto untouched = [&](const QByteArray &old) {
        return SettingsSandbox::ReadBytes(updater) == old && SettingsSandbox::ReadBytes(waiting) == "new";
    };

    // Nothing waiting: nothing touched.
    SettingsSandbox::WriteBytes(updater, "old");
    ReplaceUpdaterExe();
    EXPECT_EQ(SettingsSandbox::ReadBytes(updater), "old");

    reset(true);
    ReplaceUpdaterExe();
    EXPECT_TRUE(replaced()) << "put in place, executable";
    reset(false);
    ReplaceUpdaterExe();
    EXPECT_TRUE(replaced()) << "no old updater";

    // Any update program that answers keeps its file.
    for (const char *state : {Channel::kStateIdle, Channel::kStateUpdate, Channel::kStateRestore}) {
        reset(true);
        auto running = StandInUpdaterState(state);
        ReplaceUpdaterExe();
        EXPECT_TRUE(untouched("old")) << state;
    }
    // One that holds its lock without answering counts as running too.
    reset(true);
    {
        QLockFile held(Channel::InstanceLockPath());
        ASSERT_TRUE(held.tryLock(0));
        ReplaceUpdaterExe();
        EXPECT_TRUE(untouched("old"));
    }
    // Another copy of the main program is running.
    reset(true);
    {
        StandInChannelServer other(Channel::MainProgramSocketPath());
        other.SetReply(Channel::kMainRequestRunning, Channel::kMainReplyRunning);
        ASSERT_TRUE(other.Start());
        ReplaceUpdaterExe();
        EXPECT_TRUE(untouched("old"));
    }
    // A copy of either program too busy to take a connection is still there.
    ASSERT_TRUE(QDir().mkpath(Channel::ChannelFolder()));
    for (const QString &socket : {Channel::MainProgramSocketPath(), Channel::ChannelSocketPath()}) {
        reset(true);
        testsupport::HeldChannel busy(socket, testsupport::HeldChannel::Full);
        ASSERT_TRUE(busy.Ready()) << socket.toStdString();
        ReplaceUpdaterExe();
        EXPECT_TRUE(untouched("old")) << socket.toStdString();
    }
    // The socket file of a copy that died keeps nothing.
    reset(true);
    {
        testsupport::HeldChannel dead(Channel::MainProgramSocketPath(), testsupport::HeldChannel::LeftOver);
        ASSERT_TRUE(dead.Ready());
        ReplaceUpdaterExe();
        EXPECT_TRUE(replaced());
    }
    // A link is not followed.
    reset(true);
    QFile::remove(waiting);
    const QString elsewhere = sandbox_.Root() + QStringLiteral("/elsewhere");
    SettingsSandbox::WriteBytes(elsewhere, "new");
    ASSERT_TRUE(QFile::link(elsewhere, waiting));
    ReplaceUpdaterExe();
    EXPECT_EQ(SettingsSandbox::ReadBytes(updater), "old");
    EXPECT_TRUE(QFileInfo(waiting).isSymLink());
}

TEST_F(UpdaterLaunchTest, HelpMenuCommandStartsTheUpdaterInAutomaticMode)
{
    WriteStandInUpdater();
    MainWindow window;
    MenuControl &menu = window.Menus().XPMenu();
    const int32_t update = OpenHelpMenuForUpdateItem(window);
    ASSERT_NE(update, 0);
    EXPECT_EQ(menu.Caption(update), GetText(104038));
    ASSERT_TRUE(menu.Enabled(update));
    menu.ActionOf(update)->trigger();
    EXPECT_EQ(WaitForStart(), UpdaterCommandLine(kUpdateModeAutomatic));
}

TEST_F(UpdaterLaunchTest, WithoutAnUpdateAddressUpdatesComeWithTheInstallation)
{
    WriteStandInUpdater();
    SetBuiltInUpdateAddress(QString());
    EXPECT_FALSE(UpdateAddressConfigured());

    // The weekly check starts nothing and keeps no day.
    WeeklyUpdateCheck();
    EXPECT_EQ(StoredDay(), QString());

    // The Help menu's command stays, says why and starts nothing.
    MainWindow window;
    MenuControl &menu = window.Menus().XPMenu();
    const int32_t update = OpenHelpMenuForUpdateItem(window);
    ASSERT_NE(update, 0);
    EXPECT_TRUE(menu.Enabled(update));
    messages_->Answer(MrOk);
    menu.ActionOf(update)->trigger();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(kTextNoUpdateAddress));
    EXPECT_TRUE(GetText(kTextNoUpdateAddress).contains(QStringLiteral("package manager")));
    EXPECT_EQ(messages_->shown[0].style, MbIconInformation);
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(StartedFile()));

    // An address the machine sets is one.
    QDir().mkpath(MachineConfig() + QStringLiteral("/OrvoUpdate"));
    SettingsSandbox::WriteBytes(MachineConfig() + QStringLiteral("/OrvoUpdate/OrvoUpdate.ini"),
                                "[General]\nInformationAddress=https://mirror.example/update.txt\n");
    EXPECT_TRUE(UpdateAddressConfigured());
    CheckForUpdates(kUpdateModeAutomatic, &window);
    EXPECT_EQ(WaitForStart(), UpdaterCommandLine(kUpdateModeAutomatic));
    // ...and an empty one switches a built-in address off.
    SetBuiltInUpdateAddress(QStringLiteral("https://updates.build.example/update.txt"));
    SettingsSandbox::WriteBytes(MachineConfig() + QStringLiteral("/OrvoUpdate/OrvoUpdate.ini"),
                                "[General]\nInformationAddress=\n");
    EXPECT_FALSE(UpdateAddressConfigured());
}

TEST_F(UpdaterLaunchTest, SystemInstallDisablesTheCommandAndTheWeeklyCheck)
{
    WriteStandInUpdater();
    EXPECT_FALSE(UpdatesFromPackageManager());
    if (!MakeInstallReadOnly())
        GTEST_SKIP() << "no way to make a folder read-only for this user here";
    // The program folder itself stays writable: the installation above it
    // decides.
    EXPECT_TRUE(QFileInfo(Bin()).isWritable());

    MainWindow window;
    MenuControl &menu = window.Menus().XPMenu();
    const int32_t update = OpenHelpMenuForUpdateItem(window);
    ASSERT_NE(update, 0);
    EXPECT_FALSE(menu.Enabled(update));
    EXPECT_EQ(menu.ActionOf(update)->toolTip(), GetText(kTextUpdatesFromPackageManager));
    EXPECT_TRUE(GetText(kTextUpdatesFromPackageManager).contains(QStringLiteral("package manager")));
    EXPECT_TRUE(menu.SubMenuOf(kTopMenuHelp)->toolTipsVisible());

    // Reached anyway: it says why and starts nothing.
    messages_->Answer(MrOk);
    CheckForUpdates(kUpdateModeAutomatic, &window);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(kTextUpdatesFromPackageManager));
    EXPECT_EQ(messages_->shown[0].style, MbIconExclamation);

    WeeklyUpdateCheck();
    EXPECT_EQ(StoredDay(), QString());
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(StartedFile()));
}

// The main program's own end of the channel.
TEST_F(UpdaterLaunchTest, MainProgramAnswersRunningAndClosesOnRequest)
{
    struct Case {
        const char *name;
        bool dirty;
        int32_t answer;  // to the save question; 0 for none
        QByteArray reply;
        bool closed;
    };
    const Case cases[] = {
        {"unchanged job", false, 0, Channel::kMainReplyClosed, true},
        {"changed, not saved", true, MrNo, Channel::kMainReplyClosed, true},
        {"changed, cancelled", true, MrCancel, Channel::kMainReplyKept, false},
    };
    for (const Case &c : cases) {
        messages_->shown.clear();
        MainWindow window;
        window.show();
        ListenForUpdater(window);
        EXPECT_EQ(AskServedHere(Channel::MainProgramSocketPath(), Channel::kMainRequestRunning),
                  QByteArray(Channel::kMainReplyRunning)) << c.name;
        window.Session().SetIsDirty(c.dirty);
        if (c.answer)
            messages_->Answer(c.answer);
        EXPECT_EQ(AskServedHere(Channel::MainProgramSocketPath(), Channel::kMainRequestClose), c.reply) << c.name;
        EXPECT_EQ(messages_->shown.size(), c.answer ? 1u : 0u) << c.name;
        EXPECT_EQ(window.isVisible(), !c.closed) << c.name;
    }
}

TEST_F(UpdaterLaunchTest, BusyMainProgramKeepsItsWindowWithoutAsking)
{
    MainWindow window;
    window.show();
    window.Session().SetIsDirty(true);
    ListenForUpdater(window);
    // Printing: the window is disabled.
    window.setEnabled(false);
    EXPECT_EQ(AskServedHere(Channel::MainProgramSocketPath(), Channel::kMainRequestClose),
              QByteArray(Channel::kMainReplyKept));
    window.setEnabled(true);
    // A modal window is open.
    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    EXPECT_EQ(AskServedHere(Channel::MainProgramSocketPath(), Channel::kMainRequestClose),
              QByteArray(Channel::kMainReplyKept));
    dialog.hide();
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(UpdaterLaunchTest, SecondCopyTakesTheChannelOverWhenTheFirstEnds)
{
    int firstCloses = 0;
    int secondCloses = 0;
    auto first = std::make_unique<MainProgramChannel>([&] { return ++firstCloses > 0; });
    MainProgramChannel second([&] { return ++secondCloses > 0; });
    ASSERT_TRUE(first->Start());
    ASSERT_TRUE(second.Start());
    EXPECT_TRUE(first->IsListening());
    EXPECT_FALSE(second.IsListening());
    EXPECT_EQ(AskServedHere(Channel::MainProgramSocketPath(), Channel::kMainRequestClose),
              QByteArray(Channel::kMainReplyClosed));
    EXPECT_EQ(firstCloses, 1);
    first.reset();
    QElapsedTimer clock;
    clock.start();
    while (!second.IsListening() && clock.elapsed() < kHangMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(second.IsListening());
    EXPECT_EQ(AskServedHere(Channel::MainProgramSocketPath(), Channel::kMainRequestClose),
              QByteArray(Channel::kMainReplyClosed));
    EXPECT_EQ(secondCloses, 1);
    // Unknown requests and over-long lines change nothing.
    for (const QByteArray &request : {QByteArray("quit"), QByteArray("closed"), QByteArray(100000, 'x')})
        EXPECT_EQ(AskServedHere(Channel::MainProgramSocketPath(), request), QByteArray()) << request.left(10).data();
    EXPECT_EQ(secondCloses, 1);
    EXPECT_TRUE(second.IsListening());
}

TEST_F(UpdaterLaunchTest, CloseQuestionMayTakeLongerThanTheRequestTimeout)
{
    // The user thinks about the save question for a while.
    MainProgramChannel channel([] {
        QEventLoop thinking;
        QTimer::singleShot(MainProgramChannel::kClientTimeoutMs + 500, &thinking, &QEventLoop::quit);
        thinking.exec();
        return true;
    });
    ASSERT_TRUE(channel.Start());
    EXPECT_EQ(AskServedHere(Channel::MainProgramSocketPath(), Channel::kMainRequestClose,
                            MainProgramChannel::kClientTimeoutMs + kHangMs),
              QByteArray(Channel::kMainReplyClosed));
}

TEST_F(UpdaterLaunchTest, LeftOverSocketOfADeadCopyIsTakenOver)
{
    // A socket file nobody listens on, as a crashed copy leaves it.
    const QByteArray path = QFile::encodeName(Channel::MainProgramSocketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(dead, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    ::close(dead);
    ASSERT_TRUE(QFileInfo::exists(Channel::MainProgramSocketPath()));
    MainProgramChannel channel([] { return false; });
    ASSERT_TRUE(channel.Start());
    EXPECT_TRUE(channel.IsListening());
    EXPECT_EQ(AskServedHere(Channel::MainProgramSocketPath(), Channel::kMainRequestRunning),
              QByteArray(Channel::kMainReplyRunning));
}

} // namespace KV_UNITY_ID
