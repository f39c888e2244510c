// Driver-level settings that QtSql does not offer, reached through the
// handles of its MySQL and ODBC drivers.
#pragma once

#include <QString>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

namespace Quillmark5 {

// Turns multi-statement queries off on an open QMYSQL connection (Qt turns
// them on), so one command text is one statement. False with the reason
// when that cannot be done.
bool DisableMySqlMultiStatements(const QSqlDatabase &db, QString &why);

// For a QODBC query that has run: 1 when a column is unsigned, 0 when
// signed, -1 when unknown, one entry per column.
std::vector<int> OdbcColumnsUnsigned(const QSqlQuery &query, int columns);

} // namespace Quillmark5
