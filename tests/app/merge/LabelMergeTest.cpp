// The render-time merge on a label control with no window: content built
// from chunks and the current record, the owner's hooks for the job's file,
// print mode, messages and the preview passes.
#include "app/merge/ControlFixture.h"

#include "app/merge/LabelMerge.h"
#include "app/shell/FilesAndPaths.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "support/PeakGrowth.h"
#include "support/Sanitizers.h"

#include <QTemporaryDir>
#include <map>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;
using Quillmark5::LabelMerge;

namespace {

class LabelMergeTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        merge_ = std::make_unique<LabelMerge>(control_);
    }
    void TearDown() override
    {
        merge_.reset();
        ControlTest::TearDown();
    }
    // Prints the whole job to a PDF file of the temporary folder.
    void PrintToPdf()
    {
        auto s = control_->PrintSettings();
        s->SetDeviceName(PdfPrinterName());
        s->SetPdfFileName(dir_.filePath(QStringLiteral("job%1.pdf").arg(++printed_)));
        EXPECT_TRUE(control_->PrintLabels());
    }

    std::unique_ptr<LabelMerge> merge_;
    QTemporaryDir dir_;
    int printed_ = 0;
};

} // namespace

// A barcode of plain text, a field, the group's name, the label number with
// a pattern and the check digit of what comes before it: the engine's
// render of the second label gets the second record, and the barcode
// editor's way in takes the position it is given.
TEST_F(LabelMergeTest, BarcodeWithReferencesAndAFieldWithoutAWindow)
{
    auto group = control_->LabelGroups()->Add(3);
    group->SetName(QStringLiteral("Parcels"));
    Bind(group, NameRecords({"Rec-A", "Rec-B", "Rec-C"}));
    auto barcode = group->Barcodes()->Add<Barcode>(kvCode128, QStringLiteral("X"));
    auto chunks = barcode->RtfExs();
    chunks->Clear();
    chunks->Add(kvest_PlainText, QStringLiteral("P-"));
    chunks->Add(kvest_Field, QString(), QStringLiteral("Name"));
    chunks->Add(kvest_PlainText, QStringLiteral("/"));
    chunks->Add(kvest_Reference, QString(), QString(), kvmt_GroupName);
    chunks->Add(kvest_PlainText, QStringLiteral("/"));
    chunks->Add(kvest_Reference, QString(), QString(), kvmt_LabelNumber, 0, 1, 1, kvct_Base10Characters, false,
                QStringLiteral("000"));
    chunks->Add(kvest_Reference, QString(), QString(), kvmt_Modulo10Checksum);
    control_->UpdatePageCount();

    std::map<int32_t, QString> rendered;
    auto watch = control_->RenderBeforeBarcode.Connect(
        [&](const std::shared_ptr<Barcode> &, int32_t, int16_t, int16_t, int32_t n, LabelPrinterRenderingProcess,
            QString &code, bool &) { rendered[n] = code; });
    // Second position: column 2 of row 1.
    ASSERT_TRUE(group->GetPicture(1, 2, 1, 96));
    EXPECT_EQ(rendered, (std::map<int32_t, QString>{{2, QStringLiteral("P-Rec-B/Parcels/0024")}}));
    // The record the render left current, the position given.
    EXPECT_EQ(merge_->RenderBarcodeString(group, chunks, 7), QStringLiteral("P-Rec-B/Parcels/0079"));
    EXPECT_EQ(merge_->RenderBarcodeString(group, nullptr, 7), QString());
    ExpectOnlyTheControl();
}

// A content that is one long field alone is the field's text, not a copy
// of it joined again: merging it holds the text once beside the record set.
TEST_F(LabelMergeTest, ALongFieldAloneIsMergedWithoutASecondCopy)
{
    if (testsupport::kUnderSanitizer)
        GTEST_SKIP() << testsupport::kSanitizerHidesMemory;
    constexpr qsizetype kChars = qsizetype(32) << 20; // 64 MB as UTF-16
    auto group = control_->LabelGroups()->Add(1);
    auto rs = platform::RecordSet::Create();
    rs->Fields().Append(QStringLiteral("Name"), platform::adLongVarWChar, 536'870'910);
    rs->Open();
    rs->AddNew(QVariantList{QString(kChars, u'x')});
    rs->MoveFirst();
    Bind(group, rs);
    auto chunks = group->Barcodes()->Add<Barcode>(kvCode128, QStringLiteral("X"))->RtfExs();
    chunks->Clear();
    chunks->Add(kvest_Field, QString(), QStringLiteral("Name"));
    const long grownKb = testsupport::PeakGrowthInChildKb(
        [&] { return merge_->RenderBarcodeString(group, chunks, 1).size() == kChars; });
    ASSERT_NE(grownKb, -2) << "the child did not report";
    ASSERT_GE(grownKb, 0) << "the merged content is not the field's text";
    // One copy of the text is 64 MB; a second one would make it 128.
    EXPECT_LT(grownKb, 96 * 1024) << "KB the peak grew by";
}

// The file references ask the owner for the job's file; without the hook
// the job is a new one.
TEST_F(LabelMergeTest, FileReferencesComeFromTheOwner)
{
    const struct {
        const char *name;
        std::function<QString()> jobFile;
        QString fileName, fileTitle;
    } cases[] = {
        {"no hook", nullptr, {}, {}},
        {"new job", [] { return QString(); }, {}, {}},
        {"saved job", [] { return QStringLiteral("/home/user/jobs/address.lpa"); },
         QStringLiteral("/home/user/jobs/address.lpa"), QStringLiteral("address.lpa")},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        merge_->JobFile = k.jobFile;
        EXPECT_EQ(merge_->GetReferencePreview(kvmt_FileName, nullptr, {}).toString(), k.fileName);
        EXPECT_EQ(merge_->GetReferencePreview(kvmt_FileTitle, nullptr, {}).toString(), k.fileTitle);
    }
}

// Texts left out of a printed job are told once when the owner asks at its
// end: through the owner's message hook, through the message seam without
// one, as lines on stderr in print mode (the lead and one line for the
// text). Each job starts with an empty list.
TEST_F(LabelMergeTest, ContentFailuresAreToldOnceByTheWayTheOwnerChose)
{
    auto group = control_->LabelGroups()->Add(3);
    auto text = group->Texts()->Add(QStringLiteral("x"));
    text->RtfExs()->Clear();
    text->RtfExs()->Add(kvest_Field, QString(), QStringLiteral("Name"));
    auto rs = NameRecords({"Rec-A"});
    Bind(group, rs);
    rs->Close();
    control_->UpdatePageCount();

    const struct {
        const char *name;
        bool hook;
        bool printMode;
        size_t seamMessages;
        size_t hookMessages;
        int stderrLines;
    } cases[] = {
        {"owner's hook", true, false, 0, 1, 0},
        {"message seam", false, false, 1, 0, 0},
        {"print mode", true, true, 0, 0, 2},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        messages_->shown.clear();
        std::vector<std::pair<QString, int32_t>> told;
        merge_->Message = k.hook ? std::function([&](const QString &t, int32_t style) { told.push_back({t, style}); })
                                 : nullptr;
        merge_->PrintMode = [&] { return k.printMode; };
        if (k.seamMessages)
            messages_->Answer(Quillmark5::MrOk);
        testing::internal::CaptureStderr();
        // A job nobody reported leaves nothing for the next one.
        PrintToPdf();
        PrintToPdf();
        EXPECT_EQ(merge_->ContentFailures(), 3);
        merge_->ReportContentFailures();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(messages_->shown.size(), k.seamMessages);
        EXPECT_EQ(told.size(), k.hookMessages);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), k.stderrLines) << err;
        for (const auto &[t, style] : told) {
            EXPECT_TRUE(t.startsWith(Quillmark5::GetText(120912))) << t.toStdString();
            EXPECT_EQ(style, Quillmark5::MbIconExclamation);
        }
        for (const auto &m : messages_->shown) {
            EXPECT_TRUE(m.text.startsWith(Quillmark5::GetText(120912))) << m.text.toStdString();
            EXPECT_EQ(m.owner, nullptr);
        }
        if (k.stderrLines) {
            EXPECT_EQ(err.rfind(Quillmark5::GetText(120912).toStdString(), 0), 0u) << err;
        }
        EXPECT_EQ(merge_->ContentFailures(), 0);
    }
    ExpectOnlyTheControl();
}

namespace {

// The warnings Qt gives while it lives.
class QtWarningCount {
public:
    QtWarningCount() : previous_(qInstallMessageHandler(&Count)) { count_ = 0; }
    ~QtWarningCount() { qInstallMessageHandler(previous_); }
    int Count() const { return count_; }

private:
    static void Count(QtMsgType type, const QMessageLogContext &, const QString &)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            ++count_;
    }
    static inline int count_ = 0;
    QtMessageHandler previous_;
};

} // namespace

// A picture path holding a NUL names no file: each label gets the refusal
// of a file that cannot be read, with the NUL shown, and the file system is
// never asked (Qt warns for every question with such a name); the report
// in print mode is written whole, where a NUL in it used to end it.
TEST_F(LabelMergeTest, APicturePathHoldingANulIsRefusedAndReportedWhole)
{
    auto group = control_->LabelGroups()->Add(3);
    const auto graphic = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0, kvBS_Transparent, 0,
                                                0, nullptr, kvPA_Stretch, 2, 2, 20, 20);
    graphic->SetDataField(QStringLiteral("Name"));
    graphic->SetDataMode(2);
    const QString path = dir_.filePath(QString::fromUtf16(u"c\u0000d.png", 7));
    auto rs = NameRecords({path, path, path});
    Bind(group, rs);
    control_->UpdatePageCount();
    merge_->PrintMode = [] { return true; };

    const QtWarningCount warnings;
    PrintToPdf();
    EXPECT_EQ(warnings.Count(), 0);
    EXPECT_EQ(merge_->ContentFailures(), 3);

    const QString shown = dir_.filePath(QString::fromUtf16(u"c\u2400d.png"));
    const QString report = merge_->ContentFailureReport();
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2) << report.toStdString();
    EXPECT_TRUE(lines[1].endsWith(Quillmark5::GetText(120919).arg(shown) + u' ' +
                                  Quillmark5::GetText(120918).arg(2)))
        << lines[1].toStdString();

    testing::internal::CaptureStderr();
    merge_->ReportContentFailures();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, (lines.join(u'\n') + u'\n').toStdString());
}

// A preview pass hands the owner the frames and the page, takes the names
// for the next pass and starts the page's labels again; the tool palette's
// group is told outside print mode only.
TEST_F(LabelMergeTest, PreviewPassesGoToTheOwner)
{
    auto only = control_->LabelGroups()->Add(2);
    control_->UpdatePageCount();
    int cleared = 0;
    std::vector<QRect> frames;
    QRect page;
    std::vector<std::shared_ptr<LabelGroup>> shown;
    bool printMode = false;
    merge_->FramesCleared = [&] { ++cleared; };
    merge_->SelectionFrame = [&](const QRect &r) { frames.push_back(r); };
    merge_->PageDrawn = [&](const QRect &r) { page = r; };
    merge_->GroupShown = [&](const std::shared_ptr<LabelGroup> &g) { shown.push_back(g); };
    merge_->PrintMode = [&] { return printMode; };

    ASSERT_TRUE(only->GetPicture(1, 1, 1, 96));
    EXPECT_EQ(merge_->PageFirstLabel(), 1);
    control_->RaisePreviewDraw(nullptr, 0, 0, 10, 10, true);
    control_->RaisePreviewElementSelection(nullptr, 3, 4, 30, 40);
    control_->RaisePreviewRender(nullptr, 5, 6, 500, 600, true);
    control_->RaisePreviewRenderComplete(0, 0, 0);
    EXPECT_EQ(cleared, 1);
    QRect frame, sheet;
    frame.setCoords(3, 4, 30, 40);
    sheet.setCoords(5, 6, 500, 600);
    EXPECT_EQ(frames, std::vector<QRect>{frame});
    EXPECT_EQ(page, sheet);
    EXPECT_EQ(merge_->CachedMachineName(), Quillmark5::ComputerName());
    EXPECT_EQ(merge_->CachedUserName(), Quillmark5::CurrentUserName());
    EXPECT_EQ(merge_->PageFirstLabel(), 0);
    EXPECT_EQ(merge_->PageLastLabel(), 0);
    EXPECT_EQ(shown, std::vector<std::shared_ptr<LabelGroup>>{only});

    printMode = true;
    control_->RaisePreviewRenderComplete(0, 0, 0);
    EXPECT_EQ(shown.size(), 1u);
    ExpectOnlyTheControl();
}

} // namespace KV_UNITY_ID
