// A tiny HTTP server on 127.0.0.1 for the update program's tests: it records
// each request line and answers with a fixed status, or never answers.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QStringList>

class LoopbackHttpServer : public QObject {
public:
    explicit LoopbackHttpServer(int status = 404, bool answers = true) : status_(status), answers_(answers)
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    buffer_ += socket->readAll();
                    if (!buffer_.contains("\r\n\r\n"))
                        return;
                    requests_ << QString::fromLatin1(buffer_.left(buffer_.indexOf("\r\n")));
                    buffer_.clear();
                    if (answers_)
                        socket->write(QByteArray("HTTP/1.1 ") + QByteArray::number(status_)
                                      + " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    if (answers_)
                        socket->disconnectFromHost();
                });
            }
        });
    }
    quint16 Port() const { return server_.serverPort(); }
    QString Url(const QString &path = QStringLiteral("/update.txt")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(path);
    }
    QStringList Requests() const { return requests_; }

private:
    QTcpServer server_;
    int status_;
    bool answers_;
    QByteArray buffer_;
    QStringList requests_;
};
