// Driver-level settings that QtSql does not offer, reached through the
// handles of its MySQL and ODBC drivers.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

namespace Quillmark5 {

// Turns multi-statement queries off on an open QMYSQL connection (Qt turns
// them on), so one command text is one statement. False with the reason
// when that cannot be done.
bool DisableMySqlMultiStatements(const QSqlDatabase &db, QString &why);

// What the MySQL client library says of one column of a QMYSQL query that
// has run, where QtSql's field loses it.
struct MySqlColumn {
    bool known = false;
    bool isUnsigned = false;
    bool binaryCharset = false; // the column's bytes are no text (charset 63)
    unsigned long long length = 0; // bytes; QtSql's int loses LONGTEXT's and LONGBLOB's
};
std::vector<MySqlColumn> MySqlColumns(const QSqlQuery &query, int columns);

// The raw bytes of one column of the current row of a QMYSQL query (QtSql
// decodes a BIT value as text, which loses bytes above 0x7F). False when
// they cannot be had; an empty array with true for Null.
bool MySqlCurrentBytes(const QSqlQuery &query, int column, QByteArray &bytes);

// The socket of an open QMYSQL connection; -1 when it cannot be had.
int MySqlSocket(const QSqlDatabase &db);

// The client library's text of the last failure on an open QMYSQL
// connection (Qt drops a failure to fetch a result); empty when none.
QString MySqlConnectionError(const QSqlDatabase &db);

// The sockets of this process that are connected to the port (any
// address), for telling which one a driver opened: QODBC gives no way to
// its socket.
std::vector<int> SocketsConnectedToPort(int port);

// The text of one column of the current row of a QODBC query, fetched
// through the statement handle before QtSql fetches that column (it then
// gets nothing for it) and after it fetched the columns before it. False
// when it cannot be had; isNull for SQL NULL.
bool OdbcCurrentText(const QSqlQuery &query, int column, QByteArray &text, bool &isNull);

// For a QODBC query that has run: 1 when a column is unsigned, 0 when
// signed, -1 when unknown, one entry per column.
std::vector<int> OdbcColumnsUnsigned(const QSqlQuery &query, int columns);

} // namespace Quillmark5
