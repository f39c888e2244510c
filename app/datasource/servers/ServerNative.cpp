#include "app/datasource/servers/ServerNative.h"

#include "platform/LazyLibrary.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#include <QDir>

#include <arpa/inet.h>
#include <mysql.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sql.h>
#include <sqlext.h>

namespace Quillmark5 {

namespace {

// The client libraries behind Qt's QMYSQL and QODBC drivers, which have
// loaded them by the time a connection or query handle exists.
#define KV_MARIADB_FUNCTIONS(F)                                                                               \
    F(mysql_set_server_option) F(mysql_error) F(mysql_errno) F(mysql_num_fields) F(mysql_fetch_field_direct) F(mysql_fetch_lengths) \
        F(mysql_get_socket)
#define KV_ODBC_FUNCTIONS(F) F(SQLColAttribute) F(SQLGetData)

struct MariaDbFunctions {
    KV_MARIADB_FUNCTIONS(KV_LAZY_FUNCTION)
    KV_LAZY_BINDER(MariaDbFunctions, KV_MARIADB_FUNCTIONS)
};
struct OdbcFunctions {
    KV_ODBC_FUNCTIONS(KV_LAZY_FUNCTION)
    KV_LAZY_BINDER(OdbcFunctions, KV_ODBC_FUNCTIONS)
};

} // namespace

bool DisableMySqlMultiStatements(const QSqlDatabase &db, QString &why)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (db.driverName() != QLatin1String("QMYSQL") || !h.isValid() || !(h.metaType().flags() & QMetaType::IsPointer)) {
        why = QStringLiteral("The MySQL connection handle is not available.");
        return false;
    }
    MYSQL *mysql = *static_cast<MYSQL *const *>(h.constData());
    if (!mysql) {
        why = QStringLiteral("The MySQL connection is not open.");
        return false;
    }
    const auto *client = platform::LoadFunctions<MariaDbFunctions>(KV_SONAME_MARIADB, &why);
    if (!client)
        return false;
    if (client->mysql_set_server_option(mysql, MYSQL_OPTION_MULTI_STATEMENTS_OFF) != 0) {
        why = QString::fromUtf8(client->mysql_error(mysql));
        return false;
    }
    return true;
}

namespace {

// The result set behind a QMYSQL query run as text (not prepared).
MYSQL_RES *MySqlResultOf(const QSqlQuery &query)
{
    const QSqlResult *result = query.result();
    const QVariant h = result ? result->handle() : QVariant();
    // Qt registers it under the struct's own name.
    if (!h.isValid() || (qstrcmp(h.typeName(), "MYSQL_RES*") != 0 && qstrcmp(h.typeName(), "st_mysql_res*") != 0))
        return nullptr;
    return *static_cast<MYSQL_RES *const *>(h.constData());
}

} // namespace

std::vector<MySqlColumn> MySqlColumns(const QSqlQuery &query, int columns)
{
    std::vector<MySqlColumn> out(size_t(std::max(columns, 0)));
    MYSQL_RES *res = MySqlResultOf(query);
    const auto *client = res ? platform::LoadFunctions<MariaDbFunctions>(KV_SONAME_MARIADB) : nullptr;
    if (!client || client->mysql_num_fields(res) != unsigned(columns))
        return out;
    for (int i = 0; i < columns; ++i) {
        const MYSQL_FIELD *f = client->mysql_fetch_field_direct(res, unsigned(i));
        if (!f)
            continue;
        out[size_t(i)].known = true;
        out[size_t(i)].isUnsigned = (f->flags & UNSIGNED_FLAG) != 0;
        out[size_t(i)].binaryCharset = f->charsetnr == 63;
        out[size_t(i)].length = f->length;
    }
    return out;
}

bool MySqlCurrentBytes(const QSqlQuery &query, int column, QByteArray &bytes)
{
    MYSQL_RES *res = MySqlResultOf(query);
    const auto *client = res ? platform::LoadFunctions<MariaDbFunctions>(KV_SONAME_MARIADB) : nullptr;
    if (!client || res->is_ps || !res->current_row || column < 0 || unsigned(column) >= client->mysql_num_fields(res))
        return false;
    const unsigned long *lengths = client->mysql_fetch_lengths(res);
    if (!lengths)
        return false;
    const char *cell = res->current_row[column];
    bytes = cell ? QByteArray(cell, qsizetype(lengths[column])) : QByteArray();
    return true;
}

namespace {

MYSQL *MySqlOf(const QSqlDatabase &db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (db.driverName() != QLatin1String("QMYSQL") || !h.isValid() || !(h.metaType().flags() & QMetaType::IsPointer))
        return nullptr;
    return *static_cast<MYSQL *const *>(h.constData());
}

} // namespace

int MySqlSocket(const QSqlDatabase &db)
{
    MYSQL *mysql = MySqlOf(db);
    const auto *client = mysql ? platform::LoadFunctions<MariaDbFunctions>(KV_SONAME_MARIADB) : nullptr;
    return client ? int(client->mysql_get_socket(mysql)) : -1;
}

QString MySqlConnectionError(const QSqlDatabase &db)
{
    MYSQL *mysql = MySqlOf(db);
    const auto *client = mysql ? platform::LoadFunctions<MariaDbFunctions>(KV_SONAME_MARIADB) : nullptr;
    return client && client->mysql_errno(mysql) != 0 ? QString::fromUtf8(client->mysql_error(mysql)) : QString();
}

std::vector<int> SocketsConnectedToPort(int port)
{
    std::vector<int> out;
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &name : fds) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        struct stat st {};
        if (!ok || fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        sockaddr_storage peer{};
        socklen_t len = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &len) != 0)
            continue;
        int peerPort = -1;
        if (peer.ss_family == AF_INET)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in *>(&peer)->sin_port);
        else if (peer.ss_family == AF_INET6)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in6 *>(&peer)->sin6_port);
        if (peerPort == port)
            out.push_back(fd);
    }
    return out;
}

namespace {

SQLHANDLE OdbcStatementOf(const QSqlQuery &query)
{
    const QSqlResult *result = query.result();
    const QVariant h = result ? result->handle() : QVariant();
    if (!h.isValid() || (qstrcmp(h.typeName(), "SQLHANDLE") != 0 && qstrcmp(h.typeName(), "void*") != 0))
        return nullptr;
    return *static_cast<const SQLHANDLE *>(h.constData());
}

} // namespace

bool OdbcCurrentText(const QSqlQuery &query, int column, QByteArray &text, bool &isNull)
{
    SQLHANDLE stmt = OdbcStatementOf(query);
    const auto *odbc = stmt ? platform::LoadFunctions<OdbcFunctions>(KV_SONAME_ODBC) : nullptr;
    if (!odbc || column < 0)
        return false;
    // Dates and times: a short text, read whole in one call.
    char buf[128] = {};
    SQLLEN length = 0;
    const SQLRETURN r = odbc->SQLGetData(stmt, SQLUSMALLINT(column + 1), SQL_C_CHAR, buf, sizeof buf, &length);
    if (!SQL_SUCCEEDED(r) || r == SQL_SUCCESS_WITH_INFO)
        return false;
    isNull = length == SQL_NULL_DATA;
    text = isNull ? QByteArray() : QByteArray(buf, qsizetype(std::min<SQLLEN>(std::max<SQLLEN>(length, 0), sizeof buf - 1)));
    return true;
}

std::vector<int> OdbcColumnsUnsigned(const QSqlQuery &query, int columns)
{
    std::vector<int> out(size_t(std::max(columns, 0)), -1);
    SQLHANDLE stmt = OdbcStatementOf(query);
    const auto *odbc = stmt ? platform::LoadFunctions<OdbcFunctions>(KV_SONAME_ODBC) : nullptr;
    if (!odbc)
        return out;
    for (int i = 0; i < columns; ++i) {
        SQLLEN isUnsigned = 0;
        if (SQL_SUCCEEDED(
                odbc->SQLColAttribute(stmt, SQLUSMALLINT(i + 1), SQL_DESC_UNSIGNED, nullptr, 0, nullptr, &isUnsigned)))
            out[size_t(i)] = isUnsigned == SQL_TRUE ? 1 : 0;
    }
    return out;
}

} // namespace Quillmark5
