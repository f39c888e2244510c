// The runtime folder a session without one gets, and SIGTERM and SIGINT
// delivered through the event loop.
#include "platform/ProgramStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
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
    for (const int signal : {SIGTERM, SIGINT}) {
        const auto before = std::signal(signal, SIG_IGN);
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
        EXPECT_EQ(std::signal(signal, before), SIG_IGN) << signal;
    }
    EXPECT_EQ(platform::TerminationSignals::Name(SIGTERM), QByteArray("SIGTERM"));
    EXPECT_EQ(platform::TerminationSignals::Name(SIGINT), QByteArray("SIGINT"));
}

} // namespace KV_UNITY_ID
