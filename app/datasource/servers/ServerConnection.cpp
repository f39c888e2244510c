#include "app/datasource/servers/ServerConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <algorithm>
#include <atomic>

namespace Quillmark5 {

namespace {

constexpr int32_t kMySql351 = 13;
constexpr int32_t kMySql51 = 14;
constexpr int32_t kOracle = 15;
constexpr int32_t kSqlServer = 16;
constexpr int32_t kFoxPro = 23;

std::atomic<int> gReplyTimeout{120};

bool IsMySqlKind(int32_t type)
{
    return type == kMySql351 || type == kMySql51;
}

// The first registered driver whose name holds one of the words.
QString FirstOdbcDriverNamed(const QStringList &drivers, std::initializer_list<const char *> words)
{
    for (const QString &name : drivers)
        for (const char *w : words)
            if (name.contains(QLatin1String(w), Qt::CaseInsensitive))
                return name;
    return {};
}

QString OdbcKindName(int32_t type)
{
    switch (type) {
    case kOracle: return QStringLiteral("Oracle");
    case kSqlServer: return QStringLiteral("SQL Server (FreeTDS, package tdsodbc)");
    case kFoxPro: return QStringLiteral("FoxPro");
    default: return QStringLiteral("MySQL or MariaDB (package odbc-mariadb)");
    }
}

QString OdbcDriverFor(int32_t type, const QStringList &drivers)
{
    switch (type) {
    case kOracle: return FirstOdbcDriverNamed(drivers, {"oracle"});
    case kSqlServer: return FirstOdbcDriverNamed(drivers, {"freetds", "sql server"});
    case kFoxPro: return FirstOdbcDriverNamed(drivers, {"foxpro"});
    default: return FirstOdbcDriverNamed(drivers, {"mariadb", "mysql"});
    }
}

// Port text of a MySQL link: empty for the driver's default, else a whole
// number from 1 to 65535.
bool ParseServerPort(const QString &text, int &port, QString &why)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        port = -1;
        return true;
    }
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < 1 || v > 65535) {
        why = QStringLiteral("The port \"%1\" is not a number from 1 to 65535.").arg(text);
        return false;
    }
    port = int(v);
    return true;
}

// The folder part of a FoxPro link's file (the connection points at it) and
// the table: the file's name with its extension as the folder lists it, or
// empty when there is no such file.
void FoxProFolderAndTable(const QString &file, QString &folder, QString &table)
{
    const QString path = QDir::fromNativeSeparators(QString(file).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QFileInfo info(path);
    folder = info.path();
    table.clear();
    if (info.exists() && info.isFile())
        table = info.fileName();
}

struct OdbcString {
    QString text;
    void Add(const char *key, const QString &value)
    {
        if (!text.isEmpty())
            text += QLatin1Char(';');
        text += QLatin1String(key) + QLatin1Char('=') + OdbcAttributeValue(value);
    }
    void AddConstant(const char *pair)
    {
        if (!text.isEmpty())
            text += QLatin1Char(';');
        text += QLatin1String(pair);
    }
};

QString BuildOdbcString(const ProviderLink &link, const QString &driver, const QString &password, int port)
{
    OdbcString s;
    s.Add("DRIVER", driver);
    switch (link.type) {
    case kOracle:
        s.Add("DBQ", link.server);
        s.Add("UID", link.user);
        s.Add("PWD", password);
        break;
    case kSqlServer:
        s.Add("SERVER", link.server);
        s.Add("DATABASE", link.database);
        if (link.trustedConnection) {
            s.AddConstant("Trusted_Connection=Yes");
        } else {
            s.Add("UID", link.user);
            s.Add("PWD", password);
        }
        break;
    case kFoxPro: {
        QString folder, table;
        FoxProFolderAndTable(link.file, folder, table);
        s.AddConstant("SourceType=DBF");
        s.Add("SourceDB", folder);
        s.AddConstant("Exclusive=No");
        s.Add("PWD", password);
        break;
    }
    default: // MySQL kinds
        s.Add("SERVER", link.server);
        if (port > 0)
            s.Add("PORT", QString::number(port));
        s.Add("DATABASE", link.database);
        s.Add("UID", link.user);
        s.Add("PWD", password);
        // MariaDB's and MySQL's drivers bound each read and write of the
        // connection; the others take SQL_ATTR_CONNECTION_TIMEOUT.
        s.AddConstant(QStringLiteral("READ_TIMEOUT=%1;WRITE_TIMEOUT=%1").arg(gReplyTimeout.load()).toLatin1().constData());
        break;
    }
    return s.text;
}

} // namespace

bool IsServerKind(int32_t type)
{
    return IsMySqlKind(type) || type == kOracle || type == kSqlServer || type == kFoxPro;
}

bool OdbcDriverRegisteredFor(int32_t type, const ServerDrivers &drivers)
{
    return drivers.qodbc && !OdbcDriverFor(type, drivers.odbcDrivers).isEmpty();
}

QStringList OdbcDriversOfIni(const QByteArray &ini)
{
    QStringList names;
    for (const QByteArray &raw : ini.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.size() < 2 || line.front() != '[' || line.back() != ']')
            continue;
        const QString name = QString::fromUtf8(line.mid(1, line.size() - 2)).trimmed();
        if (name.isEmpty() || name.compare(QLatin1String("ODBC"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("ODBC Drivers"), Qt::CaseInsensitive) == 0 || names.contains(name))
            continue;
        names << name;
    }
    return names;
}

ServerDrivers InstalledServerDrivers()
{
    ServerDrivers d;
    d.qmysql = QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"));
    d.qodbc = QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"));
    QString folder = qEnvironmentVariable("ODBCSYSINI");
    if (folder.isEmpty())
        folder = QStringLiteral("/etc");
    QString name = qEnvironmentVariable("ODBCINSTINI");
    if (name.isEmpty())
        name = QStringLiteral("odbcinst.ini");
    const QStringList files{QDir(folder).filePath(name), QDir::home().filePath(QStringLiteral(".odbcinst.ini"))};
    for (const QString &path : files) {
        QFile f(path);
        // The registry is a small text file; a huge one is not read.
        if (f.size() > (1 << 20) || !f.open(QIODevice::ReadOnly))
            continue;
        for (const QString &driver : OdbcDriversOfIni(f.readAll()))
            if (!d.odbcDrivers.contains(driver))
                d.odbcDrivers << driver;
    }
    return d;
}

QString OdbcAttributeValue(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

ServerConnectionPlan PlanServerConnection(const ProviderLink &link, ServerAccess access, const ServerDrivers &drivers)
{
    ServerConnectionPlan plan;
    if (!IsServerKind(link.type)) {
        plan.missing = QStringLiteral("The connection type %1 is not a database server.").arg(link.type);
        return plan;
    }
    int port = -1;
    if (IsMySqlKind(link.type)) {
        plan.mysqlDialect = true;
        plan.identifierOpen = plan.identifierClose = QLatin1Char('`');
        if (!ParseServerPort(link.port, port, plan.missing))
            return plan;
        plan.port = port;
        const bool native = access != ServerAccess::Odbc && drivers.qmysql;
        if (native) {
            plan.qtDriver = QStringLiteral("QMYSQL");
            plan.host = link.server;
            plan.database = link.database;
            plan.user = link.user;
            plan.password = link.password;
            plan.connectOptions =
                QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=20;MYSQL_OPT_READ_TIMEOUT=%1;MYSQL_OPT_WRITE_TIMEOUT=%1")
                    .arg(ServerReplyTimeoutSeconds());
            return plan;
        }
        if (access == ServerAccess::Native) {
            plan.missing = QStringLiteral("The Qt SQL driver QMYSQL is not installed (package libqt6sql6-mysql).");
            return plan;
        }
    }
    if (!drivers.qodbc) {
        plan.missing = QStringLiteral("The Qt SQL driver QODBC is not installed (package libqt6sql6-odbc)%1.")
                           .arg(IsMySqlKind(link.type) && access == ServerAccess::Automatic
                                    ? QStringLiteral(", nor is QMYSQL (package libqt6sql6-mysql)")
                                    : QString());
        return plan;
    }
    plan.odbcDriver = OdbcDriverFor(link.type, drivers.odbcDrivers);
    if (plan.odbcDriver.isEmpty()) {
        plan.missing = QStringLiteral("No ODBC driver for %1 is registered with unixODBC (odbcinst.ini).")
                           .arg(OdbcKindName(link.type));
        return plan;
    }
    plan.qtDriver = QStringLiteral("QODBC");
    if (link.type == kOracle)
        plan.identifierOpen = plan.identifierClose = QLatin1Char('"');
    plan.password = link.password;
    plan.connectionString = BuildOdbcString(link, plan.odbcDriver, link.password, port);
    plan.connectOptions =
        QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY;SQL_ATTR_LOGIN_TIMEOUT=20;SQL_ATTR_CONNECTION_TIMEOUT=%1")
            .arg(ServerReplyTimeoutSeconds());
    return plan;
}

int ServerReplyTimeoutSeconds()
{
    return gReplyTimeout.load();
}

int SetServerReplyTimeoutSeconds(int seconds)
{
    return gReplyTimeout.exchange(std::max(seconds, 1));
}

QString RedactedConnectionString(const ServerConnectionPlan &plan)
{
    if (plan.qtDriver == QLatin1String("QODBC"))
        return WithoutSecret(plan.connectionString, plan.password);
    return QStringLiteral("host=%1;port=%2;database=%3;user=%4")
        .arg(plan.host, plan.port > 0 ? QString::number(plan.port) : QString(), plan.database, plan.user);
}

QString ServerTableName(const ProviderLink &link)
{
    if (link.type != kFoxPro)
        return link.table;
    QString folder, table;
    FoxProFolderAndTable(link.file, folder, table);
    return table;
}

QString QuoteServerIdentifier(const QString &name, QChar open, QChar close)
{
    QString v = name;
    v.replace(close, QString(2, close));
    return open + v + close;
}

QString WithoutSecret(QString text, const QString &secret)
{
    if (!secret.isEmpty()) {
        text.replace(secret, QLatin1String("***"));
        // Drivers may quote it with doubled braces or quotes.
        QString braced = secret;
        braced.replace(QLatin1Char('}'), QLatin1String("}}"));
        text.replace(braced, QLatin1String("***"));
    }
    return text;
}

} // namespace Quillmark5
