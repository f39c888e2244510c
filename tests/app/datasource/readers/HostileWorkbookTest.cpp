// Small workbooks that inflate to far more than a reader should hold (the
// .xlsx reader's fuzz seeds, written by fixtures/make_hostile_workbooks.py)
// are refused with a text naming the limit, and the load's memory stays
// bounded. Each load runs in a child process, which reports how far its
// peak resident size grew.
#include "ReaderTestSupport.h"
#include "app/support/EnglishTexts.h"

#include "app/datasource/DataSource.h"
#include "app/datasource/DataSourceRecords.h"
#include "app/datasource/ProviderReader.h"
#include "app/datasource/readers/SheetGrid.h"
#include "app/datasource/readers/XlsxWorkbook.h"
#include "app/datasource/readers/ZipArchive.h"
#include "platform/MemoryBudget.h"
#include "support/PeakInChild.h"
#include "support/Sanitizers.h"

#include <QTemporaryDir>

#include <cerrno>
#include <thread>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace readertest;
using Quillmark5::cDataSource;
using namespace Quillmark5::readers;

namespace {

QString SeedPath(const char *name)
{
    return QStringLiteral(KV_SOURCE_DIR "/tests/fuzz/seeds/fuzz_xlsx_workbook/") + QString::fromLatin1(name);
}

struct ChildLoad {
    bool finished = false; // the child reported back
    bool loaded = false;
    qint64 records = 0;
    qint64 fields = 0;
    long growthKb = 0;     // growth of the peak resident size
    qint64 milliseconds = 0; // of processor time
    QString text;          // the load's error text
};

qint64 CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Under a sanitizer the growth of the peak says nothing about the reader:
// the bounds on memory hold in the plain build.
constexpr bool kMemoryIsMeasured = !testsupport::kUnderSanitizer;
// The sanitized build is an unoptimised one as well: the reader takes 10 to
// 30 times its plain processor time there. Bounds on time, which are there
// to catch work that grows with the square of the input, scale with it.
constexpr long long kProcessorTimeScale = kMemoryIsMeasured ? 1 : 30;

// Loads a sheet of the workbook through the data source in a child process
// (a load gone wrong cannot take the test's memory with it), under the
// budget in force here.
ChildLoad LoadInChild(const QString &file, const QString &table = QStringLiteral("Sheet1$"))
{
    ChildLoad out;
    const testsupport::ChildOutcome child = testsupport::RunUnderBudgetInChild(platform::MemoryBudget(), [&] {
        const qint64 cpuBefore = CpuMs();
        cDataSource source;
        bool success = false;
        QString errMsg;
        QString errorText;
        auto connection = source.Error.Connect([&errorText](const QString &text) { errorText = text; });
        const auto rs = source.RsFile(file, table, false, 1, true, QString(), success, QString(), QString(), QString(),
                                      QString(), false, false, QString(), false, errMsg);
        return QStringLiteral("%1\n%2\n%3\n%4\n%5")
            .arg(rs ? 1 : 0)
            .arg(rs ? rs->RecordCount() : 0)
            .arg(rs ? rs->Fields().Count() : 0)
            .arg(CpuMs() - cpuBefore)
            .arg(errorText.isEmpty() ? errMsg : errorText);
    });
    const QStringList lines = child.text.split(u'\n');
    if (!child.finished || lines.size() < 5)
        return out;
    out.finished = true;
    out.loaded = lines[0] == u"1";
    out.records = lines[1].toLongLong();
    out.fields = lines[2].toLongLong();
    out.growthKb = child.growthKb;
    out.milliseconds = lines[3].toLongLong();
    out.text = lines.mid(4).join(u'\n');
    return out;
}

// The load budget in force for a test's loads (the children inherit it,
// and the text table its refusals are worded from).
struct LoadBudget {
    explicit LoadBudget(int64_t bytes)
    {
        QuillmarkTest::UseEnglishTexts();
        Quillmark5::SetLoadMemoryBudget(bytes);
    }
    ~LoadBudget() { Quillmark5::SetLoadMemoryBudget(0); }
    void Set(int64_t bytes) { Quillmark5::SetLoadMemoryBudget(bytes); }
};

QString BudgetText(int64_t bytes)
{
    return QLocale::c().formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

} // namespace

// Each shape is refused with a text that names what was too much, or read
// no further than its sheet needs, and the load's peak memory grows by far
// less than what the file would inflate to.
TEST(HostileWorkbook, EachSeedShapeIsRefusedNamingItsLimitWithBoundedMemory)
{
    LoadBudget budget(int64_t(256) << 20);
    struct Case {
        const char *file;
        const char *expected; // in the error text; null: loads
    };
    const Case cases[] = {
        // the shared strings declare 1,000 bytes and inflate to 1 GiB
        {"bomb-shared-strings.xlsx", "inflates to more than the 1000 bytes it declares"},
        // 12 million one-letter shared strings (204 MB of XML) of which
        // the sheet shows two: the rest is never read
        {"many-shared-strings.xlsx", nullptr},
        // 16,384 columns x 1,000 rows (246 MB of XML): its records would
        // take more than the budget, which is said before any is made
        {"wide-sheet.xlsx", "The sheet Sheet1 of the file"},
    };
    for (const auto &c : cases) {
        const ChildLoad load = LoadInChild(SeedPath(c.file));
        EXPECT_TRUE(load.finished) << c.file << ": the load did not report back";
        if (!load.finished)
            continue;
        EXPECT_EQ(load.loaded, c.expected == nullptr) << c.file << ": " << load.text.toStdString();
        if (c.expected)
            EXPECT_TRUE(load.text.contains(QString::fromLatin1(c.expected))) << c.file << ": " << load.text.toStdString();
        else
            EXPECT_EQ(load.records, 1) << c.file;
        EXPECT_TRUE(!kMemoryIsMeasured || load.growthKb < 64 * 1024) << c.file << ": " << load.growthKb << " KB";
        std::printf("%s: %lld ms of processor time, peak grew by %ld MB\n", c.file, load.milliseconds,
                    load.growthKb / 1024);
    }
}

// The same for the binary format: cells that all show one long text of the
// string table are refused by the room they take, not copied out one by one.
TEST(HostileWorkbook, AnXlsWhoseCellsRepeatALongTextIsRefusedWithBoundedMemory)
{
    LoadBudget budget(int64_t(64) << 20);
    const ChildLoad load = LoadInChild(FixturePath(QStringLiteral("long-shared-text.xls")), QStringLiteral("'long.csv$'"));
    ASSERT_TRUE(load.finished);
    EXPECT_FALSE(load.loaded);
    EXPECT_TRUE(load.text.contains(QLatin1StringView("take more than 64.00 MB"))) << load.text.toStdString();
    EXPECT_TRUE(!kMemoryIsMeasured || load.growthKb < 256 * 1024) << load.growthKb << " KB";
}

// The part that declares 1,000 bytes stops inflating right after them.
TEST(HostileWorkbook, AnEntryStopsInflatingPastTheSizeItDeclares)
{
    QFile file(SeedPath("bomb-shared-strings.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ZipArchive zip;
    QString why;
    ASSERT_TRUE(zip.OpenBytes(file.readAll(), why)) << why.toStdString();
    const auto device = zip.OpenEntry(QStringLiteral("xl/sharedStrings.xml"), int64_t(1) << 30);
    QByteArray got;
    char buffer[4096];
    qint64 n = 0;
    while ((n = device->read(buffer, sizeof buffer)) > 0)
        got.append(buffer, n);
    EXPECT_EQ(n, -1);
    EXPECT_LE(got.size(), 1000);
    EXPECT_TRUE(ZipArchive::EntryFailure(*device).contains(QLatin1StringView("more than the 1000 bytes it declares")));
    EXPECT_THROW(zip.Read(QStringLiteral("xl/sharedStrings.xml"), int64_t(1) << 30), platform::ComError);
}

namespace {

// A workbook of one sheet (its cells' XML) and shared strings (their XML).
QByteArray Workbook(const QByteArray &cells, const QByteArray &strings)
{
    const ZipParts parts = {
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Sheet1" sheetId="1" r:id="r1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="r2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + cells + "</sheetData></worksheet>"},
        {"xl/sharedStrings.xml", "<sst>" + strings + "</sst>"},
    };
    return WriteZip(parts);
}

QByteArray Repeated(const QByteArray &piece, int64_t times)
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(piece.size() * times));
    for (int64_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

// Cancel while a sheet is being read (Abort from the loading thread's
// caller) stops the read at the sheet's next row: the load does not wait
// for the rest of a large sheet. Aborted before or during the read, the
// read fails; without it, the same sheet reads whole.
TEST(HostileWorkbook, AnAbortedReadStopsAtTheSheetsNextRow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = WriteTempFile(
        dir, QStringLiteral("rows.xlsx"),
        Workbook(Repeated("<row><c><v>1</v></c><c><v>2</v></c></row>", 200000), QByteArray()));
    Quillmark5::ProviderLink link;
    link.type = 19;
    link.file = file;
    link.table = QStringLiteral("Sheet1$");
    for (const bool abort : {false, true}) {
        auto reader = Quillmark5::MakeProviderReader(19);
        QString why;
        ASSERT_TRUE(reader->Open(link, why)) << why.toStdString();
        std::shared_ptr<platform::RecordSet> rs;
        QString failure;
        std::thread read([&] {
            try {
                rs = reader->Read(link);
            } catch (const platform::ComError &e) {
                failure = e.Description();
            }
        });
        if (abort)
            reader->Abort();
        read.join();
        if (abort) {
            EXPECT_FALSE(rs);
            EXPECT_TRUE(failure.contains(QStringLiteral("cancelled"))) << failure.toStdString();
        } else {
            ASSERT_TRUE(rs) << failure.toStdString();
            EXPECT_EQ(rs->RecordCount(), 200000);
        }
    }
}

// What the reader would hold is checked against the load's memory budget
// before it is built: a sheet part from the size it declares, before it is
// inflated; the shared strings as they are read, only up to the last one
// the sheet shows; the records (every cell of the used range, each text a
// copy of its own) from the counted cells. Over the budget the load is
// refused naming what and the budget; within it the workbook loads. Memory
// stays bounded either way.
TEST(HostileWorkbook, ChecksWhatItWouldHoldAgainstTheMemoryBudget)
{
    const QByteArray firstCell = R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)";
    // 10,000 rows of ten numbers: about 1.7 MB of XML.
    const QByteArray numberRows = Repeated("<row>" + Repeated("<c><v>12345</v></c>", 10) + "</row>", 10000);
    const QByteArray longText = "<si><t>" + QByteArray(1 << 20, 'y') + "</t></si>";
    const QByteArray longTextRow = R"(<row><c t="s"><v>0</v></c></row>)";
    const QByteArray oneLetters = Repeated("<si><t>a</t></si>", 200000);
    constexpr int64_t MB = int64_t(1) << 20;
    struct Case {
        const char *what;
        QByteArray cells;
        QByteArray strings;
        int64_t budget;
        const char *expected; // in the error text; null: loads
        qint64 records;
    };
    const Case cases[] = {
        // Streamed into the records, a sheet is checked by what its
        // records take (under 1 MB here), not by its XML (twice the budget).
        {"a sheet part twice the budget whose records fit", firstCell + numberRows, "<si><t>N</t></si>", 3 * MB,
         nullptr, 10000},
        {"a sheet part whose records fit, though a grid of its cells would not", firstCell + numberRows,
         "<si><t>N</t></si>", 13 * MB / 2, nullptr, 10000},
        {"the same within the budget", firstCell + numberRows, "<si><t>N</t></si>", 64 * MB, nullptr, 10000},
        {"one value in A1 and one in XFD1048576", R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)",
         QByteArray(), 0, "The sheet Sheet1 of the file", 0},
        {"the last of 200,000 shared strings shown", firstCell + R"(<row r="2"><c r="A2" t="s"><v>199999</v></c></row>)",
         oneLetters, 4 * MB, "The table of shared strings of the file", 0},
        {"the same with a larger budget", firstCell + R"(<row r="2"><c r="A2" t="s"><v>199999</v></c></row>)",
         oneLetters, 64 * MB, nullptr, 1},
        {"only the first of them shown", firstCell + R"(<row r="2"><c r="A2" t="s"><v>0</v></c></row>)", oneLetters,
         4 * MB, nullptr, 1},
        // Cells that all show one shared text of 1 MiB characters: each
        // record holds a copy of its own, and a load copies them again.
        {"one long shared text in 300 cells", R"(<row r="1"><c r="A1"><v>1</v></c></row>)" + Repeated(longTextRow, 300),
         longText, 512 * MB, "The sheet Sheet1 of the file", 0},
        {"one long shared text in 64 cells", R"(<row r="1"><c r="A1"><v>1</v></c></row>)" + Repeated(longTextRow, 64),
         longText, 512 * MB, nullptr, 64},
    };
    QTemporaryDir dir;
    LoadBudget budget(0);
    for (const auto &c : cases) {
        budget.Set(c.budget);
        const QString path = WriteTempFile(dir, QStringLiteral("counted.xlsx"), Workbook(c.cells, c.strings));
        const ChildLoad load = LoadInChild(path);
        EXPECT_TRUE(load.finished) << c.what << ": the load did not report back";
        if (!load.finished)
            continue;
        EXPECT_EQ(load.loaded, c.expected == nullptr) << c.what << ": " << load.text.toStdString();
        if (c.expected) {
            EXPECT_TRUE(load.text.contains(QString::fromLatin1(c.expected))) << c.what << ": " << load.text.toStdString();
            // The budget, with more decimals where two would read as what
            // is needed.
            EXPECT_TRUE(load.text.contains(
                QStringLiteral("at most %1").arg(BudgetText(Quillmark5::LoadMemoryBudget()).section(u' ', 0, 0))))
                << c.what << ": " << load.text.toStdString();
            EXPECT_TRUE(!kMemoryIsMeasured || load.growthKb < 64 * 1024) << c.what << ": " << load.growthKb << " KB";
        } else {
            EXPECT_EQ(load.records, c.records) << c.what;
            EXPECT_TRUE(!kMemoryIsMeasured || load.growthKb < 512 * 1024) << c.what << ": " << load.growthKb << " KB";
        }
        std::printf("%s: %lld ms of processor time, peak grew by %ld MB\n", c.what, load.milliseconds,
                    load.growthKb / 1024);
    }
}

// The workbook part and the styles are read in time that grows with their
// size, not with its square: each sheet's relationship and each cell
// format's number format are looked up, not searched for.
TEST(HostileWorkbook, ManySheetsOrCellFormatsLoadInBoundedTime)
{
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const QByteArray cell = R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>N</t></is></c></row><row r="2"><c r="A2" s="1"><v>2</v></c></row></sheetData></worksheet>)";
    const auto workbook = [&](int sheets, const QByteArray &styles) {
        QByteArray list, rels;
        // The sheets' relationships in the opposite order, so that each is
        // far from its sheet.
        for (int i = 0; i < sheets; ++i) {
            list += "<sheet name=\"S" + QByteArray::number(i) + "\" r:id=\"x" + QByteArray::number(sheets - 1 - i) + "\"/>";
            rels += "<Relationship Id=\"x" + QByteArray::number(i) + "\" Type=\"" + rel + "worksheet\" Target=\"worksheets/s.xml\"/>";
        }
        rels += "<Relationship Id=\"st\" Type=\"" + rel + "styles\" Target=\"styles.xml\"/>";
        return WriteZip({
            {"_rels/.rels", "<Relationships><Relationship Id=\"r1\" Type=\"" + rel + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
            {"xl/workbook.xml", R"(<workbook xmlns:r="x"><sheets>)" + list + "</sheets></workbook>"},
            {"xl/_rels/workbook.xml.rels", "<Relationships>" + rels + "</Relationships>"},
            {"xl/worksheets/s.xml", cell},
            {"xl/styles.xml", styles},
        });
    };
    // Custom number formats, then cell formats of which the second shows
    // the last custom format, a date.
    const int formats = 400000;
    QByteArray numFmts;
    for (int i = 0; i < formats; ++i)
        numFmts += "<numFmt numFmtId=\"" + QByteArray::number(200 + i) + "\" formatCode=\"" + (i + 1 < formats ? "0.00" : "yyyy-mm-dd") + "\"/>";
    const QByteArray manyFormats = "<styleSheet><numFmts>" + numFmts + "</numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\""
        + QByteArray::number(200 + formats - 1) + "\"/>" + Repeated("<xf numFmtId=\"7\"/>", formats) + "</cellXfs></styleSheet>";
    const QByteArray fewFormats = R"(<styleSheet><cellXfs><xf numFmtId="0"/><xf numFmtId="0"/></cellXfs></styleSheet>)";
    struct Case {
        const char *what;
        int sheets;
        const QByteArray &styles;
    };
    const Case cases[] = {
        {"60,000 sheets", 60000, fewFormats},
        {"400,000 number and cell formats", 1, manyFormats},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QString path = WriteTempFile(dir, QStringLiteral("formats.xlsx"), workbook(c.sheets, c.styles));
        const ChildLoad load = LoadInChild(path, QStringLiteral("S0$"));
        EXPECT_TRUE(load.finished) << c.what << ": the load did not report back";
        if (!load.finished)
            continue;
        EXPECT_TRUE(load.loaded) << c.what << ": " << load.text.toStdString();
        EXPECT_EQ(load.records, 1) << c.what;
        EXPECT_LT(load.milliseconds, 10000 * kProcessorTimeScale) << c.what;
        std::printf("%s: %lld ms of processor time\n", c.what, load.milliseconds);
    }
}

} // namespace KV_UNITY_ID
