// How a database-server link becomes a QtSql connection: which Qt driver,
// which ODBC driver, and the options handed to it. Nothing a link holds is
// pasted into a connection string as it stands: the native MySQL driver
// takes host, port, database, user and password through the QSqlDatabase
// setters, and an ODBC connection string wraps every value in braces with
// "}" doubled, so a ";" or a quote stays part of its value.
#pragma once

#include "app/datasource/ProviderReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace Quillmark5 {

// The kinds this reader serves: MySQL (13, 14), Oracle (15), SQL Server (16),
// FoxPro tables through an ODBC driver (23).
bool IsServerKind(int32_t type);

// Which road a MySQL link takes; the other kinds always go through ODBC.
enum class ServerAccess {
    Automatic, // the native driver when installed, else a registered ODBC driver
    Native,    // QMYSQL only
    Odbc,      // QODBC only, with a MariaDB or MySQL ODBC driver
};

// What the machine offers.
struct ServerDrivers {
    bool qmysql = false;     // the Qt plugin QMYSQL
    bool qodbc = false;      // the Qt plugin QODBC
    QStringList odbcDrivers; // driver names registered with unixODBC, in file order
};

// The drivers of this machine: the Qt SQL plugins and the drivers of the
// unixODBC registry (odbcinst.ini of ODBCSYSINI or /etc, and the user's).
ServerDrivers InstalledServerDrivers();

// Whether a link of the kind can go through ODBC here: Qt's ODBC plugin and
// a registered driver for the kind.
bool OdbcDriverRegisteredFor(int32_t type, const ServerDrivers &drivers);

// The section names of an odbcinst.ini text ("ODBC" and "ODBC Drivers" left out).
QStringList OdbcDriversOfIni(const QByteArray &ini);

// One value of an ODBC connection string: in braces, "}" doubled.
QString OdbcAttributeValue(const QString &value);

// The connection a link needs; valid when missing is empty.
struct ServerConnectionPlan {
    QString qtDriver;         // "QMYSQL" or "QODBC"
    QString odbcDriver;       // the registered ODBC driver name (QODBC only)
    QString connectionString; // QODBC: the whole string, given as database name
    // QMYSQL: the setters' values.
    QString host;
    int port = -1; // -1: the driver's default (MySQL kinds on both roads)
    QString database;
    QString user;
    QString password;
    QString connectOptions; // constants only, never a link's value
    bool mysqlDialect = false; // backquoted names, SET SESSION TRANSACTION READ ONLY
    // Quotes of a table name: backquotes for MySQL, double quotes for
    // Oracle, brackets for SQL Server and FoxPro.
    QChar identifierOpen = QLatin1Char('[');
    QChar identifierClose = QLatin1Char(']');
    QString missing; // why the link cannot be connected (no driver, bad port)
};

// The connection of a link on a machine with these drivers. The password
// is the link's as given (the caller fills it from the password cache).
ServerConnectionPlan PlanServerConnection(const ProviderLink &link, ServerAccess access,
                                          const ServerDrivers &drivers);

// How long a connection waits for the server to answer one read or accept
// one write before the load fails naming the server (seconds). Connecting
// has its own bound of 20 seconds.
int ServerReplyTimeoutSeconds();
// Sets that bound for the connections opened from now on (tests give a
// short one); returns the one before.
int SetServerReplyTimeoutSeconds(int seconds);

// The connection string with the password's value replaced by "***": for
// messages and diagnostics.
QString RedactedConnectionString(const ServerConnectionPlan &plan);

// The table a link reads when it runs no stored query: its Table, or for
// FoxPro the name of its file as the folder lists it (empty when missing).
QString ServerTableName(const ProviderLink &link);

// A table name as one quoted identifier: between the opening and closing
// quote with the closing one doubled inside; dots stay part of the name.
QString QuoteServerIdentifier(const QString &name, QChar open, QChar close);

// Text with every occurrence of secret replaced by "***" (nothing when the
// secret is empty).
QString WithoutSecret(QString text, const QString &secret);

} // namespace Quillmark5
