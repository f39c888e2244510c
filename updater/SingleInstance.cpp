#include "updater/SingleInstance.h"

#include "updater/UpdaterChannel.h"
#include "updater/UpdaterPaths.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OrvoUpdate {

namespace {

// A client that sends no full line in this time is dropped.
constexpr int kClientAnswerTimeoutMs = 2000;

bool IsRegularFile(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// The system's reason why the lock file cannot be made, as far as an open
// of it tells.
QString LockFileProblem(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return QStringLiteral("it cannot be written");
}

} // namespace

UpdaterInstance::UpdaterInstance() : state_(Channel::kStateIdle) {}

UpdaterInstance::~UpdaterInstance()
{
    if (server_)
        server_->close();
    if (lock_)
        lock_->unlock();
}

bool UpdaterInstance::Acquire()
{
    problem_.clear();
    if (IsHeld())
        return true;
    const QString folder = Channel::ChannelFolder();
    if (const QString why = Channel::UserPrivateFolderProblem(folder); !why.isEmpty()) {
        problem_ = QStringLiteral("the folder %1 cannot be used: %2").arg(folder, why);
        return false;
    }
    auto lock = std::make_unique<QLockFile>(Channel::InstanceLockPath());
    // A running copy holds its lock however long it runs; only a lock whose
    // process is gone counts as stale (QLockFile checks the process id and
    // name).
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        // Something else than a file in the lock's place fails as a held
        // lock would.
        if (lock->error() != QLockFile::LockFailedError || !IsRegularFile(Channel::InstanceLockPath()))
            problem_ = QStringLiteral("the lock file %1 cannot be made: %2")
                           .arg(Channel::InstanceLockPath(), LockFileProblem(Channel::InstanceLockPath()));
        return false;
    }
    lock_ = std::move(lock);

    // Holding the lock, any socket file left over is a dead copy's.
    const QString socketPath = Channel::ChannelSocketPath();
    QLocalServer::removeServer(socketPath);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (server_->listen(socketPath)) {
        connect(server_.get(), &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = server_->nextPendingConnection())
                AnswerClient(socket);
        });
    }
    return true;
}

bool UpdaterInstance::IsHeld() const { return lock_ && lock_->isLocked(); }

void UpdaterInstance::SetState(const QByteArray &state) { state_ = state; }

QByteArray UpdaterInstance::State() const { return state_; }

void UpdaterInstance::SetRaiseUpdateWindow(std::function<void()> raise) { raiseUpdate_ = std::move(raise); }

void UpdaterInstance::SetRaiseRestoreWindow(std::function<void()> raise) { raiseRestore_ = std::move(raise); }

void UpdaterInstance::AnswerClient(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kClientAnswerTimeoutMs, socket, [socket] { socket->abort(); });
    auto answer = [this, socket] {
        if (!socket->canReadLine() && socket->bytesAvailable() < Channel::kMaxLineLength)
            return;
        QObject::disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        const QByteArray request = socket->readLine(Channel::kMaxLineLength).trimmed();
        // Reply first: the raise may run a nested event loop.
        const QByteArray state = state_;
        socket->write(state + '\n');
        socket->flush();
        socket->disconnectFromServer();
        if (request == Channel::kRequestRaiseUpdate && state == Channel::kStateUpdate && raiseUpdate_)
            raiseUpdate_();
        else if (request == Channel::kRequestRaiseRestore && state == Channel::kStateRestore && raiseRestore_)
            raiseRestore_();
    };
    connect(socket, &QLocalSocket::readyRead, this, answer);
    answer();
}

QByteArray AskRunningUpdater(const char *request, int timeoutMs)
{
    return Channel::AskChannel(Channel::ChannelSocketPath(), request, timeoutMs);
}

} // namespace OrvoUpdate
