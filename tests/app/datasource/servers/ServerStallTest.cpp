// A server that stops answering in the middle of a result: the load fails
// naming the server once the reply bound has passed, and Cancel breaks the
// blocked read off at once, on both roads. A relay between the reader and
// the test server stops passing the server's bytes on, so the shared
// server itself is never stopped.
#include "MariaDbTestServer.h"

#include "../../../support/HangBound.h"
#include "app/datasource/DataSource.h"
#include "app/datasource/servers/ServerReader.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::MariaDbServer;

namespace {

// A TCP relay on loopback to the server's port. Once a client has sent the
// trigger bytes, at most `allowance` more bytes of the server's answer are
// passed on; after that the relay keeps the connection open and silent.
// It ends every connection after giving up, so a reader that would wait
// for ever fails the test instead of hanging it.
class StallingRelay {
public:
    StallingRelay(int targetPort, QByteArray trigger, qsizetype allowance, int giveUpMs)
        : target_(targetPort), trigger_(std::move(trigger)), allowance_(allowance), giveUpMs_(giveUpMs)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr *>(&a), len) == 0 && ::listen(listener_, 8) == 0 &&
            ::getsockname(listener_, reinterpret_cast<sockaddr *>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Loop(); });
    }
    ~StallingRelay()
    {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    int Port() const { return port_; }
    // The answer to the trigger stopped flowing.
    bool Stalled() const { return stalled_; }
    // The client ended its side of the stalled connection.
    bool ClientLeft() const { return clientLeft_; }

private:
    struct Pair {
        int client = -1, server = -1;
        bool triggered = false, clientOpen = true;
        qsizetype passed = 0;
    };

    int Connect() const
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(target_));
        if (::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
            ::close(s);
            return -1;
        }
        return s;
    }

    static bool SendAll(int fd, const char *data, ssize_t n)
    {
        while (n > 0) {
            const ssize_t w = ::send(fd, data, size_t(n), MSG_NOSIGNAL);
            if (w <= 0)
                return false;
            data += w;
            n -= w;
        }
        return true;
    }

    void Loop()
    {
        std::vector<Pair> pairs;
        QElapsedTimer since;
        since.start();
        char buf[16384];
        while (!stop_ && since.elapsed() < giveUpMs_) {
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            for (const Pair &p : pairs) {
                fds.push_back({p.clientOpen ? p.client : -1, POLLIN, 0});
                const bool passing = !p.triggered || p.passed < allowance_;
                fds.push_back({passing ? p.server : -1, POLLIN, 0});
            }
            if (::poll(fds.data(), nfds_t(fds.size()), 50) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                const int c = ::accept(listener_, nullptr, nullptr);
                const int s = c >= 0 ? Connect() : -1;
                if (s >= 0)
                    pairs.push_back({c, s});
                else if (c >= 0)
                    ::close(c);
            }
            for (size_t i = 0; i < pairs.size() && 1 + 2 * i + 1 < fds.size(); ++i) {
                Pair &p = pairs[i];
                if (fds[1 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) {
                    const ssize_t n = ::recv(p.client, buf, sizeof buf, 0);
                    if (n <= 0) {
                        p.clientOpen = false;
                        if (p.triggered)
                            clientLeft_ = true;
                    } else {
                        if (QByteArray::fromRawData(buf, n).contains(trigger_))
                            p.triggered = true;
                        SendAll(p.server, buf, n);
                    }
                }
                if (fds[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) {
                    const qsizetype room = p.triggered ? allowance_ - p.passed : qsizetype(sizeof buf);
                    const ssize_t n = ::recv(p.server, buf, size_t(std::min<qsizetype>(room, sizeof buf)), 0);
                    if (n > 0) {
                        if (p.triggered)
                            p.passed += n;
                        SendAll(p.client, buf, n);
                        if (p.triggered && p.passed >= allowance_)
                            stalled_ = true;
                    }
                }
            }
        }
        for (const Pair &p : pairs) {
            ::close(p.client);
            ::close(p.server);
        }
    }

    int target_;
    QByteArray trigger_;
    qsizetype allowance_;
    int giveUpMs_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false}, stalled_{false}, clientLeft_{false};
    std::thread thread_;
};

struct ReplyBound {
    explicit ReplyBound(int seconds) : before(SetServerReplyTimeoutSeconds(seconds)) {}
    ~ReplyBound() { SetServerReplyTimeoutSeconds(before); }
    int before;
};

constexpr int kRelayGivesUpMs = 4 * testsupport::kHangMs;

class ServerStallTest : public ::testing::TestWithParam<ServerAccess> {};

QString AccessName(ServerAccess a)
{
    return a == ServerAccess::Native ? QStringLiteral("Native") : QStringLiteral("Odbc");
}

} // namespace

TEST_P(ServerStallTest, AServerSilentMidResultFailsTheLoadNamingItOrIsCancelledAtOnce)
{
    QM_REQUIRE_MARIADB(server);
    if (GetParam() == ServerAccess::Odbc) {
        ASSERT_FALSE(QuillmarkTest::RegisterMariaDbOdbcDriver().isEmpty());
    }
    const QuillmarkTest::ScratchTable table(
        server, QStringLiteral("stall"),
        {"CREATE TABLE `%1` (id INT NOT NULL PRIMARY KEY, t VARCHAR(400))",
         "INSERT INTO `%1` SELECT seq, REPEAT('x', 300) FROM seq_1_to_4000"});
    ASSERT_TRUE(table.Failure().isEmpty()) << table.Failure().toStdString();

    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "reply bound");
        // A short bound for the silence; a long one where Cancel must end it.
        const ReplyBound bound(cancel ? 600 : 2);
        StallingRelay relay(server.port.toInt(), table.Name().toUtf8(), 16384, kRelayGivesUpMs);
        ASSERT_GT(relay.Port(), 0);
        ProviderLink link = server.Link(table.Name());
        link.server = QStringLiteral("127.0.0.1");
        link.port = QString::number(relay.Port());

        cDataSource ds;
        const ServerAccess access = GetParam();
        ds.SetReaderFactory([access](int32_t code) { return MakeServerReader(code, access); });
        QStringList errors;
        auto errorHandler = ds.Error.Connect([&](const QString &text) { errors << text; });
        QElapsedTimer sinceStall;
        auto waitHandler = ds.Waiting.Connect([&](bool &stop) {
            if (relay.Stalled() && !sinceStall.isValid())
                sinceStall.start();
            stop = cancel && relay.Stalled();
        });
        QElapsedTimer took;
        took.start();
        bool ok = false;
        QString errMsg;
        const auto rs = ds.RsFile(QString(), link.table, false, link.type, false, link.password, ok, link.server,
                                  link.database, link.user, link.port, false, false, QString(), false, errMsg);
        const qint64 elapsed = took.elapsed();
        EXPECT_TRUE(relay.Stalled());
        EXPECT_FALSE(rs);
        EXPECT_LT(elapsed, 2 * testsupport::kHangMs) << "the relay gave up: the read waited without end";
        if (cancel) {
            EXPECT_TRUE(ok) << errMsg.toStdString();
            EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
            ASSERT_TRUE(sinceStall.isValid());
            // Well below the relay's own giving up (four hang bounds).
            EXPECT_LT(sinceStall.elapsed(), 2 * testsupport::kHangMs);
            // The connection was let go with the thread.
            QElapsedTimer wait;
            wait.start();
            while (!relay.ClientLeft() && wait.elapsed() < testsupport::kHangMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_TRUE(relay.ClientLeft());
        } else {
            EXPECT_FALSE(ok);
            ASSERT_EQ(errors.size(), 1) << errMsg.toStdString();
            const QString named = QStringLiteral("\"127.0.0.1:%1\" did not answer for 2 seconds").arg(relay.Port());
            EXPECT_TRUE(errors.front().contains(named)) << errors.front().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, ServerStallTest, ::testing::Values(ServerAccess::Native, ServerAccess::Odbc),
                         [](const auto &info) { return AccessName(info.param).toStdString(); });

} // namespace KV_UNITY_ID
