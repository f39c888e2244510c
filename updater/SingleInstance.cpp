#include "updater/SingleInstance.h"

#include "updater/UpdaterChannel.h"
#include "updater/UpdaterPaths.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

namespace OrvoUpdate {

namespace {

// A client that sends no full line in this time is dropped.
constexpr int kClientAnswerTimeoutMs = 2000;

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
    if (IsHeld())
        return true;
    if (!MakePrivateFolder(Channel::ChannelFolder()))
        return false;
    auto lock = std::make_unique<QLockFile>(Channel::InstanceLockPath());
    // A running copy holds its lock however long it runs; only a lock whose
    // process is gone counts as stale (QLockFile checks the process id and
    // name).
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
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
