#include "updater/MainProgramLink.h"

#include "updater/UpdaterChannel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>

namespace OrvoUpdate {

namespace {

// How long a connection to the main program's channel may take.
constexpr int kMainProgramConnectMs = 1000;

// Connects socket to the main program's channel while events run; false
// when no connection was made (nothing listens there, or the main program
// is too busy to take one).
bool ConnectToMainProgram(QLocalSocket &socket)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    socket.connectToServer(Channel::MainProgramSocketPath());
    if (socket.state() == QLocalSocket::ConnectingState) {
        timer.start(kMainProgramConnectMs);
        loop.exec();
    }
    return socket.state() == QLocalSocket::ConnectedState;
}

} // namespace

void WaitWithEvents(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

ChannelMainProgramLink::ChannelMainProgramLink() = default;
ChannelMainProgramLink::~ChannelMainProgramLink() = default;

bool ChannelMainProgramLink::IsRunning()
{
    // A main program too busy to take the connection (a modal question, a
    // long print, a full queue) still runs: only a channel that is gone
    // tells that it has ended (UpdaterChannel.h).
    return Channel::ProbeChannel(Channel::MainProgramSocketPath()) == Channel::ChannelPeer::Present;
}

void ChannelMainProgramLink::RequestClose()
{
    closeReply_.clear();
    closeSocket_ = std::make_unique<QLocalSocket>();
    if (!ConnectToMainProgram(*closeSocket_)) {
        closeSocket_.reset();
        return;
    }
    closeSocket_->write(QByteArray(Channel::kMainRequestClose) + '\n');
    closeSocket_->flush();
}

QByteArray ChannelMainProgramLink::CloseReply()
{
    if (closeSocket_ && closeReply_.isEmpty() && closeSocket_->canReadLine()) {
        const QByteArray line = closeSocket_->readLine(Channel::kMaxLineLength).trimmed();
        closeReply_ = line.isEmpty() ? QByteArray() : line;
        closeSocket_->disconnectFromServer();
    }
    return closeReply_;
}

} // namespace OrvoUpdate
