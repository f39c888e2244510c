// A stand-in for the other program's end of a channel (the update program's
// or another copy of the main program's): a local server on a thread of its
// own, so that the code under test may ask it with blocking calls. It
// answers each request line with the reply the test set for it and records
// the requests. It can stop listening by itself after a while, as a closing
// update program ends while the asker keeps asking.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QTimer>
#include <memory>

namespace QuillmarkTest {

class StandInChannelServer {
public:
    explicit StandInChannelServer(QString socketPath) : socketPath_(std::move(socketPath)) {}
    ~StandInChannelServer() { Stop(); }

    // reply "" leaves the request unanswered (the connection stays open).
    void SetReply(const QByteArray &request, const QByteArray &reply)
    {
        QMutexLocker hold(&mutex_);
        replies_[request] = reply;
    }
    // Stops listening (its socket file goes) ms from now.
    void StopListeningAfter(int ms)
    {
        QMutexLocker hold(&mutex_);
        stopAt_ = QDeadlineTimer(ms);
    }
    QList<QByteArray> Requests() const
    {
        QMutexLocker hold(&mutex_);
        return requests_;
    }

    // True once the server listens.
    bool Start()
    {
        thread_.reset(QThread::create([this] { Serve(); }));
        thread_->start();
        started_.acquire();
        return listening_;
    }
    void Stop()
    {
        if (!thread_)
            return;
        thread_->quit();
        thread_->wait();
        thread_.reset();
    }

private:
    void Serve()
    {
        QLocalServer server;
        QLocalServer::removeServer(socketPath_);
        listening_ = server.listen(socketPath_);
        QObject::connect(&server, &QLocalServer::newConnection, &server, [this, &server] {
            while (QLocalSocket *socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                    if (!socket->canReadLine())
                        return;
                    const QByteArray request = socket->readLine().trimmed();
                    QByteArray reply;
                    {
                        QMutexLocker hold(&mutex_);
                        requests_.push_back(request);
                        reply = replies_.value(request);
                    }
                    if (reply.isEmpty())
                        return;
                    socket->write(reply + '\n');
                    socket->flush();
                    socket->disconnectFromServer();
                });
            }
        });
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &server, [this, &server] {
            QMutexLocker hold(&mutex_);
            if (server.isListening() && stopAt_.hasExpired())
                server.close();
        });
        watch.start(10);
        started_.release();
        // QThread::quit ends this loop.
        QEventLoop loop;
        loop.exec();
    }

    QString socketPath_;
    std::unique_ptr<QThread> thread_;
    QSemaphore started_;
    bool listening_ = false;
    mutable QMutex mutex_;
    QMap<QByteArray, QByteArray> replies_;
    QList<QByteArray> requests_;
    QDeadlineTimer stopAt_{QDeadlineTimer::Forever};
};

} // namespace QuillmarkTest
