#include "updater/Startup.h"

#include "updater/Connection.h"
#include "updater/LanguageTable.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterSettings.h"
#include "updater/UpdaterChannel.h"
#include "updater/UpdaterState.h"

#include "InstanceHelperProcess.h"
#include "LoopbackHttpServer.h"
#include "ScriptedUpdaterMessages.h"
#include "UpdaterSandbox.h"

#include <QSettings>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

struct FakeUpdateWindow : IUpdateWindow {
    void ShowWindow() override { ++shown; }
    void RaiseWindow() override { ++raised; }
    void StartInfoDownload(const QUrl &address) override { downloads << address; }
    int shown = 0;
    int raised = 0;
    QList<QUrl> downloads;
};

// The start-up against the sandbox: an install folder that may be written,
// a connection that works unless a test says otherwise.
struct StartupRun {
    explicit StartupRun(const UpdaterSandbox &sandbox)
    {
        QDir().mkpath(sandbox.Path("install"));
        environment.installFolder = sandbox.Path("install");
        environment.checkWebConnection = [this](const QUrl &address) {
            checkedAddresses << address;
            return connectionWorks;
        };
        environment.isOnline = [this] { return online; };
        SetDefaultInformationAddress(QStringLiteral("https://updates.build.example/update.txt"));
        SetUpdateWindowFactory([this] {
            auto made = std::make_unique<FakeUpdateWindow>();
            window = made.get();
            return made;
        });
    }
    ~StartupRun()
    {
        SetUpdateWindowFactory(nullptr);
        SetRestorePointOpener(nullptr);
        SetDefaultInformationAddress(std::nullopt);
    }
    StartupResult Run(const QString &commandLine)
    {
        environment.commandLine = commandLine;
        return RunStartup(environment);
    }
    StartupEnvironment environment;
    bool connectionWorks = true;
    bool online = true;
    QList<QUrl> checkedAddresses;
    FakeUpdateWindow *window = nullptr;
};

QString Arguments(int mode, const QString &language = QStringLiteral("en"), int fields = 11)
{
    QStringList list = {QStringLiteral("https://elsewhere.example/x"), QStringLiteral("Quillmark 5"), QStringLiteral("/tmp/run-me"),
                        QStringLiteral("Quillmark 5*"), QString(), QString(), QString(), QString(),
                        QString::number(mode), language, QStringLiteral("1")};
    return QStringList(list.mid(0, fields)).join(QLatin1Char('|'));
}

bool SessionEnded(const UpdaterSandbox &sandbox) { return sandbox.LogText().contains(QStringLiteral("Session End")); }

} // namespace

TEST(UpdaterStartup, ProceedsToTheUpdateWindow)
{
    UpdaterSandbox sandbox;
    auto messages = ScriptedUpdaterMessages::Install();
    StartupRun run(sandbox);
    QString status;
    SetStatusTextSink([&status](const QString &text, const QColor &) { status = text; });
    StartupResult result = run.Run(Arguments(2, QStringLiteral("gr")));
    SetStatusTextSink(nullptr);
    ASSERT_TRUE(result.proceed);
    ASSERT_NE(run.window, nullptr);
    EXPECT_EQ(run.window->shown, 1);
    // The built-in address, not the one the caller passed.
    ASSERT_EQ(run.window->downloads.size(), 1);
    EXPECT_EQ(run.window->downloads.first(), DefaultInformationAddress());
    // The status speaks the language the main program passed.
    EXPECT_EQ(status, QStringLiteral("Λήψη πληροφοριών ενημέρωσης..."));
    EXPECT_EQ(result.instance->State(), QByteArray(Channel::kStateUpdate));
    EXPECT_TRUE(result.instance->IsHeld());
    EXPECT_TRUE(messages->prompts.isEmpty());
    EXPECT_TRUE(RunsAsAdministrator());
    EXPECT_EQ(CurrentLanguageCode(), QStringLiteral("gr"));
    EXPECT_EQ(SharedState().UpdateMode, 2);
    EXPECT_TRUE(SharedState().NoRestorePoint);
    EXPECT_EQ(SharedState().MainProgramTitle, QStringLiteral("Quillmark 5"));
    EXPECT_EQ(SharedState().MainProgramPath, sandbox.Path("install/Quillmark5"));
    EXPECT_TRUE(run.checkedAddresses.isEmpty());  // only mode 1 tests first
    EXPECT_FALSE(SessionEnded(sandbox));
}

TEST(UpdaterStartup, LanguageFromFieldThenLocaleThenEnglish)
{
    struct Case {
        QString line;
        const char *code;
    } cases[] = {
        {Arguments(3, QStringLiteral("de"), 10), "de"},
        {Arguments(3, QStringLiteral("SE"), 11), "se"},
        {Arguments(3, QStringLiteral("el"), 11), "en"},  // unknown: the locale's, else English
        {Arguments(3, QString(), 9), "en"},
    };
    // What the system locale of this machine selects, English when nothing.
    ASSERT_TRUE(LoadLanguageTable());
    SetLanguageBySystemLocale();
    const QString ofLocale = CurrentLanguageCode();
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        StartupRun run(sandbox);
        StartupResult result = run.Run(c.line);
        EXPECT_TRUE(result.proceed) << c.line.toStdString();
        const QString expected = std::string(c.code) == "en" ? ofLocale : QString::fromLatin1(c.code);
        EXPECT_EQ(CurrentLanguageCode(), expected) << c.line.toStdString();
        EXPECT_EQ(run.window->shown, 0);  // mode 3 never shows the window
    }
}

TEST(UpdaterStartup, EndsWithTheLogLineOfEachRefusal)
{
    struct Case {
        const char *name;
        QString line;
        int exitCode;
        const char *logLine;
    } cases[] = {
        {"empty", QStringLiteral("  "), kExitCommandLine, "No command line"},
        {"8 fields", QStringLiteral("a|b|c|d|e|f|g|2"), kExitCommandLine, "Wrong number of parameters in command line"},
        {"12 fields", Arguments(2) + QStringLiteral("|x"), kExitCommandLine,
         "Wrong number of parameters in command line"},
        {"missing restore point", QStringLiteral("\"/nonexistent/My Restore.kvr\""), kExitCommandLine,
         "Invalid command line"},
        {"restore without window", QStringLiteral("\"%1\""), kExitNotAvailable, "Restore not available"},
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        const QString restoreFile = sandbox.Path("My Restore.kvr");
        QFile(restoreFile).open(QIODevice::WriteOnly);
        auto messages = ScriptedUpdaterMessages::Install();
        StartupRun run(sandbox);
        const QString line = c.line.contains(QStringLiteral("%1")) ? c.line.arg(restoreFile) : c.line;
        const StartupResult result = run.Run(line);
        EXPECT_FALSE(result.proceed) << c.name;
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name;
        const QStringList lines = sandbox.LogText().split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 4) << c.name;
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("OrvoUpdate: Session Start - "))) << c.name;
        EXPECT_EQ(lines[1], QStringLiteral("OrvoUpdate: ") + QString::fromLatin1(c.logLine)) << c.name;
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("OrvoUpdate: Session End - "))) << c.name;
        EXPECT_TRUE(messages->prompts.isEmpty()) << c.name;
    }
}

TEST(UpdaterStartup, MissingTextTableEnds)
{
    UpdaterSandbox sandbox;
    StartupRun run(sandbox);
    run.environment.languageFolder = sandbox.Path("no-tables");
    const StartupResult result = run.Run(Arguments(2));
    EXPECT_EQ(result.exitCode, kExitLanguage);
    EXPECT_TRUE(sandbox.LogText().contains(QStringLiteral("\nOrvoUpdate: Init language failed\nOrvoUpdate: Session End - ")));
}

TEST(UpdaterStartup, RestorePointGoesToTheRestoreWindow)
{
    UpdaterSandbox sandbox;
    const QString file = sandbox.Path("Before update 1.kvr");
    QFile(file).open(QIODevice::WriteOnly);
    StartupRun run(sandbox);
    QString opened;
    QByteArray stateWhenOpened;
    SetRestorePointOpener([&](const QString &path, UpdaterInstance &instance) {
        opened = path;
        stateWhenOpened = instance.State();
        return true;
    });
    StartupResult result = run.Run(QStringLiteral("\"") + file + QStringLiteral("\""));
    EXPECT_TRUE(result.proceed);
    EXPECT_EQ(opened, file);
    EXPECT_EQ(stateWhenOpened, QByteArray(Channel::kStateRestore));
    EXPECT_EQ(run.window, nullptr);
}

TEST(UpdaterStartup, SystemInstallationPointsToThePackageManager)
{
    struct Case {
        int mode;
        bool told;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        auto messages = ScriptedUpdaterMessages::Install();
        StartupRun run(sandbox);
        // A folder nobody can write, whoever runs the test.
        QFile(sandbox.Path("plainfile")).open(QIODevice::WriteOnly);
        run.environment.installFolder = sandbox.Path("plainfile/opt");
        const StartupResult result = run.Run(Arguments(c.mode));
        EXPECT_EQ(result.exitCode, kExitSystemInstall) << c.mode;
        EXPECT_FALSE(RunsAsAdministrator());
        EXPECT_EQ(messages->prompts.size(), c.told ? 1 : 0) << c.mode;
        if (c.told) {
            EXPECT_TRUE(messages->prompts.first().contains(QStringLiteral("package manager")));
        }
        EXPECT_TRUE(sandbox.LogText().contains(QStringLiteral("package manager\nOrvoUpdate: Session End"))) << c.mode;
        EXPECT_EQ(run.window, nullptr);
    }
}

TEST(UpdaterStartup, ConnectionAndOfflineEndsLeaveTheSessionOpen)
{
    struct Case {
        int mode;
        bool connectionWorks;
        bool online;
        int exitCode;
        const char *message;  // "" when no box
    } cases[] = {
        {1, false, true, kExitNoConnection, ""},
        {0, false, true, -1, ""},  // only mode 1 tests the connection
        {1, true, false, kExitNoConnection, ""},
        {3, true, false, kExitNoConnection, ""},
        {0, true, false, kExitNoConnection, "OrvoUpdateInternet connection is set to OFFLINE."},
        {2, true, false, kExitNoConnection, "OrvoUpdateInternet connection is set to OFFLINE."},
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        auto messages = ScriptedUpdaterMessages::Install();
        StartupRun run(sandbox);
        run.connectionWorks = c.connectionWorks;
        run.online = c.online;
        const StartupResult result = run.Run(Arguments(c.mode));
        EXPECT_EQ(result.proceed, c.exitCode < 0) << c.mode;
        if (c.exitCode >= 0) {
            EXPECT_EQ(result.exitCode, c.exitCode) << c.mode;
        }
        EXPECT_EQ(run.checkedAddresses.size(), c.mode == 1 ? 1 : 0);
        if (*c.message) {
            ASSERT_EQ(messages->prompts.size(), 1) << c.mode;
            EXPECT_TRUE(messages->prompts.first().startsWith(QString::fromLatin1(c.message)));
            EXPECT_EQ(messages->styles.first(), kMbIconExclamation);
        } else {
            EXPECT_TRUE(messages->prompts.isEmpty()) << c.mode;
        }
        EXPECT_FALSE(SessionEnded(sandbox)) << c.mode;
    }
}

TEST(UpdaterStartup, SilentCheckAsksTheUpdateHostOfTheMachineSetting)
{
    UpdaterSandbox sandbox;
    LoopbackHttpServer host(200);
    {
        QSettings machine(sandbox.Path("etc/OrvoUpdate/OrvoUpdate.ini"), QSettings::IniFormat);
        machine.setValue(QStringLiteral("InformationAddress"), host.Url());
    }
    StartupRun run(sandbox);
    run.environment.checkWebConnection = [](const QUrl &address) { return CheckWebConnection(address, 60000); };
    StartupResult result = run.Run(Arguments(1));
    EXPECT_TRUE(result.proceed);
    EXPECT_EQ(host.Requests(), QStringList{QStringLiteral("HEAD /update.txt HTTP/1.1")});
    ASSERT_NE(run.window, nullptr);
    EXPECT_EQ(run.window->downloads, QList<QUrl>{QUrl(host.Url())});
}

TEST(UpdaterStartup, WithoutAnAcceptedAddressNothingGoesToTheNetwork)
{
    struct Case {
        const char *name;
        const char *builtIn;
        const char *machine;  // nullptr: no machine setting
        const char *message;  // the start of the box in the modes with a window
        const char *log;
    } cases[] = {
        {"nothing configured", "", nullptr, "No update address is configured", "No update address configured"},
        {"switched off by the machine", "https://updates.build.example/u.txt", "", "No update address is configured",
         "No update address configured"},
        {"refused machine address", "https://updates.build.example/u.txt", "http://mirror.example/u.txt",
         "The update address is not accepted:\nhttp://mirror.example/u.txt",
         "Information address refused: http://mirror.example/u.txt"},
        {"refused built-in address", "ftp://updates.build.example/u.txt", nullptr,
         "The update address is not accepted:\nftp://updates.build.example/u.txt",
         "Information address refused: ftp://updates.build.example/u.txt"},
    };
    for (const Case &c : cases) {
        for (const int mode : {0, 1, 2, 3}) {
            UpdaterSandbox sandbox;
            auto messages = ScriptedUpdaterMessages::Install();
            StartupRun run(sandbox);
            SetDefaultInformationAddress(QString::fromLatin1(c.builtIn));
            if (c.machine)
                sandbox.SetMachineInformationAddress(QString::fromLatin1(c.machine));
            const StartupResult result = run.Run(Arguments(mode));
            EXPECT_FALSE(result.proceed) << c.name << mode;
            EXPECT_EQ(result.exitCode, kExitNoUpdateAddress) << c.name << mode;
            EXPECT_EQ(run.window, nullptr) << c.name << mode;
            EXPECT_TRUE(run.checkedAddresses.isEmpty()) << c.name << mode;
            const bool told = mode == 0 || mode == 2;
            ASSERT_EQ(messages->prompts.size(), told ? 1 : 0) << c.name << mode;
            if (told) {
                EXPECT_TRUE(messages->prompts.first().startsWith(QString::fromLatin1(c.message)))
                    << c.name << messages->prompts.first().toStdString();
            }
            EXPECT_TRUE(sandbox.LogText().contains(QString::fromLatin1(c.log) + QStringLiteral("\nOrvoUpdate: Session End")))
                << c.name << mode;
        }
    }
}

TEST(UpdaterStartup, ALoopbackAddressNeedsNoRoute)
{
    for (const char *address : {"http://127.0.0.1:9/update.txt", "https://updates.example/update.txt"}) {
        UpdaterSandbox sandbox;
        auto messages = ScriptedUpdaterMessages::Install();
        StartupRun run(sandbox);
        sandbox.SetMachineInformationAddress(QString::fromLatin1(address));
        run.online = false;
        const StartupResult result = run.Run(Arguments(3));
        const bool loopback = QUrl(QString::fromLatin1(address)).host() == QStringLiteral("127.0.0.1");
        EXPECT_EQ(result.proceed, loopback) << address;
        if (loopback) {
            ASSERT_NE(run.window, nullptr);
            EXPECT_EQ(run.window->downloads, QList<QUrl>{QUrl(QString::fromLatin1(address))});
        } else {
            EXPECT_EQ(result.exitCode, kExitNoConnection);
        }
    }
}

TEST(UpdaterStartup, SecondCopyWhileAnotherIsIdle)
{
    struct Case {
        int mode;
        bool told;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        InstanceHelperProcess first(sandbox, Channel::kStateIdle);
        ASSERT_TRUE(first.Started());
        auto messages = ScriptedUpdaterMessages::Install();
        StartupRun run(sandbox);
        const StartupResult result = run.Run(Arguments(c.mode, QStringLiteral("en")));
        EXPECT_EQ(result.exitCode, kExitRunning) << c.mode;
        EXPECT_EQ(messages->prompts.size(), c.told ? 1 : 0) << c.mode;
        if (c.told) {
            EXPECT_EQ(messages->prompts.first(),
                      QStringLiteral("OrvoUpdate is already running.\nWait for the operation to finish."));
        }
        EXPECT_FALSE(SessionEnded(sandbox));
        EXPECT_EQ(run.window, nullptr);
    }
}

TEST(UpdaterStartup, SecondCopyRaisesTheOpenWindowOfTheFirst)
{
    struct Case {
        const char *state;
        QString line;
    } cases[] = {
        {Channel::kStateUpdate, Arguments(2)},
        {Channel::kStateRestore, Arguments(2)},
        // An open restore window is found before the command line is read.
        {Channel::kStateRestore, QStringLiteral("a|b")},
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        InstanceHelperProcess first(sandbox, c.state);
        ASSERT_TRUE(first.Started());
        auto messages = ScriptedUpdaterMessages::Install();
        StartupRun run(sandbox);
        const StartupResult result = run.Run(c.line);
        EXPECT_EQ(result.exitCode, kExitRunning) << c.state;
        EXPECT_TRUE(first.WaitForLine("raised")) << c.state;
        EXPECT_TRUE(sandbox.LogText().contains(QStringLiteral("OrvoUpdate: Previous instance running\nOrvoUpdate: Session End")))
            << c.state;
        EXPECT_TRUE(messages->prompts.isEmpty());
    }
}

// A restore point the user opens while another copy works is told, and an
// open update window comes to the front; the file is not opened.
TEST(UpdaterStartup, RestorePointWhileAnotherCopyWorksIsTold)
{
    struct Case {
        const char *state;
        bool raised;
    } cases[] = {{Channel::kStateUpdate, true}, {Channel::kStateIdle, false}};
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        const QString file = sandbox.Path("Before update 1.kvr");
        QFile(file).open(QIODevice::WriteOnly);
        InstanceHelperProcess first(sandbox, c.state);
        ASSERT_TRUE(first.Started()) << c.state;
        auto messages = ScriptedUpdaterMessages::Install();
        StartupRun run(sandbox);
        bool opened = false;
        SetRestorePointOpener([&](const QString &, UpdaterInstance &) { return opened = true; });
        const StartupResult result = run.Run(QStringLiteral("\"") + file + QStringLiteral("\""));
        EXPECT_FALSE(result.proceed) << c.state;
        EXPECT_FALSE(opened) << c.state;
        EXPECT_EQ(result.exitCode, kExitRunning) << c.state;
        EXPECT_EQ(messages->prompts,
                  QStringList{QStringLiteral("OrvoUpdate is already running.\nWait for the operation to finish.")})
            << c.state;
        if (c.raised)
            EXPECT_TRUE(first.WaitForLine("raised")) << c.state;
        else
            EXPECT_FALSE(first.Output().contains("raised")) << c.state;
        EXPECT_TRUE(sandbox.LogText().contains(QStringLiteral("OrvoUpdate: Previous instance running\nOrvoUpdate: Session End")))
            << c.state;
    }
}

TEST(UpdaterStartup, LockOfAKilledCopyDoesNotBlock)
{
    UpdaterSandbox sandbox;
    {
        InstanceHelperProcess crashed(sandbox, Channel::kStateUpdate);
        ASSERT_TRUE(crashed.Started());
        crashed.KillHard();
    }
    ASSERT_TRUE(QFileInfo::exists(Channel::InstanceLockPath()));
    auto messages = ScriptedUpdaterMessages::Install();
    StartupRun run(sandbox);
    StartupResult result = run.Run(Arguments(2));
    EXPECT_TRUE(result.proceed);
    EXPECT_TRUE(messages->prompts.isEmpty());
    ASSERT_TRUE(result.instance);
    EXPECT_TRUE(result.instance->IsHeld());
    // While this copy holds the lock, another one is refused.
    InstanceHelperProcess second(sandbox, Channel::kStateIdle);
    EXPECT_FALSE(second.Started());
    EXPECT_TRUE(second.Output().contains("busy"));
}

} // namespace KV_UNITY_ID
