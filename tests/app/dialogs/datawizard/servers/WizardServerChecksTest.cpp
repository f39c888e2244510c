// The checks of the server pages against the private MariaDB server: port,
// server, database and login are taken over, the table list holds names
// with a quote and a bracket and such a table loads, and a wrong statement
// keeps the query page with the server's own message.
#include "app/dialogs/datawizard/WizardCheckFixture.h"

#include "app/datasource/servers/MariaDbTestServer.h"
#include "platform/RecordSet.h"

#include <QPlainTextEdit>

namespace KV_UNITY_ID {

using namespace Quillmark5;

class WizardServerChecksTest : public QuillmarkTest::WizardCheckFixture {
public:
    // The MySQL row from its port page to table_or_query, through the
    // checks of each page.
    void LogIn(const QuillmarkTest::MariaDbServer &server, int32_t tableOrQuery)
    {
        GoTo(SourceKind::MySql, tableOrQuery, QStringLiteral("port"));
        Choices().ConnectionType = 14;
        Box(6, server.port);
        ASSERT_TRUE(Next());
        Box(7, server.host);
        ASSERT_TRUE(Next());
        Box(1, server.database);
        ASSERT_TRUE(Next());
        Box(8, server.user);
        Box(5, server.password);
        ASSERT_TRUE(Next());
        EXPECT_EQ(Choices().Port, server.port);
        EXPECT_EQ(Choices().Server, server.host);
        EXPECT_EQ(Choices().Database, server.database);
        EXPECT_EQ(Choices().UserID, server.user);
        Items({33, 34}, tableOrQuery == 2 ? 34 : 33);
        ASSERT_TRUE(Next());
        ASSERT_TRUE(Choices().Tables);
    }
};

TEST_F(WizardServerChecksTest, ATableWithAQuoteOrABracketInItsNameIsListedAndLoads)
{
    QM_REQUIRE_MARIADB(server);
    LogIn(server, 1);
    const QStringList tables = QuillmarkTest::ColumnOf(*Choices().Tables, QStringLiteral("RealName"));
    for (const QString &odd : {QStringLiteral("quote`name"), QStringLiteral("bracket]name")}) {
        SCOPED_TRACE(odd.toStdString());
        const int32_t at = int32_t(tables.indexOf(odd));
        ASSERT_GE(at, 0) << tables.join(u',').toStdString();
        Page().AddPageComboBox(0, Choices().Tables.get(), QStringLiteral("RealName"), QString(), int16_t(at));
        ASSERT_TRUE(Next());
        EXPECT_EQ(Choices().Table, odd);
        EXPECT_EQ(Choices().TableIndex, at);
        ASSERT_TRUE(Choices().Fields);
        EXPECT_EQ(Choices().Fields->Fields().Item(0).Name(), QStringLiteral("marker"));

        List(7, {GetText(110896), QStringLiteral("marker")}, 0);
        ASSERT_TRUE(Next());
        ASSERT_TRUE(Choices().Data);
        EXPECT_GE(Choices().Data->RecordCount(), 1);
        window->BackButton()->click();
        window->BackButton()->click();
    }
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST_F(WizardServerChecksTest, AWrongStatementKeepsTheQueryPageWithTheServersMessage)
{
    QM_REQUIRE_MARIADB(server);
    LogIn(server, 2);
    ASSERT_EQ(Step(), QStringLiteral("query"));
    QPlainTextEdit *sql = Page().SqlBox();
    Page().ShowSingleControl(sql);
    sql->setPlainText(QStringLiteral("SELECT no_such_column FROM numbers"));
    messages.seam->Answer(MrOk);
    EXPECT_FALSE(Next());
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    const QString shown = messages.seam->shown[0].text;
    EXPECT_TRUE(shown.startsWith(GetText(110352) + "\n\n" + GetText(110208))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("no_such_column"))) << "the server's message: " << shown.toStdString();
    EXPECT_EQ(messages.seam->shown[0].style & 0xF0, MbIconStop);
    EXPECT_EQ(Step(), QStringLiteral("query"));

    sql->setPlainText(QStringLiteral("SELECT id, ii FROM numbers WHERE id < 3"));
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Choices().Fields);
    EXPECT_EQ(Choices().Fields->Fields().Item(1).Name(), QStringLiteral("ii"));
    List(7, {GetText(110896), QStringLiteral("id"), QStringLiteral("ii")}, 0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Choices().Data->RecordCount(), 2);
}

TEST_F(WizardServerChecksTest, AWrongLoginFailsTheTableListWithTheServersMessage)
{
    QM_REQUIRE_MARIADB(server);
    GoTo(SourceKind::MySql, 1, QStringLiteral("user_pass"));
    Choices().ConnectionType = 14;
    Choices().Port = server.port;
    Choices().Server = server.host;
    Choices().Database = server.database;
    Box(8, server.user);
    Box(5, QStringLiteral("not the password"));
    ASSERT_TRUE(Next());
    Items({33, 34}, 33);
    messages.seam->Answer(MrOk);
    EXPECT_FALSE(Next());
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].style & 0xF0, MbIconStop);
    EXPECT_TRUE(messages.seam->shown[0].text.contains(QLatin1String("denied"), Qt::CaseInsensitive))
        << messages.seam->shown[0].text.toStdString();
    EXPECT_EQ(Choices().TableOrQuery, 0);
}

} // namespace KV_UNITY_ID
