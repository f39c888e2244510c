// Connection plans of the server kinds, without a server: which driver, the
// attribute strings of SQL Server, Oracle and FoxPro (quoting, trusted and
// untrusted forms), the missing-driver and bad-port failures.
#include "LogCapture.h"

#include "app/datasource/PasswordCache.h"
#include "app/datasource/servers/ServerConnection.h"
#include "app/datasource/servers/ServerReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

// Reads an ODBC connection string the way a driver manager does: pairs
// separated by ";", a value in braces may hold ";" and a doubled "}".
// Empty map when the string is malformed.
std::map<QString, QString> ParseOdbcString(const QString &s)
{
    std::map<QString, QString> out;
    int i = 0;
    while (i < s.size()) {
        const int eq = s.indexOf(QLatin1Char('='), i);
        if (eq < 0)
            return {};
        const QString key = s.mid(i, eq - i).toUpper();
        i = eq + 1;
        QString value;
        if (i < s.size() && s[i] == QLatin1Char('{')) {
            ++i;
            for (;;) {
                if (i >= s.size())
                    return {};
                if (s[i] == QLatin1Char('}')) {
                    if (i + 1 < s.size() && s[i + 1] == QLatin1Char('}')) {
                        value += QLatin1Char('}');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += s[i++];
            }
            if (i < s.size() && s[i] != QLatin1Char(';'))
                return {};
        } else {
            const int end = s.indexOf(QLatin1Char(';'), i);
            value = s.mid(i, end < 0 ? -1 : end - i);
            i = end < 0 ? int(s.size()) : end;
        }
        if (out.count(key))
            return {}; // a second attribute of the same name: injected
        out[key] = value;
        if (i < s.size())
            ++i; // the ";"
    }
    return out;
}

ServerDrivers AllDrivers()
{
    ServerDrivers d;
    d.qmysql = true;
    d.qodbc = true;
    d.odbcDrivers = {QStringLiteral("MDBTools"), QStringLiteral("MariaDB Unicode"), QStringLiteral("FreeTDS"),
                     QStringLiteral("Oracle 21 ODBC driver"), QStringLiteral("Visual FoxPro")};
    return d;
}

// Values that would end or add an attribute when pasted in.
const QString kHostilePassword = QStringLiteral("p;w}d\"'x;Trusted_Connection=Yes;{");
const QString kHostileUser = QStringLiteral("sa};DATABASE={master");

ProviderLink ServerLink(int32_t type)
{
    ProviderLink l;
    l.type = type;
    l.server = QStringLiteral("db.example;x=1");
    l.database = QStringLiteral("labels}}");
    l.user = kHostileUser;
    l.password = kHostilePassword;
    l.port = QStringLiteral("3307");
    return l;
}

} // namespace

TEST(ServerConnection, OdbcValuesAreBracedWithClosingBraceDoubled)
{
    const struct {
        const char *value, *expected;
    } cases[] = {
        {"", "{}"}, {"plain", "{plain}"}, {"a;b", "{a;b}"}, {"x}y", "{x}}y}"}, {"}}", "{}}}}}"}, {"{", "{{}"},
        {"'\"", "{'\"}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OdbcAttributeValue(QString::fromUtf8(c.value)), QString::fromUtf8(c.expected)) << c.value;
}

TEST(ServerConnection, OdbcStringsKeepEveryValueWholeAndAddNoAttribute)
{
    const struct {
        int32_t type;
        bool trusted;
        std::map<QString, QString> expected;
    } cases[] = {
        {16, false,
         {{"DRIVER", "FreeTDS"}, {"SERVER", "db.example;x=1"}, {"DATABASE", "labels}}"}, {"UID", kHostileUser},
          {"PWD", kHostilePassword}}},
        // Trusted: neither user nor password goes out.
        {16, true,
         {{"DRIVER", "FreeTDS"}, {"SERVER", "db.example;x=1"}, {"DATABASE", "labels}}"},
          {"TRUSTED_CONNECTION", "Yes"}}},
        // Oracle uses neither database nor port.
        {15, false,
         {{"DRIVER", "Oracle 21 ODBC driver"}, {"DBQ", "db.example;x=1"}, {"UID", kHostileUser},
          {"PWD", kHostilePassword}}},
        {23, false,
         {{"DRIVER", "Visual FoxPro"}, {"SOURCETYPE", "DBF"}, {"SOURCEDB", "/data/fox;x"}, {"EXCLUSIVE", "No"},
          {"PWD", kHostilePassword}}},
    };
    for (const auto &c : cases) {
        ProviderLink link = ServerLink(c.type);
        link.trustedConnection = c.trusted;
        link.file = QStringLiteral("/data/fox;x/items.dbf");
        const ServerConnectionPlan plan = PlanServerConnection(link, ServerAccess::Automatic, AllDrivers());
        ASSERT_TRUE(plan.missing.isEmpty()) << plan.missing.toStdString();
        EXPECT_EQ(plan.qtDriver, QStringLiteral("QODBC"));
        EXPECT_TRUE(plan.connectOptions.contains(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY")));
        EXPECT_EQ(ParseOdbcString(plan.connectionString), c.expected)
            << c.type << " " << plan.connectionString.toStdString();
        EXPECT_FALSE(RedactedConnectionString(plan).contains(QStringLiteral("p;w}")))
            << RedactedConnectionString(plan).toStdString();
    }
}

TEST(ServerConnection, MySqlGoesNativeWithSettersOrThroughOdbc)
{
    const ProviderLink link = ServerLink(13);
    const ServerConnectionPlan native = PlanServerConnection(link, ServerAccess::Automatic, AllDrivers());
    ASSERT_TRUE(native.missing.isEmpty());
    EXPECT_EQ(native.qtDriver, QStringLiteral("QMYSQL"));
    EXPECT_EQ(native.host, link.server);
    EXPECT_EQ(native.port, 3307);
    EXPECT_EQ(native.database, link.database);
    EXPECT_EQ(native.user, link.user);
    EXPECT_EQ(native.password, link.password);
    EXPECT_FALSE(native.connectOptions.contains(link.server));
    EXPECT_TRUE(native.connectionString.isEmpty());
    EXPECT_EQ(native.identifierOpen, QLatin1Char('`'));
    EXPECT_FALSE(RedactedConnectionString(native).contains(link.password));

    const ServerConnectionPlan odbc = PlanServerConnection(link, ServerAccess::Odbc, AllDrivers());
    ASSERT_TRUE(odbc.missing.isEmpty());
    EXPECT_EQ(odbc.qtDriver, QStringLiteral("QODBC"));
    EXPECT_TRUE(odbc.mysqlDialect);
    const std::map<QString, QString> expected{{"DRIVER", "MariaDB Unicode"}, {"SERVER", link.server},
                                              {"PORT", "3307"},             {"DATABASE", link.database},
                                              {"UID", link.user},           {"PWD", link.password},
                                              {"READ_TIMEOUT", "120"},      {"WRITE_TIMEOUT", "120"}};
    EXPECT_EQ(ParseOdbcString(odbc.connectionString), expected);

    // Without QMYSQL the automatic road takes the ODBC driver.
    ServerDrivers noNative = AllDrivers();
    noNative.qmysql = false;
    EXPECT_EQ(PlanServerConnection(link, ServerAccess::Automatic, noNative).qtDriver, QStringLiteral("QODBC"));
}

TEST(ServerConnection, MissingDriverOrBadPortNamesWhatIsWrong)
{
    ServerDrivers none;
    ServerDrivers odbcOnly;
    odbcOnly.qodbc = true;
    odbcOnly.odbcDrivers = {QStringLiteral("MDBTools")};
    const struct {
        int32_t type;
        ServerAccess access;
        const ServerDrivers *drivers;
        const char *port;
        const char *mentions;
    } cases[] = {
        {14, ServerAccess::Native, &none, "", "QMYSQL"},
        {14, ServerAccess::Automatic, &none, "", "libqt6sql6-mysql"},
        {14, ServerAccess::Automatic, &odbcOnly, "", "MySQL or MariaDB"},
        {15, ServerAccess::Automatic, &odbcOnly, "", "Oracle"},
        {16, ServerAccess::Automatic, &odbcOnly, "", "SQL Server"},
        {16, ServerAccess::Automatic, &none, "", "libqt6sql6-odbc"},
        {23, ServerAccess::Automatic, &odbcOnly, "", "FoxPro"},
        {13, ServerAccess::Automatic, &none, "0", "port \"0\""},
        {13, ServerAccess::Automatic, &none, "65536", "65536"},
        {13, ServerAccess::Automatic, &none, "-1", "1 to 65535"},
        {13, ServerAccess::Automatic, &none, "33o6", "33o6"},
        {6, ServerAccess::Automatic, &none, "", "not a database server"},
    };
    for (const auto &c : cases) {
        ProviderLink link = ServerLink(c.type);
        link.port = QString::fromUtf8(c.port);
        const ServerConnectionPlan plan = PlanServerConnection(link, c.access, *c.drivers);
        EXPECT_TRUE(plan.missing.contains(QString::fromUtf8(c.mentions)))
            << c.type << " port " << c.port << ": " << plan.missing.toStdString();
        EXPECT_TRUE(plan.connectionString.isEmpty());
    }
    // The ports a MySQL link may name, blanks around them allowed.
    for (const char *port : {"", "1", " 3306 ", "65535"}) {
        ProviderLink link = ServerLink(14);
        link.port = QString::fromUtf8(port);
        EXPECT_TRUE(PlanServerConnection(link, ServerAccess::Automatic, AllDrivers()).missing.isEmpty()) << port;
    }
}

TEST(ServerConnection, IdentifiersAreQuotedAsOneName)
{
    const struct {
        const char *name;
        char open, close;
        const char *expected;
    } cases[] = {
        {"items", '`', '`', "`items`"},
        {"quote`name", '`', '`', "`quote``name`"},
        {"`", '`', '`', "````"},
        {"a.b", '`', '`', "`a.b`"},
        {"; DROP TABLE t; --", '`', '`', "`; DROP TABLE t; --`"},
        {"bracket]name", '[', ']', "[bracket]]name]"},
        {"[x]", '[', ']', "[[x]]]"},
        {"say \"hi\"", '"', '"', "\"say \"\"hi\"\"\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuoteServerIdentifier(QString::fromUtf8(c.name), QLatin1Char(c.open), QLatin1Char(c.close)),
                  QString::fromUtf8(c.expected));
}

TEST(ServerConnection, OdbcRegistryListsDriverSections)
{
    const QByteArray ini = "[ODBC]\nTrace=No\n\n[MariaDB Unicode]\nDriver=libmaodbc.so\n  [FreeTDS]  \n"
                           "Driver=libtdsodbc.so\n[ODBC Drivers]\nFreeTDS=Installed\n[]\n[broken\n";
    EXPECT_EQ(OdbcDriversOfIni(ini), (QStringList{QStringLiteral("MariaDB Unicode"), QStringLiteral("FreeTDS")}));
}

TEST(ServerConnection, InstalledDriversReadTheRegistryOfOdbcSysIni)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile ini(dir.filePath(QStringLiteral("drivers.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Oracle in instantclient]\nDriver=/opt/oracle/libsqora.so\n");
    ini.close();
    const QByteArray oldDir = qgetenv("ODBCSYSINI"), oldName = qgetenv("ODBCINSTINI");
    qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
    qputenv("ODBCINSTINI", "drivers.ini");
    const ServerDrivers d = InstalledServerDrivers();
    oldDir.isNull() ? qunsetenv("ODBCSYSINI") : qputenv("ODBCSYSINI", oldDir);
    oldName.isNull() ? qunsetenv("ODBCINSTINI") : qputenv("ODBCINSTINI", oldName);
    EXPECT_TRUE(d.odbcDrivers.contains(QStringLiteral("Oracle in instantclient")));
    EXPECT_TRUE(d.qmysql);
    EXPECT_TRUE(d.qodbc);
}

TEST(ServerConnection, PasswordKeyKeepsWhatTheKindConnectsWith)
{
    const auto key = [](int32_t type, const char *server, const char *port, const char *db, const char *file) {
        return LinkPasswordKey(type, QString::fromUtf8(server), QString::fromUtf8(port), QString::fromUtf8(db),
                               QStringLiteral("u"), QString::fromUtf8(file));
    };
    const auto same = [](const PasswordKey &a, const PasswordKey &b) { return !(a < b) && !(b < a); };
    // Oracle ignores database and port, SQL Server the port; MySQL keeps both.
    EXPECT_TRUE(same(key(15, "ora", "1", "a", ""), key(15, "ora", "2", "b", "")));
    EXPECT_TRUE(same(key(16, "sql", "1", "a", "f"), key(16, "sql", "2", "a", "g")));
    EXPECT_FALSE(same(key(16, "sql", "1", "a", ""), key(16, "sql", "1", "b", "")));
    EXPECT_FALSE(same(key(14, "my", "3306", "a", ""), key(14, "my", "3307", "a", "")));
    EXPECT_TRUE(same(key(14, " my ", " 3306", "a", ""), key(14, "my", "3306", "a", "")));
    EXPECT_FALSE(same(key(13, "my", "3306", "a", ""), key(14, "my", "3306", "a", "")));
    // File kinds are keyed by their file alone.
    EXPECT_TRUE(same(key(5, "x", "1", "y", "/a.mdb"), key(5, "", "", "", "/a.mdb")));
}

TEST(ServerConnection, ReadersExistForTheServerKindsOnly)
{
    for (int32_t code = 0; code <= 24; ++code) {
        const bool server = code == 13 || code == 14 || code == 15 || code == 16 || code == 23;
        EXPECT_EQ(MakeServerReader(code) != nullptr, server) << code;
        if (server) {
            EXPECT_NE(MakeProviderReader(code), nullptr) << code;
        }
    }
}

TEST(ServerConnection, SecretsAreTakenOutOfTexts)
{
    const struct {
        const char *text, *secret, *expected;
    } cases[] = {
        {"login pw{x}} failed", "x}", "login pw{***} failed"},
        {"a se;cret b se;cret", "se;cret", "a *** b ***"},
        {"nothing here", "", "nothing here"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WithoutSecret(QString::fromUtf8(c.text), QString::fromUtf8(c.secret)), QString::fromUtf8(c.expected));
}

// SQL Server through the real FreeTDS driver of this machine: nothing
// listens, so the driver's own message comes back, without the password.
TEST(ServerConnection, SqlServerThroughFreeTdsFailsWithTheDriversText)
{
    ASSERT_TRUE(InstalledServerDrivers().odbcDrivers.contains(QStringLiteral("FreeTDS")))
        << "tdsodbc is not registered in /etc/odbcinst.ini";
    for (bool trusted : {false, true}) {
        ProviderLink link;
        link.type = 16;
        link.server = QStringLiteral("127.0.0.1");
        link.database = QStringLiteral("labels");
        link.user = QStringLiteral("sa");
        link.password = kHostilePassword;
        link.trustedConnection = trusted;
        auto reader = MakeServerReader(16);
        QString why;
        QuillmarkTest::LogCapture log;
        EXPECT_FALSE(reader->Open(link, why));
        for (const QString &line : log.lines)
            EXPECT_FALSE(line.contains(QStringLiteral("p;w}"))) << line.toStdString();
        EXPECT_FALSE(why.isEmpty());
        EXPECT_FALSE(why.contains(QStringLiteral("p;w}"))) << why.toStdString();
        // The driver manager found the driver: the braced string was read.
        EXPECT_FALSE(why.contains(QStringLiteral("not found"), Qt::CaseInsensitive)) << why.toStdString();
    }
}

} // namespace KV_UNITY_ID
