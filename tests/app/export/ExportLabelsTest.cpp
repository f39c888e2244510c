// Export of one label group or one barcode: what makes the labels vary, the
// walk over the group's positions and its names, the exported-records
// database's reports, barcodes read back by a real decoder, the PDF of one
// label, and the frozen preview.
#include "ExportFixture.h"

#include "app/export/ExportDatabase.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/ProgramIdentity.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/BarcodeTypes.h"
#include "support/SymbolDecode.h"

#include <QGuiApplication>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;
using namespace kvLabelPrinter5;

namespace {

// A database that writes down what the engines ask of it, with each row's
// record as the render-time merge left it; it can be told to fail.
class RecordingDatabase final : public IExportDatabase {
public:
    bool failCreate = false;
    bool failRows = false;
    QStringList created; // "file|table|column"
    QStringList opened;
    QStringList rows; // "image|first field"
    int closed = 0;

    bool CreateExportDatabase(const std::shared_ptr<platform::RecordSet> &, const QString &file, const QString &table,
                              const QString &column, QString &errorText) override
    {
        created << file + '|' + table + '|' + column;
        errorText = QStringLiteral("cannot create");
        return !failCreate;
    }
    void OpenExportTable(const QString &file, const QString &, const QString &) override { opened << file; }
    bool AppendExportRow(const std::shared_ptr<platform::RecordSet> &source, const QString &image,
                         QString &errorText) override
    {
        rows << image + '|' + source->Fields().Item(0).Value().toString();
        errorText = QStringLiteral("row %1 lost").arg(rows.size());
        return !failRows;
    }
    void CloseExportDatabase() override { ++closed; }
};

class ExportLabelsTest : public ExportTest {
protected:
    void TearDown() override
    {
        if (database_)
            SetExportDatabase(nullptr);
        ExportTest::TearDown();
    }
    RecordingDatabase &Database()
    {
        if (!database_) {
            database_ = std::make_shared<RecordingDatabase>();
            SetExportDatabase(database_);
        }
        return *database_;
    }
    bool Labels(const std::shared_ptr<LabelGroup> &group, const QString &format = QStringLiteral("png"), float dpi = 72)
    {
        return ExportLabels(Host(), group, &progress_, format, dpi, dbCode_, dbText_);
    }
    bool Code(const std::shared_ptr<Barcode> &barcode, const QString &format = QStringLiteral("png"), float dpi = 300)
    {
        return ExportBarcode(Host(), barcode, &progress_, format, dpi, dbCode_, dbText_);
    }
    // A group of `quantity` labels bound to records "R1", "R2" ...
    std::shared_ptr<LabelGroup> BoundGroup(int32_t quantity)
    {
        std::vector<QVariantList> records;
        for (int i = 1; i <= quantity; ++i)
            records.push_back({QStringLiteral("R%1").arg(i)});
        auto group = c_->LabelGroups()->Add(quantity);
        Bind(group, Records({{QStringLiteral("Code"), platform::adVarWChar}}, records));
        AddText(group, QStringLiteral("T"), {FieldChunk(QStringLiteral("Code"))});
        c_->UpdatePageCount();
        return group;
    }
    std::shared_ptr<Barcode> AddCode128(const std::shared_ptr<LabelGroup> &group, const std::vector<Chunk> &chunks)
    {
        auto barcode = group->Barcodes()->Add(kvCode128, QStringLiteral("X"), 0xFFFFFF, 0, QStringLiteral("Arial"), 2,
                                              12, 55, 15);
        barcode->SetName(QStringLiteral("Code"));
        SetChunks(barcode->RtfExs(), chunks);
        return barcode;
    }

    std::shared_ptr<RecordingDatabase> database_;
};

} // namespace

TEST_F(ExportLabelsTest, WhatMakesTheLabelsVary)
{
    struct Row {
        const char *what;
        int32_t quantity;
        int16_t rows, cols;
        std::vector<Chunk> chunks;
        bool varies;
    } rows[] = {
        {"plain text", 50, 2, 3, {Plain("a")}, false},
        {"counter", 1, 1, 1, {Plain("a"), CounterChunk()}, true},
        {"data field", 1, 1, 1, {FieldChunk("f")}, true},
        {"page number, one page", 6, 2, 3, {Ref(kvmt_CurrentPage)}, false},
        {"page number, two pages", 7, 2, 3, {Ref(kvmt_CurrentPage)}, true},
        {"first label on page, one position a page", 9, 1, 1, {Ref(kvmt_FirstLabelOnPage)}, false},
        {"last label on page, two pages", 7, 2, 3, {Ref(kvmt_LastLabelOnPage)}, true},
        {"column, one column", 5, 5, 1, {Ref(kvmt_Column)}, false},
        {"column, three columns", 1, 1, 3, {Ref(kvmt_Column)}, true},
        {"row, two rows", 1, 2, 1, {Ref(kvmt_Row)}, true},
        {"label number, one label", 1, 2, 3, {Ref(kvmt_LabelNumber)}, false},
        {"label number, two labels", 2, 2, 3, {Ref(kvmt_LabelNumber)}, true},
        {"total pages", 50, 2, 3, {Ref(kvmt_TotalPages)}, false},
    };
    for (const Row &row : rows) {
        c_->LabelGroups()->Clear();
        c_->SetLayout(row.rows, row.cols, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 5, 5, kvOTRectangle, 0,
                      kvRO_ColThenRow);
        auto group = Group(row.quantity, row.chunks);
        EXPECT_EQ(LabelsVary(*c_, *group), row.varies) << row.what;
    }

    c_->LabelGroups()->Clear();
    auto group = Group(3);
    auto graphic = group->Graphics()->Add();
    graphic->SetDataMode(1);
    EXPECT_FALSE(LabelsVary(*c_, *group));
    graphic->SetDataMode(2);
    EXPECT_TRUE(LabelsVary(*c_, *group));

    // A barcode varies with counters and fields only, never with references.
    auto coded = Group(3);
    auto barcode = AddCode128(coded, {Plain("A"), Ref(kvmt_LabelNumber)});
    EXPECT_FALSE(BarcodeVaries(*barcode));
    EXPECT_FALSE(LabelsVary(*c_, *coded));
    SetChunks(barcode->RtfExs(), {Plain("A"), CounterChunk()});
    EXPECT_TRUE(BarcodeVaries(*barcode));
    EXPECT_TRUE(LabelsVary(*c_, *coded));
}

TEST_F(ExportLabelsTest, AVaryingGroupWritesOneNumberedImagePerLabel)
{
    QString groupName;
    for (int32_t quantity : {9, 10}) {
        c_->LabelGroups()->Clear();
        for (const QString &f : OutFiles())
            QFile::remove(Out(f));
        QFile(Out("tag.png")).open(QIODevice::WriteOnly); // no question: the names are numbered
        auto group = Group(quantity, {Plain("n "), CounterChunk()});
        groupName = group->Name();
        progress_.calls.clear();
        Choose(QStringLiteral("tag.png"));
        ASSERT_TRUE(Labels(group));
        QStringList expected{"tag.png"};
        for (int i = 1; i <= quantity; ++i)
            expected << QStringLiteral("tag_%1.png").arg(i, quantity >= 10 ? 2 : 1, 10, QLatin1Char('0'));
        expected.sort();
        EXPECT_EQ(OutFiles(), expected) << quantity;
        EXPECT_EQ(progress_.calls.first(), QStringLiteral("Init(%1)").arg(quantity));
        EXPECT_EQ(progress_.calls.size(), quantity + 2);
        // One label, not a sheet: 72 dpi of the label's size.
        const QImage label(Out(quantity >= 10 ? "tag_01.png" : "tag_1.png"));
        EXPECT_NEAR(label.width(), c_->LabelWidth() / 25.4 * 72, 1.5);
    }
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(Dialogs().fileRequests.at(0).title, GetText(110948));
    EXPECT_FALSE(groupName.isEmpty());
    EXPECT_EQ(Dialogs().fileRequests.at(1).fileName, groupName);
}

TEST_F(ExportLabelsTest, EachImageGetsItsOwnRecord)
{
    RecordingDatabase &db = Database();
    QFile(Out("tag.sqlite")).open(QIODevice::WriteOnly);
    auto group = BoundGroup(5);
    group->SetName(QStringLiteral("A/B"));
    Choose(QStringLiteral("tag.png"));
    ASSERT_TRUE(Labels(group));
    EXPECT_EQ(db.created, QStringList{Out("tag(1).sqlite") + "|A/B|" + GetText(110498).remove('&')});
    EXPECT_EQ(db.opened, QStringList{Out("tag(1).sqlite")});
    QStringList rows;
    for (int i = 1; i <= 5; ++i)
        rows << Out(QStringLiteral("tag_%1.png").arg(i)) + QStringLiteral("|R%1").arg(i);
    EXPECT_EQ(db.rows, rows);
    EXPECT_GE(db.closed, 1);
    EXPECT_EQ(dbCode_, 0);
    EXPECT_EQ(Dialogs().fileRequests.at(0).fileName, QStringLiteral("A_B"));
}

TEST_F(ExportLabelsTest, DatabaseFailuresAreReportedByEachEnginesRule)
{
    // The database installed by default writes the records beside the
    // images.
    auto group = BoundGroup(3);
    Choose(QStringLiteral("l.png"));
    ASSERT_TRUE(Labels(group));
    EXPECT_EQ(dbCode_, 0) << dbText_.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Out("l.sqlite")));

    struct Row {
        bool failCreate, failRows, barcode;
        int32_t code;
        const char *text;
    } rows[] = {
        {true, true, false, 1, "cannot create"},
        {true, true, true, 2, "row 3 lost"},
        {false, true, false, 2, "row 1 lost"},
        {false, true, true, 2, "row 3 lost"},
        {false, false, true, 0, ""},
    };
    for (const Row &row : rows) {
        RecordingDatabase &db = Database();
        db.failCreate = row.failCreate;
        db.failRows = row.failRows;
        db.rows.clear();
        dbCode_ = 0;
        dbText_.clear();
        for (const QString &f : OutFiles())
            QFile::remove(Out(f));
        Choose(QStringLiteral("l.png"));
        if (row.barcode) {
            auto barcode = AddCode128(group, {FieldChunk("Code")});
            ASSERT_TRUE(Code(barcode, QStringLiteral("png"), 72));
            group->Barcodes()->Clear();
        } else {
            ASSERT_TRUE(Labels(group));
        }
        EXPECT_EQ(dbCode_, row.code) << row.failCreate << row.failRows << row.barcode;
        EXPECT_EQ(dbText_, QLatin1String(row.text)) << row.failCreate << row.failRows << row.barcode;
        EXPECT_EQ(db.rows.size(), 3) << "rows are tried even without a database";
    }
}

TEST_F(ExportLabelsTest, BarcodesAreReadBackWithTheirContent)
{
    // Not varying: one image under the chosen name, even in a bound group.
    auto fixed = c_->LabelGroups()->Add(4);
    Bind(fixed, Records({{QStringLiteral("Code"), platform::adVarWChar}}, {{QStringLiteral("A")}}));
    auto still = AddCode128(fixed, {Plain("QUILL-"), Ref(kvmt_LabelNumber)});
    c_->UpdatePageCount();
    Choose(QStringLiteral("one"));
    ASSERT_TRUE(Code(still));
    EXPECT_EQ(OutFiles(), QStringList{"one.png"});
    EXPECT_EQ(Dialogs().fileRequests.at(0).title, GetText(110935));
    const auto fixedRead = testsupport::DecodeWithZXing(QImage(Out("one.png")), QStringLiteral("Code128"));
    EXPECT_TRUE(fixedRead.ok) << fixedRead.raw.toStdString();
    // The content the main window merges for the group's first label.
    EXPECT_EQ(fixedRead.text, window_->Merge().RenderBarcodeString(fixed, still->RtfExs(), 1));
    EXPECT_TRUE(fixedRead.text.startsWith(QStringLiteral("QUILL-")));
    EXPECT_EQ(dbCode_, 0);

    // Varying: each label position's record.
    auto bound = BoundGroup(3);
    auto varying = AddCode128(bound, {Plain("ID"), FieldChunk("Code")});
    Choose(QStringLiteral("code.png"));
    ASSERT_TRUE(Code(varying));
    for (int i = 1; i <= 3; ++i) {
        const auto read = testsupport::DecodeWithZXing(QImage(Out(QStringLiteral("code_%1.png").arg(i))),
                                                       QStringLiteral("Code128"));
        EXPECT_EQ(read.text, QStringLiteral("IDR%1").arg(i)) << read.raw.toStdString();
    }
}

TEST_F(ExportLabelsTest, OneLabelAsPdf)
{
    auto group = Group(1);
    group->SetName(QStringLiteral("Caf\u00e9 (draft)"));
    Choose(QStringLiteral("label.pdf"));
    ASSERT_TRUE(Labels(group, QStringLiteral("pdf"), 300));
    const QString pdf = Out("label.pdf");
    ExpectCleanPdf(pdf);
    auto info = PdfInfo(pdf);
    EXPECT_EQ(info["Pages"], QStringLiteral("1"));
    EXPECT_EQ(info["Title"], QStringLiteral("Caf\u00e9 (draft)"));
    EXPECT_EQ(info["Subject"], QStringLiteral("Caf\u00e9 (draft)"));
    // The document says who made it, with what, and for which element.
    EXPECT_EQ(info["Keywords"], ProgramTitle() + ", " + GetText(110291).trimmed() + ", Caf\u00e9 (draft)");
    EXPECT_EQ(info["Author"], CurrentUserName() + " On " + ComputerName());
    EXPECT_EQ(info["Creator"], QStringLiteral("%1 %2.%3").arg(ProgramTitle()).arg(ProgramMajor()).arg(ProgramMinor()));
    EXPECT_EQ(info["Producer"], ProgramTitle() + " - " + GetText(111102));
    const double widthPt = c_->LabelWidth() / 25.4 * 72, heightPt = c_->LabelHeight() / 25.4 * 72;
    EXPECT_TRUE(info["Page size"].startsWith(QStringLiteral("%1 x %2 pts").arg(widthPt, 0, 'f', 2).arg(heightPt, 0, 'f', 2)))
        << info["Page size"].toStdString();
    const auto images = PdfImages(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].width, c_->LabelWidth() / 25.4 * 300, 1.5);
    EXPECT_EQ(images[0].enc, QStringLiteral("jpeg"));
    EXPECT_TRUE(TemporaryLeftovers().isEmpty());
}

TEST_F(ExportLabelsTest, AVaryingPdfAsksBeforeReplacingItsTarget)
{
    auto group = Group(3, {CounterChunk()});
    QFile(Out("all.pdf")).open(QIODevice::WriteOnly);
    Choose(QStringLiteral("all.pdf"));
    messages_->Answer(MrYes);
    ASSERT_TRUE(Labels(group, QStringLiteral("pdf")));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(PdfInfo(Out("all.pdf"))["Pages"], QStringLiteral("3"));
    EXPECT_EQ(OutFiles(), QStringList{"all.pdf"});
}

TEST_F(ExportLabelsTest, ThePreviewIsFrozenWhileTheEngineRenders)
{
    auto group = Group(2, {CounterChunk()});
    c_->SetScreenUpdate(true);
    struct Seen {
        bool screenUpdates, busy;
        QStringList privateFolders;
    };
    std::vector<Seen> seen;
    auto watch = c_->RenderBeforeText.Connect([&](const std::shared_ptr<Text> &, int32_t, int16_t, int16_t, int32_t,
                                                  LabelPrinterRenderingProcess, QString &, bool &) {
        seen.push_back({c_->ScreenUpdate(), QGuiApplication::overrideCursor() != nullptr, TemporaryLeftovers()});
    });
    Choose(QStringLiteral("f.pdf"));
    ASSERT_TRUE(Labels(group, QStringLiteral("pdf")));
    ASSERT_FALSE(seen.empty());
    for (const Seen &s : seen) {
        EXPECT_FALSE(s.screenUpdates);
        EXPECT_TRUE(s.busy);
        // The page images and the PDF being made sit in one private folder.
        ASSERT_EQ(s.privateFolders.size(), 1);
        EXPECT_EQ(QFileInfo(dir_.filePath("tmp/" + s.privateFolders[0])).permissions() &
                      (QFile::ReadGroup | QFile::ReadOther),
                  0);
    }
    EXPECT_TRUE(TemporaryLeftovers().isEmpty());
    EXPECT_TRUE(c_->ScreenUpdate());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ExportLabelsTest, MissingArguments)
{
    auto group = Group(1);
    for (auto run : std::vector<std::function<void()>>{
             [&] { ExportLabels(Host(), nullptr, &progress_, QStringLiteral("png"), 72, dbCode_, dbText_); },
             [&] { ExportLabels(Host(), group, nullptr, QStringLiteral("png"), 72, dbCode_, dbText_); },
             [&] { ExportBarcode(Host(), nullptr, &progress_, QStringLiteral("png"), 72, dbCode_, dbText_); },
         }) {
        try {
            run();
            ADD_FAILURE() << "ran without its arguments";
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), 5);
        }
    }
    EXPECT_TRUE(Dialogs().asked.empty());
}

} // namespace KV_UNITY_ID
