// An HTTP server on 127.0.0.1 for the update program's tests, answering from
// a table of paths: a status, a body, and the faults a real server or a
// network shows (a body shorter than its Content-Length, a slow body, a
// redirect). It records every request line, so a test can tell that a
// cached archive was not asked for.
//
//   UpdateHttpFixture server;
//   server.Set("/app.zip", FixtureResponse::Ok(bytes));
//   server.Set("/slow.zip", FixtureResponse::Slow(bytes, 1024, 50));
//   QUrl url = server.Url("/app.zip");   // http://127.0.0.1:<port>/app.zip
//
// Paths missing from the table answer 404. The server lives in the test's
// thread: the code under test must let events run while it waits.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

struct FixtureResponse {
    int status = 200;
    QByteArray body;
    // Sent as Location with a 3xx status.
    QByteArray location;
    // Content-Length when it is to differ from the body (a truncated body:
    // the connection closes after the body).
    qint64 declaredLength = -1;
    // A slow body: chunkBytes every chunkDelayMs (0: all at once).
    int chunkDelayMs = 0;
    int chunkBytes = 4096;
    // Header lines without end: a line of chunkBytes every chunkDelayMs
    // after the status line, never the empty line that ends them.
    bool endlessHeader = false;
    // The request is taken and never answered; the connection stays open.
    bool silent = false;

    static FixtureResponse Ok(const QByteArray &body) { return Status(200, body); }
    static FixtureResponse Status(int status, const QByteArray &body = QByteArray("error page"))
    {
        FixtureResponse r;
        r.status = status;
        r.body = body;
        return r;
    }
    static FixtureResponse Redirect(const QByteArray &location)
    {
        FixtureResponse r = Status(302, QByteArray());
        r.location = location;
        return r;
    }
    static FixtureResponse Truncated(const QByteArray &body, qint64 declared)
    {
        FixtureResponse r = Ok(body);
        r.declaredLength = declared;
        return r;
    }
    static FixtureResponse EndlessHeader(int lineBytes, int delayMs)
    {
        FixtureResponse r = Ok(QByteArray());
        r.endlessHeader = true;
        r.chunkBytes = lineBytes;
        r.chunkDelayMs = delayMs;
        return r;
    }
    static FixtureResponse Silent()
    {
        FixtureResponse r;
        r.silent = true;
        return r;
    }
    static FixtureResponse Slow(const QByteArray &body, int chunkBytes, int chunkDelayMs)
    {
        FixtureResponse r = Ok(body);
        r.chunkBytes = chunkBytes;
        r.chunkDelayMs = chunkDelayMs;
        return r;
    }
};

class UpdateHttpFixture : public QObject {
public:
    UpdateHttpFixture()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void Set(const QString &path, const FixtureResponse &response) { table_[path] = response; }

    quint16 Port() const { return server_.serverPort(); }
    QString Url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(path); }

    // A loopback address where nothing listens (the port of a server that
    // has been closed again): a refused connection.
    static QString RefusingUrl(const QString &path)
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const quint16 port = closed.serverPort();
        closed.close();
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }

    // "GET /path", in the order they came.
    QStringList Requests() const { return requests_; }
    int RequestCount(const QString &path) const
    {
        return int(requests_.count(QStringLiteral("GET ") + path) + requests_.count(QStringLiteral("HEAD ") + path));
    }
    // Slow bodies still being sent.
    int OpenSlowBodies() const { return int(slow_.size()); }

private:
    void ReadRequest(QTcpSocket *socket)
    {
        QByteArray &buffer = buffers_[socket];
        buffer += socket->readAll();
        if (buffer.size() > 64 * 1024) {
            socket->abort();
            return;
        }
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffers_.remove(socket);
        const QString method = QString::fromLatin1(requestLine.value(0));
        const QString path = QString::fromLatin1(requestLine.value(1));
        requests_ << method + QLatin1Char(' ') + path;
        const FixtureResponse response = table_.value(path, FixtureResponse::Status(404, "not found"));
        if (response.silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Fixture\r\n";
        if (response.endlessHeader) {
            socket->write(head);
            SendSlowly(socket, QByteArray(), response.chunkBytes, response.chunkDelayMs, true);
            return;
        }
        head += "Content-Type: application/octet-stream\r\n";
        if (!response.location.isEmpty())
            head += "Location: " + response.location + "\r\n";
        const qint64 length = response.declaredLength >= 0 ? response.declaredLength : response.body.size();
        head += "Content-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
        socket->write(head);
        if (method == QStringLiteral("HEAD")) {
            socket->disconnectFromHost();
            return;
        }
        if (response.chunkDelayMs <= 0) {
            socket->write(response.body);
            socket->disconnectFromHost();
            return;
        }
        SendSlowly(socket, response.body, response.chunkBytes, response.chunkDelayMs);
    }

    void SendSlowly(QTcpSocket *socket, const QByteArray &body, int chunkBytes, int delayMs, bool headerLines = false)
    {
        auto *timer = new QTimer(this);
        slow_.insert(timer);
        QPointer<QTcpSocket> guarded(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, this, [this, timer, guarded, body, chunkBytes, sent, headerLines] {
            if (headerLines && guarded && guarded->state() == QAbstractSocket::ConnectedState) {
                guarded->write("X-Filler-" + QByteArray::number(*sent) + ": " + QByteArray(chunkBytes, 'a') + "\r\n");
                ++*sent;
                return;
            }
            if (!guarded || guarded->state() != QAbstractSocket::ConnectedState || *sent >= body.size()) {
                if (guarded)
                    guarded->disconnectFromHost();
                slow_.remove(timer);
                timer->deleteLater();
                return;
            }
            guarded->write(body.mid(*sent, chunkBytes));
            *sent += chunkBytes;
        });
        timer->start(delayMs);
    }

    QTcpServer server_;
    QMap<QString, FixtureResponse> table_;
    QHash<QTcpSocket *, QByteArray> buffers_;
    QSet<QTimer *> slow_;
    QStringList requests_;
};
