#include "updater/SingleInstance.h"
#include "updater/UpdaterChannel.h"

#include "InstanceHelperProcess.h"
#include "UpdaterSandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

// How long a test waits for another copy's answer: only a hang reaches it.
constexpr int kAnswerMs = 30000;

// A lock that cannot be had says why; a lock another copy holds says
// nothing more than that.
TEST(UpdaterInstance, ALockThatCannotBeHadSaysWhy)
{
    struct Case {
        const char *name;
        std::function<void(const QString &folder)> prepare;
        const char *why; // empty: another copy holds the lock
    } cases[] = {
        {"a file in the folder's place", [](const QString &folder) { QFile(folder).open(QIODevice::WriteOnly); },
         "not a folder"},
        {"another user's folder",
         [](const QString &folder) {
             QDir().mkpath(folder);
             ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), ::getuid() + 1, ::getgid()), 0)
                 << "the test changes a folder's owner";
         },
         "another user"},
        {"a folder in the lock file's place",
         [](const QString &folder) { QDir().mkpath(folder + QStringLiteral("/OrvoUpdate.lock/x")); },
         "OrvoUpdate.lock"},
        {"a folder below /proc", [](const QString &) { qputenv("XDG_RUNTIME_DIR", "/proc/self/fdinfo"); },
         "/proc/self/fdinfo/OrvoUpdate"},
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        if (::getuid() != 0 && std::strcmp(c.name, "another user's folder") == 0)
            continue; // only the superuser gives a folder away
        c.prepare(Channel::ChannelFolder());
        UpdaterInstance instance;
        EXPECT_FALSE(instance.Acquire()) << c.name;
        EXPECT_TRUE(instance.Problem().contains(QString::fromLatin1(c.why))) << c.name << ": "
                                                                             << instance.Problem().toStdString();
    }
    UpdaterSandbox sandbox;
    UpdaterInstance first;
    ASSERT_TRUE(first.Acquire());
    EXPECT_TRUE(first.Problem().isEmpty());
    UpdaterInstance second;
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(second.Problem().isEmpty()) << second.Problem().toStdString();
}

TEST(UpdaterChannel, NoRunningCopyAnswersNothing)
{
    UpdaterSandbox sandbox;
    EXPECT_EQ(AskRunningUpdater(Channel::kRequestState, 1000), QByteArray());
}

TEST(UpdaterChannel, StateIsReportedToAnyAskerAndOnlyTheOpenWindowIsRaised)
{
    struct Case {
        const char *state;
        const char *request;
        bool raised;
    } cases[] = {
        {Channel::kStateIdle, Channel::kRequestState, false},
        {Channel::kStateUpdate, Channel::kRequestState, false},
        {Channel::kStateUpdate, Channel::kRequestRaiseRestore, false},
        {Channel::kStateUpdate, Channel::kRequestRaiseUpdate, true},
        {Channel::kStateRestore, Channel::kRequestRaiseRestore, true},
        {Channel::kStateClosing, Channel::kRequestRaiseUpdate, false},
        {Channel::kStateUpdate, "shutdown", false},
    };
    for (const Case &c : cases) {
        UpdaterSandbox sandbox;
        InstanceHelperProcess first(sandbox, c.state);
        ASSERT_TRUE(first.Started()) << c.state;
        EXPECT_EQ(AskRunningUpdater(c.request, kAnswerMs), QByteArray(c.state)) << c.state << " " << c.request;
        if (c.raised) {
            EXPECT_TRUE(first.WaitForLine("raised")) << c.state << " " << c.request;
        } else {
            EXPECT_FALSE(first.WaitForLine("raised", 300)) << c.state << " " << c.request;
        }
    }
}

TEST(UpdaterChannel, AnOverlongRequestIsCutAndAnswered)
{
    UpdaterSandbox sandbox;
    InstanceHelperProcess first(sandbox, Channel::kStateUpdate);
    ASSERT_TRUE(first.Started());
    // A plain socket: the copy answers after the first line's worth and
    // closes, so the rest of the megabyte is refused (EPIPE). QLocalSocket
    // drops what it had read when a write fails; the kernel keeps it for
    // recv, which is what this test is about.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(Channel::ChannelSocketPath());
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    const QByteArray overlong(1 << 20, 'r');
    QByteArray reply;
    qsizetype sent = 0;
    QElapsedTimer clock;
    clock.start();
    while (!reply.contains('\n') && clock.elapsed() < kAnswerMs) {
        pollfd ready{fd, short(POLLIN | (sent < overlong.size() ? POLLOUT : 0)), 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        if (ready.revents & POLLIN) {
            char buffer[256];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            reply.append(buffer, n);
        } else if (ready.revents & POLLOUT) {
            const ssize_t n = ::send(fd, overlong.constData() + sent, size_t(overlong.size() - sent),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                sent += n;
            else
                sent = overlong.size(); // refused: the copy has answered
        } else if (ready.revents & (POLLERR | POLLHUP)) {
            // Whatever came before the hang-up is still there to read.
            char buffer[256];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0)
                break;
            reply.append(buffer, n);
        }
    }
    ::close(fd);
    EXPECT_EQ(reply, QByteArray("update\n"));
    EXPECT_FALSE(first.WaitForLine("raised", 300));
    // The copy still answers the next asker.
    EXPECT_EQ(AskRunningUpdater(Channel::kRequestState, kAnswerMs), QByteArray(Channel::kStateUpdate));
}

// A server of one connection on a thread of its own: reads the request
// line, then writes `reply` in the pieces given, a pause before each, and
// closes when `close` is set (else it holds the connection until the
// asker has gone).
struct ScriptedServer {
    ScriptedServer(const QString &path, std::vector<std::pair<int, QByteArray>> pieces, bool close)
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        listening = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
                    ::listen(fd, 1) == 0;
        if (!listening)
            return;
        thread = std::thread([this, pieces = std::move(pieces), close] {
            const int client = ::accept(fd, nullptr, nullptr);
            if (client < 0)
                return;
            char c = 0;
            while (::read(client, &c, 1) == 1 && c != '\n')
                request += c;
            for (const auto &[pauseMs, bytes] : pieces) {
                // A pause ends early when the asker has gone: the test need not
                // sit out a line meant to come long after the asker's time.
                pollfd gone{client, POLLRDHUP, 0};
                if (::poll(&gone, 1, pauseMs) > 0)
                    break;
                (void)!::send(client, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
            }
            if (!close)
                while (::read(client, &c, 1) > 0) {
                }
            ::close(client);
        });
    }
    ~ScriptedServer()
    {
        Join();
        if (fd >= 0)
            ::close(fd);
    }
    // Waits for the connection's end.
    void Join()
    {
        if (thread.joinable())
            thread.join();
    }
    int fd = -1;
    bool listening = false;
    std::thread thread;
    QByteArray request;
};

TEST(UpdaterChannel, AnAskerTakesOnlyAWholeLineAndNeverWaitsPastItsTime)
{
    // The asker's time is ten times the pauses of a line in pieces; a late
    // line comes so long after it that only an asker that waits past its
    // time sees it.
    constexpr int kAskMs = 3000;
    constexpr int kLateMs = 30000;
    const struct {
        const char *what;
        std::vector<std::pair<int, QByteArray>> pieces;
        bool close;
        const char *reply;
    } cases[] = {
        {"a line", {{0, "update\n"}}, true, "update"},
        {"a line in pieces", {{0, "up"}, {150, "da"}, {150, "te\nmore"}}, true, "update"},
        {"blanks around the line", {{0, " idle \r\n"}}, true, "idle"},
        {"no line feed before the close", {{0, "update"}}, true, ""},
        {"an overlong line", {{0, QByteArray(200, 'x') + "\n"}}, true, ""},
        {"silence", {}, false, ""},
        {"a line after the time", {{kLateMs, "update\n"}}, true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("s"));
        ScriptedServer server(path, c.pieces, c.close);
        ASSERT_TRUE(server.listening);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(Channel::AskChannel(path, Channel::kRequestState, kAskMs), QByteArray(c.reply));
        EXPECT_LT(clock.elapsed(), kLateMs);
        server.Join();
        EXPECT_EQ(server.request, QByteArray(Channel::kRequestState));
    }
}

TEST(UpdaterChannel, NothingToAskAnswersNothingAtOnce)
{
    QTemporaryDir folder;
    const QString cases[] = {
        folder.filePath(QStringLiteral("none")),
        // Longer than a socket's address takes.
        folder.filePath(QString(200, QLatin1Char('s'))),
        QString(),
    };
    for (const QString &path : cases) {
        QElapsedTimer clock;
        clock.start();
        // Far sooner than the asker's time, which a busy machine never nears.
        EXPECT_EQ(Channel::AskChannel(path, Channel::kRequestState, 120000), QByteArray()) << path.toStdString();
        EXPECT_LT(clock.elapsed(), 20000) << path.toStdString();
    }
}

TEST(UpdaterChannel, OneHolderAtATimeAndTheFolderIsPrivate)
{
    UpdaterSandbox sandbox;
    UpdaterInstance first;
    ASSERT_TRUE(first.Acquire());
    EXPECT_EQ(QFileInfo(Channel::ChannelFolder()).permissions() & 0x0077, 0);
    InstanceHelperProcess second(sandbox, Channel::kStateIdle);
    EXPECT_FALSE(second.Started());
    EXPECT_TRUE(second.Output().contains("busy"));
}

} // namespace KV_UNITY_ID
