#include "app/datasource/servers/ServerNative.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#include <mysql.h>
#include <sql.h>
#include <sqlext.h>

namespace Quillmark5 {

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
    if (mysql_set_server_option(mysql, MYSQL_OPTION_MULTI_STATEMENTS_OFF) != 0) {
        why = QString::fromUtf8(mysql_error(mysql));
        return false;
    }
    return true;
}

std::vector<int> OdbcColumnsUnsigned(const QSqlQuery &query, int columns)
{
    std::vector<int> out(size_t(std::max(columns, 0)), -1);
    const QSqlResult *result = query.result();
    const QVariant h = result ? result->handle() : QVariant();
    if (!h.isValid() || (qstrcmp(h.typeName(), "SQLHANDLE") != 0 && qstrcmp(h.typeName(), "void*") != 0))
        return out;
    SQLHANDLE stmt = *static_cast<const SQLHANDLE *>(h.constData());
    if (!stmt)
        return out;
    for (int i = 0; i < columns; ++i) {
        SQLLEN isUnsigned = 0;
        if (SQL_SUCCEEDED(SQLColAttribute(stmt, SQLUSMALLINT(i + 1), SQL_DESC_UNSIGNED, nullptr, 0, nullptr,
                                          &isUnsigned)))
            out[size_t(i)] = isUnsigned == SQL_TRUE ? 1 : 0;
    }
    return out;
}

} // namespace Quillmark5
