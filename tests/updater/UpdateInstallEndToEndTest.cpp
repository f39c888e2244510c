// An update from the update window to the installed files and back: the
// information file and the archives come from the loopback fixture, a
// stand-in main program answers on its channel, the installation runs from
// the window, and the restore point it made is put back.
#include "FakeInstallView.h"
#include "HandMadeZip.h"
#include "InstallSandbox.h"
#include "support/UpdateFileBytes.h"
#include "support/UpdateHttpFixture.h"
#include "updater/FileHelpers.h"
#include "updater/Restore.h"
#include "updater/RestorePoint.h"
#include "updater/SingleInstance.h"
#include "updater/UpdateInformation.h"
#include "updater/UpdateWindow.h"
#include "updater/UpdateWindowInstall.h"
#include "updater/UpdaterArguments.h"

#include <QDirIterator>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

class RecordingRestoreView : public IRestoreView {
public:
    void SetEntryState(qsizetype, const QString &text, const QString &, const QColor &) override { texts << text; }
    void SetRestoreEnabled(bool) override {}
    void SetStatus(const QString &text) override { status = text; }
    QWidget *Owner() override { return nullptr; }
    QStringList texts;
    QString status;
};

unsigned FileModeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0u;
}

// An automatic run (mode 2) of the update window in the sandbox, with the
// installation attached and the main program standing in on its channel.
struct UpdateRun {
    explicit UpdateRun(InstallSandbox &box, bool mainProgramRunning = true) : box(box)
    {
        UpdaterSharedState &state = SharedState();
        state.UpdateMode = kModeAutomatic;
        state.NoRestorePoint = false; // field [10] is 0
        state.MainProgramPath = box.Install("bin/Quillmark5");
        state.InformationAddress = QUrl(server.Url("/update.txt"));
        if (mainProgramRunning)
            mainProgram = std::make_unique<StandInMainProgram>(StandInMainProgram::ClosesOnRequest);
        window = std::make_unique<UpdateWindow>();
        window->SetConnectionCheck([](const QUrl &) { return true; });
        window->SetProgramStarter([this](const QString &path) {
            started << path;
            return true;
        });
        Installer &installer = AttachInstallation(*window);
        installer.SetTiming(InstallerTiming{20, 101, 0, 20});
        // As in the program, the window runs under the single-instance lock.
        if (instance.Acquire())
            window->AttachInstance(instance);
    }
    ~UpdateRun() { window.reset(); }

    void Offer(const QString &name, const QString &file, const QString &kind, const QByteArray &archive)
    {
        const QString path = QStringLiteral("/") + file + QStringLiteral(".zip");
        server.Set(path, FixtureResponse::Ok(archive));
        lines << ComponentLine(name, file, QStringLiteral("1/2/2024"), archive, server.Url(path), kind);
    }
    // Runs until the window unloads or the installation has told its
    // failure.
    bool Run()
    {
        QStringList information{QString()};
        information << lines;
        server.Set("/update.txt", FixtureResponse::Ok(InformationFileBytes(information)));
        window->StartInfoDownload(QUrl(server.Url("/update.txt")));
        return QTest::qWaitFor(
            [&] {
                return window->IsUnloaded()
                    || box.messages->prompts.contains(GetLangText(18) + GetLangText(19));
            },
            120000);
    }

    InstallSandbox &box;
    UpdateHttpFixture server;
    UpdaterInstance instance;
    std::unique_ptr<StandInMainProgram> mainProgram;
    std::unique_ptr<UpdateWindow> window;
    QStringList lines;
    QStringList started;
};

// Installed files older than the offered ones, in the layout of
// `cmake --install`: the main program in bin/, the engine in lib/, the help
// pages in share/quillmark/help/.
const char kMainFile[] = "bin/Quillmark5";
const char kEngineFile[] = "lib/libkvLabelPrinter5.so.5";
const char kManualFile[] = "share/quillmark/help/manual.html";

void InstallOldFiles(InstallSandbox &box)
{
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
    for (const char *folder : {"bin", "lib", "share/quillmark/help"})
        QDir().mkpath(box.Install(QString::fromLatin1(folder)));
    InstallSandbox::WriteFile(box.Install(kMainFile), "old main",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    InstallSandbox::WriteFile(box.Install(kEngineFile), "old engine");
    InstallSandbox::WriteFile(box.Install(kManualFile), "old manual");
    for (const char *file : {kMainFile, kEngineFile, kManualFile})
        SetFileWriteTime(box.Install(QString::fromLatin1(file)), old);
}

TEST(UpdateInstallEndToEnd, AutomaticRunUpdatesProgramLibraryAndHelpAndTheRestorePointBringsThemBack)
{
    InstallSandbox box;
    InstallOldFiles(box);
    UpdateRun run(box);
    HandMadeZipEntry main;
    main.name = "bin/Quillmark5";
    main.data = QByteArray("new main ").repeated(2000);
    main.deflate = true;
    run.Offer("Main program", "Quillmark5", "app", HandMadeZip().Add(main).AddFile("notes.txt", "n").Bytes());
    run.Offer("Label engine", "libkvLabelPrinter5.so.5", "app",
              HandMadeZip().AddFile("lib/libkvLabelPrinter5.so.5", "new engine").Bytes());
    run.Offer("Manual", "manual.html", "html", HandMadeZip().AddFile("manual.html", "new manual").Bytes());
    ASSERT_TRUE(run.Run());

    // The stand-in was asked to close, and did.
    ASSERT_TRUE(run.mainProgram->requests.contains("close"));
    EXPECT_FALSE(run.mainProgram->Listening());
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install(kMainFile)), main.data);
    EXPECT_EQ(FileModeOf(box.Install(kMainFile)), 0750u);
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install(kEngineFile)), QByteArray("new engine"));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install(kManualFile)), QByteArray("new manual"));
    // Nothing lands beside bin/ and lib/, where nothing of the program lives.
    for (const char *stray : {"Quillmark5", "libkvLabelPrinter5.so.5", "manual.html", "HTML", "Help", "bin/notes.txt"})
        EXPECT_FALSE(QFileInfo::exists(box.Install(QString::fromLatin1(stray)))) << stray;
    EXPECT_TRUE(run.window->IsUnloaded());
    EXPECT_EQ(run.window->ExitCode(), kExitDone);
    EXPECT_EQ(run.started, QStringList{box.Install(kMainFile)}) << "mode 2 starts the main program again";
    const QTreeWidget *list = run.window->ComponentList();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->topLevelItem(i)->text(2), GetLangText(44)) << i;
    EXPECT_TRUE(QDir(TemporaryFolder()).entryList(QDir::Files).isEmpty()) << "the archives were removed";

    // The restore point and its file.
    const QStringList points = QDir(RestoreRoot()).entryList({"*.kvr"}, QDir::Files);
    ASSERT_EQ(points.size(), 1);
    const QString kvr = RestoreRoot() + "/" + points[0];
    EXPECT_TRUE(InstallSandbox::ReadFile(kvr).endsWith("Manual|html|manual.html|0\r\n"));

    // Later the manual is deleted; opening the restore point brings back the
    // old files, the deleted one too.
    QFile::remove(box.Install(kManualFile));
    RestoreSession session;
    ASSERT_TRUE(session.Open(kvr));
    RecordingRestoreView view;
    ChannelMainProgramLink link;
    ASSERT_TRUE(session.PerformRestore(view, link));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install(kMainFile)), QByteArray("old main"));
    EXPECT_EQ(FileModeOf(box.Install(kMainFile)), 0750u);
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install(kEngineFile)), QByteArray("old engine"));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install(kManualFile)), QByteArray("old manual"));
    EXPECT_EQ(view.texts.count(GetLangText(77)), 3);
}

TEST(UpdateInstallEndToEnd, HostileArchivesLeaveTheInstallFolderAsItWas)
{
    const struct {
        const char *what;
        QByteArray archive;
    } cases[] = {
        {"zip slip", StoredZipBytes({{"Quillmark5", "new main"}, {"../../escaped", "evil"}})},
        {"symbolic link", HandMadeZip().Add(HandMadeZip::SymbolicLink("Quillmark5")).Bytes()},
        {"oversized", HandMadeZip().Add(HandMadeZip::DeclaredHuge("Quillmark5")).Bytes()},
    };
    for (const auto &c : cases) {
        InstallSandbox box;
        InstallOldFiles(box);
        const QByteArray before = box.TreeHash();
        UpdateRun run(box, false);
        run.Offer("Main program", "Quillmark5", "app", c.archive);
        ASSERT_TRUE(run.Run()) << c.what;
        EXPECT_EQ(box.TreeHash(), before) << c.what;
        EXPECT_FALSE(QFileInfo::exists(box.sandbox.Path("escaped"))) << c.what;
        EXPECT_EQ(run.window->ComponentList()->topLevelItem(0)->text(2), GetLangText(34)) << c.what;
        EXPECT_FALSE(run.window->IsUnloaded()) << c.what;
        EXPECT_TRUE(run.started.isEmpty()) << c.what;
        // Refused for what it holds, the archive does not wait for the
        // next run, which would only refuse it again.
        EXPECT_EQ(QDir(TemporaryFolder()).entryList(QDir::Files), QStringList()) << c.what;
    }
}

// A run killed after its downloads leaves its archives in the cache; the
// next run takes them instead of fetching them again, and once it has
// installed them it removes them as it removes the archives it fetched.
TEST(UpdateInstallEndToEnd, ArchivesARunBeforeLeftAreInstalledAndThenRemoved)
{
    InstallSandbox box;
    InstallOldFiles(box);
    UpdateRun run(box);
    const QByteArray mainArchive = HandMadeZip().AddFile("bin/Quillmark5", "new main").Bytes();
    const QByteArray engineArchive = HandMadeZip().AddFile("lib/libkvLabelPrinter5.so.5", "new engine").Bytes();
    run.Offer("Main program", "Quillmark5", "app", mainArchive);
    run.Offer("Label engine", "libkvLabelPrinter5.so.5", "app", engineArchive);
    // What the killed run left: both archives whole, in the cache.
    const QString cache = TemporaryFolder();
    ASSERT_FALSE(cache.isEmpty());
    InstallSandbox::WriteFile(cache + QStringLiteral("Quillmark5.zip"), mainArchive);
    InstallSandbox::WriteFile(cache + QStringLiteral("libkvLabelPrinter5.so.5.zip"), engineArchive);
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(run.window->IsUnloaded());
    EXPECT_EQ(run.window->ExitCode(), kExitDone);
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install(kMainFile)), QByteArray("new main"));
    EXPECT_EQ(InstallSandbox::ReadFile(box.Install(kEngineFile)), QByteArray("new engine"));
    EXPECT_EQ(QDir(cache).entryList(QDir::Files), QStringList()) << "the archives the run took stay in the cache";
}

// A run killed after its downloads left an archive under a name the update
// information no longer offers. Whichever way the next run ends, the archive
// goes with it, while what else lies in the cache stays.
TEST(UpdateInstallEndToEnd, ARunThatEndsRemovesTheArchiveAKilledRunLeftUnderAnotherName)
{
    enum class Ending { Installed, NothingToUpdate, ArchiveRefused };
    const struct {
        const char *what;
        Ending ending;
    } cases[] = {
        {"installs", Ending::Installed},
        {"finds nothing to update", Ending::NothingToUpdate},
        {"refuses the archive", Ending::ArchiveRefused},
    };
    for (const auto &c : cases) {
        InstallSandbox box;
        InstallOldFiles(box);
        if (c.ending == Ending::NothingToUpdate)
            SetFileWriteTime(box.Install(kMainFile), QDateTime::currentDateTime());
        UpdateRun run(box, c.ending == Ending::Installed);
        if (c.ending == Ending::NothingToUpdate)
            SharedState().UpdateMode = kModeSilent;
        ASSERT_TRUE(run.instance.IsHeld()) << c.what;
        const QByteArray archive = c.ending == Ending::ArchiveRefused
            ? StoredZipBytes({{"Quillmark5", "new main"}, {"../../escaped", "evil"}})
            : HandMadeZip().AddFile("bin/Quillmark5", "new main").Bytes();
        run.Offer("Main program", "Quillmark5", "app", archive);

        // What the killed run left, as its download stored it: the whole
        // archive, stamped with the day of its version.
        const QString cache = TemporaryFolder();
        ASSERT_FALSE(cache.isEmpty()) << c.what;
        const QByteArray leftover = HandMadeZip().AddFile("bin/Quillmark5", QByteArray(20000, 'k')).Bytes();
        ASSERT_TRUE(InstallSandbox::WriteFile(cache + "main.zip", leftover)) << c.what;
        ASSERT_TRUE(SetFileWriteTime(cache + "main.zip", DateTimeOfDayNumber(45000))) << c.what;
        // Nothing the update program downloaded: a note, a link to an
        // archive elsewhere and a folder.
        ASSERT_TRUE(InstallSandbox::WriteFile(cache + "notes.txt", "a note")) << c.what;
        ASSERT_TRUE(InstallSandbox::WriteFile(box.sandbox.Path("elsewhere.zip"), leftover)) << c.what;
        ASSERT_TRUE(QFile::link(box.sandbox.Path("elsewhere.zip"), cache + "linked.zip")) << c.what;
        ASSERT_TRUE(QDir().mkpath(cache + "kept")) << c.what;
        ASSERT_TRUE(InstallSandbox::WriteFile(cache + "kept/inner.zip", leftover)) << c.what;

        ASSERT_TRUE(run.Run()) << c.what;
        if (c.ending == Ending::ArchiveRefused) {
            EXPECT_TRUE(run.window->Unload()) << c.what;
        }
        ASSERT_TRUE(run.window->IsUnloaded()) << c.what;
        EXPECT_EQ(run.window->ExitCode(), c.ending == Ending::ArchiveRefused ? kExitUpdateFailed : kExitDone) << c.what;
        EXPECT_EQ(InstallSandbox::ReadFile(box.Install(kMainFile)),
                  QByteArray(c.ending == Ending::Installed ? "new main" : "old main"))
            << c.what;

        EXPECT_FALSE(QFileInfo::exists(cache + "main.zip")) << c.what << ": the killed run's archive stays";
        EXPECT_TRUE(box.sandbox.LogText().contains("Removed temporary file: " + cache + "main.zip")) << c.what;
        EXPECT_EQ(QDir(cache).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{"kept", "linked.zip", "notes.txt"}))
            << c.what;
        EXPECT_EQ(InstallSandbox::ReadFile(cache + "kept/inner.zip"), leftover) << c.what;
        EXPECT_EQ(InstallSandbox::ReadFile(box.sandbox.Path("elsewhere.zip")), leftover) << c.what;
    }
}

} // namespace KV_UNITY_ID
