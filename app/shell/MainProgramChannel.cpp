#include "app/shell/MainProgramChannel.h"

#include "app/shell/UpdaterLaunch.h"
#include "updater/UpdaterChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>

namespace Quillmark5 {

namespace {

QString MainProgramLockPath()
{
    return OrvoUpdate::Channel::ChannelFolder() + QStringLiteral("/Quillmark5.lock");
}

} // namespace

MainProgramChannel::MainProgramChannel(CloseHandler onClose, QObject *parent)
    : QObject(parent), onClose_(std::move(onClose))
{
    takeOver_.setInterval(kTakeOverIntervalMs);
    connect(&takeOver_, &QTimer::timeout, this, [this] {
        if (TryTakeOver())
            takeOver_.stop();
    });
}

MainProgramChannel::~MainProgramChannel()
{
    if (server_) {
        server_->close();
        CountMainProgramChannel(-1);
    }
    if (lock_)
        lock_->unlock();
}

bool MainProgramChannel::Start()
{
    if (IsListening())
        return true;
    if (!OrvoUpdate::Channel::MakeUserPrivateFolder(OrvoUpdate::Channel::ChannelFolder()))
        return false;
    if (!TryTakeOver())
        takeOver_.start();
    return true;
}

bool MainProgramChannel::IsListening() const { return server_ && server_->isListening(); }

bool MainProgramChannel::TryTakeOver()
{
    auto lock = std::make_unique<QLockFile>(MainProgramLockPath());
    // A lock counts as stale only when its process is gone, however long
    // the other copy has been running.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    // Holding the lock, a socket file left over is a dead copy's.
    const QString socketPath = OrvoUpdate::Channel::MainProgramSocketPath();
    QLocalServer::removeServer(socketPath);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketPath))
        return false;
    lock_ = std::move(lock);
    server_ = std::move(server);
    CountMainProgramChannel(+1);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection())
            AnswerClient(socket);
    });
    return true;
}

void MainProgramChannel::AnswerClient(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Only the request has to come in time: the close question may take the
    // user as long as it takes.
    auto *timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, socket, &QLocalSocket::abort);
    timeout->start(kClientTimeoutMs);
    auto answer = [this, socket, timeout] {
        if (!socket->canReadLine() && socket->bytesAvailable() < OrvoUpdate::Channel::kMaxLineLength)
            return;
        timeout->stop();
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        const QByteArray request = socket->readLine(OrvoUpdate::Channel::kMaxLineLength).trimmed();
        // The close question may run a nested event loop in which the
        // socket drops; the guard tells.
        const QPointer<QLocalSocket> guard(socket);
        const QByteArray reply = Answer(request);
        if (!guard)
            return;
        socket->write(reply + '\n');
        socket->flush();
        socket->disconnectFromServer();
    };
    connect(socket, &QLocalSocket::readyRead, this, answer);
    answer();
}

QByteArray MainProgramChannel::Answer(const QByteArray &request)
{
    using namespace OrvoUpdate::Channel;
    if (request == kMainRequestRunning)
        return kMainReplyRunning;
    if (request != kMainRequestClose)
        return QByteArray();
    // A second request while the first one's question is open waits for
    // nothing: the program stays open as far as this one can tell.
    if (closing_ || !onClose_)
        return kMainReplyKept;
    closing_ = true;
    const bool closed = onClose_();
    closing_ = false;
    return closed ? kMainReplyClosed : kMainReplyKept;
}

} // namespace Quillmark5
