// Server links loaded the way the program loads them: cDataSource::RsFile and
// GetSchema over the real MariaDB server (through both drivers), the outcome
// texts, passwords that never reach a message or a label file, and the
// question the opening of a file asks before it connects.
#include "LogCapture.h"
#include "MariaDbTestServer.h"

#include "app/datasource/DataSource.h"
#include "app/datasource/PasswordCache.h"
#include "app/datasource/servers/ServerLinks.h"
#include "app/datasource/servers/ServerReader.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordFilter.h"
#include "app/support/ScriptedMessageSeam.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace platform;
using QuillmarkTest::MariaDbServer;

namespace {

struct LoadResult {
    std::shared_ptr<RecordSet> rs;
    bool ok = false;
    QString errMsg;
    QStringList errors; // Error events
    QStringList logLines; // Qt messages while loading
};

LoadResult Load(ServerAccess access, const ProviderLink &l, bool fieldsOnly = false)
{
    LoadResult r;
    cDataSource ds;
    if (access == ServerAccess::Odbc)
        QuillmarkTest::RegisterMariaDbOdbcDriver();
    ds.SetReaderFactory([access](int32_t code) { return MakeServerReader(code, access); });
    auto c = ds.Error.Connect([&](const QString &text) { r.errors << text; });
    QuillmarkTest::LogCapture log;
    r.rs = ds.RsFile(l.file, l.table, l.isQuery, l.type, false, l.password, r.ok, l.server, l.database, l.user,
                     l.port, l.trustedConnection, false, QString(), fieldsOnly, r.errMsg);
    r.logLines = log.lines;
    return r;
}

class ServerLoadTest : public ::testing::TestWithParam<ServerAccess> {};

} // namespace

TEST_P(ServerLoadTest, RsFileGivesTheCopyWithLongTextNullsAndPrintMarks)
{
    QM_REQUIRE_MARIADB(server);
    const LoadResult r = Load(GetParam(), server.Link(QStringLiteral("texts")));
    ASSERT_TRUE(r.ok) << r.errors.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(r.rs);
    RecordSet &rs = *r.rs;
    ASSERT_EQ(rs.Fields().Count(), 5);
    EXPECT_EQ(rs.Fields()[4].Name(), PrintMarkFieldName());
    EXPECT_EQ(rs.Fields()[4].Type(), adBoolean);
    ASSERT_EQ(rs.RecordCount(), 3);
    rs.SetSort(QStringLiteral("[id]"));
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields()[QStringLiteral("tx")].Value().toString(), QStringLiteral("0123456789").repeated(10000));
    EXPECT_EQ(rs.Fields()[QStringLiteral("v")].Value().toString(), QString::fromUtf8("Grüße, 世界 😀"));
    rs.MoveNext();
    EXPECT_FALSE(rs.Fields()[QStringLiteral("c")].Value().isValid());
    EXPECT_EQ(rs.Fields()[QStringLiteral("tx")].Value().toString().size(), 125000); // 25,000 x 5 UTF-16 units
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        EXPECT_TRUE(rs.Fields()[4].Value().toBool());

    const LoadResult fields = Load(GetParam(), server.Link(QStringLiteral("numbers")), true);
    ASSERT_TRUE(fields.ok);
    EXPECT_EQ(fields.rs->Fields().Count(), 15);
    EXPECT_EQ(fields.rs->RecordCount(), 0);
}

TEST_P(ServerLoadTest, FailuresGiveTheirTextAndNeverThePassword)
{
    QM_REQUIRE_MARIADB(server);
    const QString wrong = server.password + QStringLiteral("}x");
    struct Case {
        const char *why;
        ProviderLink link;
        int32_t textId;
        const char *mentions;
    };
    ProviderLink wrongPassword = server.Link(QStringLiteral("numbers"));
    wrongPassword.password = wrong;
    ProviderLink badPort = server.Link(QStringLiteral("numbers"));
    badPort.port = QStringLiteral("0");
    ProviderLink oracle = server.Link(QStringLiteral("numbers"));
    oracle.type = 15;
    const Case cases[] = {
        {"wrong password", wrongPassword, 110210, "Access denied"},
        {"port out of range", badPort, 110210, "1 to 65535"},
        {"kind without a driver", oracle, 110210, "Oracle"},
        {"name breaking out of its quotes", server.Link(QStringLiteral("t`; DROP TABLE victim; --")), 110209,
         "doesn't exist"},
        {"stored writing query", server.Link(QStringLiteral("UPDATE victim SET marker = 'x'"), true), 110208,
         "READ ONLY"},
    };
    for (const Case &c : cases) {
        const LoadResult r = Load(GetParam(), c.link);
        EXPECT_FALSE(r.ok) << c.why;
        EXPECT_FALSE(r.rs) << c.why;
        EXPECT_EQ(r.errMsg, GetText(c.textId)) << c.why;
        ASSERT_EQ(r.errors.size(), 1) << c.why;
        EXPECT_TRUE(r.errors[0].startsWith(GetText(c.textId) + QStringLiteral("\r\n"))) << c.why;
        EXPECT_TRUE(r.errors[0].contains(QString::fromUtf8(c.mentions), Qt::CaseInsensitive))
            << c.why << ": " << r.errors[0].toStdString();
        for (const QString &secret : {server.password, wrong, QStringLiteral("se;cr")}) {
            EXPECT_FALSE(r.errors[0].contains(secret)) << c.why << ": " << r.errors[0].toStdString();
            for (const QString &line : r.logLines)
                EXPECT_FALSE(line.contains(secret)) << c.why << ": " << line.toStdString();
        }
    }
}

TEST_P(ServerLoadTest, GetSchemaListsTablesOrShowsWhyNot)
{
    QM_REQUIRE_MARIADB(server);
    if (GetParam() == ServerAccess::Odbc) {
        ASSERT_FALSE(QuillmarkTest::RegisterMariaDbOdbcDriver().isEmpty());
    }
    const ServerAccess access = GetParam();
    cDataSource ds;
    ds.SetReaderFactory([access](int32_t code) { return MakeServerReader(code, access); });
    const ProviderLink l = server.Link(QString());
    bool ok = false;
    QString errMsg;
    auto tables = ds.GetSchema(QString(), 14, l.password, ok, l.server, l.database, l.user, l.port, false, true,
                               nullptr, errMsg);
    ASSERT_TRUE(ok) << errMsg.toStdString();
    ASSERT_TRUE(tables);
    EXPECT_TRUE(tables->Find(QStringLiteral("TABLE_NAME = 'numbers'")));
    EXPECT_EQ(tables->Fields()[QStringLiteral("TABLE_TYPE")].Value().toString(), QStringLiteral("TABLE"));

    QuillmarkTest::MessageSeamScope messages;
    messages.seam->Answer(MrOk);
    ok = false;
    const QString wrong = server.password + QStringLiteral("2");
    tables = ds.GetSchema(QString(), 14, wrong, ok, l.server, l.database, l.user, l.port, false, false, nullptr,
                          errMsg);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(tables);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    const QString shown = messages.seam->shown[0].text;
    EXPECT_TRUE(shown.startsWith(GetText(110205) + QStringLiteral("\r\n\r\n") + GetText(110211) + QStringLiteral("\r\n")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Access denied"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(server.password)) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Drivers, ServerLoadTest, ::testing::Values(ServerAccess::Native, ServerAccess::Odbc),
                         [](const auto &info) {
                             return std::string(info.param == ServerAccess::Native ? "Native" : "Odbc");
                         });

// The refresh of a linked group: the password given once lives in the cache,
// the group's settings and its label file hold none, and a second load in
// the same run needs no password from anyone.
TEST(ServerLinkPassword, LabelFileAfterARefreshHoldsNoPassword)
{
    QM_REQUIRE_MARIADB(server);
    auto control = kvLabelPrinter5::LabelPrinter::Create();
    auto group = control->LabelGroups()->Add(1);
    auto holder = group->DataHolder();
    holder->SetConnectionType(14);
    holder->SetServer(server.host);
    holder->SetPort(server.port);
    holder->SetDatabase(server.database);
    holder->SetUserID(server.user);
    holder->SetTable(QStringLiteral("texts"));
    holder->SetAutoUpdate(true);
    // What the password prompt does with the user's answer.
    RememberLinkPassword(*holder, server.password);
    EXPECT_TRUE(holder->Password().isEmpty());

    for (int refresh = 0; refresh < 2; ++refresh) {
        cDataSource ds;
        bool ok = false;
        QString errMsg;
        auto rs = ds.RsFile(holder->File(), holder->Table(), holder->ExecuteAsQuery(), holder->ConnectionType(),
                            holder->UseHeader(), holder->Password(), ok, holder->Server(), holder->Database(),
                            holder->UserID(), holder->Port(), false, true, QString(), false, errMsg);
        ASSERT_TRUE(ok && rs) << refresh << " " << errMsg.toStdString();
        holder->SetRecordset(rs);
        holder->SetCount(rs->RecordCount());
    }

    QVariant image = QByteArray();
    ASSERT_NE(control->Save(image, 1 | 2 | 4 | 8), 0);
    const QByteArray bytes = image.toByteArray();
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(bytes.contains(server.user.toUtf8()) ||
                bytes.contains(QByteArray(reinterpret_cast<const char *>(server.user.utf16()), server.user.size() * 2)))
        << "the link's user name is not in the file; the check below would prove nothing";
    for (const QString &secret : {server.password, QStringLiteral("se;cr}et")}) {
        EXPECT_FALSE(bytes.contains(secret.toUtf8()));
        EXPECT_FALSE(bytes.contains(secret.toLatin1()));
        EXPECT_FALSE(bytes.contains(QByteArray(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2)));
    }

    // Reopened, the link has no password of its own; the run still knows it.
    auto reopened = kvLabelPrinter5::LabelPrinter::Create();
    ASSERT_NE(reopened->Load(image), 0);
    auto loaded = reopened->LabelGroups()->Item(1)->DataHolder();
    EXPECT_TRUE(loaded->Password().isEmpty());
    EXPECT_EQ(LinkPassword(*loaded), server.password);
    EXPECT_TRUE(LinkConnectsOrRunsQuery(*loaded));

    RememberLinkPassword(*holder, QString());
    EXPECT_TRUE(LinkPassword(*loaded).isEmpty());
}

TEST(ServerLinkConsent, AsksForServersAndStoredQueriesOnly)
{
    const struct {
        int32_t type;
        bool query;
        bool asks;
    } cases[] = {
        {13, false, true}, {14, false, true}, {15, false, true}, {16, false, true}, {16, true, true},
        {1, false, false}, {1, true, true},   {5, true, true},   {19, true, true},  {7, false, false},
        {23, false, false}, {23, true, true}, {6, true, false},  {17, true, false}, {18, false, false},
        {21, true, false},  {22, true, false}, {0, true, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LinkConnectsOrRunsQuery(c.type, c.query), c.asks) << c.type << " " << c.query;
        kvLabelPrinter5::DataHolder holder;
        holder.SetConnectionType(c.type);
        holder.SetExecuteAsQuery(c.query);
        EXPECT_EQ(LinkConnectsOrRunsQuery(holder), c.asks) << c.type << " " << c.query;
    }
}

} // namespace KV_UNITY_ID
