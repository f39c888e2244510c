// Whether Qt has a display to start on, the runtime folder a session
// without one gets, and SIGTERM, SIGINT and SIGHUP delivered through the
// event loop, whatever a library did to their handling meanwhile.
#include "platform/ProgramStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <vector>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace KV_UNITY_ID {

namespace {

// XDG_RUNTIME_DIR unset and TMPDIR in a folder of the test while it lives.
class RuntimeSandbox {
public:
    RuntimeSandbox()
    {
        runtime_ = qgetenv("XDG_RUNTIME_DIR");
        tmp_ = qgetenv("TMPDIR");
        hadTmp_ = qEnvironmentVariableIsSet("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(dir_.path()));
    }
    ~RuntimeSandbox()
    {
        qputenv("XDG_RUNTIME_DIR", runtime_);
        if (hadTmp_)
            qputenv("TMPDIR", tmp_);
        else
            qunsetenv("TMPDIR");
    }
    QString Folder() const { return dir_.path() + QStringLiteral("/runtime-") + QString::number(::getuid()); }

private:
    QTemporaryDir dir_;
    QByteArray runtime_;
    QByteArray tmp_;
    bool hadTmp_ = false;
};

mode_t ModeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// A display Qt's X11 platform would connect to must answer: Qt aborts the
// program on one that does not. A platform named outright, a Wayland
// session and a "-platform" argument are Qt's to start.
TEST(ProgramStart, TheDisplayQtWouldTakeMustBeThereAndAnswer)
{
    // A display of our own that answers, its number as the server gives it;
    // it stays up between connections (no reset when the last one ends).
    QProcess server;
    server.setProgram(QStringLiteral("Xvfb"));
    server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("64x64x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-noreset")});
    server.start();
    ASSERT_TRUE(server.waitForStarted()) << "Xvfb (xvfb) is installed by scripts/install-deps";
    QByteArray number;
    while (!number.endsWith('\n') && server.waitForReadyRead(30000))
        number += server.readAllStandardOutput();
    ASSERT_FALSE(number.trimmed().isEmpty()) << "Xvfb gave no display";
    const QByteArray answering = ":" + number.trimmed();

    const struct {
        const char *name;
        std::map<QByteArray, QByteArray> environment;
        bool platformArgument;
        const char *missing; // "" when Qt has a display
    } cases[] = {
        {"nothing set", {}, false, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"a display that answers", {{"DISPLAY", answering}}, false, ""},
        {"X11 named, a display that answers", {{"DISPLAY", answering}, {"QT_QPA_PLATFORM", "xcb"}}, false, ""},
        {"a display that does not answer", {{"DISPLAY", ":987"}}, false,
         "the display \":987\" that DISPLAY names cannot be reached"},
        {"X11 named, a display that does not answer", {{"DISPLAY", ":987"}, {"QT_QPA_PLATFORM", "xcb"}}, false,
         "the display \":987\" that DISPLAY names cannot be reached"},
        {"X11 named, no display", {{"QT_QPA_PLATFORM", "xcb"}}, false, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"offscreen named", {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":987"}}, false, ""},
        {"a -platform argument", {{"DISPLAY", ":987"}}, true, ""},
        {"Wayland only", {{"WAYLAND_DISPLAY", "wayland-0"}}, false, ""},
        {"a Wayland session beside a dead X display",
         {{"DISPLAY", ":987"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}}, false, ""},
    };
    for (const auto &c : cases) {
        const platform::EnvironmentLookup lookup = [&](const char *name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? QByteArray() : found->second;
        };
        char program[] = "program";
        char platformSwitch[] = "-platform";
        char offscreen[] = "offscreen";
        char *arguments[] = {program, platformSwitch, offscreen, nullptr};
        const int count = c.platformArgument ? 3 : 1;
        EXPECT_EQ(platform::MissingDisplay(count, arguments, lookup), QByteArray(c.missing)) << c.name;
        EXPECT_EQ(platform::DisplayAvailable(count, arguments, lookup), *c.missing == 0) << c.name;
    }
    server.terminate();
    server.waitForFinished();
}

TEST(ProgramStart, ASessionWithoutARuntimeFolderGetsAPrivateOne)
{
    const struct {
        const char *name;
        void (*prepare)(const QString &folder);
        bool taken;
    } cases[] = {
        {"none yet", [](const QString &) {}, true},
        {"ours, too open", [](const QString &folder) {
             QDir().mkpath(folder);
             ::chmod(QFile::encodeName(folder).constData(), 0755);
         }, true},
        {"a link to a folder", [](const QString &folder) {
             QDir().mkpath(folder + QStringLiteral("-real"));
             QFile::link(folder + QStringLiteral("-real"), folder);
         }, false},
        {"a file", [](const QString &folder) { QFile(folder).open(QIODevice::WriteOnly); }, false},
        {"another user's", [](const QString &folder) {
             QDir().mkpath(folder);
             ::chmod(QFile::encodeName(folder).constData(), 0700);
             [[maybe_unused]] const int changed = ::chown(QFile::encodeName(folder).constData(), ::getuid() + 1, ::getgid());
         }, false},
    };
    for (const auto &c : cases) {
        const RuntimeSandbox sandbox;
        c.prepare(sandbox.Folder());
        if (std::string(c.name) == "another user's" && QFileInfo(sandbox.Folder()).ownerId() == ::getuid())
            continue; // only the superuser gives a folder away
        const QByteArray set = platform::SetPrivateRuntimeFolder();
        if (c.taken) {
            EXPECT_EQ(set, QFile::encodeName(sandbox.Folder())) << c.name;
            EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), set) << c.name;
            EXPECT_EQ(ModeOf(sandbox.Folder()), 0700u) << c.name;
            // A session's own folder is left as it is.
            EXPECT_TRUE(platform::SetPrivateRuntimeFolder().isEmpty()) << c.name;
        } else {
            EXPECT_TRUE(set.isEmpty()) << c.name;
            EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) << c.name;
        }
    }
}

TEST(ProgramStart, TerminationSignalsArriveThroughTheEventLoop)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A hang-up ignored from the start stays ignored (below).
        const auto before = std::signal(signal, signal == SIGHUP ? SIG_DFL : SIG_IGN);
        {
            platform::TerminationSignals termination(false);
            std::vector<int> requested;
            QObject::connect(&termination, &platform::TerminationSignals::Requested,
                             [&](int number) { requested.push_back(number); });
            ::raise(signal);
            ::raise(signal);
            EXPECT_TRUE(requested.empty()) << "nothing runs inside the handler";
            for (int waited = 0; requested.size() < 2 && waited < 5000; waited += 10)
                QTest::qWait(10);
            ASSERT_EQ(requested.size(), size_t(2));
            EXPECT_EQ(requested[0], signal);
            EXPECT_EQ(termination.Received(), signal);
        }
        // The handler that was there before is back.
        EXPECT_EQ(std::signal(signal, before), signal == SIGHUP ? SIG_DFL : SIG_IGN) << signal;
    }
    EXPECT_EQ(platform::TerminationSignals::Name(SIGTERM), QByteArray("SIGTERM"));
    EXPECT_EQ(platform::TerminationSignals::Name(SIGINT), QByteArray("SIGINT"));
    EXPECT_EQ(platform::TerminationSignals::Name(SIGHUP), QByteArray("SIGHUP"));
}

// What a library may do to the signals' handling while the program runs
// (a scanner driver sets SIGTERM to the default as it starts a scan): the
// program takes it back, and a signal after that is a request as before.
TEST(ProgramStart, TerminationHandlingIsTakenBackFromALibrary)
{
    struct Case {
        const char *name;
        int signal;
        void (*library)(int);
    };
    const Case cases[] = {
        {"SIGTERM set to the default", SIGTERM, SIG_DFL},
        {"SIGINT set to the default", SIGINT, SIG_DFL},
        {"SIGHUP set to the default", SIGHUP, SIG_DFL},
        {"SIGTERM ignored", SIGTERM, SIG_IGN},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::TerminationSignals termination(false);
        std::vector<int> requested;
        QObject::connect(&termination, &platform::TerminationSignals::Requested,
                         [&](int number) { requested.push_back(number); });
        EXPECT_FALSE(platform::TerminationSignals::Reclaim()) << "nothing to take back";
        std::signal(c.signal, c.library);
        EXPECT_TRUE(platform::TerminationSignals::Reclaim());
        ::raise(c.signal);
        for (int waited = 0; requested.empty() && waited < 5000; waited += 10)
            QTest::qWait(10);
        EXPECT_EQ(requested, std::vector<int>{c.signal});
    }
}

// A run that ends at the second signal keeps that after a library call.
TEST(ProgramStart, TheSecondSignalStillEndsARunAfterALibraryCall)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ProgramStart.DISABLED_SecondSignalChild"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();
    EXPECT_TRUE(child.readAllStandardOutput().contains("first signal read"));
}

TEST(ProgramStart, DISABLED_SecondSignalChild)
{
    platform::TerminationSignals termination(true);
    ::raise(SIGTERM);
    for (int waited = 0; termination.Received() == 0 && waited < 5000; waited += 10)
        QTest::qWait(10);
    ASSERT_EQ(termination.Received(), SIGTERM);
    std::printf("first signal read\n");
    std::fflush(stdout);
    EXPECT_FALSE(platform::TerminationSignals::Reclaim()) << "the default stays";
    ::raise(SIGINT);
    // Not reached: the second signal ends the process.
    QTest::qWait(1000);
}

// A process started to ignore hang-ups (nohup) goes on ignoring them.
TEST(ProgramStart, AnIgnoredHangUpStaysIgnored)
{
    const auto before = std::signal(SIGHUP, SIG_IGN);
    {
        platform::TerminationSignals termination(false);
        std::vector<int> requested;
        QObject::connect(&termination, &platform::TerminationSignals::Requested,
                         [&](int number) { requested.push_back(number); });
        EXPECT_EQ(std::signal(SIGHUP, SIG_IGN), SIG_IGN);
        EXPECT_FALSE(platform::TerminationSignals::Reclaim());
        ::raise(SIGHUP);
        QTest::qWait(50);
        EXPECT_TRUE(requested.empty());
    }
    EXPECT_EQ(std::signal(SIGHUP, before), SIG_IGN);
}

} // namespace KV_UNITY_ID
