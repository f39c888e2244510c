// Loading the wizard's source from its pages: the field names when the
// separator, password, table or query page is left (no progress bar), every
// record when the quantity page is left (with the bar and its Cancel), the
// table list, the field lists of the later pages and the sort and filter on
// the records.
#include "WizardCheckFixture.h"

#include "app/datasource/DataSource.h"
#include "platform/RecordSet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::WizardCheckFixture;

namespace {

QStringList Names(const platform::RecordSet &rs)
{
    QStringList names;
    for (int32_t i = 0; i < rs.Fields().Count(); ++i)
        names << rs.Fields().Item(i).Name();
    return names;
}

QStringList Column(platform::RecordSet &rs, const QString &field)
{
    QStringList values;
    if (rs.RecordCount() == 0)
        return values;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        values << rs.Fields().Item(field).Value().toString();
    return values;
}

} // namespace

class WizardLoadTest : public WizardCheckFixture {};

TEST_F(WizardLoadTest, FieldListsLeaveOutTheMarkAndBlankNamesAndMarkTheQuantityField)
{
    EXPECT_EQ(BuildFieldNameList(State()), nullptr);
    EXPECT_EQ(BuildFieldList(State()), nullptr);

    const QString longName = QString(300, QLatin1Char('w'));
    auto rs = platform::RecordSet::Create();
    for (const QString &name : {QStringLiteral("  Name "), QStringLiteral("qty"), QStringLiteral("Qty"), longName,
                                QStringLiteral(" "), platform::PrintMarkFieldName()})
        rs->Fields().Append(name, platform::adVarWChar, 10);
    rs->Open();
    Choices().Data = rs;
    Choices().Fields = rs;
    Choices().QuantityField = QStringLiteral("Qty");

    const auto names = BuildFieldNameList(State());
    ASSERT_TRUE(names);
    EXPECT_EQ(Names(*names), QStringList{"RealName"});
    EXPECT_EQ(Column(*names, "RealName"), (QStringList{"Name", "qty", "Qty", longName.left(255)}));

    const auto fields = BuildFieldList(State());
    ASSERT_TRUE(fields);
    EXPECT_EQ(Names(*fields), (QStringList{"FieldName", "Selected"}));
    EXPECT_EQ(Column(*fields, "FieldName"), (QStringList{"  Name ", "qty", "Qty", longName.left(255), " "}));
    EXPECT_EQ(Column(*fields, "Selected"), (QStringList{"false", "false", "true", "false", "false"}))
        << "the quantity field is compared exactly";
}

} // namespace KV_UNITY_ID
