// The members fixtures as the program's loaders read them, each kind on its
// own: the same seven members with their quantity copies, and the table
// list a user picks from. When an end-to-end case fails, this tells the
// source's part from the wizard's.
#include "WizardE2eFixture.h"

#include "MembersTable.h"
#include "app/datasource/DataSource.h"
#include "app/datasource/servers/MariaDbTestServer.h"
#include "app/datasource/servers/ServerReader.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

// The members in source order, each as often as its Qty says.
const QStringList kMembersWithCopies{"Anna",  "Anna",  "Bert",   "Carla",  "Dora",  "Dora",
                                     "Dora",  "Emil",  "Frieda", "Frieda", "Gustav"};

QStringList Column(platform::RecordSet &rs, const QString &field)
{
    QStringList values;
    if (rs.RecordCount() == 0)
        return values;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        values << rs.Fields()[field].Value().toString().trimmed();
    return values;
}

QStringList TableNames(const std::shared_ptr<platform::RecordSet> &rs)
{
    return rs ? Column(*rs, QStringLiteral("TABLE_NAME")) : QStringList();
}

class MembersSource : public WizardEndToEnd {};

} // namespace

TEST_F(MembersSource, EveryFileKindHoldsTheSameMembers)
{
    struct Case {
        const char *file;
        int32_t type;
        const char *table; // the first table when empty
        const char *name, *qty;
    };
    const Case cases[] = {
        {"members.csv", 6, "", "Name", "Qty"},   {"members.xlsx", 19, "", "Name", "Qty"},
        {"members.xls", 1, "", "Name", "Qty"},   {"members.dbf", 7, "", "NAME", "QTY"},
        {"members.wk1", 10, "", "Name", "Qty"},  {"members.txt", 22, "", "Name", "Qty"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = MembersFixture(QString::fromLatin1(c.file));
        cDataSource source;
        bool ok = false;
        QString error;
        std::shared_ptr<platform::RecordSet> rs;
        if (c.type == 6) {
            rs = source.RsText(file, true, QStringLiteral(";"), ok, true, QString::fromLatin1(c.qty), false, error);
        } else if (c.type == 22) {
            QFile text(file);
            ASSERT_TRUE(text.open(QIODevice::ReadOnly));
            QGuiApplication::clipboard()->setText(QString::fromUtf8(text.readAll()));
            rs = source.RsClipboard(true, QStringLiteral("\t"), ok, true, QString::fromLatin1(c.qty), false, error);
        } else {
            const QStringList tables = TableNames(source.GetSchema(file, c.type, QString(), ok, QString(), QString(),
                                                                   QString(), QString(), false, true, nullptr, error));
            ASSERT_FALSE(tables.isEmpty()) << error.toStdString();
            rs = source.RsFile(file, tables.first(), false, c.type, true, QString(), ok, QString(), QString(),
                               QString(), QString(), false, true, QString::fromLatin1(c.qty), false, error);
        }
        ASSERT_TRUE(rs) << error.toStdString();
        EXPECT_EQ(Column(*rs, QString::fromLatin1(c.name)), kMembersWithCopies);
    }
}

TEST_F(MembersSource, TheServerTableWithAQuoteAndABracketIsListedAndReadOnBothRoads)
{
    QM_REQUIRE_MARIADB(server);
    const MembersTable members(server.host, server.port, server.database, server.user, server.password);
    ASSERT_TRUE(members.Ok()) << members.Error().toStdString();
    QString error;
    ASSERT_FALSE(RegisterMariaDbOdbcDriver().isEmpty()) << "MariaDB's ODBC driver is not installed";
    for (const ServerAccess access : {ServerAccess::Native, ServerAccess::Odbc}) {
        SCOPED_TRACE(access == ServerAccess::Native ? "QMYSQL" : "ODBC");
        const ServerAccess previous = SetDefaultServerAccess(access);
        cDataSource source;
        bool ok = false;
        const QStringList tables = TableNames(source.GetSchema(QString(), 14, server.password, ok, server.host,
                                                               server.database, server.user, server.port, false, true,
                                                               nullptr, error));
        EXPECT_TRUE(tables.contains(members.Name())) << tables.join(", ").toStdString();
        const auto rs = source.RsFile(QString(), members.Name(), false, 14, true, server.password, ok,
                                      server.host, server.database, server.user, server.port, false, true,
                                      QStringLiteral("Qty"), false, error);
        SetDefaultServerAccess(previous);
        ASSERT_TRUE(rs) << error.toStdString();
        EXPECT_EQ(Column(*rs, QStringLiteral("Name")), kMembersWithCopies);
    }
}

} // namespace KV_UNITY_ID
