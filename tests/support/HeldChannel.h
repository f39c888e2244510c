// A program's channel socket in the states a client can find it, made with
// the system's own sockets so that no event loop is needed to keep them:
//   LeftOver  - the socket file of a program that died (connect refused);
//   Listening - held by a program that takes no connection now (its event
//               loop is blocked), with room in its queue;
//   Full      - the same with its queue of waiting clients full, so that a
//               connect fails at once with "try again".
// The socket file is removed at the end.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

class HeldChannel {
public:
    enum State { LeftOver, Listening, Full };

    HeldChannel(const QString &path, State state) : path_(QFile::encodeName(path))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (path_.isEmpty() || size_t(path_.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, path_.constData(), size_t(path_.size()));
        ::unlink(path_.constData());
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            return;
        if (state == LeftOver) {
            ::close(listener_);
            listener_ = -1;
            ready_ = true;
            return;
        }
        // A queue of no room still takes one client; the next finds it full.
        if (::listen(listener_, state == Full ? 0 : 16) != 0)
            return;
        if (state == Listening) {
            ready_ = true;
            return;
        }
        for (int i = 0; i < 64 && !ready_; ++i) {
            const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (client < 0)
                return;
            if (::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
                waiting_.push_back(client);
                continue;
            }
            ready_ = errno == EAGAIN;
            ::close(client);
            if (!ready_)
                return;
        }
    }
    ~HeldChannel()
    {
        for (const int client : waiting_)
            ::close(client);
        if (listener_ >= 0)
            ::close(listener_);
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }
    HeldChannel(const HeldChannel &) = delete;
    HeldChannel &operator=(const HeldChannel &) = delete;

    // The socket is in the state asked for.
    bool Ready() const { return ready_; }

private:
    QByteArray path_;
    int listener_ = -1;
    std::vector<int> waiting_;
    bool ready_ = false;
};

} // namespace testsupport
