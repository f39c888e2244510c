// The channel between a running update program and whoever asks about it
// (a second copy of it, or the main program): a local socket named per user.
// Header only, so the main program can use it without linking the updater.
//
// A client connects, writes one request line and reads one reply line; then
// the update program closes the connection.
//   "state\n"          -> the state
//   "raise-update\n"   -> the state; the update window comes to the front
//                         when the state is "update"
//   "raise-restore\n"  -> the same for the restore window
// States: "idle" (running, no window yet), "update" (the update window is
// open), "restore" (the restore window is open), "closing" (unloading).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <unistd.h>

namespace OrvoUpdate::Channel {

inline constexpr char kRequestState[] = "state";
inline constexpr char kRequestRaiseUpdate[] = "raise-update";
inline constexpr char kRequestRaiseRestore[] = "raise-restore";

inline constexpr char kStateIdle[] = "idle";
inline constexpr char kStateUpdate[] = "update";
inline constexpr char kStateRestore[] = "restore";
inline constexpr char kStateClosing[] = "closing";

// Longest request or reply line, newline included.
inline constexpr qint64 kMaxLineLength = 64;

// The per-user folder of the lock and the socket: $XDG_RUNTIME_DIR/OrvoUpdate,
// else <temp>/OrvoUpdate-<uid>.
inline QString ChannelFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir::cleanPath(runtime) + QStringLiteral("/OrvoUpdate");
    return QDir::tempPath() + QStringLiteral("/OrvoUpdate-") + QString::number(::getuid());
}

// The full path of the socket, as QLocalServer::listen and
// QLocalSocket::connectToServer take it.
inline QString ChannelSocketPath() { return ChannelFolder() + QStringLiteral("/OrvoUpdate.socket"); }

inline QString InstanceLockPath() { return ChannelFolder() + QStringLiteral("/OrvoUpdate.lock"); }

// The main program's channel, answered by the main program while its window
// lives (same folder, its own socket). A client connects, writes one request
// line and reads one reply line.
//   "running\n" -> "running" (the update program needs no reply: that the
//                  channel takes a connection is enough, ProbeChannel)
//   "close\n"   -> the main program closes as the user's close command does
//                  (its save question included), then replies "closed", or
//                  "kept" when it stays open (the user cancelled, a modal
//                  window is open, or it is printing).
inline constexpr char kMainRequestRunning[] = "running";
inline constexpr char kMainRequestClose[] = "close";
inline constexpr char kMainReplyRunning[] = "running";
inline constexpr char kMainReplyClosed[] = "closed";
inline constexpr char kMainReplyKept[] = "kept";

inline QString MainProgramSocketPath() { return ChannelFolder() + QStringLiteral("/Quillmark5.socket"); }

} // namespace OrvoUpdate::Channel

#include <QDeadlineTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace OrvoUpdate::Channel {

// Creates folder (and its parents) and gives it mode 0700. Returns why that
// failed: the system's reason, or that it is no folder (a symbolic link
// counts as none) or not this user's; empty when the folder is ready.
inline QString UserPrivateFolderProblem(const QString &folder)
{
    if (folder.isEmpty())
        return QStringLiteral("no folder is named");
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        // Made from the first missing folder down, so that the failure
        // is the system's own reason for the folder that failed.
        QByteArray made;
        for (const QByteArray &part : path.split('/')) {
            if (part.isEmpty())
                continue;
            made += '/' + part;
            if (::mkdir(made.constData(), 0700) != 0 && errno != EEXIST)
                return QString::fromLocal8Bit(std::strerror(errno));
        }
        if (::lstat(path.constData(), &info) != 0)
            return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("it is not a folder");
    if (info.st_uid != ::getuid())
        return QStringLiteral("it belongs to another user");
    if ((info.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

// True when UserPrivateFolderProblem finds none. Both programs make
// ChannelFolder() this way before they listen in it.
inline bool MakeUserPrivateFolder(const QString &folder)
{
    return UserPrivateFolderProblem(folder).isEmpty();
}

// Whether a program holds the channel at socketPath, as one connect tells.
// Only a missing socket and a refused connection mean that none does (the
// program has ended, or a dead one left its socket file behind). A server
// whose queue of waiting clients is full, or any other failure, is a
// program still there, only busy: its end is never guessed from a
// connection that could not be made in time. A path too long for a socket
// address can be held by no server at all.
//
// A local connect completes or fails at once, so this never waits; nothing
// is sent, and the server sees a client that leaves without a request.
enum class ChannelPeer { Gone, Present };

inline ChannelPeer PeerAfterConnectError(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ECONNREFUSED ? ChannelPeer::Gone : ChannelPeer::Present;
}

inline ChannelPeer ProbeChannel(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return ChannelPeer::Gone;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return ChannelPeer::Present;
    const int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    const int error = errno;
    ::close(fd);
    return result == 0 ? ChannelPeer::Present : PeerAfterConnectError(error);
}

// Sends one request line to the server at socketPath and returns its reply
// line (without the line feed); "" when nothing answers a full line within
// timeoutMs. Blocks the calling thread for at most timeoutMs, so the server
// must not be served by the caller's own event loop.
//
// The servers are local stream sockets at a path (QLocalServer's on this
// system); the client is the system's own socket, so that a program that
// only asks needs no network module.
inline QByteArray AskChannel(const QString &socketPath, const char *request, int timeoutMs)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return QByteArray();
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return QByteArray();
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    const QDeadlineTimer deadline(timeoutMs);
    // Waits until the socket is ready for `events`; false at the deadline
    // or on an error.
    const auto ready = [&](short events) {
        for (;;) {
            pollfd p{fd, events, 0};
            const int left = int(std::clamp<qint64>(deadline.remainingTime(), 0, 60 * 60 * 1000));
            const int n = ::poll(&p, 1, left);
            if (n < 0 && errno == EINTR)
                continue;
            return n > 0 && (p.revents & events);
        }
    };
    // A server whose queue of waiting clients is full is asked again.
    while (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (errno == EINPROGRESS) {
            int error = 0;
            socklen_t length = sizeof error;
            if (!ready(POLLOUT) || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
                return QByteArray();
            break;
        }
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired())
            return QByteArray();
        pollfd none{-1, 0, 0};
        ::poll(&none, 0, int(std::min<qint64>(deadline.remainingTime(), 10)));
    }
    const QByteArray line = QByteArray(request) + '\n';
    for (qsizetype sent = 0; sent < line.size();) {
        const ssize_t n = ::send(fd, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else if (!(n < 0 && errno == EAGAIN && ready(POLLOUT)))
            return QByteArray();
    }
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() < kMaxLineLength) {
        char buffer[kMaxLineLength];
        const ssize_t n = ::recv(fd, buffer, size_t(kMaxLineLength - reply.size()), 0);
        if (n > 0)
            reply.append(buffer, qsizetype(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else if (!(n < 0 && errno == EAGAIN && ready(POLLIN)))
            break;
    }
    const qsizetype end = reply.indexOf('\n');
    return end < 0 ? QByteArray() : reply.left(end).trimmed();
}

} // namespace OrvoUpdate::Channel
