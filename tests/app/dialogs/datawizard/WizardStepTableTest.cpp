// The step table as shipped (rows, order, steps) and as outside bytes: a
// table that is empty, cut short, malformed or oversized is refused whole
// with a reason, and the row lookup lands on the first match.
#include "app/dialogs/datawizard/WizardStepTable.h"

#include <QFile>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

QByteArray ShippedTableBytes()
{
    QFile file(QStringLiteral(KV_SOURCE_DIR "/resources/datawizard/steps.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QByteArray TableOf(const QByteArray &rows)
{
    return "<?xml version=\"1.0\"?>\n<wizardsteps version=\"1\">\n" + rows + "</wizardsteps>\n";
}

} // namespace

TEST(WizardStepTableTest, ShippedTableHoldsTheEighteenRowsInOrder)
{
    struct Row {
        const char *dbType;
        const char *steps;
    };
    const Row expected[] = {
        {"excel_table", "db_family file_type file_version file_location header table_or_query table quantity sorting filtering recordlist summary"},
        {"excel_query", "db_family file_type file_version file_location header table_or_query query quantity sorting filtering recordlist summary"},
        {"access_table", "db_family file_type file_version file_location password table_or_query table quantity sorting filtering recordlist summary"},
        {"access_query", "db_family file_type file_version file_location password table_or_query query quantity sorting filtering recordlist summary"},
        {"csv", "db_family file_type file_location header separator quantity sorting filtering recordlist summary"},
        {"dbase", "db_family file_type file_version file_location password quantity sorting filtering recordlist summary"},
        {"lotus_table", "db_family file_type file_version file_location password table_or_query table quantity sorting filtering recordlist summary"},
        {"lotus_query", "db_family file_type file_version file_location password table_or_query query quantity sorting filtering recordlist summary"},
        {"mysql_table", "db_family dbtype dbversion port server database user_pass table_or_query table quantity sorting filtering recordlist summary"},
        {"mysql_query", "db_family dbtype dbversion port server database user_pass table_or_query query quantity sorting filtering recordlist summary"},
        {"oracle_table", "db_family dbtype server user_pass table_or_query table quantity sorting filtering recordlist summary"},
        {"oracle_query", "db_family dbtype server user_pass table_or_query query quantity sorting filtering recordlist summary"},
        {"sqlserver_table", "db_family dbtype server database user_pass table_or_query table quantity sorting filtering recordlist summary"},
        {"sqlserver_query", "db_family dbtype server database user_pass table_or_query query quantity sorting filtering recordlist summary"},
        {"wab", "db_family mailtype sorting filtering recordlist summary"},
        {"outlook", "db_family mailtype sorting filtering recordlist summary"},
        {"mailvane", "db_family mailtype password quantity sorting filtering recordlist summary"},
        {"clipboard", "db_family file_type header separator quantity sorting filtering recordlist summary"},
    };
    WizardStepTable table;
    QString error;
    ASSERT_TRUE(table.Read(ShippedTableBytes(), error)) << error.toStdString();
    ASSERT_EQ(table.RowCount(), 18);
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(expected[i].dbType);
        EXPECT_EQ(table.Row(i).dbType, QLatin1String(expected[i].dbType));
        EXPECT_EQ(table.Row(i).steps.join(' '), QLatin1String(expected[i].steps));
        for (const QString &step : table.Row(i).steps)
            EXPECT_GE(WizardPageOfStep(step), 0) << step.toStdString();
    }
}

TEST(WizardStepTableTest, DamagedTablesAreRefusedWhole)
{
    const QByteArray shipped = ShippedTableBytes();
    const QByteArray oneRow = "<row db_type=\"csv\" step01=\"db_family\" step02=\"file_type\"/>\n";
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"no bytes", QByteArray()},
        {"only blanks", QByteArray("  \n\t ")},
        {"cut inside a row", shipped.left(shipped.indexOf("csv") + 2)},
        {"cut before the closing element", shipped.left(shipped.lastIndexOf("</wizardsteps>"))},
        {"cut after the declaration", shipped.left(40)},
        {"another root", QByteArray("<steps>") + oneRow + "</steps>"},
        {"no rows", TableOf("")},
        {"a row without db_type", TableOf("<row step01=\"db_family\"/>\n")},
        {"a row without steps", TableOf("<row db_type=\"csv\" step02=\"file_type\"/>\n")},
        {"an unknown element", TableOf(oneRow + "<column/>\n")},
        {"a nested row", TableOf("<row db_type=\"a\" step01=\"x\"><row db_type=\"b\" step01=\"y\"/></row>\n")},
        {"a value of 256 characters", TableOf("<row db_type=\"" + QByteArray(256, 'x') + "\" step01=\"db_family\"/>\n")},
        {"257 rows", TableOf(oneRow.repeated(257))},
        {"a declared entity", "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY e \"db_family\">]>"
                              "<wizardsteps><row db_type=\"csv\" step01=\"&e;\"/></wizardsteps>"},
        {"more than 256 KiB", TableOf(oneRow + QByteArray(WizardStepTable::kMaxBytes, ' '))},
        {"not XML", QByteArray("db_type;step01\ncsv;db_family\n")},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        WizardStepTable table;
        QString error;
        ASSERT_TRUE(table.Read(shipped, error));
        EXPECT_FALSE(table.Read(test.bytes, error));
        EXPECT_TRUE(table.IsEmpty()) << "a refused table leaves nothing behind";
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(WizardStepTableTest, AnEmptyStepEndsItsRowAndUnknownNamesAreKeptForTheWizardToReport)
{
    WizardStepTable table;
    QString error;
    ASSERT_TRUE(table.Read(TableOf("<row db_type=\"csv\" step01=\"db_family\" step02=\"file_type\" step03=\"\" "
                                   "step04=\"summary\"/>\n"
                                   "<row db_type=\"odd\" step01=\"DB_Family\" step02=\"bogus\" step14=\"x\"/>\n"),
                           error))
        << error.toStdString();
    EXPECT_EQ(table.Row(0).steps, QStringList({"db_family", "file_type"}));
    EXPECT_EQ(table.Row(1).steps, QStringList({"DB_Family", "bogus"}));
    EXPECT_EQ(WizardPageOfStep(QStringLiteral("DB_Family")), kPageDbFamily) << "names compare in lower case";
    EXPECT_EQ(WizardPageOfStep(QStringLiteral("bogus")), -1);
}

TEST(WizardStepTableTest, RowLookupTakesTheFirstMatchOfFamilyAndKind)
{
    WizardStepTable table;
    QString error;
    ASSERT_TRUE(table.Read(ShippedTableBytes(), error));
    struct Case {
        int32_t family;
        int32_t kind;
        int32_t tableOrQuery;
        const char *row;
    };
    const Case cases[] = {
        {kFamilyFiles, 0, 1, "excel_table"},      {kFamilyServers, 0, 1, "mysql_table"},
        {kFamilyContacts, 0, 1, "wab"},           {kFamilyFiles, 1, 2, "excel_query"},
        {kFamilyFiles, 3, 2, "csv"},              {kFamilyServers, 8, 2, "sqlserver_query"},
        {kFamilyFiles, 12, 1, "clipboard"},       {kFamilyContacts, 11, 0, "mailvane"},
        {kFamilyNone, 0, 1, "excel_table"},       {kFamilyNone, 7, 1, "oracle_table"},
    };
    for (const Case &test : cases) {
        const int32_t row = table.FindRow(WizardFamilyStep(test.family), WizardKindRow(KindOfWizardNumber(test.kind), test.tableOrQuery));
        ASSERT_GE(row, 0) << test.row;
        EXPECT_EQ(table.Row(row).dbType, QLatin1String(test.row));
    }
    EXPECT_EQ(table.FindRow(WizardFamilyStep(kFamilyContacts), WizardKindRow(SourceKind::Excel, 1)), -1)
        << "a kind outside the family finds no row";
}

} // namespace KV_UNITY_ID
