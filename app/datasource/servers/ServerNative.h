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

// For a QODBC query that has run: 1 when a column is unsigned, 0 when
// signed, -1 when unknown, one entry per column.
std::vector<int> OdbcColumnsUnsigned(const QSqlQuery &query, int columns);

} // namespace Quillmark5
