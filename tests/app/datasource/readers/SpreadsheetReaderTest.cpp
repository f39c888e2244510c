// The spreadsheet reader family (.xlsx ours, .xls through FreeXL) through
// the provider-reader seam, on the generated fixtures and on damaged
// workbooks.
#include "ReaderTestSupport.h"
#include "app/support/EnglishTexts.h"

#include "app/datasource/readers/SheetGrid.h"
#include "app/datasource/readers/SheetSourceReader.h"
#include "app/datasource/readers/XlsWorkbook.h"
#include "app/datasource/readers/XlsxWorkbook.h"
#include "app/datasource/readers/ZipArchive.h"
#include "platform/DateSerial.h"

#include <QDateTime>

namespace KV_UNITY_ID {

using namespace readertest;
using Quillmark5::ProviderLink;
using namespace Quillmark5::readers;

namespace {

ProviderLink SheetLink(const QString &file, const QString &table, bool header = true, int32_t code = 1)
{
    ProviderLink link;
    link.type = code;
    link.file = file;
    link.table = table;
    link.useHeader = header;
    return link;
}

QDateTime At(int y, int m, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi)); // the record set gives wall-clock dates
}

} // namespace

// The same workbook in the three formats reads into the same record set:
// names from the first row, typed columns, a mixed column as text, the
// cached results of formulas, the empty row kept as a record of Nulls.
class PeopleWorkbook : public ::testing::TestWithParam<const char *> {};

TEST_P(PeopleWorkbook, ReadsHeaderTypesAndValues)
{
    const auto out = LoadThroughReader(SheetLink(FixturePath(QString::fromLatin1(GetParam())), QStringLiteral("Sheet1$")));
    ASSERT_TRUE(out.rs) << out.description.toStdString();
    auto &rs = *out.rs;
    EXPECT_EQ(FieldNames(rs), (QStringList{"Name", "Qty", "Price", "Born", "Member", "Mixed", "Double"}));
    const bool xls = QString::fromLatin1(GetParam()).endsWith(QLatin1StringView(".xls"));
    // FreeXL reports Booleans as numbers and reads no formula results (the
    // formula column is empty, so text).
    const int boolType = xls ? platform::adDouble : platform::adBoolean;
    const int formulaType = xls ? platform::adVarWChar : platform::adDouble;
    EXPECT_EQ(FieldTypes(rs), (std::vector<int>{platform::adVarWChar, platform::adDouble, platform::adDouble,
                                                platform::adDate, boolType, platform::adVarWChar, formulaType}));
    EXPECT_EQ(rs.Fields().Item(0).DefinedSize(), 255);
    const auto rows = AllRows(rs);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][0].toString(), "Anna");
    EXPECT_EQ(rows[0][1].toDouble(), 2.0);
    EXPECT_EQ(rows[0][2].toDouble(), 1.5);
    EXPECT_EQ(rows[0][3].toDateTime(), At(1980, 5, 17));
    EXPECT_EQ(rows[0][4].toBool(), true);
    EXPECT_EQ(rows[0][5].toString(), "abc");
    if (!xls) {
        EXPECT_EQ(rows[0][6].toDouble(), 4.0);
    }
    EXPECT_EQ(rows[1][0].toString(), QString::fromUtf8("Bernd Müller"));
    EXPECT_EQ(rows[1][3].toDateTime(), At(1975, 12, 1, 13, 30));
    EXPECT_EQ(rows[1][4].toBool(), false);
    EXPECT_EQ(rows[1][5].toString(), "12");
    for (const auto &v : rows[2])
        EXPECT_FALSE(v.isValid()) << "the empty row is a record of Nulls";
    EXPECT_EQ(rows[3][0].toString(), QString::fromUtf8("Chloé"));
    EXPECT_EQ(rows[3][2].toDouble(), -4.0);
    EXPECT_FALSE(rows[3][5].isValid());
    EXPECT_EQ(rows[3][6].isValid(), !xls);
}

TEST_P(PeopleWorkbook, WithoutHeaderNamesFieldsF1AndReadsTheFirstRowAsData)
{
    const auto out = LoadThroughReader(SheetLink(FixturePath(QString::fromLatin1(GetParam())), QStringLiteral("Sheet1$"), false));
    ASSERT_TRUE(out.rs) << out.description.toStdString();
    EXPECT_EQ(FieldNames(*out.rs), (QStringList{"F1", "F2", "F3", "F4", "F5", "F6", "F7"}));
    // Every column now mixes the header's text with its values.
    for (int t : FieldTypes(*out.rs))
        EXPECT_EQ(t, platform::adVarWChar);
    const auto rows = AllRows(*out.rs);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][1].toString(), "Qty");
    EXPECT_EQ(rows[1][1].toString(), "2");
    EXPECT_EQ(rows[1][2].toString(), "1.5");
}

TEST_P(PeopleWorkbook, ListsSheetsAsTablesAndReadsOnlyOneRowForFields)
{
    const auto tables = TablesThroughReader(SheetLink(FixturePath(QString::fromLatin1(GetParam())), QString()));
    ASSERT_TRUE(tables);
    EXPECT_EQ(FieldNames(*tables), (QStringList{"TABLE_NAME", "TABLE_TYPE"}));
    const auto rows = AllRows(*tables);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].toString(), "Sheet1$");
    EXPECT_EQ(rows[0][1].toString(), "TABLE");
    EXPECT_EQ(rows[1][0].toString(), "'Wide cols$'");

    auto link = SheetLink(FixturePath(QString::fromLatin1(GetParam())), rows[1][0].toString());
    link.fieldsOnly = true;
    const auto wide = LoadThroughReader(link);
    ASSERT_TRUE(wide.rs) << wide.description.toStdString();
    // The binary format ends at column IV: the converter kept 256 columns.
    const bool xls = QString::fromLatin1(GetParam()).endsWith(QLatin1StringView(".xls"));
    const int columns = xls ? 256 : 1000;
    ASSERT_EQ(wide.rs->Fields().Count(), columns);
    EXPECT_EQ(wide.rs->Fields().Item(columns - 1).Name(), QStringLiteral("C%1").arg(columns));
    EXPECT_LE(wide.rs->RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, PeopleWorkbook, ::testing::Values("people.xlsx", "people.xls", "people95.xls"));

TEST(XlsxReader, ReadsHandmadePartsThe1904SystemAndRowsOutOfOrder)
{
    const auto out = LoadThroughReader(SheetLink(FixturePath("handmade.xlsx"), QStringLiteral("data$")));
    ASSERT_TRUE(out.rs) << out.description.toStdString();
    auto &rs = *out.rs;
    EXPECT_EQ(FieldNames(rs), (QStringList{"Name", "When", "Flag", "Err", "Calc"}));
    EXPECT_EQ(FieldTypes(rs), (std::vector<int>{platform::adVarWChar, platform::adDate, platform::adBoolean,
                                                platform::adDouble, platform::adVarWChar}));
    const auto rows = AllRows(rs);
    ASSERT_EQ(rows.size(), 3u);
    // Rich text without its phonetic run; a 1904 serial 43831 is 2024-01-02
    // (in the 1900 system it would be 2020-01-01).
    EXPECT_EQ(rows[0][0].toString(), "Rich text");
    EXPECT_EQ(rows[0][1].toDateTime(), At(2024, 1, 2));
    EXPECT_EQ(rows[0][2].toBool(), true);
    EXPECT_EQ(rows[0][3].toDouble(), 2.5) << "a format with a quoted \"day\" is no date";
    EXPECT_EQ(rows[0][4].toString(), "2");
    EXPECT_EQ(rows[1][0].toString(), "Inline");
    EXPECT_EQ(rows[1][1].toDateTime(), At(1899, 12, 30)) << "0 is a time alone, on day 0 in both systems";
    EXPECT_EQ(rows[1][2].toBool(), false);
    EXPECT_FALSE(rows[1][3].isValid()) << "an error value reads as Null";
    EXPECT_EQ(rows[1][4].toString(), "ab");
    EXPECT_EQ(rows[2][0].toString(), "Line\rbreak");
    EXPECT_EQ(rows[2][1].toDateTime(), At(1904, 1, 2));
    EXPECT_FALSE(rows[2][4].isValid()) << "a formula without a cached result is Null";
}

// A value below 1 is a time of day alone: day 0 of the platform in both
// date systems; from 1 on, the 1904 system counts from 1904-01-01.
TEST(SheetGrid, DateSerialsOfBothSystems)
{
    struct Case {
        double workbook;
        bool date1904;
        QDateTime expected;
    };
    const QDate day0(1899, 12, 30);
    const Case cases[] = {
        {0.5, false, QDateTime(day0, QTime(12, 0))},
        {0.5, true, QDateTime(day0, QTime(12, 0))},
        {0, true, QDateTime(day0, QTime(0, 0))},
        {0.75, true, QDateTime(day0, QTime(18, 0))},
        {1, true, QDateTime(QDate(1904, 1, 2), QTime(0, 0))},
        {1.25, true, QDateTime(QDate(1904, 1, 2), QTime(6, 0))},
        {1, false, QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
        {61, false, QDateTime(QDate(1900, 3, 1), QTime(0, 0))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::DateTimeFromSerial(SheetDateSerial(c.workbook, c.date1904)), c.expected)
            << c.workbook << (c.date1904 ? " (1904)" : " (1900)");
}

TEST(XlsxReader, RunsTheSimpleSelectAndRefusesOtherQueriesAndUnknownTables)
{
    auto link = SheetLink(FixturePath("people.xlsx"), QStringLiteral("select * from [Sheet1$];"));
    link.isQuery = true;
    auto out = LoadThroughReader(link);
    ASSERT_TRUE(out.rs) << out.description.toStdString();
    EXPECT_EQ(out.rs->RecordCount(), 4);

    struct Case {
        const char *table;
        bool isQuery;
    };
    for (const Case &c : {Case{"SELECT Name FROM [Sheet1$]", true}, Case{"Sheet2$", false}, Case{"Sheet1", false}}) {
        link.table = QString::fromLatin1(c.table);
        link.isQuery = c.isQuery;
        out = LoadThroughReader(link);
        EXPECT_TRUE(out.opened) << c.table;
        EXPECT_FALSE(out.rs) << c.table;
        EXPECT_FALSE(out.description.isEmpty()) << c.table;
    }
}

TEST(SpreadsheetReader, ChoosesTheReaderByTheFirstBytesNotByTheCodeOrName)
{
    QTemporaryDir dir;
    // An .xlsx named .xls and linked with the code of the old format still reads.
    const QString renamed = WriteTempFile(dir, "old.xls", FixtureBytes("people.xlsx"));
    auto out = LoadThroughReader(SheetLink(renamed, QStringLiteral("Sheet1$"), true, 2));
    ASSERT_TRUE(out.rs) << out.description.toStdString();
    EXPECT_EQ(out.rs->RecordCount(), 4);

    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"text.xlsx", QByteArray("Name;Qty\nAnna;2\n")},
        {"empty.xlsx", QByteArray()},
        {"truncated.xlsx", FixtureBytes("people.xlsx").left(3000)},
        {"truncated.xls", FixtureBytes("people.xls").left(3000)},
        {"header-only.xls", FixtureBytes("people.xls").left(512)},
        {"pk-junk.xlsx", QByteArray("PK\x03\x04 this is no archive at all")},
    };
    for (const auto &c : cases) {
        out = LoadThroughReader(SheetLink(WriteTempFile(dir, QString::fromLatin1(c.name), c.bytes), QStringLiteral("Sheet1$")));
        EXPECT_FALSE(out.rs) << c.name;
        EXPECT_FALSE(out.description.isEmpty()) << c.name;
    }
    out = LoadThroughReader(SheetLink(dir.filePath("missing.xlsx"), QStringLiteral("Sheet1$")));
    EXPECT_FALSE(out.opened);
    EXPECT_FALSE(out.description.isEmpty());
}

// FreeXL reads a text up to the length that fits two records of the string
// table (half as many characters beyond U+00FF). With a longer one it loses
// every sheet, or misreads that text and the ones after it without an
// error: either way the workbook is refused naming both limits, never read
// wrong nor called a file without a workbook.
TEST(XlsReader, ATextLongerThanFreeXlReadsIsRefusedNamingTheLimit)
{
    const QString ssconvertSheet = QStringLiteral("'long-text.csv$'");
    const QString xlwtSheet = QStringLiteral("Sheet1$");
    const struct {
        const char *file;
        QString sheet;
        int readsLength; // the long text read whole, or 0: refused
        QChar letter;
    } cases[] = {
        {"long-text-16429.xls", ssconvertSheet, kXlsMaxOneByteText, u'x'},
        {"long-text-16430.xls", ssconvertSheet, 0, u'x'},
        {"long-text-20000.xls", xlwtSheet, 0, u'x'},
        {"long-wide-text-8214.xls", xlwtSheet, kXlsMaxTwoByteText, QChar(0x0436)},
        {"long-wide-text-8215.xls", xlwtSheet, 0, QChar(0x0436)},
        {"long-wide-text-16000.xls", xlwtSheet, 0, QChar(0x0436)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        auto out = LoadThroughReader(SheetLink(FixturePath(c.file), c.sheet));
        if (c.readsLength > 0) {
            ASSERT_TRUE(out.rs) << out.description.toStdString();
            ASSERT_EQ(out.rs->RecordCount(), 2);
            out.rs->MoveFirst();
            EXPECT_EQ(out.rs->Fields().Item(0).Value().toString(), QString(c.readsLength, c.letter));
            out.rs->MoveNext();
            EXPECT_EQ(out.rs->Fields().Item(0).Value().toString(), QStringLiteral("short"));
            continue;
        }
        EXPECT_FALSE(out.rs);
        EXPECT_TRUE(out.description.contains(QStringLiteral("16429 characters"))) << out.description.toStdString();
        EXPECT_TRUE(out.description.contains(QStringLiteral("8214 of others"))) << out.description.toStdString();
        EXPECT_FALSE(out.description.contains(QStringLiteral("no workbook"))) << out.description.toStdString();
    }
}

// Damaged or hostile parts of an otherwise good workbook: each gives a
// clear error at open or at read, none crashes or runs away.
TEST(XlsxReader, RefusesDamagedOrHostileParts)
{
    // A sheet over the memory budget is refused in the interface's words.
    QuillmarkTest::UseEnglishTexts();
    const ZipParts good = ReadZipParts(FixtureBytes("handmade.xlsx"));
    ASSERT_FALSE(good.empty());
    const QByteArray head = R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    const QByteArray tail = "</sheetData></worksheet>";
    // A million elements, each inside the one before.
    const QByteArray deep = QByteArray("<a>").repeated(1000000) + "x" + QByteArray("</a>").repeated(1000000);
    struct Case {
        const char *what;
        QString part;
        QByteArray data; // null removes the part
        bool failsAtOpen;
        const char *inDescription;
    };
    const Case cases[] = {
        {"no workbook part", "book/main.xml", QByteArray(), true, "no workbook"},
        {"workbook not XML", "book/main.xml", "<workbook><sheets><sheet", true, "damaged"},
        {"entity declarations", "book/sheets/data.xml",
         R"(<?xml version="1.0"?><!DOCTYPE lol [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">]><worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&b;</t></is></c></row></sheetData></worksheet>)",
         false, "document type"},
        {"column beyond XFD", "book/sheets/data.xml", head + R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)" + tail, false,
         "beyond XFD1048576"},
        {"row beyond 1048576", "book/sheets/data.xml", head + R"(<row r="1048577"><c><v>1</v></c></row>)" + tail, false,
         "beyond XFD1048576"},
        {"cell reference with junk", "book/sheets/data.xml", head + R"(<row r="1"><c r="A1B"><v>1</v></c></row>)" + tail,
         false, "beyond XFD1048576"},
        {"shared string out of range", "book/sheets/data.xml", head + R"(<row r="1"><c r="A1" t="s"><v>3</v></c></row>)" + tail,
         false, "shared string 3"},
        {"negative shared string", "book/sheets/data.xml", head + R"(<row r="1"><c r="A1" t="s"><v>-1</v></c></row>)" + tail,
         false, "shared string -1"},
        {"one value in A1 and one in XFD1048576", "book/sheets/data.xml",
         head + R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="1048576"><c r="XFD1048576"><v>2</v></c></row>)" + tail, false,
         "The sheet Data of the file"},
        {"sheet part missing", "book/sheets/data.xml", QByteArray(), false, "missing"},
        {"sheet cut off", "book/sheets/data.xml", head + R"(<row r="1"><c r="A1"><v>1)", false, "damaged"},
        {"elements nested without end in a text", "book/sheets/data.xml",
         head + R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)" + deep + "</t></is></c></row>" + tail, false,
         "nests its elements more than 256 deep"},
        {"elements nested without end in a cell", "book/sheets/data.xml",
         head + R"(<row r="1"><c r="A1"><extLst>)" + deep + "</extLst><v>1</v></c></row>" + tail, false,
         "nests its elements more than 256 deep"},
        {"elements nested without end in a shared string", "book/strings.xml", "<sst><si><t>" + deep + "</t></si></sst>",
         false, "nests its elements more than 256 deep"},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QString path = WriteTempFile(dir, QStringLiteral("bad.xlsx"), WriteZip(WithPart(good, c.part, c.data)));
        const auto out = LoadThroughReader(SheetLink(path, QStringLiteral("Data$")));
        EXPECT_EQ(out.opened, !c.failsAtOpen) << c.what;
        EXPECT_FALSE(out.rs) << c.what;
        EXPECT_TRUE(out.description.contains(QLatin1StringView(c.inDescription))) << c.what << ": " << out.description.toStdString();
    }
    // Without shared strings or styles the sheet still reads (as numbers).
    for (const char *part : {"book/strings.xml", "book/styles.xml"}) {
        const QString path = WriteTempFile(dir, QStringLiteral("lean.xlsx"),
            WriteZip(WithPart(good, QString::fromLatin1(part), QByteArray())));
        const auto out = LoadThroughReader(SheetLink(path, QStringLiteral("Data$")));
        if (QByteArray(part) == "book/strings.xml") {
            EXPECT_FALSE(out.rs) << "the sheet refers to shared strings that are gone";
        } else {
            ASSERT_TRUE(out.rs) << out.description.toStdString();
            EXPECT_EQ(out.rs->Fields().Item(1).Type(), platform::adDouble) << "no styles, no dates";
        }
    }
}

// A part whose bytes do not give the checksum its archive keeps for it is
// damaged: the load fails, where it read the changed values.
TEST(XlsxReader, APartWhoseChecksumDoesNotMatchIsDamaged)
{
    const ZipParts good = ReadZipParts(FixtureBytes("handmade.xlsx"));
    ASSERT_FALSE(good.empty());
    const QByteArray zip = WriteZip(good);
    QTemporaryDir dir;
    for (const char *part : {"book/main.xml", "book/_rels/main.xml.rels", "book/sheets/data.xml", "book/strings.xml",
                             "book/styles.xml"}) {
        SCOPED_TRACE(part);
        // The checksum of the part in its local header (at 14; the name's
        // length at 26, the name at 30) and in the central directory (at 16;
        // 28 and 46).
        QByteArray bad = zip;
        int changed = 0;
        for (const auto &[signature, crcAt, lengthAt, nameAt] :
             {std::tuple{"PK\x03\x04", 14, 26, 30}, std::tuple{"PK\x01\x02", 16, 28, 46}}) {
            for (qsizetype at = bad.indexOf(signature); at >= 0; at = bad.indexOf(signature, at + 4)) {
                const int nameLength = uchar(bad[at + lengthAt]) | uchar(bad[at + lengthAt + 1]) << 8;
                if (bad.mid(at + nameAt, nameLength) == part) {
                    bad[at + crcAt] = char(bad[at + crcAt] ^ 0x5A);
                    ++changed;
                }
            }
        }
        ASSERT_EQ(changed, 2);
        const QString path = WriteTempFile(dir, QStringLiteral("bad.xlsx"), bad);
        const auto out = LoadThroughReader(SheetLink(path, QStringLiteral("Data$")));
        EXPECT_FALSE(out.rs);
        EXPECT_TRUE(out.description.contains(QStringLiteral("The part %1 is damaged (CRC error)").arg(part)))
            << out.description.toStdString();
    }
}

TEST(XlsxReader, CapsThePartSizeBeforeInflating)
{
    QuillmarkTest::UseEnglishTexts();
    const QByteArray big(200000, 'a');
    ZipArchive zip;
    QString why;
    ASSERT_TRUE(zip.OpenBytes(WriteZip({{"big.xml", big}, {"small.xml", "abc"}}), why, QStringLiteral("/data/w.xlsx")))
        << why.toStdString();
    try {
        zip.Read(QStringLiteral("big.xml"), 100000);
        ADD_FAILURE() << "a part over the cap was read";
    } catch (const platform::ComError &e) {
        // The cap comes from the memory budget: refused as the budget
        // refuses, naming the part and the workbook.
        EXPECT_EQ(e.Description().toStdString(),
                  "The part big.xml of the file \"/data/w.xlsx\" needs about 195.31 kB of memory to load; at most "
                  "97.66 kB of the memory this program may use can be used for loading data.");
    }
    // The total counts every part read.
    zip.SetTotalLimit(4);
    EXPECT_EQ(zip.Read(QStringLiteral("small.xml"), 100), "abc");
    EXPECT_THROW(zip.Read(QStringLiteral("small.xml"), 100), platform::ComError);
}

TEST(SheetGrid, NamesFieldsLikeTheProvider)
{
    // Empty and repeated header cells become F<column>; a dot becomes "#".
    SheetGrid grid;
    const auto text = [](int r, int c, const char *s) {
        SheetCell cell;
        cell.row = r;
        cell.col = c;
        cell.kind = SheetCellKind::Text;
        cell.text = QString::fromUtf8(s);
        return cell;
    };
    grid.cells = {text(1, 1, "No."), text(1, 2, "Name"), text(1, 4, "name"), text(2, 1, "1"), text(2, 3, "x"),
                  text(2, 4, "y"), text(1, 5, "F3")};
    const auto rs = SheetToRecordSet(grid, true, false, FixedSheetMemoryBudget(int64_t(1) << 30));
    EXPECT_EQ(FieldNames(*rs), (QStringList{"No#", "Name", "F8", "F4", "F3"}));
    // An empty sheet gives one field and no record.
    SheetGrid empty;
    const auto none = SheetToRecordSet(empty, true, false, FixedSheetMemoryBudget(int64_t(1) << 30));
    EXPECT_EQ(FieldNames(*none), QStringList{"F1"});
    EXPECT_EQ(none->RecordCount(), 0);
}

TEST(XlsxReader, TellsDateFormatsFromOthers)
{
    struct Case {
        const char *code;
        bool date;
    };
    const Case cases[] = {{"dd/mm/yyyy", true}, {"h:mm AM/PM", true}, {"[h]:mm:ss", true}, {"yyyy\\-mm", true},
                          {"General", false}, {"0.00", false}, {"\"day\" 0", false}, {"[Red]0.00", false},
                          {"#,##0;[Red]-#,##0", false}, {"0.00_m", false}, {"@", false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsDateFormatCode(QString::fromLatin1(c.code)), c.date) << c.code;
}

TEST(SpreadsheetReader, SaysWhenAnXmlWorkbookIsProtectedByAPassword)
{
    // The compound document of a protected workbook: the OLE2 signature and
    // the encrypted package's directory name; FreeXL finds no workbook in it.
    QByteArray bytes = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(1024, '\0');
    const char16_t name[] = u"EncryptedPackage";
    bytes += QByteArray(reinterpret_cast<const char *>(name), 32) + QByteArray(1024, '\0');
    QTemporaryDir dir;
    const auto out = LoadThroughReader(SheetLink(WriteTempFile(dir, "protected.xlsx", bytes), QStringLiteral("Sheet1$")));
    EXPECT_FALSE(out.opened);
    EXPECT_TRUE(out.description.contains(QLatin1StringView("password"))) << out.description.toStdString();
}

} // namespace KV_UNITY_ID
