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
// How long the reply to "running" is waited for.
constexpr int kMainProgramReplyMs = 500;

// Connects socket to the main program's channel while events run; false
// when nothing listens there.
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
    // A listening channel is a running main program, even when it is too
    // busy (a modal question) to answer at once.
    QLocalSocket socket;
    if (!ConnectToMainProgram(socket))
        return false;
    socket.write(QByteArray(Channel::kMainRequestRunning) + '\n');
    socket.flush();
    // Its reply is waited for (briefly: a main program busy with a question
    // still runs), so the server never writes to a closed connection.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (socket.canReadLine())
            loop.quit();
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    timer.start(kMainProgramReplyMs);
    loop.exec();
    socket.disconnectFromServer();
    return true;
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
