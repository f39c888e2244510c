// The private MariaDB server that ctest starts for these tests (the fixture
// scripts/mariadb-test-server), and the ODBC registry of the second run.
// A test that needs the server fails when it is not running: it never skips.
#pragma once

#include "app/datasource/ProviderReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace QuillmarkTest {

struct MariaDbServer {
    QString host, port, socket, database, user, password, generalLog;

    // The details the fixture wrote; nothing when the server is not running.
    static std::optional<MariaDbServer> Running()
    {
        QFile f(QStringLiteral(QM_MARIADB_STATE));
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        std::map<QString, QString> kv;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                kv[QString::fromUtf8(line.left(eq))] = QString::fromUtf8(line.mid(eq + 1));
        }
        MariaDbServer s;
        s.host = kv["host"];
        s.port = kv["port"];
        s.socket = kv["socket"];
        s.database = kv["database"];
        s.user = kv["user"];
        s.password = kv["password"];
        s.generalLog = kv["generallog"];
        if (s.port.isEmpty() || s.user.isEmpty())
            return std::nullopt;
        return s;
    }

    // A MySQL link to one table of the test database.
    Quillmark5::ProviderLink Link(const QString &table, bool isQuery = false) const
    {
        Quillmark5::ProviderLink l;
        l.type = 14;
        l.server = host;
        l.port = port;
        l.database = database;
        l.user = user;
        l.password = password;
        l.table = table;
        l.isQuery = isQuery;
        return l;
    }

    // The statements the server received so far.
    QString GeneralLog() const
    {
        QFile f(generalLog);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// Fails the current test when the server is not there.
#define QM_REQUIRE_MARIADB(var)                                                                               \
    const auto var##Opt = QuillmarkTest::MariaDbServer::Running();                                            \
    ASSERT_TRUE(var##Opt.has_value()) << "the MariaDB test server is not running (ctest starts it with "      \
                                         "scripts/mariadb-test-server; state file " QM_MARIADB_STATE ")";     \
    const QuillmarkTest::MariaDbServer &var = *var##Opt

// A table of the calling test process in the test database, made by the
// given statements ("%1" stands for its name) and dropped at the end, so
// tests that run side by side never share one.
class ScratchTable {
public:
    ScratchTable(const MariaDbServer &server, const QString &stem, std::initializer_list<const char *> statements)
        : name_(QStringLiteral("%1_%2").arg(stem).arg(QCoreApplication::applicationPid())),
          connection_(QStringLiteral("scratch-") + name_)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection_);
        db.setHostName(server.host);
        db.setPort(server.port.toInt());
        db.setDatabaseName(server.database);
        db.setUserName(server.user);
        db.setPassword(server.password);
        if (!db.open()) {
            failure_ = db.lastError().text();
            return;
        }
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("DROP TABLE IF EXISTS `%1`").arg(name_)))
            failure_ = q.lastError().text();
        for (const char *sql : statements)
            if (failure_.isEmpty() && !q.exec(QString::fromUtf8(sql).arg(name_)))
                failure_ = q.lastError().text();
    }
    ~ScratchTable()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            if (db.isOpen())
                QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS `%1`").arg(name_));
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }
    ScratchTable(const ScratchTable &) = delete;
    ScratchTable &operator=(const ScratchTable &) = delete;
    const QString &Name() const { return name_; }
    // Why the table could not be made; empty when it was.
    const QString &Failure() const { return failure_; }

private:
    QString name_, connection_, failure_;
};

// Registers MariaDB's ODBC driver, as "MariaDB Unicode", in a private
// odbcinst.ini (ODBCSYSINI) for the whole test program. Empty text when
// the driver library is not installed.
inline QString RegisterMariaDbOdbcDriver()
{
    static QTemporaryDir dir;
    static QString result = [] {
        QString library;
        for (const QString &base : {QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc"),
                                    QStringLiteral("/usr/lib/aarch64-linux-gnu/odbc"), QStringLiteral("/usr/lib/odbc"),
                                    QStringLiteral("/usr/lib64")}) {
            if (QFile::exists(base + QStringLiteral("/libmaodbc.so"))) {
                library = base + QStringLiteral("/libmaodbc.so");
                break;
            }
        }
        if (library.isEmpty() || !dir.isValid())
            return QString();
        QFile ini(dir.filePath(QStringLiteral("odbcinst.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return QString();
        ini.write("[MariaDB Unicode]\nDescription=MariaDB Connector/ODBC\nDriver=" + library.toUtf8() +
                  "\nThreading=0\n");
        ini.close();
        QFile(dir.filePath(QStringLiteral("odbc.ini"))).open(QIODevice::WriteOnly);
        qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
        qputenv("ODBCINSTINI", "odbcinst.ini");
        return QStringLiteral("MariaDB Unicode");
    }();
    return result;
}

} // namespace QuillmarkTest
