// The installation: asking the main program to close, the verification, the
// restore point, the staged install with its rollback, the modes' endings,
// driven through a fake update window and a stand-in main program.
#include "FakeInstallView.h"
#include "HandMadeZip.h"
#include "InstallSandbox.h"
#include "support/HeldChannel.h"
#include "updater/FileHelpers.h"
#include "updater/Installer.h"
#include "updater/RestorePoint.h"
#include "updater/RestorePointFile.h"
#include "updater/UpdaterArguments.h"
#include "updater/UpdaterPaths.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QProcess>
#include <QTimer>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

constexpr QFile::Permissions kMode0750 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                         | QFile::ExeGroup | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// A needed component whose archive waits in the download cache with its
// SHA-256.
ComponentRecord CachedComponent(const QString &name, const QString &kind, const QString &file, const QByteArray &zip)
{
    ComponentRecord record = InstallSandbox::Component(name, kind, file);
    record.ArchiveSha256 = QString::fromLatin1(QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex());
    record.ZipSize = zip.size();
    InstallSandbox::WriteFile(CachedArchivePath(record), zip);
    return record;
}

unsigned ModeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0u;
}

QByteArray ZipOf(const QByteArray &name, const QByteArray &data, uint32_t mode = 0100644)
{
    return HandMadeZip().AddFile("readme.txt", "ignored").AddFile(name, data, mode).Bytes();
}

// Two installed files and the two archives replacing them.
struct TwoComponents {
    explicit TwoComponents(InstallSandbox &box)
    {
        InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "old main", kMode0750);
        QDir().mkpath(box.Install("share/quillmark/help"));
        InstallSandbox::WriteFile(box.Install("share/quillmark/help/manual.html"), "old manual");
        RunState().NeededComponents = {
            CachedComponent("Main program", "app", "Quillmark5", ZipOf("bin/Quillmark5", "new main")),
            CachedComponent("Manual", "html", "manual.html", ZipOf("manual.html", "new manual", 0100755)),
        };
    }
};

struct InstallerRun {
    explicit InstallerRun(StandInMainProgram::Behaviour behaviour = StandInMainProgram::ClosesOnRequest,
                          bool running = true)
    {
        if (running)
            mainProgram = std::make_unique<StandInMainProgram>(behaviour);
        installer.SetTiming(InstallerTiming{5, 101, 0, 5});
    }
    FakeInstallView view;
    std::unique_ptr<StandInMainProgram> mainProgram;
    Installer installer{view};
};

TEST(InstallerTest, AutomaticRunClosesTheMainProgramAndInstallsBoth)
{
    InstallSandbox box;
    SharedState().UpdateMode = kModeAutomatic;
    TwoComponents two(box);
    InstallerRun run;
    run.installer.Unzip();

    // Found on its channel, asked once to close, then watched until the
    // channel was gone: the one request it gets is the close request.
    EXPECT_EQ(run.mainProgram->requests, QStringList{"close"});
    ASSERT_EQ(box.messages->prompts.size(), 1);
    EXPECT_EQ(box.messages->prompts[0], GetLangText(14).replace("|1", "Quillmark"));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/Quillmark5")), QByteArray("new main"));
    EXPECT_EQ(ModeOf(box.Install("bin/Quillmark5")), 0750u) << "keeps the mode it replaces";
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("share/quillmark/help/manual.html")), QByteArray("new manual"));
    EXPECT_TRUE(RunState().InstallSucceeded);
    EXPECT_TRUE(RunState().InstallFinished);
    EXPECT_FALSE(RunState().SelfUpdatePending);
    EXPECT_EQ(run.view.unloaded, 1);
    EXPECT_FALSE(run.view.installEnabled);
    EXPECT_EQ(run.view.runningChanges, (QList<bool>{true, false}));
    EXPECT_FALSE(run.view.busy);
    for (qsizetype row : {0, 1}) {
        EXPECT_EQ(run.view.rows[row].texts,
                  (QStringList{GetLangText(36), GetLangText(39), GetLangText(51), GetLangText(43), GetLangText(44)}));
        EXPECT_EQ(run.view.LastIcon(row), QStringLiteral("Updated"));
    }
    EXPECT_EQ(box.statusTexts.last(), GetLangText(45).replace("|1", "Quillmark"));
    EXPECT_TRUE(QDir(box.Install()).entryList({".orvoupdate-staging-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());

    // The restore point holds the old files.
    const QStringList points = QDir(RestoreRoot()).entryList({"*.kvr"}, QDir::Files);
    ASSERT_EQ(points.size(), 1);
    RestorePointData data;
    QString error;
    ASSERT_TRUE(ParseRestorePointText(InstallSandbox::ReadFile(RestoreRoot() + "/" + points[0]), &data, &error));
    EXPECT_EQ(InstallSandbox::ReadFile(data.BackupFolder + "/Quillmark5"), QByteArray("old main"));
    EXPECT_EQ(InstallSandbox::ReadFile(data.BackupFolder + "/manual.html"), QByteArray("old manual"));

    const QString log = box.sandbox.LogText();
    const QStringList order{"Start unzipping", "Unzip success on: Quillmark5", "Unzip success on: manual.html",
                            "Finished unzipping"};
    qsizetype at = 0;
    for (const QString &line : order) {
        const qsizetype found = log.indexOf(line, at);
        EXPECT_GE(found, at) << line.toStdString() << "\n" << log.toStdString();
        at = std::max(at, found);
    }
}

TEST(InstallerTest, NewFilesTakeTheirModeFromTheArchive)
{
    InstallSandbox box;
    SharedState().NoRestorePoint = true;
    RunState().NeededComponents = {CachedComponent("Tool", "app", "tool", ZipOf("tool", "#!", 0100755)),
                                   CachedComponent("Data", "help", "data.txt", ZipOf("data.txt", "d", 0100600))};
    InstallerRun run(StandInMainProgram::ClosesOnRequest, false);
    run.installer.Unzip();
    EXPECT_TRUE(RunState().InstallSucceeded);
    EXPECT_EQ(ModeOf(box.Install("bin/tool")), 0755u);
    EXPECT_EQ(ModeOf(box.Install("share/quillmark/help/data.txt")), 0644u);
    EXPECT_FALSE(QFileInfo::exists(RestoreRoot())) << "no restore point was asked for";
    // Mode 0 without a running main program: no question, only the end.
    EXPECT_EQ(box.messages->prompts, QStringList{GetLangText(16)});
}

TEST(InstallerTest, TheMainProgramDecides)
{
    const struct {
        const char *what;
        StandInMainProgram::Behaviour behaviour;
        int32_t answer;
        int32_t mode;
        QStringList prompts;
    } cases[] = {
        {"cancel", StandInMainProgram::ClosesOnRequest, kMrCancel, kModeInteractive, {"14"}},
        {"stays open", StandInMainProgram::StaysOpen, kMrOk, kModeAutomatic, {"14", "15"}},
    };
    for (const auto &c : cases) {
        InstallSandbox box(c.answer);
        SharedState().UpdateMode = c.mode;
        TwoComponents two(box);
        const QByteArray before = box.TreeHash();
        InstallerRun run(c.behaviour);
        run.installer.Unzip();
        QStringList expected;
        for (const QString &id : c.prompts)
            expected << GetLangText(id.toInt()).replace("|1", "Quillmark");
        EXPECT_EQ(box.messages->prompts, expected) << c.what;
        EXPECT_EQ(box.TreeHash(), before) << c.what;
        EXPECT_EQ(run.view.unloaded, 0) << c.what;
        EXPECT_TRUE(run.view.installEnabled) << c.what;
        EXPECT_FALSE(RunState().InstallSucceeded) << c.what;
        EXPECT_FALSE(QFileInfo::exists(RestoreRoot())) << c.what;
    }
}

TEST(InstallerTest, AMainProgramIgnoringTheRequestGetsAboutTenSeconds)
{
    InstallSandbox box;
    SharedState().UpdateMode = kModeAutomatic;
    TwoComponents two(box);
    const QByteArray before = box.TreeHash();
    FakeInstallView view;
    StandInMainProgram mainProgram(StandInMainProgram::IgnoresRequest);
    Installer installer(view); // the program's own timing: 101 polls of 100 ms
    QElapsedTimer clock;
    clock.start();
    installer.Unzip();
    // At least the ten seconds; the upper bound catches only a wait without
    // end (a busy machine stretches each poll).
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, 10000);
    EXPECT_LT(elapsed, 60000);
    ASSERT_EQ(box.messages->prompts.size(), 2);
    EXPECT_EQ(box.messages->prompts[1], GetLangText(15).replace("|1", "Quillmark"));
    EXPECT_EQ(box.TreeHash(), before);
    EXPECT_EQ(view.unloaded, 0);
}

TEST(InstallerTest, SilentModeWaitsForTheUserToCloseTheMainProgram)
{
    {
        InstallSandbox box;
        SharedState().UpdateMode = kModeSilent;
        TwoComponents two(box);
        InstallerRun run(StandInMainProgram::IgnoresRequest);
        QTimer::singleShot(300, [&] { run.mainProgram->Quit(); });
        run.installer.Unzip();
        EXPECT_FALSE(run.mainProgram->requests.contains("close")) << "mode 3 never asks it to close";
        EXPECT_TRUE(box.messages->prompts.isEmpty());
        EXPECT_TRUE(RunState().InstallSucceeded);
        EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/Quillmark5")), QByteArray("new main"));
        EXPECT_EQ(run.view.unloaded, 1);
    }
    {
        // The window is closed while it waits: nothing is installed.
        InstallSandbox box;
        SharedState().UpdateMode = kModeSilent;
        TwoComponents two(box);
        const QByteArray before = box.TreeHash();
        InstallerRun run(StandInMainProgram::IgnoresRequest);
        QTimer::singleShot(200, [&] { run.view.unloadAccepted = true; });
        run.installer.Unzip();
        EXPECT_EQ(box.TreeHash(), before);
        EXPECT_FALSE(RunState().InstallSucceeded);
        EXPECT_TRUE(box.messages->prompts.isEmpty());
    }
}

TEST(InstallerTest, ADamagedFirstArchiveFailsOnlyItsComponent)
{
    InstallSandbox box;
    SharedState().UpdateMode = kModeAutomatic;
    TwoComponents two(box);
    QByteArray damaged = ZipOf("Quillmark5", QByteArray("new main").repeated(100));
    damaged.truncate(damaged.size() - 30);
    RunState().NeededComponents[0] = CachedComponent("Main program", "app", "Quillmark5", damaged);
    InstallerRun run(StandInMainProgram::ClosesOnRequest, false);
    run.installer.Unzip();
    EXPECT_EQ(run.view.LastText(0), GetLangText(34));
    EXPECT_EQ(run.view.LastIcon(0), QStringLiteral("sError"));
    EXPECT_EQ(run.view.rows[0].color, QColor(Qt::red));
    EXPECT_EQ(run.view.LastText(1), GetLangText(44));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/Quillmark5")), QByteArray("old main"));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("share/quillmark/help/manual.html")), QByteArray("new manual"));
    ASSERT_EQ(box.messages->prompts.size(), 1);
    EXPECT_EQ(box.messages->prompts[0], GetLangText(18) + GetLangText(19));
    EXPECT_EQ(box.messages->styles[0], kMbIconStop);
    EXPECT_FALSE(RunState().InstallSucceeded);
    EXPECT_FALSE(RunState().InstallFinished) << "the archives stay for another attempt";
    EXPECT_EQ(run.view.unloaded, 0) << "no restart of the main program";
    EXPECT_TRUE(box.sandbox.LogText().contains("Unzip failed on: Quillmark5"));
}

TEST(InstallerTest, RefusedArchivesLeaveTheInstallFolderAsItWas)
{
    const struct {
        const char *what;
        QByteArray zip;
    } cases[] = {
        {"zip slip", HandMadeZip().AddFile("Quillmark5", "new").AddFile("../escaped", "evil").Bytes()},
        {"symbolic link", HandMadeZip().Add(HandMadeZip::SymbolicLink("Quillmark5")).Bytes()},
        {"oversized", HandMadeZip().Add(HandMadeZip::DeclaredHuge("Quillmark5")).Bytes()},
        {"two of the name", HandMadeZip().AddFile("Quillmark5", "a").AddFile("x/Quillmark5", "b").Bytes()},
    };
    for (const auto &c : cases) {
        InstallSandbox box;
        InstallSandbox::WriteFile(box.Install("bin/Quillmark5"), "old main", kMode0750);
        RunState().NeededComponents = {CachedComponent("Main program", "app", "Quillmark5", c.zip)};
        const QByteArray before = box.TreeHash();
        InstallerRun run(StandInMainProgram::ClosesOnRequest, false);
        run.installer.Unzip();
        EXPECT_EQ(box.TreeHash(), before) << c.what;
        EXPECT_FALSE(QFileInfo::exists(box.sandbox.Root() + "/escaped")) << c.what;
        EXPECT_FALSE(QFileInfo::exists(box.sandbox.Path("install/../escaped"))) << c.what;
        EXPECT_EQ(run.view.LastText(0), GetLangText(34)) << c.what;
        EXPECT_FALSE(RunState().InstallSucceeded) << c.what;
    }
}

TEST(InstallerTest, AFailedSwapPutsTheOldInstallationBack)
{
    InstallSandbox box;
    TwoComponents two(box);
    const QByteArray before = box.TreeHash();
    InstallerRun run(StandInMainProgram::ClosesOnRequest, false);
    // The first component is already swapped in when the second fails.
    run.installer.SetSwapHook([](const QString &destination) { return !destination.endsWith("manual.html"); });
    run.installer.Unzip();
    EXPECT_EQ(box.TreeHash(), before);
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/Quillmark5")), QByteArray("old main"));
    EXPECT_EQ(run.view.LastText(0), GetLangText(34));
    EXPECT_EQ(run.view.LastText(1), GetLangText(34));
    ASSERT_EQ(box.messages->prompts.size(), 2);
    EXPECT_TRUE(box.messages->prompts[0].startsWith(GetLangText(30)));
    EXPECT_TRUE(box.messages->prompts[0].endsWith(GetLangText(46)));
    EXPECT_EQ(box.messages->prompts[1], GetLangText(18) + GetLangText(19));
    EXPECT_EQ(box.statusTexts.last(), GetLangText(46));
    EXPECT_TRUE(box.sandbox.LogText().contains("Error while unzipping files: "));
    EXPECT_FALSE(RunState().InstallSucceeded);
}

TEST(InstallerTest, TheUpdateProgramArrivesBesideItself)
{
    InstallSandbox box;
    InstallSandbox::WriteFile(box.Install("bin/OrvoUpdate"), "running updater", kMode0750);
    RunState().NeededComponents = {CachedComponent("Updater", "app", "OrvoUpdate", ZipOf("OrvoUpdate", "new updater"))};
    InstallerRun run(StandInMainProgram::ClosesOnRequest, false);
    run.installer.Unzip();
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/OrvoUpdate")), QByteArray("running updater"));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/OrvoUpdate.ex_")), QByteArray("new updater"));
    EXPECT_TRUE(QFileInfo(box.Install("bin/OrvoUpdate.ex_")).isExecutable());
    EXPECT_FALSE(QFileInfo::exists(box.Install("OrvoUpdate")));
    EXPECT_TRUE(RunState().SelfUpdatePending);
    ASSERT_EQ(box.messages->prompts.size(), 1);
    EXPECT_EQ(box.messages->prompts[0], GetLangText(16) + "\r\n\r\n" + GetLangText(17).replace("|1", "Quillmark"));
    EXPECT_EQ(box.messages->styles[0], kMbIconInformation);
}

TEST(InstallerTest, ALockedFileStopsBeforeAnythingChanges)
{
    InstallSandbox box;
    TwoComponents two(box);
    const QByteArray before = box.TreeHash();
    const int fd = ::open(QFile::encodeName(box.Install("share/quillmark/help/manual.html")).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    InstallerRun run(StandInMainProgram::ClosesOnRequest, false);
    run.installer.Unzip();
    ::close(fd);
    EXPECT_EQ(box.TreeHash(), before);
    ASSERT_GE(box.messages->prompts.size(), 1);
    EXPECT_EQ(box.messages->prompts[0], GetLangText(40) + "\r\n\r\nmanual.html");
    EXPECT_EQ(run.view.LastText(1), GetLangText(37));
    EXPECT_TRUE(run.view.installEnabled) << "Install is enabled again for another attempt";
    EXPECT_TRUE(box.sandbox.LogText().contains("Destination file is locked: " + box.Install("share/quillmark/help/manual.html")));
    EXPECT_FALSE(QFileInfo::exists(RestoreRoot()));
}

TEST(InstallerTest, RestorePointFailureAsksWhetherToGoOn)
{
    for (const int32_t answer : {kMrNo, kMrYes}) {
        InstallSandbox box(answer);
        TwoComponents two(box);
        // A file where the restore root must be: the restore point fails.
        QDir().mkpath(UpdaterDataFolder());
        InstallSandbox::WriteFile(RestoreRoot(), "in the way");
        InstallerRun run(StandInMainProgram::ClosesOnRequest, false);
        run.installer.Unzip();
        ASSERT_GE(box.messages->prompts.size(), 2);
        EXPECT_TRUE(box.messages->prompts[0].startsWith(GetLangText(67)));
        EXPECT_EQ(box.messages->prompts[1], GetLangText(41));
        EXPECT_EQ(box.messages->styles[1], kMbYesNo | kMbIconQuestion);
        const QString log = box.sandbox.LogText();
        EXPECT_TRUE(log.contains("Restore point failed"));
        EXPECT_EQ(log.contains("Restore point failed -> Proceed"), answer == kMrYes);
        EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/Quillmark5")),
                  answer == kMrYes ? QByteArray("new main") : QByteArray("old main"));
    }
}

TEST(InstallerTest, AnArchiveThatDoesNotMatchItsHashIsNotInstalled)
{
    InstallSandbox box;
    TwoComponents two(box);
    // Replaced in the cache after its download was checked.
    InstallSandbox::WriteFile(CachedArchivePath(RunState().NeededComponents[0]), ZipOf("Quillmark5", "planted"));
    InstallerRun run(StandInMainProgram::ClosesOnRequest, false);
    run.installer.Unzip();
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/Quillmark5")), QByteArray("old main"));
    EXPECT_EQ(run.view.LastText(0), GetLangText(34));
    EXPECT_EQ(run.view.LastText(1), GetLangText(44));
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

// The main program as another process on its channel.
class StandInProcess {
public:
    explicit StandInProcess(const char *behaviour)
    {
        QDir().mkpath(Channel::ChannelFolder());
        process_.start(QStringLiteral("python3"),
                       {QFileInfo(QStringLiteral(__FILE__)).path() + QStringLiteral("/main_program_standin.py"),
                        Channel::MainProgramSocketPath(), QString::fromLatin1(behaviour)});
        ready_ = process_.waitForStarted(60000) && process_.waitForReadyRead(60000)
                 && process_.readLine().trimmed() == "ready";
    }
    ~StandInProcess()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    bool Ready() const { return ready_; }
    bool Ended() { return process_.state() == QProcess::NotRunning || process_.waitForFinished(60000); }

private:
    QProcess process_;
    bool ready_ = false;
};

// The main program has ended only when its channel is gone: a socket file
// left behind refuses, a missing one is not found. One too busy to take a
// connection, or to answer one, still runs.
TEST(InstallerTest, TheMainProgramRunsUntilItsChannelIsGone)
{
    using testsupport::HeldChannel;
    struct Case {
        const char *name;
        std::function<std::shared_ptr<void>()> make; // null when it could not be made
        bool running;
    };
    const auto held = [](HeldChannel::State state) {
        return [state]() -> std::shared_ptr<void> {
            auto channel = std::make_shared<HeldChannel>(Channel::MainProgramSocketPath(), state);
            return channel->Ready() ? channel : nullptr;
        };
    };
    const std::vector<Case> cases = {
        {"no socket", [] { return std::make_shared<int>(0); }, false},
        {"the socket of a dead program (refused)", held(HeldChannel::LeftOver), false},
        {"accepts and answers",
         []() -> std::shared_ptr<void> {
             auto program = std::make_shared<StandInMainProgram>(StandInMainProgram::StaysOpen);
             return program->Listening() ? program : nullptr;
         },
         true},
        {"accepts and never answers",
         []() -> std::shared_ptr<void> {
             auto server = std::make_shared<QLocalServer>();
             return server->listen(Channel::MainProgramSocketPath()) ? server : nullptr;
         },
         true},
        {"listening, takes no connection (event loop blocked)", held(HeldChannel::Listening), true},
        {"listening, its queue of clients full", held(HeldChannel::Full), true},
    };
    for (const Case &c : cases) {
        InstallSandbox box;
        QDir().mkpath(Channel::ChannelFolder());
        const std::shared_ptr<void> mainProgram = c.make();
        ASSERT_TRUE(mainProgram) << c.name;
        ChannelMainProgramLink link;
        EXPECT_EQ(link.IsRunning(), c.running) << c.name;
        // Asked again (the installer polls): the same answer.
        EXPECT_EQ(link.IsRunning(), c.running) << c.name;
    }
}

// A main program too busy to take a connection is not installed over: it is
// asked to close, and when it has not, nothing is touched.
TEST(InstallerTest, AMainProgramTooBusyToTakeAConnectionIsNotInstalledOver)
{
    InstallSandbox box;
    SharedState().UpdateMode = kModeAutomatic;
    TwoComponents two(box);
    const QByteArray before = box.TreeHash();
    QDir().mkpath(Channel::ChannelFolder());
    testsupport::HeldChannel busy(Channel::MainProgramSocketPath(), testsupport::HeldChannel::Full);
    ASSERT_TRUE(busy.Ready());
    FakeInstallView view;
    Installer installer(view);
    installer.SetTiming(InstallerTiming{5, 5, 0, 5});
    installer.Unzip();
    EXPECT_EQ(box.messages->prompts, (QStringList{GetLangText(14).replace("|1", "Quillmark"),
                                                  GetLangText(15).replace("|1", "Quillmark")}));
    EXPECT_EQ(box.TreeHash(), before);
    EXPECT_FALSE(RunState().InstallSucceeded);
}

TEST(InstallerTest, AStandInMainProgramProcessClosesOrIgnoresTheRequest)
{
    {
        InstallSandbox box;
        SharedState().UpdateMode = kModeAutomatic;
        TwoComponents two(box);
        StandInProcess mainProgram("closes");
        ASSERT_TRUE(mainProgram.Ready());
        FakeInstallView view;
        Installer installer(view);
        installer.Unzip();
        EXPECT_TRUE(mainProgram.Ended());
        EXPECT_EQ(box.messages->prompts, QStringList{GetLangText(14).replace("|1", "Quillmark")});
        EXPECT_TRUE(RunState().InstallSucceeded);
        EXPECT_EQ(InstallSandbox::ReadFile(box.Install("bin/Quillmark5")), QByteArray("new main"));
    }
    {
        InstallSandbox box;
        SharedState().UpdateMode = kModeAutomatic;
        TwoComponents two(box);
        const QByteArray before = box.TreeHash();
        StandInProcess mainProgram("ignores");
        ASSERT_TRUE(mainProgram.Ready());
        FakeInstallView view;
        Installer installer(view);
        installer.SetTiming(InstallerTiming{20, 20, 0, 20});
        installer.Unzip();
        ASSERT_EQ(box.messages->prompts.size(), 2);
        EXPECT_EQ(box.messages->prompts[1], GetLangText(15).replace("|1", "Quillmark"));
        EXPECT_EQ(box.TreeHash(), before);
    }
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

TEST(InstallerTest, ARegisteredComponentNeedsTheRightToWriteTheInstallation)
{
    for (const int32_t mode : {kModeInteractive, kModeSilent}) {
        InstallSandbox box;
        SharedState().UpdateMode = mode;
        SharedState().AdminRights = false;
        TwoComponents two(box);
        RunState().NeededComponents[1].RegisterServer = true;
        const QByteArray before = box.TreeHash();
        InstallerRun run;
        run.installer.Unzip();
        EXPECT_EQ(box.TreeHash(), before) << mode;
        EXPECT_TRUE(run.mainProgram->requests.isEmpty()) << mode << ": decided before the main program is asked";
        if (mode == kModeSilent) {
            EXPECT_TRUE(box.messages->prompts.isEmpty());
            EXPECT_EQ(run.view.unloaded, 1);
        } else {
            EXPECT_EQ(box.messages->prompts, QStringList{GetLangText(87)});
            EXPECT_EQ(run.view.unloaded, 0);
        }
    }
}

TEST(InstallerTest, SilentModeWaitsForALockedFileUntilTheWindowCloses)
{
    InstallSandbox box;
    SharedState().UpdateMode = kModeSilent;
    TwoComponents two(box);
    const QByteArray before = box.TreeHash();
    const int fd = ::open(QFile::encodeName(box.Install("bin/Quillmark5")).constData(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    InstallerRun run(StandInMainProgram::ClosesOnRequest, false);
    QTimer::singleShot(300, [&] { run.view.unloadAccepted = true; });
    QElapsedTimer clock;
    clock.start();
    run.installer.Unzip();
    ::close(fd);
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(box.TreeHash(), before);
    EXPECT_TRUE(box.messages->prompts.isEmpty());
    EXPECT_FALSE(RunState().InstallSucceeded);
    EXPECT_EQ(run.view.unloaded, 1) << "mode 3 unloads whatever the result";
}

// Only a lock is waited for: a destination that can never be opened for
// writing (a folder or a pipe where the file was; for other users a file of
// another owner) fails the silent run at once, where it held the run, the
// closed main program and the single-instance lock for good.
TEST(InstallerTest, SilentModeDoesNotWaitForAFileThatCanNeverBeWritten)
{
    const struct {
        const char *what;
        std::function<void(const QString &)> make;
    } cases[] = {
        {"folder", [](const QString &path) { QDir().mkpath(path + "/inside"); }},
        {"pipe", [](const QString &path) { ::mkfifo(QFile::encodeName(path).constData(), 0644); }},
    };
    for (const auto &c : cases) {
        InstallSandbox box;
        SharedState().UpdateMode = kModeSilent;
        TwoComponents two(box);
        const QString manual = box.Install("share/quillmark/help/manual.html");
        QFile::remove(manual);
        c.make(manual);
        const QByteArray before = box.TreeHash();
        InstallerRun run(StandInMainProgram::ClosesOnRequest, false);
        // Only so that a fault ends the test: a run that waits for the file
        // ends when this closes the window, long after the bound below.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] { run.view.unloadAccepted = true; });
        guard.start(60000);
        QElapsedTimer clock;
        clock.start();
        run.installer.Unzip();
        EXPECT_LT(clock.elapsed(), 30000) << c.what;
        EXPECT_EQ(box.TreeHash(), before) << c.what;
        EXPECT_FALSE(RunState().InstallSucceeded) << c.what;
        EXPECT_EQ(run.view.LastText(1), GetLangText(37)) << c.what;
        EXPECT_TRUE(box.sandbox.LogText().contains("Destination file is locked: " + manual)) << c.what;
        EXPECT_EQ(run.view.unloaded, 1) << c.what;
    }
}

} // namespace KV_UNITY_ID
