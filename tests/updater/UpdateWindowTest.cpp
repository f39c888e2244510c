// The update window end to end against the loopback fixture: the information
// file, the list, the downloads into the private cache and what each failure
// does to the row, the status line, the cache and the window.
#include "updater/UpdateWindow.h"

#include "platform/MemoryBudget.h"
#include "updater/ArchiveDownload.h"
#include "updater/FileHelpers.h"
#include "updater/HelpPages.h"
#include "updater/LanguageTable.h"
#include "updater/SingleInstance.h"
#include "updater/UpdateInformation.h"
#include "updater/UpdaterArguments.h"
#include "updater/UpdaterChannel.h"
#include "updater/UpdaterState.h"

#include "UpdaterSandbox.h"
#include "support/UpdateFileBytes.h"
#include "support/UpdateHttpFixture.h"
#include "support/HangBound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>
#include <sys/stat.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

// Answers the update program's boxes from a list (the last answer repeats)
// and records the prompts.
struct AnswerList : UpdaterMessageSeam {
    int32_t ShowBox(const QString &prompt, int32_t, const QString &, QWidget *) override
    {
        prompts << prompt;
        const int32_t answer = answers.isEmpty() ? kMrOk : answers.size() > 1 ? answers.takeFirst() : answers.first();
        return answer;
    }
    QList<int32_t> answers;
    QStringList prompts;
};

const QByteArray kMainArchive = StoredZipBytes({{"Quillmark5", QByteArray(300000, 'q')}});
const QByteArray kEngineArchive = StoredZipBytes({{"libkvLabelPrinter5.so", QByteArray(70000, 'e')}});
using testsupport::kHangMs;

// A window in the sandbox whose update information and archives come from
// the fixture; the connection check and the program start are recorded.
struct WindowRun {
    explicit WindowRun(int32_t mode)
    {
        ResetRunState();
        QDir().mkpath(sandbox.Path("install/bin"));
        QDir().mkpath(sandbox.Path("install/lib"));
        UpdaterSharedState &state = SharedState();
        state.InstallFolder = sandbox.Path("install");
        state.MainProgramTitle = QStringLiteral("Quillmark 5");
        state.MainProgramPath = sandbox.Path("install/bin/Quillmark5");
        state.UpdateMode = mode;
        state.InformationAddress = QUrl(server.Url("/update.txt"));
        LoadLanguageTable();
        SetUpdaterMessageSeam(messages);
        SetAddressOpener([this](const QUrl &url) { opened << url; });
        window = std::make_unique<UpdateWindow>();
        window->SetConnectionCheck([this](const QUrl &address) {
            checked << address;
            return connected;
        });
        window->SetProgramStarter([this](const QString &path) {
            started << path;
            return true;
        });
        window->SetInstallHook([this] { ++installs; });
        beeps = std::make_unique<QSignalSpy>(window.get(), &UpdateWindow::Beeped);
        unloads = std::make_unique<QSignalSpy>(window.get(), &UpdateWindow::Unloaded);
    }
    ~WindowRun()
    {
        window.reset();
        SetAddressOpener(nullptr);
        ResetRunState();
    }

    void Offer(const QStringList &records, const QString &details = QString())
    {
        QStringList lines{details};
        lines << records;
        server.Set("/update.txt", FixtureResponse::Ok(InformationFileBytes(lines)));
    }
    QString Line(const QString &name, const QString &file, const QByteArray &archive, const QString &path)
    {
        return ComponentLine(name, file, QStringLiteral("1/2/2024"), archive, server.Url(path));
    }
    void Start()
    {
        window->StartInfoDownload(QUrl(server.Url("/update.txt")));
    }
    // Waits for what a run does next; the bound catches only a hang.
    bool WaitFor(const std::function<bool()> &condition, int ms = kHangMs) { return QTest::qWaitFor(condition, ms); }
    bool WaitForRows(int rows)
    {
        return WaitFor([&] { return window->ComponentList()->topLevelItemCount() == rows; });
    }
    QTreeWidgetItem *Row(int i) const { return window->ComponentList()->topLevelItem(i); }
    QStringList CacheFiles() const
    {
        return QDir(TemporaryFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    QString CachePath(const QString &name) const { return TemporaryFolder() + name; }

    UpdaterSandbox sandbox;
    UpdateHttpFixture server;
    std::shared_ptr<AnswerList> messages = std::make_shared<AnswerList>();
    std::unique_ptr<UpdateWindow> window;
    std::unique_ptr<QSignalSpy> beeps;
    std::unique_ptr<QSignalSpy> unloads;
    QList<QUrl> checked;
    QList<QUrl> opened;
    QStringList started;
    bool connected = true;
    int installs = 0;
};

// Takes an environment variable away while it lives.
class ScopedUnset {
public:
    explicit ScopedUnset(const char *name) : name_(name), had_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name))
    {
        qunsetenv(name);
    }
    ~ScopedUnset()
    {
        if (had_)
            qputenv(name_, value_);
    }
    ScopedUnset(const ScopedUnset &) = delete;
    ScopedUnset &operator=(const ScopedUnset &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray value_;
};

} // namespace

TEST(UpdateWindow, InteractiveRunTakesACachedArchiveAndDownloadsTheOther)
{
    WindowRun run(kModeInteractive);
    run.server.Set("/main.zip", FixtureResponse::Ok(kMainArchive));
    run.server.Set("/engine.zip", FixtureResponse::Ok(kEngineArchive));
    run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip"),
               run.Line("Label engine", "libkvLabelPrinter5.so", kEngineArchive, "/engine.zip")},
              QStringLiteral("https://details.example/notes"));
    // The engine's archive waits in the cache from an earlier run.
    {
        QFile cached(run.CachePath("engine.zip"));
        ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
        cached.write(kEngineArchive);
    }
    run.Start();
    ASSERT_TRUE(run.WaitForRows(2));
    EXPECT_EQ(run.window->StatusLabel()->text(), QStringLiteral("The following components can be updated:"));
    EXPECT_EQ(UpdateWindow::RowTag(run.Row(0)), QStringLiteral("NeedsUpdate"));
    EXPECT_EQ(run.Row(0)->text(1), QStringLiteral("Main program"));
    EXPECT_EQ(run.Row(0)->text(2), FormatByteSize(kMainArchive.size()));
    EXPECT_EQ(UpdateWindow::RowTag(run.Row(1)), QStringLiteral("Downloaded"));
    EXPECT_EQ(run.Row(1)->text(2), QStringLiteral("OK"));
    EXPECT_EQ(run.Row(1)->foreground(2).color(), QColor(0, 0x80, 0));
    EXPECT_EQ(RunState().DownloadedBytes, kEngineArchive.size());
    EXPECT_EQ(run.beeps->size(), 1);
    EXPECT_TRUE(run.window->DownloadButton()->isEnabled());
    EXPECT_FALSE(run.window->InstallButton()->isEnabled());
    EXPECT_TRUE(run.window->DetailsButton()->isVisibleTo(run.window.get()));
    EXPECT_EQ(run.window->windowTitle(), QStringLiteral("Quillmark 5 - Auto update"));

    run.window->DownloadButton()->click();
    // The connection test asks the update host itself.
    EXPECT_EQ(run.checked, QList<QUrl>{QUrl(run.server.Url("/update.txt"))});
    ASSERT_TRUE(run.WaitFor([&] { return run.window->InstallButton()->isEnabled(); }));
    EXPECT_EQ(run.server.RequestCount("/engine.zip"), 0);
    EXPECT_EQ(run.server.RequestCount("/main.zip"), 1);
    EXPECT_EQ(UpdateWindow::RowTag(run.Row(0)), QStringLiteral("Downloaded"));
    EXPECT_EQ(run.Row(0)->text(2), QStringLiteral("OK"));
    EXPECT_EQ(run.beeps->size(), 2);
    EXPECT_EQ(run.window->windowTitle(), QStringLiteral("Update"));
    EXPECT_EQ(run.window->StatusLabel()->text(),
              QStringLiteral("Download complete.\nClick on \"Install\" to update Quillmark 5"));
    EXPECT_TRUE(RunState().TempFilesWritten);
    EXPECT_EQ(Sha256OfFile(run.CachePath("main.zip")), Sha256Hex(kMainArchive));
    EXPECT_EQ(RoundedDayNumber(QFileInfo(run.CachePath("main.zip")).lastModified()), RunState().NeededComponents[0].FileDate);
    EXPECT_EQ(run.CacheFiles(), (QStringList{"engine.zip", "main.zip"}));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(TemporaryFolder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(run.sandbox.LogText().contains(QStringLiteral("All components downloaded")));

    run.window->InstallButton()->click();
    EXPECT_EQ(run.installs, 1);
}

TEST(UpdateWindow, ACachedArchiveWithAnotherHashIsFetchedAgain)
{
    WindowRun run(kModeInteractive);
    run.server.Set("/main.zip", FixtureResponse::Ok(kMainArchive));
    run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
    QByteArray planted = kMainArchive;
    planted[100] = 'X';  // same length and name, other content
    {
        QFile cached(run.CachePath("main.zip"));
        ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
        cached.write(planted);
    }
    run.Start();
    ASSERT_TRUE(run.WaitForRows(1));
    EXPECT_EQ(UpdateWindow::RowTag(run.Row(0)), QStringLiteral("NeedsUpdate"));
    run.window->StartDownloads();
    ASSERT_TRUE(run.WaitFor([&] { return run.window->InstallButton()->isEnabled(); }));
    EXPECT_EQ(run.server.RequestCount("/main.zip"), 1);
    EXPECT_EQ(Sha256OfFile(run.CachePath("main.zip")), Sha256Hex(kMainArchive));
}

TEST(UpdateWindow, AutomaticModeDownloadsAndInstallsAtOnce)
{
    WindowRun run(kModeAutomatic);
    run.server.Set("/main.zip", FixtureResponse::Ok(kMainArchive));
    run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
    QStringList captions;
    QObject::connect(run.window.get(), &QWidget::windowTitleChanged, run.window.get(),
                     [&](const QString &title) { captions << title; });
    run.Start();
    ASSERT_TRUE(run.WaitFor([&] { return run.installs == 1; }));
    EXPECT_EQ(run.server.RequestCount("/main.zip"), 1);
    EXPECT_FALSE(run.window->DownloadButton()->isEnabled());
    EXPECT_EQ(run.beeps->size(), 0);
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.first(), QStringLiteral("0% Quillmark 5 Update"));
    EXPECT_TRUE(captions.contains(QStringLiteral("100% - Quillmark 5 Update")));
    EXPECT_EQ(captions.last(), QStringLiteral("Update"));
}

TEST(UpdateWindow, SilentRunWithoutUpdatesUnloads)
{
    WindowRun run(kModeSilent);
    run.Offer({});
    run.Start();
    ASSERT_TRUE(run.WaitFor([&] { return run.unloads->size() == 1; }));
    EXPECT_TRUE(run.window->IsUnloaded());
    EXPECT_TRUE(run.sandbox.LogText().contains(QStringLiteral("All components are updated")));
    EXPECT_TRUE(run.sandbox.LogText().contains(QStringLiteral("Session End")));
    EXPECT_TRUE(run.started.isEmpty());
}

TEST(UpdateWindow, ArchivesThatAreNotTheOfferedOnesEndInError)
{
    const QString sizeLog = QStringLiteral("Downloaded file size not as expected: Main program: Expected %1, Downloaded ")
                                .arg(kMainArchive.size());
    struct Case {
        const char *name;
        FixtureResponse response;
        QString log;
    } cases[] = {
        {"tampered", FixtureResponse::Ok(QByteArray(kMainArchive).replace(500, 1, "Z")),
         QStringLiteral("Downloaded file does not match its checksum: Main program")},
        {"shorter body", FixtureResponse::Ok(kMainArchive.left(1000)), sizeLog + QStringLiteral("1000")},
        // The connection closes before the announced length has come.
        {"truncated body", FixtureResponse::Truncated(kMainArchive.left(5000), kMainArchive.size()),
         sizeLog + QStringLiteral("5000")},
        {"longer body", FixtureResponse::Ok(kMainArchive + "tail"), sizeLog + QString::number(kMainArchive.size() + 4)},
        {"longer body, slowly", FixtureResponse::Slow(kMainArchive + QByteArray(100000, 't'), 65536, 5), sizeLog},
    };
    for (const Case &c : cases) {
        WindowRun run(kModeInteractive);
        run.server.Set("/main.zip", c.response);
        run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
        run.Start();
        ASSERT_TRUE(run.WaitForRows(1)) << c.name;
        run.window->StartDownloads();
        ASSERT_TRUE(run.WaitFor([&] { return UpdateWindow::RowTag(run.Row(0)) == QStringLiteral("sError"); }))
            << c.name;
        EXPECT_EQ(run.Row(0)->text(2), QStringLiteral("Error")) << c.name;
        EXPECT_EQ(run.Row(0)->foreground(1).color(), QColor(Qt::red)) << c.name;
        EXPECT_TRUE(run.window->StatusLabel()->text().startsWith(
            QStringLiteral("Error while downloading file Main program.")))
            << c.name;
        EXPECT_FALSE(run.window->isDownloading()) << c.name;
        EXPECT_FALSE(run.window->InstallButton()->isEnabled()) << c.name;
        EXPECT_TRUE(run.window->ProgressPanel()->isHidden()) << c.name;
        EXPECT_TRUE(run.sandbox.LogText().contains(c.log)) << c.name;
        // Nothing of it stays in the cache, not even a partial file.
        QTest::qWait(50);
        EXPECT_TRUE(run.CacheFiles().isEmpty()) << c.name << run.CacheFiles().join(' ').toStdString();
        EXPECT_EQ(run.installs, 0) << c.name;
    }
}

TEST(UpdateWindow, TransferErrorsOfferRetryThenCancel)
{
    struct Case {
        const char *name;
        FixtureResponse response;
        const char *logged;
    } cases[] = {
        {"404", FixtureResponse::Status(404, kMainArchive.left(kMainArchive.size())), "Inet Error: "},
        {"500", FixtureResponse::Status(500), "Inet Error: "},
        {"redirect to plain http", FixtureResponse::Redirect("http://downloads.example/main.zip"),
         "Inet Error: redirect refused: http://downloads.example/main.zip"},
    };
    for (const Case &c : cases) {
        WindowRun run(kModeInteractive);
        run.messages->answers = {kMrRetry, kMrCancel};
        run.server.Set("/main.zip", c.response);
        run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
        run.Start();
        ASSERT_TRUE(run.WaitForRows(1)) << c.name;
        run.window->StartDownloads();
        ASSERT_TRUE(run.WaitFor([&] { return run.unloads->size() == 1; })) << c.name;
        // Retry asked the server again; Cancel closed the window. Qt's HTTP
        // client sends a request once more by itself when the answer is lost
        // with the connection (seen once under a loaded parallel run, with the
        // refused redirect), so the server may count one such resend; a
        // request of ours after Cancel would show as a third prompt.
        const int asked = run.server.RequestCount("/main.zip");
        EXPECT_GE(asked, 2) << c.name;
        EXPECT_LE(asked, 3) << c.name;
        ASSERT_EQ(run.messages->prompts.size(), 2) << c.name;
        EXPECT_TRUE(run.messages->prompts[0].startsWith(
            QStringLiteral("Communication error while downloading component \"Main program\".")))
            << c.name;
        EXPECT_TRUE(run.sandbox.LogText().contains(QString::fromLatin1(c.logged))) << c.name;
        EXPECT_EQ(run.Row(0)->text(2), QStringLiteral("Error")) << c.name;
        EXPECT_FALSE(run.window->isDownloading()) << c.name;
        EXPECT_TRUE(run.CacheFiles().isEmpty()) << c.name;
        EXPECT_EQ(run.server.Requests().filter(QStringLiteral("downloads.example")).size(), 0) << c.name;
    }
}

TEST(UpdateWindow, SilentRunEndsOnEveryDownloadFailure)
{
    // The window of a silent run unloads at once, so that the program ends
    // with a failure and gives its lock free.
    struct Case {
        const char *name;
        FixtureResponse response;
        bool refusedConnection;
        const char *logged;
        // The size the update information declares; 0: the archive's own.
        qint64 declaredSize = 0;
        // No home folder and no cache folder named: the archive has no place.
        bool noHome = false;
    } cases[] = {
        {"404", FixtureResponse::Status(404), false, "Inet Error: "},
        {"refused redirect", FixtureResponse::Redirect("http://downloads.example/main.zip"), false,
         "Inet Error: redirect refused: "},
        {"refused connection", FixtureResponse::Ok(kMainArchive), true, "Inet Error: "},
        {"wrong size", FixtureResponse::Ok(kMainArchive.left(100)), false, "Downloaded file size not as expected"},
        {"wrong hash", FixtureResponse::Ok(QByteArray(kMainArchive).replace(10, 1, "Z")), false,
         "does not match its checksum"},
        // Refused before a byte is asked for, not when the disk is full.
        {"larger than the free disk space", FixtureResponse::Ok(kMainArchive), false,
         "Not enough free disk space for: main.zip", qint64(1) << 50},
        {"no home for the archive", FixtureResponse::Ok(kMainArchive), false,
         "Error while writing file to disk: main.zip: there is no home folder (HOME is not set)", 0, true},
    };
    for (const Case &c : cases) {
        WindowRun run(kModeSilent);
        std::optional<ScopedUnset> home, cache;
        if (c.noHome) {
            home.emplace("HOME");
            cache.emplace("XDG_CACHE_HOME");
        }
        run.server.Set("/main.zip", c.response);
        const QString address = c.refusedConnection ? UpdateHttpFixture::RefusingUrl("/main.zip") : run.server.Url("/main.zip");
        QString line = ComponentLine("Main program", "Quillmark5", "1/2/2024", kMainArchive, address);
        if (c.declaredSize)
            line.replace("," + QString::number(kMainArchive.size()) + ",", "," + QString::number(c.declaredSize) + ",");
        run.Offer({line});
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.unloads->size() == 1; })) << c.name;
        EXPECT_TRUE(run.window->IsUnloaded()) << c.name;
        EXPECT_EQ(run.window->ExitCode(), kExitUpdateFailed) << c.name;
        EXPECT_FALSE(run.window->isDownloading()) << c.name;
        EXPECT_FALSE(run.window->WarningVisible()) << c.name;
        EXPECT_EQ(run.installs, 0) << c.name;
        EXPECT_TRUE(run.messages->prompts.isEmpty()) << c.name;
        const QString log = run.sandbox.LogText();
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << c.name << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Session End"))) << c.name;
        if (c.declaredSize) {
            EXPECT_EQ(run.server.RequestCount("/main.zip"), 0) << c.name;
        }
        QTest::qWait(20);
        if (!c.noHome) {
            EXPECT_TRUE(run.CacheFiles().isEmpty()) << c.name;
        }
    }
    // A run that installs ends well.
    WindowRun run(kModeSilent);
    run.server.Set("/main.zip", FixtureResponse::Ok(kMainArchive));
    run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
    run.window->SetInstallHook([&] {
        RunState().InstallSucceeded = true;
        run.window->Unload();
    });
    run.Start();
    ASSERT_TRUE(run.WaitFor([&] { return run.unloads->size() == 1; }));
    EXPECT_EQ(run.window->ExitCode(), kExitDone);
}

// Update information that cannot be used ends a silent run as a failure,
// never as "nothing to update".
TEST(UpdateWindow, SilentRunEndsAsAFailureOnUnusableInformation)
{
    const struct {
        const char *name;
        QByteArray bytes;
        const char *logged;
    } cases[] = {
        {"empty", QByteArray(), "Error while downloading Inf file"},
        {"two lines", QByteArray("12\r\nabc"), "Inf file error"},
        {"wrong length", QByteArray("999\r\n\r\n"), "Inf file corrupted or not present"},
        {"garbled record", InformationFileBytes({QString(), QStringLiteral("a,b,c")}), "Incorrect inf file: "},
    };
    for (const auto &c : cases) {
        WindowRun run(kModeSilent);
        run.server.Set("/update.txt", FixtureResponse::Ok(c.bytes));
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.unloads->size() == 1; })) << c.name;
        EXPECT_EQ(run.window->ExitCode(), kExitUpdateFailed) << c.name;
        EXPECT_TRUE(run.sandbox.LogText().contains(QString::fromLatin1(c.logged))) << c.name;
    }
    // Information that names nothing newer is no failure.
    WindowRun run(kModeSilent);
    run.Offer({});
    run.Start();
    ASSERT_TRUE(run.WaitFor([&] { return run.unloads->size() == 1; }));
    EXPECT_EQ(run.window->ExitCode(), kExitDone);
}

// In the interactive mode the window beeps once the information has been read
// through, never on a refused file; the details button follows the details
// line as soon as the length line has been accepted.
TEST(UpdateWindow, InteractiveBeepAndDetailsFollowHowFarTheInformationWasRead)
{
    const QString details = QStringLiteral("https://details.example/notes");
    const QString upToDate = QStringLiteral("Main program,Quillmark5,app,1/2/2024,") + QString(64, QLatin1Char('a'))
        + QStringLiteral(",10,https://x.example/main.zip,0");
    const struct {
        const char *name;
        QByteArray bytes;
        const char *status;
        int beeps;
        bool detailsShown;
    } cases[] = {
        {"wrong length", InformationFileBytes({details}, 1), "No new update available.", 0, false},
        {"two lines", QByteArray("12\r\nabc"), "Update information corrupted.", 0, false},
        {"three fields", InformationFileBytes({details, QStringLiteral("a,b,c")}), "Incorrect update information.",
         0, true},
        {"date not a number",
         InformationFileBytes({details, QString(upToDate).replace(QStringLiteral("1/2/2024"), QStringLiteral("x/2/2024"))}),
         "Error: ", 0, true},
        {"up to date", InformationFileBytes({details, upToDate}), "All components are up to date.", 1, true},
    };
    for (const auto &c : cases) {
        WindowRun run(kModeInteractive);
        {
            QFile installed(run.sandbox.Path("install/bin/Quillmark5"));
            ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
            installed.write("old");
        }
        run.server.Set("/update.txt", FixtureResponse::Ok(c.bytes));
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.window->StatusLabel()->text().startsWith(QString::fromLatin1(c.status)); }))
            << c.name << ": " << run.window->StatusLabel()->text().toStdString();
        QTest::qWait(20);
        EXPECT_EQ(run.beeps->size(), c.beeps) << c.name;
        EXPECT_EQ(run.window->DetailsButton()->isVisibleTo(run.window.get()), c.detailsShown) << c.name;
        EXPECT_EQ(run.window->DetailsButton()->isEnabled(), c.detailsShown) << c.name;
    }
}

TEST(UpdateWindow, SilentRunRefusesAFolderAsTargetBeforeDownloading)
{
    WindowRun run(kModeSilent);
    QDir().mkpath(run.sandbox.Path("install/bin/Quillmark5"));
    run.server.Set("/main.zip", FixtureResponse::Ok(kMainArchive));
    run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
    run.Start();
    ASSERT_TRUE(run.WaitFor([&] { return run.unloads->size() == 1; }));
    EXPECT_EQ(run.server.RequestCount("/main.zip"), 0);
    EXPECT_EQ(run.installs, 0);
    EXPECT_TRUE(run.sandbox.LogText().contains(QStringLiteral("Incorrect inf file: install target is a folder: ")));
    EXPECT_EQ(run.window->ExitCode(), kExitUpdateFailed);
    EXPECT_EQ(run.window->StatusLabel()->text(), GetLangText(58));
}

TEST(UpdateWindow, ClosingDuringADownloadWarnsThenCancels)
{
    WindowRun run(kModeInteractive);
    run.server.Set("/main.zip", FixtureResponse::Slow(kMainArchive, 2048, 20));
    run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
    run.Start();
    ASSERT_TRUE(run.WaitForRows(1));
    run.window->DownloadButton()->click();
    ASSERT_TRUE(run.WaitFor([&] { return run.window->ProgressBar(0)->value() > 0; }));
    EXPECT_TRUE(run.window->isDownloading());
    EXPECT_FALSE(run.window->close());
    EXPECT_TRUE(run.window->WarningVisible());
    EXPECT_EQ(run.window->WarningLabel()->text(),
              QStringLiteral("The update operation is in progress.\nClick again on \"Exit\" to close the auto update "
                             "utility.\r\n- - - - - "));
    EXPECT_EQ(run.unloads->size(), 0);
    EXPECT_TRUE(run.window->close());
    EXPECT_EQ(run.unloads->size(), 1);
    EXPECT_EQ(run.window->windowTitle(), QStringLiteral("OrvoUpdate Unloading"));
    QTest::qWait(100);
    EXPECT_TRUE(run.CacheFiles().isEmpty()) << run.CacheFiles().join(' ').toStdString();
    EXPECT_TRUE(run.messages->prompts.isEmpty());
}

TEST(UpdateWindow, TheWarningCountsDownAndGoes)
{
    WindowRun run(kModeInteractive);
    // Still downloading long after the warning's six seconds.
    run.server.Set("/main.zip", FixtureResponse::Slow(kMainArchive, 1024, 1000));
    run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
    run.Start();
    ASSERT_TRUE(run.WaitForRows(1));
    run.window->StartDownloads();
    ASSERT_TRUE(run.WaitFor([&] { return run.window->ProgressBar(0)->value() > 0; }));
    EXPECT_FALSE(run.window->Unload());
    // The first warning of the window's life stays for six ticks: each
    // line it shows is kept until it goes.
    QStringList seen;
    ASSERT_TRUE(run.WaitFor([&] {
        if (!run.window->WarningVisible())
            return true;
        const QString line = run.window->WarningLabel()->text().section(QStringLiteral("\r\n"), 1);
        if (seen.isEmpty() || seen.last() != line)
            seen << line;
        return false;
    }, 2 * kHangMs));
    EXPECT_EQ(seen.first(), QStringLiteral("- - - - - "));
    EXPECT_TRUE(seen.contains(QStringLiteral("- ")));
    // A close after the warning has gone warns again.
    EXPECT_FALSE(run.window->Unload());
    EXPECT_TRUE(run.window->WarningVisible());
}

TEST(UpdateWindow, ClosingWithWorkWaitingAsks)
{
    struct Case {
        int32_t mode;
        int32_t answer;
        bool closes;
        int prompts;
    } cases[] = {
        {kModeInteractive, kMrYes, false, 1},
        {kModeInteractive, kMrNo, true, 1},
        // Silent: the preset answers, the window closes unasked.
        {kModeSilent, kMrYes, true, 0},
    };
    for (const Case &c : cases) {
        WindowRun run(c.mode);
        run.messages->answers = {c.answer};
        run.server.Set("/main.zip", FixtureResponse::Ok(kMainArchive));
        run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
        run.window->StartInfoDownload(QUrl(run.server.Url("/update.txt")));
        if (c.mode == kModeSilent) {
            ASSERT_TRUE(run.WaitFor([&] { return run.installs == 1; }));
            run.window->InstallButton()->setEnabled(true);
        } else {
            ASSERT_TRUE(run.WaitForRows(1));
        }
        EXPECT_EQ(run.window->Unload(), c.closes) << c.mode << c.answer;
        EXPECT_EQ(run.messages->prompts.size(), c.prompts) << c.mode << c.answer;
        if (c.prompts) {
            EXPECT_TRUE(
                run.messages->prompts.first().endsWith(QStringLiteral("and \"Download\" to complete the operation.")));
        }
    }
}

TEST(UpdateWindow, CloseIsRefusedWhileInstalling)
{
    WindowRun run(kModeInteractive);
    run.window->SetInstallRunning(true);
    EXPECT_FALSE(run.window->close());
    run.window->SetInstallRunning(false);
    EXPECT_TRUE(run.window->close());
}

TEST(UpdateWindow, UnloadRestartsTheMainProgramAfterASuccessfulInteractiveRun)
{
    struct Case {
        const char *name;
        int32_t mode;
        bool succeeded;
        bool selfUpdate;
        bool programThere;
        bool restarted;
    } cases[] = {
        {"interactive", kModeInteractive, true, false, true, true},
        {"automatic", kModeAutomatic, true, false, true, true},
        {"silent check", kModeSilentCheck, true, false, true, false},
        {"silent", kModeSilent, true, false, true, false},
        {"failed", kModeInteractive, false, false, true, false},
        {"own executable waits", kModeAutomatic, true, true, true, false},
        {"no main program", kModeInteractive, true, false, false, false},
    };
    for (const Case &c : cases) {
        WindowRun run(c.mode);
        if (c.programThere)
            QFile(SharedState().MainProgramPath).open(QIODevice::WriteOnly);
        RunState().InstallSucceeded = c.succeeded;
        RunState().InstallFinished = true;
        RunState().SelfUpdatePending = c.selfUpdate;
        EXPECT_TRUE(run.window->Unload()) << c.name;
        EXPECT_EQ(run.started.size(), c.restarted ? 1 : 0) << c.name;
    }
}

TEST(UpdateWindow, UnloadAfterAnInstallationEmptiesTheCacheAndTellsTheChannel)
{
    WindowRun run(kModeInteractive);
    run.server.Set("/main.zip", FixtureResponse::Ok(kMainArchive));
    run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
    UpdaterInstance instance;
    ASSERT_TRUE(instance.Acquire());
    instance.SetState(Channel::kStateUpdate);
    run.window->AttachInstance(instance);
    run.window->SetInstallHook([&] {
        RunState().InstallFinished = true;
        RunState().InstallSucceeded = true;
        run.window->InstallButton()->setEnabled(false);
    });
    run.Start();
    ASSERT_TRUE(run.WaitForRows(1));
    run.window->StartDownloads();
    ASSERT_TRUE(run.WaitFor([&] { return run.window->InstallButton()->isEnabled(); }));
    ASSERT_EQ(run.CacheFiles(), QStringList{"main.zip"});
    run.window->InstallButton()->click();
    EXPECT_TRUE(run.window->Unload());
    EXPECT_EQ(instance.State(), QByteArray(Channel::kStateClosing));
    EXPECT_TRUE(run.CacheFiles().isEmpty());
}

// Left before its installation, a run keeps the archives it waits for, which
// the next run takes, and removes only what an earlier run left under other
// names. Without the update information it cannot tell them apart: all stay.
TEST(UpdateWindow, ARunLeftBeforeInstallingKeepsOnlyTheArchivesItWaitsFor)
{
    for (const bool informationRead : {true, false}) {
        WindowRun run(kModeInteractive);
        run.server.Set("/main.zip", FixtureResponse::Ok(kMainArchive));
        if (informationRead)
            run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
        else
            run.server.Set("/update.txt", FixtureResponse::Ok(QByteArray()));
        UpdaterInstance instance;
        ASSERT_TRUE(instance.Acquire());
        run.window->AttachInstance(instance);
        for (const char *name : {"main.zip", "engine-old.zip"}) {
            QFile cached(run.CachePath(name));
            ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
            cached.write(name == QByteArray("main.zip") ? kMainArchive : kEngineArchive);
        }
        run.Start();
        if (informationRead) {
            ASSERT_TRUE(run.WaitForRows(1));
        } else {
            ASSERT_TRUE(run.WaitFor([&] { return RunState().InformationRefused; }));
        }
        EXPECT_TRUE(run.window->Unload());
        EXPECT_EQ(run.CacheFiles(), informationRead ? QStringList{"main.zip"}
                                                    : (QStringList{"engine-old.zip", "main.zip"}))
            << informationRead;
    }
}

TEST(UpdateWindow, InformationFailuresKeepTheWindowInTheInteractiveModes)
{
    struct Case {
        int32_t mode;
        bool unloads;
    } cases[] = {{kModeInteractive, false}, {kModeAutomatic, false}, {kModeSilentCheck, true}, {kModeSilent, true}};
    for (const Case &c : cases) {
        WindowRun run(c.mode);
        run.server.Set("/update.txt", FixtureResponse::Status(500));
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.sandbox.LogText().contains(QStringLiteral("Inet Error")); }))
            << c.mode;
        QTest::qWait(20);
        EXPECT_EQ(run.unloads->size(), c.unloads ? 1 : 0) << c.mode;
        EXPECT_TRUE(run.window->StatusLabel()->text().startsWith(QStringLiteral("Error: "))) << c.mode;
        EXPECT_TRUE(run.messages->prompts.isEmpty()) << c.mode;
    }
}

// A server whose redirects go round in a circle fails the transfer after a
// bounded number of requests, for the information file and for an archive.
TEST(UpdateWindow, RedirectLoopsEndAsTransferErrors)
{
    struct Case {
        const char *name;
        QString loopStart;
    } cases[] = {{"information to itself", QStringLiteral("/update.txt")},
                 {"archive between two addresses", QStringLiteral("/main.zip")}};
    for (const Case &c : cases) {
        WindowRun run(kModeAutomatic);
        run.messages->answers = {kMrCancel};
        if (c.loopStart == QStringLiteral("/update.txt")) {
            run.server.Set("/update.txt", FixtureResponse::Redirect(run.server.Url("/update.txt").toLatin1()));
        } else {
            run.server.Set("/main.zip", FixtureResponse::Redirect(run.server.Url("/other.zip").toLatin1()));
            run.server.Set("/other.zip", FixtureResponse::Redirect(run.server.Url("/main.zip").toLatin1()));
            run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
        }
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.sandbox.LogText().contains(QStringLiteral("Inet Error")); }))
            << c.name;
        QTest::qWait(50);
        const int requests = run.server.RequestCount(c.loopStart) + run.server.RequestCount("/other.zip");
        EXPECT_GT(requests, 1) << c.name;
        EXPECT_LE(requests, 60) << c.name;
        EXPECT_TRUE(run.CacheFiles().isEmpty()) << c.name;
        EXPECT_EQ(run.installs, 0) << c.name;
    }
}

TEST(UpdateWindow, OversizedInformationIsRefusedUnread)
{
    // A machine whose budget allows 2 MiB of update information.
    struct BudgetGuard {
        BudgetGuard() { platform::SetMemoryBudget(int64_t(64) << 20); }
        ~BudgetGuard() { platform::SetMemoryBudget(0); }
    } budget;
    ASSERT_EQ(MaxInformationFileBytes(), 2 * 1024 * 1024);
    for (const FixtureResponse &response :
         {FixtureResponse::Ok(QByteArray(3 * 1024 * 1024, 'x')),
          FixtureResponse::Slow(QByteArray(3 * 1024 * 1024, 'x'), 256 * 1024, 5)}) {
        WindowRun run(kModeInteractive);
        run.server.Set("/update.txt", response);
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.sandbox.LogText().contains(QStringLiteral("Inf file error")); }));
        EXPECT_EQ(run.window->StatusLabel()->text(), QStringLiteral("Update information corrupted."));
        EXPECT_EQ(run.window->ComponentList()->topLevelItemCount(), 0);
    }
}

TEST(UpdateWindow, InformationTrickledByteByByteFailsAtItsDeadline)
{
    for (const int32_t mode : {kModeInteractive, kModeSilent}) {
        WindowRun run(mode);
        run.window->SetInformationDeadline(300);
        // Each byte well within the time-out; the whole would take minutes.
        run.server.Set("/update.txt", FixtureResponse::Slow(QByteArray(100000, 'x'), 1, 20));
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.sandbox.LogText().contains(QStringLiteral("Inet Error")); }))
            << mode;
        EXPECT_TRUE(run.sandbox.LogText().contains(QStringLiteral("took too long"))) << mode;
        EXPECT_TRUE(run.window->StatusLabel()->text().startsWith(QStringLiteral("Error: "))) << mode;
        QTest::qWait(20);
        EXPECT_EQ(run.unloads->size(), mode == kModeSilent ? 1 : 0) << mode;
    }
}

// A server that sends header lines without end, each in time, holds the
// transfer only until the answer's header is due, not until the deadline
// of the whole transfer or the pace window: the header piles up in memory
// meanwhile.
TEST(UpdateWindow, AnAnswerWhoseHeaderNeverEndsFailsWhenItIsDue)
{
    for (const bool information : {true, false}) {
        WindowRun run(kModeSilent);
        run.window->SetHeaderDeadline(300);
        // The limits the header deadline must come before are far beyond the
        // hang bound: the whole transfer's deadline (five minutes for the
        // information) and the pace window of an archive.
        run.window->SetArchiveLowSpeedLimit(1, 10 * 60000);
        const FixtureResponse endless = FixtureResponse::EndlessHeader(1000, 2);
        if (information) {
            run.server.Set("/update.txt", endless);
        } else {
            run.server.Set("/engine.zip", endless);
            run.Offer({run.Line("Engine", "libkvLabelPrinter5.so", kEngineArchive, "/engine.zip")});
        }
        QElapsedTimer clock;
        clock.start();
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.unloads->size() == 1; })) << information;
        EXPECT_LT(clock.elapsed(), kHangMs) << information;
        EXPECT_TRUE(run.sandbox.LogText().contains(QStringLiteral("Inet Error: the server's answer did not begin in time")))
            << information << run.sandbox.LogText().toStdString();
        EXPECT_EQ(run.installs, 0);
    }
}

// A server that takes the request and never answers fails the transfer
// once no byte came within the time-out, and the failure says so: Qt's own
// word for it was "Operation canceled", though nobody cancelled anything.
TEST(UpdateWindow, AServerThatNeverAnswersIsToldAsSuch)
{
    for (const bool information : {true, false}) {
        WindowRun run(kModeSilent);
        run.window->SetTransferTimeout(300);
        run.window->SetArchiveLowSpeedLimit(1, 60000);
        if (information) {
            run.server.Set("/update.txt", FixtureResponse::Silent());
        } else {
            run.server.Set("/engine.zip", FixtureResponse::Silent());
            run.Offer({run.Line("Engine", "libkvLabelPrinter5.so", kEngineArchive, "/engine.zip")});
        }
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.unloads->size() == 1; }, 10000)) << information;
        EXPECT_TRUE(run.sandbox.LogText().contains(QStringLiteral("Inet Error: the server sent nothing for 0.3 seconds")))
            << information << run.sandbox.LogText().toStdString();
        EXPECT_FALSE(run.sandbox.LogText().contains(QStringLiteral("canceled"))) << information;
        EXPECT_EQ(run.installs, 0);
    }
}

TEST(UpdateWindow, ArchiveTransfersMustKeepALeastPace)
{
    // Each 500 ms must bring 1 KiB: a steady line, 25 times as fast, passes
    // although the whole takes several windows; a trickle, each byte well
    // within the per-byte time-out, fails after about a window instead of
    // after the 23 minutes it takes; a stall fails before its next chunk.
    struct Case {
        const char *name;
        FixtureResponse response;
        bool installs;
    } cases[] = {
        {"steady", FixtureResponse::Slow(kEngineArchive, 1024, 20), true},
        {"trickled", FixtureResponse::Slow(kEngineArchive, 1, 20), false},
        {"stalls after a good start", FixtureResponse::Slow(kEngineArchive, 40000, 2000), false},
    };
    for (const Case &c : cases) {
        WindowRun run(kModeSilent);
        run.window->SetArchiveLowSpeedLimit(1024, 500);
        run.server.Set("/engine.zip", c.response);
        run.Offer({run.Line("Engine", "libkvLabelPrinter5.so", kEngineArchive, "/engine.zip")});
        QElapsedTimer clock;
        clock.start();
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.installs == 1 || run.unloads->size() == 1; })) << c.name;
        EXPECT_EQ(run.installs, c.installs ? 1 : 0) << c.name;
        if (!c.installs) {
            EXPECT_LT(clock.elapsed(), kHangMs) << c.name;
            EXPECT_TRUE(run.sandbox.LogText().contains(QStringLiteral("Inet Error: the download is too slow")))
                << c.name << run.sandbox.LogText().toStdString();
            EXPECT_EQ(run.window->ExitCode(), kExitUpdateFailed) << c.name;
            QTest::qWait(20);
            EXPECT_TRUE(run.CacheFiles().isEmpty()) << c.name;
        }
    }
}

TEST(UpdateWindow, EnterClicksTheFocusedButtonElseExit)
{
    enum Outcome { Downloads, Exits, OpensHelp };
    struct Case {
        const char *name;
        std::function<QWidget *(UpdateWindow &)> focus;
        Outcome outcome;
    } cases[] = {
        {"Download", [](UpdateWindow &w) -> QWidget * { return w.DownloadButton(); }, Downloads},
        {"Exit", [](UpdateWindow &w) -> QWidget * { return w.ExitButton(); }, Exits},
        {"help button", [](UpdateWindow &w) -> QWidget * { return w.HelpButton(); }, OpensHelp},
        {"no focused button", [](UpdateWindow &) -> QWidget * { return nullptr; }, Exits},
    };
    for (const Case &c : cases) {
        WindowRun run(kModeInteractive);
        int helpOpened = 0;
        run.window->SetHelpOpener([&] { ++helpOpened; });
        run.server.Set("/main.zip", FixtureResponse::Ok(kMainArchive));
        run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
        run.window->show();
        QApplication::setActiveWindow(run.window.get());
        run.Start();
        ASSERT_TRUE(run.WaitForRows(1)) << c.name;
        QWidget *target = c.focus(*run.window);
        if (target)
            target->setFocus();
        else if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        QTest::keyClick(target ? target : static_cast<QWidget *>(run.window.get()), Qt::Key_Return);
        if (c.outcome == Downloads)
            EXPECT_TRUE(run.WaitFor([&] { return run.server.RequestCount("/main.zip") == 1; })) << c.name;
        else
            EXPECT_EQ(run.server.RequestCount("/main.zip"), 0) << c.name;
        EXPECT_EQ(helpOpened, c.outcome == OpensHelp ? 1 : 0) << c.name;
        // Exit, the window's default button, asks first, as the list still waits.
        EXPECT_EQ(run.messages->prompts.size(), c.outcome == Exits ? 1 : 0) << c.name;
        EXPECT_EQ(run.unloads->size(), c.outcome == Exits ? 1 : 0) << c.name;
    }
}

TEST(UpdateWindow, SilentCheckAsksBeforeDownloading)
{
    for (const int32_t answer : {kMrYes, kMrNo}) {
        WindowRun run(kModeSilentCheck);
        run.messages->answers = {answer};
        run.server.Set("/main.zip", FixtureResponse::Ok(kMainArchive));
        run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.installs == 1 || run.unloads->size() == 1; })) << answer;
        ASSERT_EQ(run.messages->prompts.size(), 1);
        EXPECT_TRUE(run.messages->prompts[0].startsWith(QStringLiteral("A new update for Quillmark 5 is available.")));
        EXPECT_EQ(run.installs, answer == kMrYes ? 1 : 0);
        EXPECT_EQ(SharedState().UpdateMode, answer == kMrYes ? kModeAutomatic : kModeSilentCheck);
    }
}

TEST(UpdateWindow, DownloadWithoutAConnectionChangesNothing)
{
    WindowRun run(kModeInteractive);
    run.connected = false;
    run.Offer({run.Line("Main program", "Quillmark5", kMainArchive, "/main.zip")});
    run.Start();
    ASSERT_TRUE(run.WaitForRows(1));
    run.window->DownloadButton()->click();
    EXPECT_EQ(run.messages->prompts, QStringList{"Internet connection no longer available."});
    EXPECT_TRUE(run.window->DownloadButton()->isEnabled());
    EXPECT_FALSE(run.window->isDownloading());
    EXPECT_EQ(run.server.RequestCount("/main.zip"), 0);
}

TEST(UpdateWindow, DetailsOpenOnlyOverHttps)
{
    for (const char *address : {"https://details.example/notes", "http://details.example/notes"}) {
        WindowRun run(kModeInteractive);
        run.Offer({}, QString::fromLatin1(address));
        run.Start();
        ASSERT_TRUE(run.WaitFor([&] { return run.window->DetailsButton()->isEnabled(); }));
        run.window->DetailsButton()->click();
        const bool https = QByteArray(address).startsWith("https");
        EXPECT_EQ(run.opened.size(), https ? 1 : 0) << address;
    }
}

TEST(UpdateWindow, ProgressCountsLargeArchivesInPerMille)
{
    struct Case {
        qint64 value;
        qint64 maximum;
        int perMille;
        const char *percent;
    } cases[] = {
        {0, 100, 0, "0%"},
        {3LL << 30, 6LL << 30, 500, "50%"},  // 3 GiB of 6 GiB
        {(5LL << 30) - 1, 5LL << 30, 999, "100%"},
        {7, 0, 1000, "100%"},  // an empty archive is complete
        {0, 0, 1000, "100%"},
        {-5, 100, 0, "0%"},
        {150, 100, 1000, "100%"},
        {1, 8, 125, "13%"},  // halves go up, as the format "0%" rounds
        {5, 8, 625, "63%"},
        {1, 200, 5, "1%"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ProgressPerMille(c.value, c.maximum), c.perMille) << c.value << "/" << c.maximum;
        EXPECT_EQ(ProgressPercentText(c.value, c.maximum), QString::fromLatin1(c.percent)) << c.value;
    }
}

TEST(UpdateWindow, CountdownReestimatesOnlyOnLargeChanges)
{
    UpdaterSandbox sandbox;
    LoadLanguageTable();
    DownloadCountdown countdown;
    // Nothing received yet: only the transferring text and the elapsed time.
    EXPECT_EQ(countdown.Tick(3, 0, 1000), QStringLiteral("File transferring...\r\nElapsed: 00:03"));
    // 10 s for 100 of 1000 KiB: 90 s left, first estimate marked.
    EXPECT_EQ(countdown.Tick(10, 100 * 1024, 1000 * 1024),
              QStringLiteral("File transferring...\r\nElapsed: 00:10 - Remaining: ~01:30 - Speed: 10.0 KB/s"));
    // A second later the estimate is 88.9 s: within 4 s, so it counts down.
    EXPECT_TRUE(countdown.Tick(11, 110 * 1024, 1000 * 1024).contains(QStringLiteral(" - Remaining: 01:29 - ")));
    // The speed halves: the estimate jumps and is marked again.
    EXPECT_TRUE(countdown.Tick(30, 150 * 1024, 1000 * 1024).contains(QStringLiteral(" - Remaining: ~02:50 - ")));
    // Past an hour the clock shows hours.
    EXPECT_EQ(CountdownClock(3725), QStringLiteral("01:02:05"));
}

TEST(UpdateWindow, HelpOpensOurOwnPageNeverTheCommandLinesFile)
{
    QTemporaryDir help;
    QList<QUrl> pages;
    SetUpdaterHelpFolder(help.path());
    SetHelpPageOpener([&](const QUrl &url) {
        pages << url;
        return true;
    });
    {
        // A help file named on the command line exists, but no page of ours.
        WindowRun run(0);
        QFile named(run.sandbox.Path("named.chm"));
        ASSERT_TRUE(named.open(QIODevice::WriteOnly));
        named.close();
        SharedState().HelpFile = named.fileName();
        SharedState().HelpTopic = 12;
        UpdateWindow window;
        window.show();
        EXPECT_FALSE(window.HelpButton()->isVisible());
        QTest::keyClick(&window, Qt::Key_F1);
        EXPECT_TRUE(pages.isEmpty());
        EXPECT_TRUE(run.opened.isEmpty()) << "the named file is never opened";

        QFile page(help.filePath("update.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
        page.close();
        UpdateWindow withPage;
        withPage.show();
        ASSERT_TRUE(withPage.HelpButton()->isVisible());
        // The suite's pointing finger, not the system's hand.
        EXPECT_EQ(withPage.HelpButton()->cursor().shape(), Qt::BitmapCursor);
        EXPECT_FALSE(withPage.HelpButton()->cursor().pixmap().isNull());
        QTest::keyClick(&withPage, Qt::Key_F1);
        EXPECT_EQ(pages, QList<QUrl>{QUrl::fromLocalFile(help.filePath("update.html"))});
        EXPECT_TRUE(run.opened.isEmpty());
    }
    SetUpdaterHelpFolder(QString());
    SetHelpPageOpener(nullptr);
}

} // namespace KV_UNITY_ID
