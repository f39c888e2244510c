// Workbooks written by another program (gnumeric's ssconvert, from a CSV
// file) read back through the data-source loader: every value arrives as
// the other program stored it, a text longer than the reported field size
// included, and the sheet list names the sheet the loader reads.
#include "ReaderTestSupport.h"

#include "app/datasource/DataSource.h"

#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>

namespace KV_UNITY_ID {

using namespace readertest;
using namespace Quillmark5;

namespace {

struct ForeignFormat {
    const char *name;
    const char *extension;
    int32_t connectionType;
};

class ForeignWorkbook : public ::testing::TestWithParam<ForeignFormat> {};

// The workbook ssconvert makes of csv, or an empty path when it cannot.
QString ConvertWithSsconvert(const QTemporaryDir &dir, const QByteArray &csv, const QString &extension)
{
    const QString in = WriteTempFile(dir, QStringLiteral("people.csv"), csv);
    const QString out = dir.filePath(QStringLiteral("people.") + extension);
    QProcess p;
    p.start(QStringLiteral("ssconvert"), {in, out});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QFile::exists(out) ? out : QString();
}

// The link to the one sheet of a workbook ConvertWithSsconvert made, with
// names from its first row.
ProviderLink ConvertedSheetLink(const QString &file, int32_t connectionType)
{
    ProviderLink link;
    link.type = connectionType;
    link.file = file;
    link.table = QStringLiteral("'people.csv$'");
    link.useHeader = true;
    return link;
}

} // namespace

TEST_P(ForeignWorkbook, EveryValueArrivesAsTheOtherProgramStoredIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ssconvert")).isEmpty())
        GTEST_SKIP() << "gnumeric's ssconvert is not installed";
    const QString longText(300, u'x');
    const QByteArray csv = QStringLiteral("Name,Qty,Note\r\n"
                                          "\"Anna & <Bob>\",2,\"say \"\"hi\"\"\"\r\n"
                                          "\"M\u00fcller \u6f22\u5b57 \U0001F600\",3.25,%1\r\n"
                                          ",-7,\"line1\nline2\"\r\n"
                                          "Zo\u00eb,1000000,\r\n")
                               .arg(longText)
                               .toUtf8();
    QTemporaryDir dir;
    const QString file = ConvertWithSsconvert(dir, csv, QString::fromLatin1(GetParam().extension));
    ASSERT_FALSE(file.isEmpty()) << "ssconvert could not write the workbook";

    // The sheet list names the one sheet; the load reads it by that name.
    ProviderLink link;
    link.type = GetParam().connectionType;
    link.file = file;
    const auto tables = TablesThroughReader(link);
    ASSERT_TRUE(tables);
    ASSERT_EQ(tables->RecordCount(), 1);
    tables->MoveFirst();
    const QString sheet = tables->Fields().Item(QStringLiteral("TABLE_NAME")).Value().toString();
    ASSERT_FALSE(sheet.isEmpty());

    cDataSource source;
    bool ok = false;
    QString error;
    const auto rs = source.RsFile(file, sheet, false, GetParam().connectionType, true, QString(), ok, QString(),
                                  QString(), QString(), QString(), false, true, QString(), false, error);
    ASSERT_TRUE(rs) << error.toStdString();
    EXPECT_TRUE(ok);
    EXPECT_EQ(FieldNames(*rs), (QStringList{"Name", "Qty", "Note", platform::PrintMarkFieldName()}));
    EXPECT_EQ(rs->Fields().Item(1).Type(), platform::adDouble);
    // A text longer than the size the sheet reports makes its field long
    // text, so that nothing of it is lost.
    EXPECT_EQ(rs->Fields().Item(2).Type(), platform::adLongVarWChar);

    const auto rows = AllRows(*rs);
    ASSERT_EQ(rows.size(), 4u);
    const QVariantList expected[] = {
        {QStringLiteral("Anna & <Bob>"), 2.0, QStringLiteral("say \"hi\""), true},
        {QStringLiteral("M\u00fcller \u6f22\u5b57 \U0001F600"), 3.25, longText, true},
        {QVariant(), -7.0, QStringLiteral("line1\nline2"), true},
        {QStringLiteral("Zo\u00eb"), 1000000.0, QVariant(), true},
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(rows[r].size(), expected[r].size());
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const QVariant &want = expected[r][c];
            const QVariant &got = rows[r][c];
            if (!want.isValid())
                EXPECT_TRUE(got.isNull() || !got.isValid()) << "column " << c << ": an empty cell is Null";
            else if (want.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(got.toDouble(), want.toDouble()) << "column " << c;
            else if (want.typeId() == QMetaType::Bool)
                EXPECT_EQ(got.toBool(), want.toBool()) << "column " << c;
            else
                EXPECT_EQ(got.toString(), want.toString()) << "column " << c;
        }
    }
}

// A time of day alone (a serial below 1) arrives on the platform's day 0,
// 1899-12-30, from either format, as the provider gives it; dates keep
// their day. A time in the last half second of a day arrives too, from the
// older format rounded to the next midnight.
TEST_P(ForeignWorkbook, ATimeOfDayAloneArrivesOnDayZeroFromEitherFormat)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ssconvert")).isEmpty())
        GTEST_SKIP() << "gnumeric's ssconvert is not installed";
    QTemporaryDir dir;
    const QString file =
        ConvertWithSsconvert(dir, "Time,Day\r\n13:45:30,1900-01-01\r\n00:00:01,2024-03-05\r\n23:59:59.7,2024-03-06\r\n",
                             QString::fromLatin1(GetParam().extension));
    ASSERT_FALSE(file.isEmpty()) << "ssconvert could not write the workbook";
    const auto out = LoadThroughReader(ConvertedSheetLink(file, GetParam().connectionType));
    ASSERT_TRUE(out.rs) << out.description.toStdString();
    EXPECT_EQ(FieldTypes(*out.rs), (std::vector<int>{platform::adDate, platform::adDate}));
    const auto rows = AllRows(*out.rs);
    ASSERT_EQ(rows.size(), 3u);
    const QDate dayZero(1899, 12, 30);
    EXPECT_EQ(rows[0][0].toDateTime(), QDateTime(dayZero, QTime(13, 45, 30), Qt::UTC));
    EXPECT_EQ(rows[1][0].toDateTime(), QDateTime(dayZero, QTime(0, 0, 1), Qt::UTC));
    ASSERT_TRUE(rows[2][0].toDateTime().isValid());
    EXPECT_LE(std::abs(rows[2][0].toDateTime().msecsTo(QDateTime(dayZero, QTime(23, 59, 59, 700), Qt::UTC))), 500);
    EXPECT_EQ(rows[0][1].toDateTime().date(), QDate(1900, 1, 1));
    EXPECT_EQ(rows[1][1].toDateTime().date(), QDate(2024, 3, 5));
}

// Dates keep their day in both date systems, past 2100 and the other
// whole centuries that are no leap years too (the .xls reader counted every
// fourth year a leap year, so that 2100-03-01 read as Null and 9990-06-15
// as a day in April).
TEST_P(ForeignWorkbook, DatesKeepTheirDayInBothDateSystemsAndPastTheYear2100)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ssconvert")).isEmpty())
        GTEST_SKIP() << "gnumeric's ssconvert is not installed";
    const QDate days[] = {{1900, 1, 1},  {1900, 2, 28}, {1900, 3, 1},  {2024, 2, 29},
                          {2100, 2, 28}, {2100, 3, 1},  {2400, 2, 29}, {9990, 6, 15}};
    QByteArray csv = "Day\r\n";
    for (const QDate &d : days)
        csv += d.toString(Qt::ISODate).toLatin1() + "\r\n";
    const QString extension = QString::fromLatin1(GetParam().extension);
    for (const bool date1904 : {false, true}) {
        SCOPED_TRACE(date1904 ? "1904" : "1900");
        QTemporaryDir dir;
        const QString file = ConvertWithSsconvert(dir, csv, extension);
        ASSERT_FALSE(file.isEmpty()) << "ssconvert could not write the workbook";
        if (date1904) {
            // The same day numbers, counted from 1904-01-01.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QByteArray bytes = f.readAll();
            f.close();
            if (extension == u"xls") {
                const QByteArray dateMode = QByteArray::fromHex("220002000000"); // DATEMODE, 1900
                ASSERT_EQ(bytes.count(dateMode), 1);
                bytes.replace(dateMode, QByteArray::fromHex("220002000100"));
            } else {
                auto parts = ReadZipParts(bytes);
                auto workbook = std::find_if(parts.begin(), parts.end(),
                                             [](const auto &p) { return p.first == u"xl/workbook.xml"; });
                ASSERT_NE(workbook, parts.end());
                ASSERT_TRUE(workbook->second.contains("date1904=\"0\""));
                workbook->second.replace("date1904=\"0\"", "date1904=\"1\"");
                bytes = WriteZip(parts);
            }
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        const auto out = LoadThroughReader(ConvertedSheetLink(file, GetParam().connectionType));
        ASSERT_TRUE(out.rs) << out.description.toStdString();
        EXPECT_EQ(FieldTypes(*out.rs), (std::vector<int>{platform::adDate}));
        const auto rows = AllRows(*out.rs);
        ASSERT_EQ(rows.size(), std::size(days));
        for (size_t i = 0; i < rows.size(); ++i) {
            // The 1900 system counts the 29 February 1900 that never was:
            // the days before it have numbers one lower.
            const int64_t shift = days[i] < QDate(1900, 3, 1) ? 1461 : 1462;
            const QDate want = date1904 ? days[i].addDays(shift) : days[i];
            EXPECT_EQ(rows[i][0].toDateTime().toString(u"yyyy-MM-dd hh:mm").toStdString(),
                      want.toString(Qt::ISODate).toStdString() + " 00:00");
        }
    }
}

// An .xls sheet is read by the range its cells span, not by the dimensions
// its file claims: a claim of 65,536 rows of 32 columns over a few cells
// reads those cells, as the other program reads them; cells that do span
// the whole height of the sheet are read too, down to its last row.
TEST(ForeignXls, ReadsTheCellsASheetHasNotTheRangeItsFileClaims)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ssconvert")).isEmpty())
        GTEST_SKIP() << "gnumeric's ssconvert is not installed";
    // "A1 and Q65536": 65,536 rows of 17 columns.
    const QByteArray far = "x\n" + QByteArray(65534, '\n') + ",,,,,,,,,,,,,,,,y\n";
    struct Case {
        const char *what;
        QByteArray csv;
        bool claimWholeSheet; // the dimensions record says 65,536 rows, 32 columns
        int records;
    };
    const Case cases[] = {
        {"a claim far beyond the cells", "Name,Qty\nAnna,1\nBob,2\n", true, 2},
        {"cells that span every row", far, false, 65535},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = ConvertWithSsconvert(dir, c.csv, QStringLiteral("xls"));
        ASSERT_FALSE(file.isEmpty()) << "ssconvert could not write the workbook";
        if (c.claimWholeSheet) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            // DIMENSIONS: type 0x0200, 14 bytes: first row, last row + 1
            // (32 bits each), first column, last column + 1 (16 bits each).
            const auto at = bytes.indexOf(QByteArray::fromHex("00020e00"));
            ASSERT_GE(at, 0);
            bytes.replace(at + 4, 12, QByteArray::fromHex("00000000" "00000100" "0000" "2000"));
            f.seek(0);
            f.write(bytes);
        }
        const auto out = LoadThroughReader(ConvertedSheetLink(file, 1));
        ASSERT_TRUE(out.rs) << out.description.toStdString();
        const auto rows = AllRows(*out.rs);
        ASSERT_EQ(rows.size(), size_t(c.records));
        if (c.claimWholeSheet) {
            EXPECT_EQ(FieldNames(*out.rs), (QStringList{"Name", "Qty"}));
            EXPECT_EQ(rows[1], (QVariantList{QStringLiteral("Bob"), 2.0}));
        } else {
            ASSERT_EQ(rows.back().size(), 17);
            EXPECT_EQ(rows.back()[16].toString(), QStringLiteral("y"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ForeignWorkbook,
                         ::testing::Values(ForeignFormat{"Xlsx", "xlsx", 19}, ForeignFormat{"Xls", "xls", 1}),
                         [](const ::testing::TestParamInfo<ForeignFormat> &info) {
                             return std::string(info.param.name);
                         });

} // namespace KV_UNITY_ID
