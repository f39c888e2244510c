// The catalogue of source kinds against the numbers label files store and
// the orders the user sees: the label-group list, the wizard's kind and
// version items.
#include "app/datasource/ConnectionTypes.h"
#include "app/datasource/ProviderReader.h"
#include "app/datasource/SourceKinds.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(SourceKinds, EveryStoredCodeNamesItsKindVersionReaderAndLoader)
{
    using PF = ProviderFamily;
    struct Case {
        int32_t code;
        SourceKind kind;
        const char *version;
        PF reader;
        SourceLoader loader;
    };
    const SourceLoader F = SourceLoader::File;
    const Case cases[] = {
        {1, SourceKind::Excel, "Excel 97 ~ 2003", PF::Spreadsheet, F},
        {2, SourceKind::Excel, "Excel 5.0, 7.0", PF::Spreadsheet, F},
        {3, SourceKind::Excel, "Excel 4.0", PF::Spreadsheet, F},
        {4, SourceKind::Excel, "Excel 3.0", PF::Spreadsheet, F},
        {5, SourceKind::Access, "Access 97 ~ 2003", PF::Access, F},
        {6, SourceKind::DelimitedText, "", PF::None, SourceLoader::Text},
        {7, SourceKind::Dbase, "dBase III", PF::Dbase, F},
        {8, SourceKind::Dbase, "dBase IV", PF::Dbase, F},
        {9, SourceKind::Dbase, "dBase V", PF::Dbase, F},
        {10, SourceKind::Lotus, "Lotus 1-2-3 WK1", PF::Lotus, F},
        {11, SourceKind::Lotus, "Lotus 1-2-3 WK3", PF::Lotus, F},
        {12, SourceKind::Lotus, "Lotus 1-2-3 WK4", PF::Lotus, F},
        {13, SourceKind::MySql, "MySql 3.51", PF::Server, F},
        {14, SourceKind::MySql, "MySql 5.1", PF::Server, F},
        {15, SourceKind::Oracle, "", PF::Server, F},
        {16, SourceKind::SqlServer, "", PF::Server, F},
        {17, SourceKind::AddressBook, "", PF::None, SourceLoader::Express},
        {18, SourceKind::Outlook, "", PF::None, SourceLoader::Outlook},
        {19, SourceKind::Excel, "Excel 2007 - 2013", PF::Spreadsheet, F},
        {20, SourceKind::Access, "Access 2007 - 2013", PF::Access, F},
        {21, SourceKind::Mailvane, "", PF::None, SourceLoader::Mailvane},
        {22, SourceKind::Clipboard, "", PF::None, SourceLoader::Clipboard},
        {23, SourceKind::Dbase, "Fox Pro", PF::Server, F},
    };
    ASSERT_EQ(std::size(cases), size_t(kLastConnectionType - kFirstConnectionType + 1));
    for (const Case &c : cases) {
        EXPECT_EQ(KindOfConnectionType(c.code), c.kind) << c.code;
        EXPECT_EQ(ConnectionTypeVersionName(c.code), QString::fromLatin1(c.version)) << c.code;
        EXPECT_EQ(ReaderOfConnectionType(c.code), c.reader) << c.code;
        EXPECT_EQ(LoaderOfConnectionType(c.code), c.loader) << c.code;
        EXPECT_EQ(MakeProviderReader(c.code) != nullptr, c.reader != PF::None) << c.code;
        EXPECT_EQ(ConnectionTypeReadsFileAsTable(c.code), c.kind == SourceKind::Dbase) << c.code;
    }
    EXPECT_EQ(KindOfConnectionType(kConnectionDelimitedText), SourceKind::DelimitedText);
    for (const int32_t unknown : {-1, 0, 24, 1000}) {
        EXPECT_EQ(KindOfConnectionType(unknown), SourceKind::None) << unknown;
        EXPECT_EQ(ConnectionTypeVersionName(unknown), QString()) << unknown;
        EXPECT_EQ(LoaderOfConnectionType(unknown), SourceLoader::File) << unknown;
        EXPECT_EQ(MakeProviderReader(unknown), nullptr) << unknown;
    }
}

TEST(SourceKinds, TheLabelGroupListKeepsItsOrderTextsAndCodes)
{
    struct Row {
        SourceKind kind;
        int32_t textId;
        int16_t listCode;
        bool readable;
    };
    const Row rows[] = {
        {SourceKind::None, 110632, 0, true},          {SourceKind::Excel, 110633, 1, true},
        {SourceKind::Access, 110634, 5, true},        {SourceKind::DelimitedText, 110635, 6, true},
        {SourceKind::Dbase, 110636, 9, true},         {SourceKind::Lotus, 110637, 12, true},
        {SourceKind::MySql, 110638, 13, true},        {SourceKind::Oracle, 110639, 15, true},
        {SourceKind::SqlServer, 110640, 16, true},    {SourceKind::AddressBook, 110392, 17, false},
        {SourceKind::Outlook, 110641, 18, false},     {SourceKind::Mailvane, 110642, 21, false},
        {SourceKind::Clipboard, 110915, 22, true},
    };
    ASSERT_EQ(SourceKinds().size(), std::size(rows));
    for (int32_t position = 0; position < int32_t(std::size(rows)); ++position) {
        const Row &row = rows[position];
        EXPECT_EQ(KindOfSourceListPosition(position), row.kind) << position;
        EXPECT_EQ(SourceListPosition(row.kind), position) << position;
        EXPECT_EQ(InfoOf(row.kind).listTextId, row.textId) << position;
        EXPECT_EQ(ListCodeOf(row.kind), row.listCode) << position;
        EXPECT_EQ(InfoOf(row.kind).readable, row.readable) << position;
    }
    EXPECT_EQ(KindOfSourceListPosition(-1), SourceKind::None);
    EXPECT_EQ(KindOfSourceListPosition(13), SourceKind::None);

    // The version lists in their shown order.
    const auto codes = [](SourceKind kind) {
        std::vector<int32_t> list;
        for (const SourceCode &c : InfoOf(kind).codes)
            list.push_back(c.code);
        return list;
    };
    EXPECT_EQ(codes(SourceKind::Excel), (std::vector<int32_t>{19, 1, 2, 3, 4}));
    EXPECT_EQ(codes(SourceKind::Access), (std::vector<int32_t>{20, 5}));
    EXPECT_EQ(codes(SourceKind::Dbase), (std::vector<int32_t>{9, 8, 7, 23}));
    EXPECT_EQ(codes(SourceKind::Lotus), (std::vector<int32_t>{10, 11, 12}));
    EXPECT_EQ(codes(SourceKind::MySql), (std::vector<int32_t>{13, 14}));
    EXPECT_EQ(SourceVersionIndex(SourceKind::Excel, 5), -1) << "another kind's code";
    EXPECT_EQ(SourceVersionIndex(SourceKind::DelimitedText, 6), -1) << "a kind without versions";
}

TEST(SourceKinds, TheWizardKeepsItsKindNumbersItemsRowsAndVersionItems)
{
    struct Row {
        SourceKind kind;
        int32_t number;
        int32_t family;
        int32_t item;
        const char *tableRow;
        const char *queryRow;
    };
    const Row rows[] = {
        {SourceKind::Excel, 1, kFamilyFiles, 3, "excel_table", "excel_query"},
        {SourceKind::Access, 2, kFamilyFiles, 4, "access_table", "access_query"},
        {SourceKind::DelimitedText, 3, kFamilyFiles, 5, "csv", "csv"},
        {SourceKind::Dbase, 4, kFamilyFiles, 6, "dbase", "dbase"},
        {SourceKind::Lotus, 5, kFamilyFiles, 7, "lotus_table", "lotus_query"},
        {SourceKind::MySql, 6, kFamilyServers, 8, "mysql_table", "mysql_query"},
        {SourceKind::Oracle, 7, kFamilyServers, 9, "oracle_table", "oracle_query"},
        {SourceKind::SqlServer, 8, kFamilyServers, 10, "sqlserver_table", "sqlserver_query"},
        {SourceKind::AddressBook, 9, kFamilyContacts, 11, "wab", "wab"},
        {SourceKind::Outlook, 10, kFamilyContacts, 12, "outlook", "outlook"},
        {SourceKind::Mailvane, 11, kFamilyContacts, 13, "mailvane", "mailvane"},
        {SourceKind::Clipboard, 12, kFamilyFiles, 14, "clipboard", "clipboard"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(WizardKindNumber(row.kind), row.number);
        EXPECT_EQ(KindOfWizardNumber(row.number), row.kind);
        EXPECT_EQ(InfoOf(row.kind).family, row.family) << row.number;
        EXPECT_EQ(KindOfWizardItem(row.item), row.kind) << row.item;
        EXPECT_EQ(WizardKindRow(row.kind, 1), QString::fromLatin1(row.tableRow));
        EXPECT_EQ(WizardKindRow(row.kind, 2), QString::fromLatin1(row.queryRow));
    }
    EXPECT_EQ(WizardKindNumber(SourceKind::None), 0);
    EXPECT_EQ(KindOfWizardNumber(0), SourceKind::None);
    EXPECT_EQ(KindOfWizardNumber(13), SourceKind::None);
    EXPECT_EQ(WizardKindRow(SourceKind::None, 1), QString());
    for (const int32_t notAKind : {0, 1, 2, 15, 31, 41})
        EXPECT_EQ(KindOfWizardItem(notAKind), SourceKind::None) << notAKind;

    // Items 15 to 30: MySQL's versions, then Excel's, Access's, dBase's and
    // Lotus's, each page in its own order.
    const int16_t versionCodes[] = {14, 13, 19, 1, 2, 3, 4, 20, 5, 9, 8, 7, 23, 12, 11, 10};
    for (int32_t i = 0; i < int32_t(std::size(versionCodes)); ++i) {
        EXPECT_EQ(CodeOfWizardVersionItem(15 + i), versionCodes[i]) << 15 + i;
        EXPECT_EQ(WizardVersionItemOfCode(versionCodes[i]), 15 + i) << versionCodes[i];
    }
    EXPECT_EQ(CodeOfWizardVersionItem(14), 0);
    EXPECT_EQ(CodeOfWizardVersionItem(31), 0);
    EXPECT_EQ(WizardVersionItemOfCode(6), -1);
}

TEST(SourceKinds, AWizardVersionStaysOnlyWithinItsKind)
{
    struct Case {
        SourceKind kind;
        int16_t in, out;
    };
    const Case cases[] = {
        {SourceKind::Excel, 19, 19},   {SourceKind::Excel, 5, 1},   {SourceKind::Excel, 0, 1},
        {SourceKind::Access, 20, 20},  {SourceKind::Access, 1, 5},  {SourceKind::Dbase, 23, 23},
        {SourceKind::Dbase, 13, 9},    {SourceKind::Lotus, 10, 10}, {SourceKind::Lotus, 0, 12},
        {SourceKind::MySql, 0, 14},    {SourceKind::DelimitedText, 6, 6}, {SourceKind::Oracle, 3, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WizardVersionOfKind(c.kind, c.in), c.out) << int(c.kind) << " " << c.in;
}

} // namespace KV_UNITY_ID
