// The SQLite database of exported records, read back with the sqlite3 tool:
// its columns and their types, the values of each row, names from the job
// or the source that stay names, what a failed creation leaves, and the
// database a real varying export writes beside its images.
#include "ExportFixture.h"
#include "SqliteTool.h"

#include "app/datasource/DataSource.h"
#include "app/export/ExportDatabase.h"
#include "app/shell/TextTable.h"
#include "platform/RecordFilter.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;
using namespace kvLabelPrinter5;

namespace {

struct SourceField {
    QString name;
    platform::DataTypeEnum type;
    int32_t size = 0;
};

std::shared_ptr<platform::RecordSet> SourceOf(const std::vector<SourceField> &fields,
                                              const std::vector<QVariantList> &records)
{
    auto rs = platform::RecordSet::Create();
    for (const SourceField &f : fields)
        rs->Fields().Append(f.name, f.type, f.size);
    rs->Open();
    for (const QVariantList &record : records)
        rs->AddNew(record);
    if (!records.empty())
        rs->MoveFirst();
    return rs;
}

class ExportDatabaseTest : public ::testing::Test {
protected:
    QString File(const QString &name) const { return dir_.filePath(name); }

    // Creates, opens, appends every record of source (image names img1,
    // img2 ...) and closes; false when the creation failed.
    bool Write(const QString &file, const std::shared_ptr<platform::RecordSet> &source, const QString &table,
               const QString &imageColumn = QStringLiteral("Image name"))
    {
        auto db = CreateSqliteExportDatabase();
        QString error;
        if (!db->CreateExportDatabase(source, file, table, imageColumn, error)) {
            lastError_ = error;
            return false;
        }
        db->OpenExportTable(file, imageColumn, table);
        int n = 0;
        if (source->RecordCount() > 0)
            for (source->MoveFirst(); !source->IsEOF(); source->MoveNext()) {
                EXPECT_TRUE(db->AppendExportRow(source, QStringLiteral("img%1").arg(++n), error))
                    << error.toStdString();
            }
        db->CloseExportDatabase();
        return true;
    }

    QTemporaryDir dir_;
    QString lastError_;
};

} // namespace

TEST_F(ExportDatabaseTest, ColumnNamesAreCleaned)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Part.No#", "Part_NoNo"}, {"a.b.c", "a_b_c"}, {"##", "NoNo"}, {"no#", "noNo"}, {"Name", "Name"}, {"", ""},
    };
    for (const auto &[name, cleaned] : cases)
        EXPECT_EQ(CleanColumnName(QString::fromUtf8(name)), QString::fromUtf8(cleaned)) << name;
}

TEST_F(ExportDatabaseTest, ColumnsFollowTheSourcesFieldsAndTypes)
{
    const QDateTime when(QDate(2026, 12, 14), QTime(8, 30, 5));
    auto source = SourceOf(
        {
            {"Part.No#", platform::adVarWChar, 50},
            {"Qty", platform::adInteger},
            {"Big", platform::adBigInt},
            {"Price", platform::adCurrency},
            {"Weight", platform::adNumeric},
            {"Ratio", platform::adDouble},
            {"When", platform::adDBTimeStamp},
            {"Day", platform::adDBDate},
            {"Ok", platform::adBoolean},
            {"Raw", platform::adLongVarBinary},
            {platform::PrintMarkFieldName(), platform::adBoolean},
        },
        {
            {"AB-1", 3, qlonglong(1) << 40, 12.5, 2.125, 0.25, when, QDate(2026, 1, 2), true, QByteArray("\x01\x02", 2),
             true},
            {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
             QVariant(), false},
        });
    // A path that a connection text would have split.
    const QString file = File(QStringLiteral("we;ird \"name'=x.sqlite"));
    ASSERT_TRUE(Write(file, source, QStringLiteral("Parts"))) << lastError_.toStdString();

    EXPECT_EQ(SqliteTables(file), QStringList{"Parts"});
    EXPECT_EQ(
        SqliteColumns(file, QStringLiteral("Parts")),
        (QStringList{"Part_NoNo|TEXT|0", "Qty|INTEGER|0", "Big|INTEGER|0", "Price|NUMERIC|0", "Weight|NUMERIC|0",
                     "Ratio|REAL|0", "When|TEXT|0", "Day|TEXT|0", "Ok|INTEGER|1", "Raw|BLOB|0", "Image name|TEXT|0"}));
    // Decimals stay decimals; dates are ISO 8601; Booleans 0 or 1, never Null.
    EXPECT_EQ(
        SqliteRows(file, QStringLiteral("SELECT quote(Part_NoNo), Qty, Big, Price, Weight, Ratio, quote(\"When\"), "
                                        "quote(Day), Ok, quote(Raw), quote(\"Image name\") FROM Parts ORDER BY rowid")),
        (QStringList{"'AB-1'|3|1099511627776|12.5|2.125|0.25|'2026-12-14T08:30:05'|'2026-01-02'|1|X'0102'|'img1'",
                     "NULL||||||NULL|NULL|0|NULL|'img2'"}));
}

TEST_F(ExportDatabaseTest, NamesFromTheJobAndTheSourceStayNames)
{
    // Each would break out of its quotes if it were pasted or quoted by the
    // driver's own rule.
    const QString names[] = {
        QStringLiteral("x\"; DROP TABLE y"),
        QStringLiteral("t'); CREATE TABLE injected(a); --"),
        QStringLiteral("[a]"),
        QStringLiteral("\"q\""),
        QStringLiteral("a.b"),
        QStringLiteral("Caf\u00e9 & Co"),
    };
    int n = 0;
    for (const QString &name : names) {
        const QString file = File(QStringLiteral("hostile%1.sqlite").arg(++n));
        auto source =
            SourceOf({{name, platform::adVarWChar, 20}, {name + "2", platform::adVarWChar, 20}}, {{"v1", "w1"}});
        ASSERT_TRUE(Write(file, source, name, name + QStringLiteral(" image"))) << lastError_.toStdString();
        EXPECT_EQ(SqliteTables(file), QStringList{name});
        const QStringList columns = SqliteColumns(file, name);
        ASSERT_EQ(columns.size(), 3) << name.toStdString();
        EXPECT_EQ(columns[0], CleanColumnName(name) + "|TEXT|0");
        EXPECT_EQ(columns[2], name + " image|TEXT|0");
        QString quoted = name;
        quoted.replace('"', "\"\"");
        EXPECT_EQ(SqliteRows(file, QStringLiteral("SELECT * FROM \"%1\"").arg(quoted)), QStringList{"v1|w1|img1"})
            << name.toStdString();
    }
}

TEST_F(ExportDatabaseTest, AFailedCreationLeavesNoFile)
{
    struct Case {
        const char *what;
        std::vector<SourceField> fields;
        QString table, imageColumn, file;
    } cases[] = {
        {"two fields give one column name",
         {{"A.B", platform::adInteger}, {"A_B", platform::adInteger}},
         "t",
         "img",
         "dup.sqlite"},
        {"a name SQLite keeps for itself", {{"A", platform::adInteger}}, "sqlite_master", "img", "reserved.sqlite"},
        {"no column at all", {{platform::PrintMarkFieldName(), platform::adBoolean}}, "t", "", "empty.sqlite"},
        {"a folder that is not there", {{"A", platform::adInteger}}, "t", "img", "missing/x.sqlite"},
    };
    for (const Case &c : cases) {
        auto db = CreateSqliteExportDatabase();
        QString error;
        EXPECT_FALSE(db->CreateExportDatabase(SourceOf(c.fields, {}), File(c.file), c.table, c.imageColumn, error))
            << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList()) << c.what;
        // The rows that follow fail and say why; the table is not made by
        // opening it.
        db->OpenExportTable(File(c.file), c.imageColumn, c.table);
        auto record = SourceOf(c.fields, {QVariantList(qsizetype(c.fields.size()), QVariant(1))});
        EXPECT_FALSE(db->AppendExportRow(record, QStringLiteral("img"), error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        db->CloseExportDatabase();
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList()) << c.what;
    }

    // A file that appeared under the name is neither added to nor removed.
    const QString taken = File(QStringLiteral("taken.sqlite"));
    {
        QFile f(taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    auto db = CreateSqliteExportDatabase();
    QString error;
    EXPECT_FALSE(db->CreateExportDatabase(SourceOf({{"A", platform::adInteger}}, {}), taken, "t", "img", error));
    QFile kept(taken);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("mine"));
}

TEST_F(ExportDatabaseTest, ASourceOfOnlyThePrintMarkGivesTheImageColumnAlone)
{
    const QString file = File(QStringLiteral("mark.sqlite"));
    auto source = SourceOf({{platform::PrintMarkFieldName(), platform::adBoolean}}, {{true}, {false}});
    ASSERT_TRUE(Write(file, source, QStringLiteral("G"))) << lastError_.toStdString();
    EXPECT_EQ(SqliteColumns(file, QStringLiteral("G")), QStringList{"Image name|TEXT|0"});
    EXPECT_EQ(SqliteRows(file, QStringLiteral("SELECT * FROM G")), (QStringList{"img1", "img2"}));
}

namespace {

// A group bound to a delimited text file read by the data-source layer.
class ExportedRecordsTest : public ExportTest {
protected:
    std::shared_ptr<platform::RecordSet> CsvSource(const QByteArray &text)
    {
        const QString csv = dir_.filePath(QStringLiteral("parts.csv"));
        QFile file(csv);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        cDataSource source;
        bool ok = false;
        QString error;
        auto rs = source.RsText(csv, true, QStringLiteral(";"), ok, true, QString(), false, error);
        EXPECT_TRUE(ok && rs) << error.toStdString();
        return rs;
    }
    // Group "Parts" of 4 records, each on 3 labels in a row, printing its
    // part number.
    std::shared_ptr<LabelGroup> PartsGroup()
    {
        auto rs = CsvSource("Part.No#;Name\nA-1;Anchor\nB-22;Bolt\nC-333;Clamp\nD-4;Dowel\n");
        auto group = c_->LabelGroups()->Add(12);
        group->SetName(QStringLiteral("Parts"));
        Bind(group, rs, 3, true);
        AddText(group, QStringLiteral("T"), {FieldChunk(QStringLiteral("Part.No#"))});
        c_->UpdatePageCount();
        return group;
    }
    // What the export printed on each label, in the order it rendered them.
    QStringList PrintedTexts() const
    {
        QStringList printed;
        for (const Answer &a : texts_)
            if (a.element == QStringLiteral("T"))
                printed << a.text;
        return printed;
    }
    QString ImageColumn() const { return GetText(110498).remove(QLatin1Char('&')); }
};

} // namespace

TEST_F(ExportedRecordsTest, AVaryingExportListsTheRecordOfEveryImage)
{
    auto group = PartsGroup();
    const QStringList parts{"A-1", "B-22", "C-333", "D-4"};
    const QStringList names{"Anchor", "Bolt", "Clamp", "Dowel"};

    ClearAnswers();
    Choose(QStringLiteral("tag.png"));
    ASSERT_TRUE(ExportLabels(Host(), group, &progress_, QStringLiteral("png"), 72, dbCode_, dbText_));
    EXPECT_EQ(dbCode_, 0) << dbText_.toStdString();
    const QString db = Out("tag.sqlite");
    ASSERT_TRUE(QFileInfo::exists(db));
    EXPECT_EQ(SqliteTables(db), QStringList{"Parts"});
    EXPECT_EQ(SqliteColumns(db, "Parts"), (QStringList{"Part_NoNo|TEXT|0", "Name|TEXT|0", ImageColumn() + "|TEXT|0"}));
    QStringList expected;
    for (int i = 0; i < 12; ++i)
        expected << parts[i / 3] + '|' + names[i / 3] + '|' +
                        Out(QStringLiteral("tag_%1.png").arg(i + 1, 2, 10, QChar('0')));
    const QString select =
        QStringLiteral("SELECT Part_NoNo, Name, \"%1\" FROM Parts ORDER BY rowid").arg(ImageColumn());
    EXPECT_EQ(SqliteRows(db, select).join('\n').toStdString(), expected.join('\n').toStdString());
    // Each row holds the record that was printed on its image.
    QStringList rowParts;
    for (const QString &row : SqliteRows(db, QStringLiteral("SELECT Part_NoNo FROM Parts ORDER BY rowid")))
        rowParts << row;
    EXPECT_EQ(rowParts.join(',').toStdString(), PrintedTexts().join(',').toStdString());
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(QFileInfo::exists(Out(QStringLiteral("tag_%1.png").arg(i, 2, 10, QChar('0'))))) << i;

    // Another export under the same name keeps the first database.
    Choose(QStringLiteral("tag.png"));
    ASSERT_TRUE(ExportLabels(Host(), group, &progress_, QStringLiteral("png"), 72, dbCode_, dbText_));
    EXPECT_EQ(SqliteRows(Out("tag(1).sqlite"), QStringLiteral("SELECT count(*) FROM Parts")), QStringList{"12"});
    EXPECT_EQ(SqliteRows(db, QStringLiteral("SELECT count(*) FROM Parts")), QStringList{"12"});

    // A PDF of the labels writes its database too.
    Choose(QStringLiteral("tag.pdf"));
    ASSERT_TRUE(ExportLabels(Host(), group, &progress_, QStringLiteral("pdf"), 72, dbCode_, dbText_));
    EXPECT_EQ(dbCode_, 0) << dbText_.toStdString();
    EXPECT_EQ(PdfInfo(Out("tag.pdf"))["Pages"], QStringLiteral("12"));
    const QStringList pdfRows =
        SqliteRows(Out("tag(2).sqlite"), QStringLiteral("SELECT Part_NoNo FROM Parts ORDER BY rowid"));
    ASSERT_EQ(pdfRows.size(), 12);
    EXPECT_EQ(pdfRows.first(), QStringLiteral("A-1"));
    EXPECT_EQ(pdfRows.last(), QStringLiteral("D-4"));
}

TEST_F(ExportedRecordsTest, RowsWrittenBeforeACancelStay)
{
    auto group = PartsGroup();
    progress_.cancelAt = 5;
    Choose(QStringLiteral("stop.png"));
    EXPECT_FALSE(ExportLabels(Host(), group, &progress_, QStringLiteral("png"), 72, dbCode_, dbText_));
    EXPECT_EQ(SqliteRows(Out("stop.sqlite"), QStringLiteral("SELECT Part_NoNo FROM Parts ORDER BY rowid")),
              (QStringList{"A-1", "A-1", "A-1", "B-22"}));
    // Nothing of the database stays open or half-written.
    EXPECT_FALSE(QFileInfo::exists(Out("stop.sqlite-journal")));
}

TEST_F(ExportedRecordsTest, ADatabaseThatCannotBeMadeIsReportedAndTheImagesAreStillWritten)
{
    auto rs = CsvSource("A.B;A_B\n1;2\n3;4\n");
    auto group = c_->LabelGroups()->Add(2);
    Bind(group, rs);
    AddText(group, QStringLiteral("T"), {FieldChunk(QStringLiteral("A_B"))});
    c_->UpdatePageCount();
    Choose(QStringLiteral("dup.png"));
    ASSERT_TRUE(ExportLabels(Host(), group, &progress_, QStringLiteral("png"), 72, dbCode_, dbText_));
    EXPECT_EQ(dbCode_, 1);
    EXPECT_TRUE(dbText_.contains(QLatin1String("duplicate column"), Qt::CaseInsensitive)) << dbText_.toStdString();
    EXPECT_EQ(OutFiles(), (QStringList{"dup_1.png", "dup_2.png"}));
}

} // namespace KV_UNITY_ID
