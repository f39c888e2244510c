// The reader of the database-server kinds: MySQL and MariaDB through QMYSQL
// (or a registered MariaDB/MySQL ODBC driver), SQL Server, Oracle and FoxPro
// tables through QODBC and unixODBC. Connections are read-only; a table
// name is quoted as one identifier; a link without a password takes it from
// the run's password cache.
#pragma once

#include "app/datasource/ProviderReader.h"
#include "app/datasource/servers/ServerConnection.h"

#include <QSqlField>

namespace Quillmark5 {

// MakeServerReader with the road of the MySQL kinds chosen (tests run the
// same links through both drivers).
std::unique_ptr<IProviderReader> MakeServerReader(int32_t code, ServerAccess access);
// The road that MakeServerReader(code), and so every load of the program,
// gives the MySQL kinds: Automatic unless set (tests run the data wizard
// through each road). Returns the road set before.
ServerAccess SetDefaultServerAccess(ServerAccess access);

// How a column the driver reports becomes a record-set field.
struct ServerFieldShape {
    platform::DataTypeEnum type = platform::adVariant;
    int32_t definedSize = 0;
    int32_t attributes = 0;
    uint8_t precision = 0;
    uint8_t scale = 0;
};
// isUnsigned: what the client library says of the column's sign (1, 0, or -1
// for unknown).
ServerFieldShape ShapeOfServerField(const QSqlField &field, bool nativeMySql, int isUnsigned = -1);

} // namespace Quillmark5
