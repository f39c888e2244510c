// The label-group dialog's binding of a MariaDB table and query, against
// the private server that ctest starts: the table list as the server names
// its tables (quotes, brackets and statement text included), the chosen
// table and a query bound with their records, and the password kept out of
// the group.
#include "app/datasource/servers/MariaDbTestServer.h"
#include "app/dialogs/labelgroup/LabelGroupStateFixture.h"

#include "app/datasource/PasswordCache.h"
#include "app/dialogs/labelgroup/LabelGroupState.h"
#include "app/dialogs/labelgroup/RecordsTabState.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordSet.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

QStringList FirstColumn(const std::shared_ptr<platform::RecordSet> &rs)
{
    QStringList values;
    if (!rs || rs->RecordCount() == 0)
        return values;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        values << rs->Value(0).toString();
    rs->MoveFirst();
    return values;
}

std::shared_ptr<platform::RecordSet> HeldList(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<platform::RecordSet>>())
        return value.value<std::shared_ptr<platform::RecordSet>>();
    return nullptr;
}

class LabelGroupServerTest : public QuillmarkTest::LabelGroupStateFixture {
public:
    void SetUp() override
    {
        LabelGroupStateFixture::SetUp();
        PasswordCache::Instance().Clear();
    }
    void TearDown() override { PasswordCache::Instance().Clear(); }
    void ChooseServer(LabelGroupState &s, const QuillmarkTest::MariaDbServer &server)
    {
        s.ChooseKind(SourceKind::MySql);
        s.ChooseVersion(1); // MySql 5.1
        s.SetServer(server.host);
        s.SetPort(server.port);
        s.SetDatabase(server.database);
        s.SetUser(server.user);
        s.SetPassword(server.password);
    }
};

} // namespace

TEST_F(LabelGroupServerTest, TablesWithOddNamesAreListedAndBoundByTheirNamesAlone)
{
    QM_REQUIRE_MARIADB(server);
    LabelGroupState &s = Open();
    ChooseServer(s, server);
    ASSERT_TRUE(s.ReadTableList()) << Shown();
    const QStringList tables = s.Tables();
    ASSERT_EQ(tables.last(), QStringLiteral("SQL..."));
    for (const char *name : {"quote`name", "bracket]name", "; DROP TABLE t; --", "t", "texts"})
        EXPECT_TRUE(tables.contains(QString::fromUtf8(name))) << name;

    struct Case {
        const char *table;
        const char *marker;
    };
    for (const Case &c : {Case{"quote`name", "backquote"}, Case{"bracket]name", "bracket"},
                          Case{"; DROP TABLE t; --", "statement"}, Case{"t", "target"}}) {
        s.ChooseTable(tables.indexOf(QString::fromUtf8(c.table)));
        EXPECT_EQ(s.QuantityItems(), (QStringList{GetText(110896), "marker"})) << c.table;
        ASSERT_TRUE(s.Press(1)) << c.table << ": " << Shown();
        const auto holder = group->DataHolder();
        EXPECT_EQ(holder->ConnectionType(), 14);
        EXPECT_EQ(holder->Table(), QString::fromUtf8(c.table));
        EXPECT_FALSE(holder->ExecuteAsQuery());
        EXPECT_EQ(holder->Count(), 1) << c.table;
        EXPECT_EQ(FirstColumn(holder->Recordset()), QStringList{QString::fromUtf8(c.marker)}) << c.table;
        EXPECT_EQ(FirstColumn(HeldList(holder->Extra4())), tables);
        EXPECT_TRUE(holder->Password().isEmpty());
        EXPECT_EQ(holder->Server(), server.host);
        EXPECT_EQ(holder->Port(), server.port);
        EXPECT_EQ(holder->Database(), server.database);
    }
    EXPECT_TRUE(messages.seam->shown.empty()) << Shown();
}

TEST_F(LabelGroupServerTest, AQueryIsBoundAndReopensWithItsTextAndTheCachedPassword)
{
    QM_REQUIRE_MARIADB(server);
    {
        LabelGroupState &s = Open();
        ChooseServer(s, server);
        ASSERT_TRUE(s.ReadTableList()) << Shown();
        s.ChooseTable(s.Tables().size() - 1);
        EXPECT_FALSE(s.SqlVisible() && s.Tables().size() < 2);
        EXPECT_TRUE(s.SqlVisible());
        s.SetSqlText(QStringLiteral("SELECT id, v FROM texts WHERE id < 3"));
        s.RefreshQuantityFieldList();
        EXPECT_EQ(s.QuantityItems(), (QStringList{GetText(110896), "id", "v"}));
        ASSERT_TRUE(s.Press(2)) << Shown();
    }
    const auto holder = group->DataHolder();
    EXPECT_TRUE(holder->ExecuteAsQuery());
    EXPECT_EQ(holder->Table(), QStringLiteral("SELECT id, v FROM texts WHERE id < 3"));
    EXPECT_EQ(holder->Count(), 2);
    EXPECT_TRUE(holder->Password().isEmpty());

    // Reopened: the query is shown, the password box is empty, and a
    // changed setting loads again with the password the run keeps.
    LabelGroupState &s = Open();
    EXPECT_EQ(s.Kind(), SourceKind::MySql);
    EXPECT_EQ(s.VersionIndex(), 1);
    EXPECT_TRUE(s.SqlVisible());
    EXPECT_EQ(s.SqlText(), holder->Table());
    EXPECT_TRUE(s.Password().isEmpty());
    s.SetSqlText(QStringLiteral("SELECT id FROM texts"));
    ASSERT_TRUE(s.Press(1)) << Shown();
    EXPECT_EQ(holder->Count(), 3);
    EXPECT_TRUE(messages.seam->shown.empty()) << Shown();
}

} // namespace KV_UNITY_ID
