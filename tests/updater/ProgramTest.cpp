// Runs the built OrvoUpdate with its XDG folders in a temporary folder and
// checks how it ends: exit status and log lines.
#include "updater/Startup.h"
#include "updater/UpdaterChannel.h"

#include "InstanceHelperProcess.h"
#include "UpdaterSandbox.h"
#include "support/UpdateFileBytes.h"
#include "support/UpdateHttpFixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

struct ProgramRun {
    int exitCode = -1;
    QStringList logLines;  // without the date and time
    QStringList errLines;  // standard error
};

ProgramRun RunProgram(const UpdaterSandbox &sandbox, const QStringList &arguments,
                      const QProcessEnvironment &environment = QProcessEnvironment())
{
    QProcess program;
    program.setProcessEnvironment(environment.isEmpty() ? sandbox.ChildEnvironment() : environment);
    program.start(QStringLiteral(ORVOUPDATE_PROGRAM), arguments);
    ProgramRun run;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    run.errLines = QString::fromLocal8Bit(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString line : sandbox.LogText().split(QLatin1Char('\n'))) {
        const qsizetype time = line.indexOf(QStringLiteral(" - "));
        if (time > 0)
            line.truncate(time);
        run.logLines << line;
    }
    return run;
}

const char kMainProgramLine[] = " https://elsewhere.example/u.txt|Quillmark 5|/tmp/x|Quillmark 5*|ThunderRT6Form||||";

} // namespace

TEST(UpdaterProgram, CommandLineTable)
{
    struct Case {
        const char *name;
        QStringList arguments;
        int exitCode;
        QStringList log;
    } cases[] = {
        {"empty", {}, kExitCommandLine, {"OrvoUpdate: No command line", "OrvoUpdate: Session End"}},
        {"blank", {QStringLiteral("   ")}, kExitCommandLine, {"OrvoUpdate: No command line", "OrvoUpdate: Session End"}},
        {"8 fields", {QStringLiteral("a|b|c|d|e|f|g|2")}, kExitCommandLine,
         {"OrvoUpdate: Wrong number of parameters in command line", "OrvoUpdate: Session End"}},
        {"12 fields", {QString::fromLatin1(kMainProgramLine) + QStringLiteral("2|en|1|x")}, kExitCommandLine,
         {"OrvoUpdate: Wrong number of parameters in command line", "OrvoUpdate: Session End"}},
        // A silent run opens the update window, whose information download
        // fails (nothing listens at the address the machine sets): the
        // window unloads and the run fails.
        {"9 fields", {QString::fromLatin1(kMainProgramLine) + QStringLiteral("3")}, kExitUpdateFailed,
         {"OrvoUpdate: Inet Error", "OrvoUpdate: Session End", ""}},
        {"10 fields", {QString::fromLatin1(kMainProgramLine) + QStringLiteral("3|it")}, kExitUpdateFailed,
         {"OrvoUpdate: Inet Error", "OrvoUpdate: Session End", ""}},
        {"11 fields", {QString::fromLatin1(kMainProgramLine) + QStringLiteral("2.6|zz|0")}, kExitUpdateFailed,
         {"OrvoUpdate: Inet Error", "OrvoUpdate: Session End", ""}},
        {"missing restore point", {QStringLiteral("/nonexistent/My Restore.kvr")}, kExitCommandLine,
         {"OrvoUpdate: Invalid command line", "OrvoUpdate: Session End"}},
        // Restore points that open: RestoreProgramTest.cpp.
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        sandbox.SetMachineInformationAddress(UpdateHttpFixture::RefusingUrl("/update.txt"));
        QFile(sandbox.Path("My Restore.kvr")).open(QIODevice::WriteOnly);
        QStringList arguments;
        for (const QString &argument : c.arguments)
            arguments << (argument.contains(QStringLiteral("%1")) ? argument.arg(sandbox.Root()) : argument);
        ProgramRun run = RunProgram(sandbox, arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        QStringList expected = {QStringLiteral("OrvoUpdate: Session Start")};
        expected << c.log;
        if (c.log.last() != QString())
            expected << QString() << QString();
        // The transfer's own error text follows "Inet Error: ".
        for (QString &line : run.logLines)
            line = line.section(QStringLiteral(": "), 0, 1);
        EXPECT_EQ(run.logLines, expected) << c.name;
    }
}

// Started by hand (no argument, or asking for help) the program says what it
// is for and how it is started; without a display it says so in one line,
// where Qt would abort it, and so with a display that does not answer.
TEST(UpdaterProgram, StartedByHandItSaysWhatItIsForAndHowItIsStarted)
{
    struct Case {
        const char *name;
        QStringList arguments;
        // The display: the test's own platform, none, or an X display that
        // does not answer (with Qt's choice of platform, and with X11 named).
        enum { kOwn, kNone, kUnreachable, kUnreachableXcb } display;
        int exitCode;
        const char *said; // in the first line on stderr
        int lines;        // on stderr; 0: any number
    } cases[] = {
        {"alone", {}, Case::kOwn, kExitCommandLine, "OrvoUpdate keeps", 0},
        {"blank", {QStringLiteral("  ")}, Case::kOwn, kExitCommandLine, "OrvoUpdate keeps", 0},
        {"--help", {QStringLiteral("--help")}, Case::kOwn, kExitDone, "OrvoUpdate keeps", 0},
        {"-h", {QStringLiteral("-h")}, Case::kOwn, kExitDone, "OrvoUpdate keeps", 0},
        {"alone, no display", {}, Case::kNone, kExitCommandLine, "OrvoUpdate keeps", 0},
        {"--help, no display", {QStringLiteral("--help")}, Case::kNone, kExitDone, "OrvoUpdate keeps", 0},
        {"argument string, no display", {QString::fromLatin1(kMainProgramLine) + QStringLiteral("0|en|1")}, Case::kNone,
         kExitNoDisplay, "no display", 1},
        {"restore point, no display", {QStringLiteral("/nonexistent/x.kvr")}, Case::kNone, kExitNoDisplay, "no display", 1},
        {"argument string, display unreachable", {QString::fromLatin1(kMainProgramLine) + QStringLiteral("0|en|1")},
         Case::kUnreachable, kExitNoDisplay, "\":987\" that DISPLAY names cannot be reached", 1},
        {"restore point, display unreachable", {QStringLiteral("/nonexistent/x.kvr")}, Case::kUnreachableXcb,
         kExitNoDisplay, "\":987\" that DISPLAY names cannot be reached", 1},
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        QProcessEnvironment environment = sandbox.ChildEnvironment();
        if (c.display != Case::kOwn)
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
                environment.remove(QString::fromLatin1(name));
        if (c.display == Case::kUnreachable || c.display == Case::kUnreachableXcb)
            environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
        if (c.display == Case::kUnreachableXcb)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const ProgramRun run = RunProgram(sandbox, c.arguments, environment);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        ASSERT_FALSE(run.errLines.isEmpty()) << c.name;
        EXPECT_TRUE(run.errLines[0].contains(QString::fromLatin1(c.said))) << c.name << ": " << run.errLines[0].toStdString();
        if (c.lines > 0) {
            EXPECT_EQ(run.errLines.size(), c.lines) << c.name << ": " << run.errLines.join('\n').toStdString();
        } else {
            EXPECT_TRUE(run.errLines.join('\n').contains(QStringLiteral("OrvoUpdate \"file.kvr\""))) << c.name;
        }
    }
}

// A single-instance lock that cannot be had (its folder is a file, or
// another user's) is told as it is, never as a copy that runs.
TEST(UpdaterProgram, ALockThatCannotBeHadIsNoRunningCopy)
{
    for (const bool restorePoint : {false, true}) {
        UpdaterSandbox sandbox;
        sandbox.SetMachineInformationAddress(UpdateHttpFixture::RefusingUrl("/update.txt"));
        QFile blocker(sandbox.Path("run/OrvoUpdate"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QFile(sandbox.Path("x.kvr")).open(QIODevice::WriteOnly);
        const QString line = restorePoint ? sandbox.Path("x.kvr") : QString::fromLatin1(kMainProgramLine) + QStringLiteral("3|en|1");
        const ProgramRun run = RunProgram(sandbox, {line});
        EXPECT_EQ(run.exitCode, kExitRuntimeFolder) << restorePoint;
        ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join('\n').toStdString();
        EXPECT_TRUE(run.errLines[0].contains(sandbox.Path("run/OrvoUpdate"))) << run.errLines[0].toStdString();
        EXPECT_TRUE(run.errLines[0].contains(QStringLiteral("not a folder"))) << run.errLines[0].toStdString();
        EXPECT_FALSE(run.logLines.join('\n').contains(QStringLiteral("Previous instance running")))
            << run.logLines.join('\n').toStdString();
        EXPECT_TRUE(run.logLines.join('\n').contains(QStringLiteral("Single instance lock failed")))
            << run.logLines.join('\n').toStdString();
    }
}

TEST(UpdaterProgram, SessionsFollowEachOtherInOneLog)
{
    UpdaterSandbox sandbox;
    RunProgram(sandbox, {});
    const ProgramRun run = RunProgram(sandbox, {QStringLiteral("a|b")});
    EXPECT_EQ(run.logLines.count(QStringLiteral("OrvoUpdate: Session Start")), 2);
    EXPECT_EQ(run.logLines.count(QStringLiteral("OrvoUpdate: Session End")), 2);
}

TEST(UpdaterProgram, SecondProcessEndsAsTheFirstOneIsFound)
{
    struct Case {
        const char *firstState;
        QString line;
        bool raised;
        QStringList log;
    } cases[] = {
        {Channel::kStateUpdate, QString::fromLatin1(kMainProgramLine) + QStringLiteral("2|en|1"), true,
         {"OrvoUpdate: Session Start", "OrvoUpdate: Previous instance running", "OrvoUpdate: Session End", "", ""}},
        {Channel::kStateRestore, QStringLiteral("\"/nonexistent/x.kvr\""), true,
         {"OrvoUpdate: Session Start", "OrvoUpdate: Previous instance running", "OrvoUpdate: Session End", "", ""}},
        // A copy without a window: a silent second copy ends at once and
        // leaves its session open.
        {Channel::kStateIdle, QString::fromLatin1(kMainProgramLine) + QStringLiteral("3|en|1"), false,
         {"OrvoUpdate: Session Start", ""}},
        {Channel::kStateClosing, QString::fromLatin1(kMainProgramLine) + QStringLiteral("3"), false,
         {"OrvoUpdate: Session Start", ""}},
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        sandbox.SetMachineInformationAddress(UpdateHttpFixture::RefusingUrl("/update.txt"));
        InstanceHelperProcess first(sandbox, c.firstState);
        ASSERT_TRUE(first.Started()) << c.firstState;
        const ProgramRun run = RunProgram(sandbox, {c.line});
        EXPECT_EQ(run.exitCode, kExitRunning) << c.firstState;
        EXPECT_EQ(run.logLines, c.log) << c.firstState;
        if (c.raised) {
            EXPECT_TRUE(first.WaitForLine("raised")) << c.firstState;
        } else {
            EXPECT_FALSE(first.Output().contains("raised")) << c.firstState;
        }
    }
}

TEST(UpdaterProgram, LockOfAKilledProcessDoesNotBlock)
{
    UpdaterSandbox sandbox;
    InstanceHelperProcess crashed(sandbox, Channel::kStateUpdate);
    ASSERT_TRUE(crashed.Started());
    crashed.KillHard();
    sandbox.SetMachineInformationAddress(UpdateHttpFixture::RefusingUrl("/update.txt"));
    const ProgramRun run = RunProgram(sandbox, {QString::fromLatin1(kMainProgramLine) + QStringLiteral("3|en|1")});
    EXPECT_EQ(run.exitCode, kExitUpdateFailed);
    EXPECT_TRUE(run.logLines.contains(QStringLiteral("OrvoUpdate: Session End")));
}

TEST(UpdaterProgram, SilentRunEndsOnEveryDownloadFailureAndTheNextStartRuns)
{
    // The program runs while this thread serves the loopback fixture.
    const auto runServed = [](const UpdaterSandbox &sandbox, qint64 *elapsedMs) {
        QProcess program;
        program.setProcessEnvironment(sandbox.ChildEnvironment());
        QElapsedTimer clock;
        clock.start();
        program.start(QStringLiteral(ORVOUPDATE_PROGRAM),
                      {QString::fromLatin1(kMainProgramLine) + QStringLiteral("3|en|1")});
        const bool ended = QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 120000);
        *elapsedMs = clock.elapsed();
        if (!ended) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    };
    // Offered far ahead, so the installed program always counts as older;
    // no download succeeds, so nothing is installed.
    const QString date = QStringLiteral("1/1/2099");
    const QByteArray archive = StoredZipBytes({{"Quillmark5", "new"}});
    struct Case {
        const char *name;
        FixtureResponse response;
        bool refusedConnection;
    } cases[] = {
        {"404", FixtureResponse::Status(404), false},
        {"refused redirect", FixtureResponse::Redirect("http://downloads.example/main.zip"), false},
        {"refused connection", FixtureResponse::Ok(archive), true},
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        UpdateHttpFixture server;
        sandbox.SetMachineInformationAddress(server.Url("/update.txt"));
        server.Set("/main.zip", c.response);
        QString address = server.Url("/main.zip");
        if (c.refusedConnection)
            address = UpdateHttpFixture::RefusingUrl("/main.zip");
        server.Set("/update.txt",
                   FixtureResponse::Ok(InformationFileBytes({"", ComponentLine("Main program", "Quillmark5", date,
                                                                              archive, address)})));
        qint64 elapsed = 0;
        EXPECT_EQ(runServed(sandbox, &elapsed), kExitUpdateFailed) << c.name;
        // Ended by the failure, well before the minute a transfer may go
        // without a byte.
        EXPECT_LT(elapsed, 45000) << c.name;
        const QString log = sandbox.LogText();
        EXPECT_TRUE(log.contains(QStringLiteral("Inet Error: "))) << c.name << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Session End"))) << c.name;

        // The lock is free: the next start runs through.
        server.Set("/update.txt", FixtureResponse::Ok(InformationFileBytes({""})));
        EXPECT_EQ(runServed(sandbox, &elapsed), kExitDone) << c.name;
        EXPECT_TRUE(sandbox.LogText().contains(QStringLiteral("All components are updated"))) << c.name;
    }
}

} // namespace KV_UNITY_ID
