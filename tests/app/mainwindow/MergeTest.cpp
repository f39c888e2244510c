// The render-time merge of the main window: label groups bound to in-memory
// record sets, rendered by the engine (preview, GetPicture, the PDF
// printer); the tests check what the window's handlers hand back.
#include "app/mainwindow/MergeFixture.h"
#include "app/mainwindow/StatusPanel.h"
#include "app/mainwindow/StatusPanels.h"

#include "engine/print/PrintTestSupport.h"
#include "support/SymbolDecode.h"
#include "platform/MemoryBudget.h"
#include "platform/VbFormat.h"

#include <QFile>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QStatusBar>
#include <cmath>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

// The "Rec-X" tokens of one PDF page, in reading order (row by row).
QStringList TokensOnPage(const QString &pdf, int page)
{
    const auto r = testsupport::RunTool(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                         QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList out;
    static const QRegularExpression token(QStringLiteral("Rec-[A-Z]+"));
    for (auto it = token.globalMatch(r.out); it.hasNext();)
        out << it.next().captured(0);
    return out;
}

std::shared_ptr<platform::RecordSet> NameRecords(const QStringList &names)
{
    std::vector<QVariantList> rows;
    for (const QString &n : names)
        rows.push_back({n});
    auto rs = platform::RecordSet::Create();
    rs->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 255);
    rs->Open();
    for (const auto &row : rows)
        rs->AddNew(row);
    rs->MoveFirst();
    return rs;
}

} // namespace

// Two groups: six labels without records, then six labels of three records
// shown twice each, collated or not. Each render path (printer, preview,
// GetPicture) must give the same records on the second group's labels.
TEST_F(MergeTest, SecondGroupRepeatsItsRecordsCollatedOrNot)
{
    struct Case {
        bool collate;
        QStringList expected;
    };
    const Case cases[] = {
        {false, {"Rec-A", "Rec-B", "Rec-C", "Rec-A", "Rec-B", "Rec-C"}},
        {true, {"Rec-A", "Rec-A", "Rec-B", "Rec-B", "Rec-C", "Rec-C"}},
    };
    auto first = c_->LabelGroups()->Add(6);
    AddText(first, QStringLiteral("plain"), {Plain(QStringLiteral("first")), CounterChunk()});
    auto second = c_->LabelGroups()->Add(6);
    AddText(second, QStringLiteral("name"), {FieldChunk(QStringLiteral("Name"))});
    auto barcode = second->Barcodes()->Add<Barcode>(kvCode128, QStringLiteral("X"));
    barcode->SetName(QStringLiteral("code"));
    SetChunks(barcode->RtfExs(), {Plain(QStringLiteral("C")), FieldChunk(QStringLiteral("Name"))});
    c_->UpdatePageCount();
    ASSERT_EQ(c_->PageCount(), 2);

    for (const Case &k : cases) {
        SCOPED_TRACE(k.collate ? "collated" : "not collated");
        Bind(second, NameRecords({"Rec-A", "Rec-B", "Rec-C"}), 2, k.collate);
        std::map<int32_t, QString> want, wantCode;
        for (int i = 0; i < 6; ++i) {
            want[7 + i] = k.expected[i];
            wantCode[7 + i] = QStringLiteral("C") + k.expected[i];
        }

        // The printer: the PDF holds the records in reading order.
        ClearAnswers();
        const QString pdf = PrintToPdf();
        EXPECT_EQ(TextsOf(QStringLiteral("name"), texts_), want);
        EXPECT_EQ(TextsOf(QStringLiteral("code"), codes_), wantCode);
        EXPECT_EQ(TokensOnPage(pdf, 2), k.expected);
        printtest::ExpectQpdfClean(pdf);
        // The first group's counter follows the label number.
        EXPECT_EQ(TextsOf(QStringLiteral("plain"), texts_)[4], QStringLiteral("first4"));

        // The preview of page 2.
        ClearAnswers();
        PreviewPage(2);
        EXPECT_EQ(TextsOf(QStringLiteral("name"), texts_), want);

        // One label at a time, in any order.
        ClearAnswers();
        for (int i = 5; i >= 0; --i)
            EXPECT_TRUE(second->GetPicture(2, int16_t(i % 3 + 1), int16_t(i / 3 + 1), 96));
        EXPECT_EQ(TextsOf(QStringLiteral("name"), texts_), want);
    }
}

// Labels beyond the last record show empty fields; so does a group repeated
// without collation whose record count is 0 (it used to divide by zero and
// keep the record shown before).
TEST_F(MergeTest, LabelsWithoutARecordShowEmptyFields)
{
    auto group = c_->LabelGroups()->Add(5);
    AddText(group, QStringLiteral("name"), {Plain(QStringLiteral("N:")), FieldChunk(QStringLiteral("Name"))});
    c_->UpdatePageCount();
    auto rs = NameRecords({"Rec-A", "Rec-B", "Rec-C"});
    Bind(group, rs);
    PrintToPdf();
    const std::map<int32_t, QString> want{{1, "N:Rec-A"}, {2, "N:Rec-B"}, {3, "N:Rec-C"}, {4, "N:"}, {5, "N:"}};
    EXPECT_EQ(TextsOf(QStringLiteral("name"), texts_), want);

    ClearAnswers();
    Bind(group, rs, 2, false);
    group->DataHolder()->SetCount(0);
    rs->Move(1, platform::adBookmarkFirst); // the record a previous label left current
    PrintToPdf();
    for (const auto &[n, text] : TextsOf(QStringLiteral("name"), texts_))
        EXPECT_EQ(text, QStringLiteral("N:")) << "label " << n;
    EXPECT_EQ(texts_.size(), 5u);
}

// First and last label of the page: page 1 starts at row 1, column 2 (one
// position skipped), six labels a sheet, 4 + 8 labels in two groups. The
// references must give the label numbers of the page (not record numbers),
// on page 2 as on page 1, for the second group as for the first, in texts
// and in page boxes above and below the labels, whichever page the preview
// shows.
TEST_F(MergeTest, FirstAndLastLabelOfThePage)
{
    c_->SetStarPosition(1, 2);
    auto first = c_->LabelGroups()->Add(4);
    auto second = c_->LabelGroups()->Add(8);
    const std::vector<Chunk> refs{Ref(kvmt_FirstLabelOnPage), Plain(QStringLiteral("-")), Ref(kvmt_LastLabelOnPage),
                                  Plain(QStringLiteral("/")), Ref(kvmt_LabelNumber)};
    AddText(first, QStringLiteral("t1"), refs);
    AddText(second, QStringLiteral("t2"), refs);
    Bind(second, NameRecords({"Rec-A", "Rec-B"}), 3, true);
    auto above = c_->PageBoxes()->Add(QStringLiteral("x"));
    above->SetName(QStringLiteral("above"));
    SetChunks(above->RtfExs(), refs);
    auto below = c_->PageBoxes()->Add(QStringLiteral("x"));
    below->SetName(QStringLiteral("below"));
    below->SetPosition(kvPBR_BelowLabels);
    SetChunks(below->RtfExs(), refs);
    c_->UpdatePageCount();
    ASSERT_EQ(c_->PageCount(), 3);
    c_->SetPage(1);

    PrintToPdf();
    std::map<int32_t, QString> want;
    for (int n = 1; n <= 12; ++n)
        want[n] = (n <= 5 ? QStringLiteral("1-5/") : n <= 11 ? QStringLiteral("6-11/") : QStringLiteral("12-12/")) +
                  QString::number(n);
    std::map<int32_t, QString> got = TextsOf(QStringLiteral("t1"), texts_);
    got.merge(TextsOf(QStringLiteral("t2"), texts_));
    EXPECT_EQ(got, want);
    const QStringList pages{QStringLiteral("1-5/0"), QStringLiteral("6-11/0"), QStringLiteral("12-12/0")};
    QStringList aboveTexts, belowTexts;
    for (const Answer &a : boxes_)
        (a.element == QLatin1String("above") ? aboveTexts : belowTexts) << a.text;
    EXPECT_EQ(aboveTexts, pages);
    EXPECT_EQ(belowTexts, pages);

    // A label drawn alone gives its page's labels too.
    ClearAnswers();
    window_->Merge().ExportPageEnd();
    ASSERT_TRUE(second->GetPicture(2, 3, 1, 96));
    const auto alone = TextsOf(QStringLiteral("t2"), texts_);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone.begin()->second, QStringLiteral("6-11/") + QString::number(alone.begin()->first));

    // The preview of page 2 gives the same.
    ClearAnswers();
    PreviewPage(2);
    for (const auto &[n, text] : TextsOf(QStringLiteral("t2"), texts_))
        EXPECT_EQ(text, QStringLiteral("6-11/") + QString::number(n));
    EXPECT_EQ(TextsOf(QStringLiteral("t2"), texts_).size(), 6u);
    for (const Answer &a : boxes_)
        EXPECT_EQ(a.text, QStringLiteral("6-11/0")) << a.element.toStdString();
    // The preview pass ends with the page's labels started again.
    EXPECT_EQ(window_->Merge().PageFirstLabel(), 0);
    EXPECT_EQ(window_->Merge().PageLastLabel(), 0);
}

// Number and date fields through their chunk's pattern, as the platform's
// Format$ gives them (Sunday first, the week of 1 January first); Null, a
// name in other letter case and an empty pattern.
TEST_F(MergeTest, FieldsAreFormattedByTheirChunkPattern)
{
    const QDateTime sunday(QDate(2026, 1, 4), QTime(9, 5));
    auto rs = Records({{QStringLiteral("Amount"), platform::adDouble},
                       {QStringLiteral("Day"), platform::adDate},
                       {QStringLiteral("Note"), platform::adVarWChar}},
                      {{3.5, sunday, QVariant()}});
    struct Case {
        Chunk chunk;
        QString expected;
    };
    const Case cases[] = {
        {FieldChunk(QStringLiteral("Amount"), QStringLiteral("0.00")), QStringLiteral("3.50")},
        {FieldChunk(QStringLiteral("Amount"), QStringLiteral("00.000")), QStringLiteral("03.500")},
        {FieldChunk(QStringLiteral("Amount")), platform::Format(3.5)},
        {FieldChunk(QStringLiteral("Day"), QStringLiteral("yyyy-mm-dd hh:nn")), QStringLiteral("2026-01-04 09:05")},
        {FieldChunk(QStringLiteral("Day"), QStringLiteral("w ww")), QStringLiteral("1 2")},
        {FieldChunk(QStringLiteral("Day"), QStringLiteral("dddd d mmmm")),
         platform::Format(sunday, QStringLiteral("dddd d mmmm"), platform::FormatOptions{1, 1})},
        {FieldChunk(QStringLiteral("Note"), QStringLiteral("0.00")), QString()},
        {FieldChunk(QStringLiteral("amount")), QString()},
        {FieldChunk(QStringLiteral("Missing")), QString()},
    };
    auto group = c_->LabelGroups()->Add(1);
    Bind(group, rs);
    int i = 0;
    for (const Case &k : cases)
        AddText(group, QStringLiteral("t%1").arg(i++), {k.chunk});
    c_->UpdatePageCount();
    ASSERT_TRUE(group->GetPicture(1, 1, 1, 96));
    i = 0;
    for (const Case &k : cases) {
        const auto got = TextsOf(QStringLiteral("t%1").arg(i++), texts_);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got.begin()->second, k.expected) << k.chunk.text.toStdString() << " " << k.chunk.format.toStdString();
    }
}

// The check-digit reference: the GS1 check digit of the digits that end the
// text before it; nothing as the first chunk or after a text that ends in
// another character. Barcodes get it as texts do.
TEST_F(MergeTest, CheckDigitOfTheTextBefore)
{
    struct Case {
        std::vector<Chunk> chunks;
        QString expected;
    };
    const Case cases[] = {
        {{Plain(QStringLiteral("1234")), Ref(kvmt_Modulo10Checksum)}, QStringLiteral("12348")},
        {{Plain(QStringLiteral("AB-")), Plain(QStringLiteral("345")), Ref(kvmt_Modulo10Checksum)},
         QStringLiteral("AB-3452")},
        {{Ref(kvmt_Modulo10Checksum), Plain(QStringLiteral("1234"))}, QStringLiteral("1234")},
        {{Plain(QStringLiteral("AB-34X")), Ref(kvmt_Modulo10Checksum)}, QStringLiteral("AB-34X")},
        {{Plain(QStringLiteral("40")), CounterChunk(), Ref(kvmt_Modulo10Checksum)}, QStringLiteral("4015")},
    };
    auto group = c_->LabelGroups()->Add(1);
    int i = 0;
    for (const Case &k : cases)
        AddText(group, QStringLiteral("t%1").arg(i++), k.chunks);
    auto barcode = group->Barcodes()->Add<Barcode>(kvCode128, QStringLiteral("X"));
    barcode->SetName(QStringLiteral("code"));
    SetChunks(barcode->RtfExs(), cases[0].chunks);
    c_->UpdatePageCount();
    ASSERT_TRUE(group->GetPicture(1, 1, 1, 96));
    i = 0;
    for (const Case &k : cases)
        EXPECT_EQ(TextsOf(QStringLiteral("t%1").arg(i++), texts_)[1], k.expected) << i;
    EXPECT_EQ(TextsOf(QStringLiteral("code"), codes_)[1], QStringLiteral("12348"));
    // The barcode editor's and the exporter's way in.
    EXPECT_EQ(window_->Merge().RenderBarcodeString(group, barcode->RtfExs(), 7), QStringLiteral("12348"));
    EXPECT_EQ(window_->Merge().RenderBarcodeString(group, nullptr, 7), QString());
    EXPECT_EQ(window_->Merge().GetReferencePreview(kvmt_Modulo10Checksum, group, QStringLiteral("1234")).toString(),
              QStringLiteral("8"));
    EXPECT_EQ(window_->Merge().GetReferencePreview(kvmt_Modulo10Checksum, group, QStringLiteral("12a")).toString(), QString());
}

// References inside a barcode merge as in a text: the label number of the
// position, its place on the sheet and the group's name. The printed symbol
// reads back as merged.
TEST_F(MergeTest, ReferencesInABarcode)
{
    // Sixteen labels before, so the barcode's one label is number 17, alone
    // on page 3 (six labels a sheet, row by row): second column, second row.
    c_->LabelGroups()->Add(16);
    auto group = c_->LabelGroups()->Add(1);
    group->SetName(QStringLiteral("Parcels"));
    auto barcode = group->Barcodes()->Add<Barcode>(kvCode128, QStringLiteral("X"), 0xFFFFFF, 0,
                                                   QStringLiteral("Arial"), 2, 2, 55, 25);
    ASSERT_TRUE(barcode);
    barcode->SetName(QStringLiteral("code"));
    SetChunks(barcode->RtfExs(), {Plain(QStringLiteral("QUILL-")), Ref(kvmt_LabelNumber)});
    auto where = group->Barcodes()->Add<Barcode>(kvCode128, QStringLiteral("X"), 0xFFFFFF, 0,
                                                 QStringLiteral("Arial"), 2, 40, 55, 25);
    where->SetName(QStringLiteral("where"));
    SetChunks(where->RtfExs(), {Ref(kvmt_GroupName), Plain(QStringLiteral("/")), Ref(kvmt_Column),
                                Ref(kvmt_Row), Plain(QStringLiteral("/")), Ref(kvmt_CurrentPage),
                                Plain(QStringLiteral("/")), Ref(kvmt_LabelNumber, QStringLiteral("000")),
                                Ref(kvmt_Modulo10Checksum)});
    c_->UpdatePageCount();
    ASSERT_EQ(c_->PageCount(), 3);

    const QString pdf = PrintToPdf();
    EXPECT_EQ(TextsOf(QStringLiteral("code"), codes_), (std::map<int32_t, QString>{{17, "QUILL-17"}}));
    EXPECT_EQ(TextsOf(QStringLiteral("where"), codes_)[17], QStringLiteral("Parcels/22/3/0178"));
    const QImage page = printtest::RenderPdfPage(pdf, 3, 300, dir_.path());
    ASSERT_FALSE(page.isNull());
    // The first barcode's part of the label: labels of 60 x 136 mm from
    // 10 mm margins with 5 mm gaps.
    const double dotsPerMm = 300 / 25.4;
    const QRect code(qRound((10 + 60 + 5) * dotsPerMm), qRound((10 + 136 + 5) * dotsPerMm), qRound(60 * dotsPerMm),
                     qRound(32 * dotsPerMm));
    const auto read = testsupport::DecodeWithZXing(page.copy(code), QStringLiteral("Code128"));
    EXPECT_TRUE(read.ok) << read.raw.toStdString();
    EXPECT_EQ(read.text, QStringLiteral("QUILL-17"));

    // The barcode editor's and the exporter's way in: the position given.
    EXPECT_EQ(window_->Merge().RenderBarcodeString(group, barcode->RtfExs(), 5), QStringLiteral("QUILL-5"));
}

// The job's references: file name and title (the file's name, also for a
// path without backslashes), group name, position; a page box gets no
// group, position 0 and label number 0.
TEST_F(MergeTest, JobReferencesInTextsPageBoxesAndEditors)
{
    auto group = c_->LabelGroups()->Add(2);
    group->SetName(QStringLiteral("Parcels"));
    const std::vector<Chunk> refs{Ref(kvmt_FileTitle), Plain(QStringLiteral("|")), Ref(kvmt_GroupName),
                                  Plain(QStringLiteral("|")), Ref(kvmt_Column), Ref(kvmt_Row),
                                  Plain(QStringLiteral("|")), Ref(kvmt_TotalLabels), Ref(kvmt_TotalPages),
                                  Ref(kvmt_CurrentPage)};
    AddText(group, QStringLiteral("t"), refs);
    auto box = c_->PageBoxes()->Add(QStringLiteral("x"));
    box->SetName(QStringLiteral("box"));
    SetChunks(box->RtfExs(), refs);
    c_->UpdatePageCount();

    window_->Session().State().JobFile = QStringLiteral("/home/user/jobs/address.lpa");
    PrintToPdf();
    EXPECT_EQ(TextsOf(QStringLiteral("t"), texts_)[2], QStringLiteral("address.lpa|Parcels|21|211"));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, QStringLiteral("address.lpa||00|211"));

    window_->Session().State().JobFile.clear();
    EXPECT_EQ(window_->Merge().GetReferencePreview(kvmt_FileTitle, group, {}).toString(), QString());
    EXPECT_EQ(window_->Merge().GetReferencePreview(kvmt_FileName, group, {}).toString(), QString());
    EXPECT_EQ(window_->Merge().GetReferencePreview(kvmt_GroupName, group, {}).toString(), QStringLiteral("Parcels"));
    EXPECT_EQ(window_->Merge().GetReferencePreview(kvmt_Column, group, {}).toInt(), c_->FirstAvailableCol());
    EXPECT_EQ(window_->Merge().GetReferencePreview(kvmt_Row, group, {}).toInt(), c_->FirstAvailableRow());
    EXPECT_EQ(window_->Merge().GetReferencePreview(kvmt_CurrentDateTime, group, {}).typeId(), QMetaType::QDateTime);
    // Before the first preview pass the names are empty.
    EXPECT_EQ(window_->Merge().GetReferencePreview(kvmt_UserName, group, {}).toString(), QString());
}

// A text whose content cannot be built (its group's record set is closed)
// is left out and noted; the job's end reports it once, naming the text and
// its field: a message, or in print mode lines on stderr. The preview does
// not add to the print's report.
TEST_F(MergeTest, ContentThatCannotBeBuiltIsReportedOnceAfterThePrint)
{
    auto group = c_->LabelGroups()->Add(3);
    AddText(group, QStringLiteral("name"), {FieldChunk(QStringLiteral("Name"))});
    auto rs = NameRecords({"Rec-A"});
    Bind(group, rs);
    rs->Close();
    c_->UpdatePageCount();

    messages_->Answer(Quillmark5::MrOk);
    PrintToPdf();
    ASSERT_EQ(texts_.size(), 3u);
    for (const Answer &a : texts_)
        EXPECT_TRUE(a.cancel);
    ASSERT_EQ(messages_->shown.size(), 1u);
    const QString said = messages_->shown[0].text;
    EXPECT_TRUE(said.startsWith(Quillmark5::GetText(120912))) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("Text \"name\"")) && said.contains(QLatin1String("field \"Name\"")) &&
                said.contains(Quillmark5::GetText(120918).arg(2)))
        << said.toStdString();
    EXPECT_EQ(window_->Merge().ContentFailures(), 0);

    PreviewPage(1);
    EXPECT_EQ(window_->Merge().ContentFailures(), 0);
    EXPECT_EQ(messages_->shown.size(), 1u);

    // As in print mode: the merge reports on stderr, the printing shows no
    // progress box.
    window_->Merge().PrintMode = [] { return true; };
    window_->Printing().PrintMode = [] { return true; };
    testing::internal::CaptureStderr();
    PrintToPdf();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_EQ(err.rfind(Quillmark5::GetText(120912).toStdString(), 0), 0u) << err;
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

// Every failure to merge an element with its data is told after the job,
// in the window as in print mode, by one report that names the element, its
// group, the field, the first label and record and why; a job that merges
// cleanly tells nothing. The preview names the first failure in the status
// bar.
TEST_F(MergeTest, EveryMergeFailureNamesTheElementTheFieldAndTheLabel)
{
    struct Case {
        const char *name;
        std::function<void(const std::shared_ptr<LabelGroup> &)> add;
        QStringList said; // what the report's line holds; empty: no report
    };
    const QString notInData = Quillmark5::GetText(120917);
    const QString missingPicture = dir_.filePath(QStringLiteral("missing.png"));
    // A picture file whose bytes alone pass what the budget below lets a
    // picture of data take (sparse: nothing is written).
    const QString largePicture = dir_.filePath(QStringLiteral("large.png"));
    {
        QFile large(largePicture);
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        ASSERT_TRUE(large.resize(int64_t(65) << 20));
    }
    const auto barcode = [](const std::shared_ptr<LabelGroup> &g, int32_t type, const QString &code,
                            const std::vector<Chunk> &chunks) {
        auto b = g->Barcodes()->Add<Barcode>(type, code);
        b->SetName(QStringLiteral("code"));
        SetChunks(b->RtfExs(), chunks);
    };
    const auto graphic = [](const std::shared_ptr<LabelGroup> &g, const QString &field) {
        auto p = g->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0, kvBS_Transparent, 0, 0, nullptr,
                                    kvPA_Stretch, 30, 2, 20, 20);
        p->SetName(QStringLiteral("photo"));
        p->SetDataField(field);
        p->SetDataMode(2);
    };
    const Case cases[] = {
        {"clean", [&](const auto &g) {
             AddText(g, QStringLiteral("name"), {FieldChunk(QStringLiteral("Name"))});
             barcode(g, kvEAN13, QStringLiteral("4006381333931"), {FieldChunk(QStringLiteral("Ean"))});
         },
         {}},
        {"text field missing", [&](const auto &g) { AddText(g, QStringLiteral("name"), {FieldChunk(QStringLiteral("Nmae"))}); },
         {"Text \"name\"", "group \"Shelf\"", "field \"Nmae\"", "label 1", "record 1", notInData, "2 more"}},
        {"barcode content its symbology refuses",
         [&](const auto &g) {
             barcode(g, kvEAN13, QStringLiteral("4006381333931"), {FieldChunk(QStringLiteral("Name"))});
         },
         {"Barcode \"code\"", "group \"Shelf\"", "field \"Name\"", "label 1", "record 1", "\"Anna\"", "2 more"}},
        {"barcode field missing",
         [&](const auto &g) { barcode(g, kvCode128, QStringLiteral("X"), {Plain("#"), FieldChunk(QStringLiteral("Sku"))}); },
         {"Barcode \"code\"", "field \"Sku\"", "label 1", notInData}},
        {"picture field missing", [&](const auto &g) { graphic(g, QStringLiteral("Photo")); },
         {"Graphic \"photo\"", "group \"Shelf\"", "field \"Photo\"", "label 1", notInData}},
        {"picture file missing", [&](const auto &g) { graphic(g, QStringLiteral("Path")); },
         {"Graphic \"photo\"", "field \"Path\"", "label 1", "record 1", missingPicture}},
        {"picture file beyond memory", [&](const auto &g) { graphic(g, QStringLiteral("Large")); },
         {"Graphic \"photo\"", "field \"Large\"", "label 1", "record 1", largePicture,
          "needs at least 650.00 MB of memory", "at most 64.00 MB"}},
        // Under the test's budget of 64 MB a text of 800,000 characters
        // cannot be laid out: it is left out of the label and told.
        {"text value beyond memory", [&](const auto &g) { AddText(g, QStringLiteral("notes"), {FieldChunk(QStringLiteral("Notes"))}); },
         {"Text \"notes\"", "group \"Shelf\"", "field \"Notes\"", "label 1", "record 1",
          "needs at least 73.24 MB of memory to be laid out and drawn", "at most 64.00 MB", "2 more"}},
    };
    const int64_t budget = platform::MemoryBudget();
    platform::SetMemoryBudget(int64_t(64) << 20);
    const auto restore = qScopeGuard([budget] { platform::SetMemoryBudget(budget); });
    const QString notes(800000, QLatin1Char('n'));
    for (const bool printMode : {false, true}) {
        for (const Case &k : cases) {
            SCOPED_TRACE(std::string(k.name) + (printMode ? " (/P)" : " (window)"));
            c_->LabelGroups()->Clear();
            auto group = c_->LabelGroups()->Add(3);
            group->SetName(QStringLiteral("Shelf"));
            Bind(group, Records({{QStringLiteral("Name"), platform::adVarWChar},
                                 {QStringLiteral("Ean"), platform::adVarWChar},
                                 {QStringLiteral("Path"), platform::adVarWChar},
                                 {QStringLiteral("Notes"), platform::adLongVarWChar},
                                 {QStringLiteral("Large"), platform::adVarWChar}},
                                {{QStringLiteral("Anna"), QStringLiteral("4006381333931"), missingPicture, notes, largePicture},
                                 {QStringLiteral("Bernd"), QStringLiteral("4006381333931"), missingPicture, notes, largePicture},
                                 {QStringLiteral("Chloe"), QStringLiteral("4006381333931"), missingPicture, notes, largePicture}}));
            k.add(group);
            c_->UpdatePageCount();
            messages_->shown.clear();
            window_->Merge().PrintMode = [printMode] { return printMode; };
            window_->Printing().PrintMode = [printMode] { return printMode; };
            if (!k.said.isEmpty() && !printMode)
                messages_->Answer(Quillmark5::MrOk);
            testing::internal::CaptureStderr();
            auto s = c_->PrintSettings();
            s->SetDeviceName(PdfPrinterName());
            s->SetPdfFileName(dir_.filePath(QStringLiteral("failures%1.pdf").arg(++printed_)));
            QString failure;
            EXPECT_TRUE(window_->Printing().SendToPrinter(&failure)) << failure.toStdString();
            const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
            QString said;
            if (printMode) {
                EXPECT_TRUE(messages_->shown.empty());
                said = err;
            } else {
                EXPECT_EQ(messages_->shown.size(), k.said.isEmpty() ? 0u : 1u);
                said = messages_->shown.empty() ? QString() : messages_->shown[0].text;
            }
            if (k.said.isEmpty()) {
                EXPECT_FALSE(said.contains(Quillmark5::GetText(120912))) << said.toStdString();
                continue;
            }
            EXPECT_TRUE(said.startsWith(Quillmark5::GetText(120912))) << said.toStdString();
            for (const QString &part : k.said)
                EXPECT_TRUE(said.contains(part)) << part.toStdString() << " missing in: " << said.toStdString();
            EXPECT_EQ(window_->Merge().ContentFailures(), 0) << "the report starts the count again";

            // The preview names the same failure in the status bar.
            if (!printMode) {
                QStringList notices;
                window_->Merge().PreviewNotice = [&](const QString &text) { notices.append(text); };
                PreviewPage(1);
                ASSERT_FALSE(notices.isEmpty());
                EXPECT_TRUE(notices.back().contains(k.said[0])) << notices.back().toStdString();
                window_->Merge().PreviewNotice = nullptr;
            }
        }
    }
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

// The preview's word in the status bar on what it could not merge goes as
// soon as a pass merges everything; a message that took its place by then
// stays.
TEST_F(MergeTest, ThePreviewsNoticeGoesOnceAPassMergesEverything)
{
    auto group = c_->LabelGroups()->Add(3);
    Bind(group, NameRecords({"Anna", "Bernd", "Chloe"}));
    auto text = AddText(group, QStringLiteral("name"), {FieldChunk(QStringLiteral("Nmae"))});
    c_->UpdatePageCount();
    const auto status = [this] { return window_->statusBar()->currentMessage(); };
    const auto bindTo = [&](const char *field) { SetChunks(text->RtfExs(), {FieldChunk(QString::fromLatin1(field))}); };

    PreviewPage(1);
    EXPECT_TRUE(status().contains(QLatin1String("field \"Nmae\""))) << status().toStdString();
    bindTo("Name");
    PreviewPage(1);
    EXPECT_EQ(status(), QString());

    bindTo("Nmae");
    PreviewPage(1);
    ASSERT_TRUE(status().contains(QLatin1String("field \"Nmae\""))) << status().toStdString();
    window_->ShowStatusMessage(QStringLiteral("PDF written"));
    bindTo("Name");
    PreviewPage(1);
    EXPECT_EQ(status(), QStringLiteral("PDF written"));
}

// A barcode whose merged content its symbology refuses is reported with the
// reason the barcode editor gives for the same content (the rule it breaks),
// not the engine's bare refusal.
TEST_F(MergeTest, ARefusedBarcodeIsReportedWithTheEditorsReason)
{
    const struct {
        const char *name;
        int32_t type;
        const char *code;  // the element's own content
        const char *value; // the record's content
        QString reason;
        int32_t checkDigit = kvOC_None; // ITF-14: computed (1, 2) or given (0)
    } cases[] = {
        {"EAN-13, letters", kvEAN13, "4006381333931", "Anna", Quillmark5::GetText(110051)},
        {"EAN-13, a letter among 12", kvEAN13, "4006381333931", "40063813339A",
         Quillmark5::GetText(110056) + QStringLiteral("EAN-13.")},
        {"Codabar without its start and stop", kvCodabar, "A123A", "123", Quillmark5::GetText(110058)},
        {"ITF-14, too short", kvITF14, "12345678901231", "123", Quillmark5::GetText(110053)},
        // The symbology computes the check digit under both options, from
        // 13 digits: the reason names 13, not the 14 of a given digit.
        {"ITF-14 with its check digit in bars and text, too short", kvITF14, "12345678901231", "123",
         Quillmark5::GetText(107006), kvOC_BarcodeAndText},
        {"ITF-14 with its check digit in the bars only, too short", kvITF14, "12345678901231", "123",
         Quillmark5::GetText(107006), kvOC_BarcodeOnly},
        {"Code 39, a character outside its set", kvCode39, "AB", "AB#1", Quillmark5::GetText(111049)},
        {"POSTNET, 4 digits", kvPostnet, "12345", "1234", Quillmark5::GetText(110889)},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        c_->LabelGroups()->Clear();
        auto group = c_->LabelGroups()->Add(1);
        Bind(group, NameRecords({QString::fromLatin1(k.value)}));
        auto b = group->Barcodes()->Add<Barcode>(k.type, QString::fromLatin1(k.code));
        ASSERT_NE(b, nullptr);
        b->SetName(QStringLiteral("code"));
        if (k.type == kvITF14)
            b->SetOptionalCheckSum(k.checkDigit);
        SetChunks(b->RtfExs(), {FieldChunk(QStringLiteral("Name"))});
        c_->UpdatePageCount();
        messages_->shown.clear();
        messages_->Answer(Quillmark5::MrOk);
        PrintToPdf();
        ASSERT_EQ(messages_->shown.size(), 1u);
        const QString said = messages_->shown[0].text;
        EXPECT_TRUE(said.contains(QStringLiteral(": \"%1\": %2").arg(QString::fromLatin1(k.value), k.reason)))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QLatin1String("Invalid value"))) << said.toStdString();
    }
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

// A message of the status bar stands alone, also one given before the
// window first shows (the preview's notice of a job opened at the start):
// the panels make room for it, and come back once it goes.
TEST_F(MergeTest, AStatusMessageGivenBeforeTheWindowShowsIsNotDrawnOverThePanels)
{
    ASSERT_FALSE(window_->isVisible());
    window_->ShowStatusMessage(QStringLiteral("Text \"name\", field \"Nmae\": the field is not in the group's data."));
    window_->resize(900, 1000);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    const QWidget *panel = window_->StatusPanels().Panel(QStringLiteral("PAGE"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible()) << "the panels are drawn under the message";
    window_->statusBar()->clearMessage();
    EXPECT_TRUE(panel->isVisible());

    window_->ShowStatusMessage(QStringLiteral("again, the window shown"));
    EXPECT_FALSE(panel->isVisible());
    window_->statusBar()->clearMessage();
    EXPECT_TRUE(panel->isVisible());
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

// A 64 MB budget, and the job's pictures filled from data.
class DataPictureTest : public MergeTest {
protected:
    void TearDown() override
    {
        platform::SetMemoryBudget(0);
        Quillmark5::SetLanguageIndex(Quillmark5::kEnglish);
        MergeTest::TearDown();
    }
    void SetUp() override
    {
        MergeTest::SetUp();
        platform::SetMemoryBudget(int64_t(64) << 20);
    }
    QString Png(const QString &name, int width, int height, QRgb colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // A group of one record with the two pictures, in "First" and "Second".
    std::shared_ptr<LabelGroup> Group(const QString &first, const QString &second)
    {
        return Groups(1, {{first, second}, {first, second}}).front();
    }
    // The job's only groups, "Shelf", "Shelf 2", ..., each of two labels
    // over the records (the pictures of "First" and "Second").
    std::vector<std::shared_ptr<LabelGroup>> Groups(int count, const std::vector<QVariantList> &records)
    {
        c_->LabelGroups()->Clear();
        std::vector<std::shared_ptr<LabelGroup>> groups;
        for (int g = 0; g < count; ++g) {
            auto group = c_->LabelGroups()->Add(2);
            group->SetName(g == 0 ? QStringLiteral("Shelf") : QStringLiteral("Shelf %1").arg(g + 1));
            Bind(group,
                 Records({{QStringLiteral("First"), platform::adVarWChar}, {QStringLiteral("Second"), platform::adVarWChar}},
                         records));
            groups.push_back(group);
        }
        return groups;
    }
    static void AddDataGraphic(const std::shared_ptr<LabelGroup> &g, const QString &name, const QString &field,
                               float left)
    {
        auto p = g->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0, kvBS_Transparent, 0, 0, nullptr,
                                    kvPA_Stretch, left, 2, 20, 20);
        p->SetName(name);
        p->SetDataField(field);
        p->SetDataMode(2);
    }
    // Prints the job to a PDF file; what the print said (each box answered
    // with OK).
    std::vector<QString> PrintReports()
    {
        c_->UpdatePageCount();
        messages_->shown.clear();
        messages_->Answer(Quillmark5::MrOk);
        auto s = c_->PrintSettings();
        s->SetDeviceName(PdfPrinterName());
        s->SetPdfFileName(dir_.filePath(QStringLiteral("pictures%1.pdf").arg(++printed_)));
        QString failure;
        EXPECT_TRUE(window_->Printing().SendToPrinter(&failure)) << failure.toStdString();
        std::vector<QString> said;
        for (const auto &shown : messages_->shown)
            said.push_back(shown.text);
        return said;
    }
};

} // namespace

// Pictures filled from data are held together on a label (those of the
// label before go when it begins): together they are decoded within the
// memory budget, and the one that would pass it is left out of the label
// with its file and the memory it needs named.
TEST_F(DataPictureTest, PicturesFromDataAreDecodedTogetherWithinTheBudget)
{
    // Each picture takes a little more than half of what the budget holds
    // of pictures.
    const int side = int(std::sqrt(double(platform::MemoryBudgetPicturePixels()) * 0.55));
    const QString first = Png(QStringLiteral("first.png"), side, side, qRgb(200, 30, 30));
    const QString second = Png(QStringLiteral("second.png"), side, side, qRgb(30, 30, 200));
    const QString small = Png(QStringLiteral("small.png"), side / 4, side / 4, qRgb(30, 200, 30));
    const struct {
        const char *what;
        int pictures;
        std::vector<QVariantList> records;
        QStringList said; // empty: no report
        int groups = 1;   // each with the graphics and the records
    } cases[] = {
        {"one picture", 1, {{first, second}, {first, second}}, {}},
        {"two pictures on a label", 2, {{first, second}, {first, second}},
         {"Graphic \"right\"", "field \"Second\"", "label 1", second,
          "at most " + platform::MemoryFigureText(platform::MemoryBudget(), Quillmark5::InterfaceLocale())}},
        // What a label holds is its own pictures, whatever the label before
        // it held: a large picture moving from one graphic to the other
        // fits beside the small one on each label.
        {"a large and a small picture changing places", 2, {{small, first}, {second, small}}, {}},
        // Nor is a picture another group's label left held beside them.
        {"a large picture in each of two groups", 1, {{first, second}}, {}, 2},
    };
    // What the job's data-bound graphics hold whenever one is drawn, in
    // pixels, at most.
    const auto held = [this] {
        int64_t pixels = 0;
        const auto px = [](float mm) { return int64_t(std::ceil(double(mm) / 25.4 * platform::kPictureDpi)); };
        for (const auto &g : c_->LabelGroupList())
            for (int32_t i = 1; i <= g->Graphics()->Count(); ++i)
                if (const auto image = g->Graphics()->Item(i)->ImagePlus(); image->HasPicture())
                    pixels += px(image->Width()) * px(image->Height());
        return pixels;
    };
    int64_t mostHeld = 0;
    auto probe = c_->RenderBeforeGraphic.Connect(
        [&](const std::shared_ptr<Graphic> &, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess,
            bool &) { mostHeld = std::max(mostHeld, held()); });
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        for (const auto &group : Groups(k.groups, k.records)) {
            AddDataGraphic(group, QStringLiteral("left"), QStringLiteral("First"), 2);
            if (k.pictures == 2)
                AddDataGraphic(group, QStringLiteral("right"), QStringLiteral("Second"), 30);
        }
        mostHeld = 0;
        const std::vector<QString> said = PrintReports();
        EXPECT_GT(mostHeld, 0);
        EXPECT_LE(mostHeld, platform::MemoryBudgetPicturePixels());
        EXPECT_EQ(said.size(), k.said.isEmpty() ? 0u : 1u);
        if (said.size() != (k.said.isEmpty() ? 0u : 1u))
            continue;
        for (const QString &part : k.said)
            EXPECT_TRUE(said[0].contains(part)) << part.toStdString() << " missing in: " << said[0].toStdString();
    }
}

// A data-bound graphic of a group without records draws its own picture:
// letting the label before's data pictures go leaves it alone.
TEST_F(DataPictureTest, AGroupWithoutRecordsKeepsItsGraphicsOwnPicture)
{
    const QString picture = Png(QStringLiteral("data.png"), 40, 40, qRgb(30, 30, 200));
    AddDataGraphic(Groups(1, {{picture, picture}}).front(), QStringLiteral("data"), QStringLiteral("First"), 2);
    auto unbound = c_->LabelGroups()->Add(2);
    unbound->SetName(QStringLiteral("Own"));
    AddDataGraphic(unbound, QStringLiteral("own"), QStringLiteral("First"), 2);
    QFile own(Png(QStringLiteral("own.png"), 30, 30, qRgb(200, 30, 30)));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    const auto image = unbound->Graphics()->Item(1)->ImagePlus();
    ASSERT_TRUE(image->LoadFromBytes(own.readAll()));
    const QByteArray bytes = image->ImageData();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(PrintReports().empty());
    EXPECT_TRUE(image->HasPicture());
    EXPECT_EQ(image->ImageData(), bytes);
}

// The picture left out says what it needs and the budget in the interface
// language, with its decimal separator and its unit; needs just over the
// budget still read above it.
TEST_F(DataPictureTest, APictureBeyondTheBudgetIsToldInTheInterfaceLanguage)
{
    // The budget holds 4,194,304 pixels of pictures: the first picture
    // takes 1,966,080 of them, the second far more than the rest, or two
    // pixels more (32 bytes over a budget of 64 MB).
    const QString first = Png(QStringLiteral("first.png"), 1920, 1024, qRgb(200, 30, 30));
    const struct {
        const char *what;
        QString second;
    } sizes[] = {
        {"far over", Png(QStringLiteral("far.png"), 2048, 1100, qRgb(30, 30, 200))},
        {"just over", Png(QStringLiteral("just.png"), 1113, 2002, qRgb(30, 30, 200))},
    };
    const struct {
        int32_t language;
        QChar separator;
        const char *unit;
    } languages[] = {{Quillmark5::kEnglish, u'.', "MB"}, {3, u',', "MB"}, {6, u',', "Mo"}};
    for (const auto &l : languages) {
        Quillmark5::SetLanguageIndex(l.language);
        for (const auto &s : sizes) {
            SCOPED_TRACE(testing::Message() << s.what << ", language " << l.language);
            const auto group = Group(first, s.second);
            AddDataGraphic(group, QStringLiteral("left"), QStringLiteral("First"), 2);
            AddDataGraphic(group, QStringLiteral("right"), QStringLiteral("Second"), 30);
            const std::vector<QString> reports = PrintReports();
            ASSERT_EQ(reports.size(), 1u);
            const QString &said = reports[0];
            EXPECT_TRUE(said.contains(s.second)) << said.toStdString();
            // The two figures: what the picture needs, then the budget.
            const QRegularExpression figure(QStringLiteral("(\\d+)([.,])(\\d+) (\\S+)"));
            QStringList figures;
            for (auto it = figure.globalMatch(said); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                EXPECT_EQ(m.captured(2), QString(l.separator)) << said.toStdString();
                EXPECT_EQ(m.captured(4), QLatin1StringView(l.unit)) << said.toStdString();
                figures << m.captured(0);
            }
            ASSERT_EQ(figures.size(), 2) << said.toStdString();
            EXPECT_NE(figures[0], figures[1]) << said.toStdString();
            EXPECT_TRUE(figures[1].startsWith(QStringLiteral("64") + l.separator + QStringLiteral("00")))
                << said.toStdString();
        }
    }
}

} // namespace KV_UNITY_ID
