// Printing on a label control with no window: a job to the PDF printer,
// the progress view and Abort, the printer dialog behind its hook, and the
// job's history through the owner's hooks.
#include "app/merge/ControlFixture.h"

#include "app/printing/JobPrinting.h"
#include "app/shell/SettingsStore.h"
#include "engine/control/Helper.h"
#include "engine/control/SheetLayout.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/PrintTestSupport.h"
#include "engine/print/Printers.h"

#include <QFileInfo>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;
using Quillmark5::IPrintProgress;
using Quillmark5::JobPrinting;

namespace {

// A progress view that records what it was shown; Abort is clicked during
// sheet abortAt (0: never), so the next sheet is refused.
struct RecordedProgress {
    std::vector<int32_t> sheets;
    bool visible = false;
    bool hidden = false;
    int32_t abortAt = 0;
};

class RecordingProgress : public IPrintProgress {
public:
    explicit RecordingProgress(RecordedProgress &record) : record_(record) {}
    void Started(bool visible) override { record_.visible = visible; }
    void ShowSheet(int32_t, int32_t sheetNum, int32_t, int32_t, int32_t) override
    {
        record_.sheets.push_back(sheetNum);
    }
    bool AbortRequested() const override
    {
        return record_.abortAt != 0 && record_.sheets.size() > size_t(record_.abortAt);
    }
    void Hide() override { record_.hidden = true; }

private:
    RecordedProgress &record_;
};

class JobPrintingTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        printing_ = std::make_unique<JobPrinting>(control_);
        printing_->JobRunning = [this](bool running) { running_.push_back(running); };
        auto s = control_->PrintSettings();
        s->SetDeviceName(PdfPrinterName());
        s->SetPdfFileName(Pdf());
        s->SetLayout(kvPSA4, kvPOPortrait, 210, 297);
    }
    void TearDown() override
    {
        printing_.reset();
        ControlTest::TearDown();
    }
    QString Pdf() const { return sandbox_.Root() + QStringLiteral("/out.pdf"); }
    // Labels of one text; six a sheet.
    void AddLabels(int32_t quantity)
    {
        control_->LabelGroups()->Add(quantity)->Texts()->Add(QStringLiteral("Shelf"));
        control_->UpdatePageCount();
    }

    std::unique_ptr<JobPrinting> printing_;
    std::vector<bool> running_;
};

} // namespace

// A job on the PDF printer with nothing but the control: the document is
// named by the owner, the owner is locked for the job's time, the busy
// pointer comes back and the print mode makes no difference to the file.
TEST_F(JobPrintingTest, PrintsToThePdfPrinterWithoutAWindow)
{
    AddLabels(8);
    for (const bool printMode : {false, true}) {
        SCOPED_TRACE(printMode ? "print mode" : "program");
        QFile::remove(Pdf());
        running_.clear();
        printing_->PrintMode = [printMode] { return printMode; };
        printing_->DocumentName = [] { return QStringLiteral("Shelves"); };
        QString why = QStringLiteral("not asked");
        EXPECT_TRUE(printing_->SendToPrinter(&why)) << why.toStdString();
        EXPECT_TRUE(why.isEmpty());
        EXPECT_EQ(printtest::ReadPdfInfo(Pdf()).pages, 2);
        EXPECT_EQ(control_->PrintSettings()->DocumentName(), QStringLiteral("Shelves"));
        EXPECT_EQ(running_, (std::vector<bool>{true, false}));
        EXPECT_FALSE(printing_->Running());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(messages_->shown.empty());
    }
    ExpectOnlyTheControl();
}

// The progress view sees each sheet; its Abort ends the job after the sheet
// under way. Outside print mode the owner is told; in print mode only the
// caller, by the failure's text. A refused data check prints nothing.
TEST_F(JobPrintingTest, AbortAndRefusedDataEndTheJobWithTheirReason)
{
    AddLabels(18); // three sheets
    const struct {
        const char *name;
        bool printMode;
        int32_t abortAt;
        bool dataReadable;
        std::vector<int32_t> sheets;
        size_t told;
        const char *why;
    } cases[] = {
        {"whole job", false, 0, true, {1, 2, 3}, 0, ""},
        {"abort", false, 1, true, {1, 2}, 1, "the print job was cancelled"},
        {"abort in print mode", true, 1, true, {1, 2}, 0, "the print job was cancelled"},
        {"data refused", false, 0, false, {}, 0, "the data sources could not be read"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        QFile::remove(Pdf());
        RecordedProgress record;
        record.abortAt = k.abortAt;
        int views = 0;
        printing_->CreateProgress = [&]() -> std::unique_ptr<IPrintProgress> {
            ++views;
            return std::make_unique<RecordingProgress>(record);
        };
        std::vector<QString> told;
        printing_->Message = [&](const QString &text, int32_t) { told.push_back(text); };
        printing_->PrintMode = [&] { return k.printMode; };
        printing_->DataUpdateCheck = [&] { return k.dataReadable; };

        QString why;
        EXPECT_EQ(printing_->SendToPrinter(&why), k.sheets.size() == 3);
        EXPECT_EQ(why, QString::fromUtf8(k.why));
        EXPECT_EQ(record.sheets, k.sheets);
        EXPECT_EQ(views, k.sheets.empty() ? 0 : 1);
        EXPECT_EQ(record.visible, !k.sheets.empty() && !k.printMode);
        EXPECT_EQ(record.hidden, !k.sheets.empty());
        EXPECT_EQ(told.size(), k.told);
        if (!told.empty()) {
            EXPECT_EQ(told[0], Quillmark5::GetText(110267));
        }
        EXPECT_EQ(QFileInfo::exists(Pdf()), k.sheets.size() == 3);
        EXPECT_EQ(printing_->Progress(), nullptr);
    }
}

// The printer dialog is the owner's: without it nothing is shown and
// nothing changes; the dialog and what it applies run on the owner's road
// for windows that write into the job (which records a turned sheet as one
// step); the PDF printer's file the dialog showed is released when it is
// cancelled.
TEST_F(JobPrintingTest, PrinterDialogGoesThroughTheOwnersHook)
{
    AddLabels(3);
    control_->SetLayout(8, 3, 210, 297, kvPSA4, kvPOPortrait, 5, 10, 7, 12, 2, 3, kvOTRectangle, 0,
                        kvRO_ColThenRow);
    control_->PrintSettings()->SetPdfFileName(QString());
    // Each run on the road: its name and whether the sheet changed in it.
    std::vector<std::pair<QString, bool>> runs;
    int changed = 0, layouts = 0, resized = 0, tips = 0;
    printing_->RunOnJob = [&](const QString &d, const std::function<void()> &run) {
        const SheetLayout before = control_->Sheet();
        run();
        runs.emplace_back(d, !(control_->Sheet() == before));
    };
    printing_->MarkChanged = [&] { ++changed; };
    printing_->LayoutChanged = [&] { ++layouts; };
    printing_->ResizeElements = [&](float, float, float, float, float, float, float, float) { ++resized; };
    printing_->PrinterChanged = [&] { ++tips; };
    printing_->DocumentName = [] { return QStringLiteral("Shelves"); };
    const SheetLayout sheet = control_->Sheet();

    EXPECT_FALSE(printing_->ShowPrintDialog(kvPD_Standard));
    EXPECT_TRUE(control_->Sheet() == sheet);

    QString shownFile;
    printing_->PrinterDialog = [&](PrintSettings &s, int32_t type) {
        EXPECT_EQ(type, kvPD_Standard);
        shownFile = s.PdfFileName();
        return false;
    };
    EXPECT_FALSE(printing_->ShowPrintDialog(kvPD_Standard));
    EXPECT_TRUE(QFileInfo(shownFile).fileName().startsWith(QStringLiteral("Shelves"))) << shownFile.toStdString();
    EXPECT_TRUE(control_->PrintSettings()->PdfFileName().isEmpty());
    const QString name = Quillmark5::GetText(110118);
    using Runs = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(runs, (Runs{{name, false}, {name, false}})) << "a cancelled dialog runs on the road too";
    EXPECT_EQ(tips, 0);

    Quillmark5::WriteSetting(QStringLiteral("UpdateLayout"), true);
    printing_->PrinterDialog = [](PrintSettings &s, int32_t) {
        s.SetLayout(kvPSA4, kvPOLandscape, 210, 297);
        return true;
    };
    EXPECT_TRUE(printing_->ShowPrintDialog(kvPD_Standard));
    EXPECT_EQ(control_->LabelRows(), 3);
    EXPECT_EQ(control_->LabelCols(), 8);
    EXPECT_EQ(control_->PaperOrientation(), kvPOLandscape);
    EXPECT_EQ(runs.back(), std::make_pair(name, true)) << "the sheet turned inside the road's run";
    EXPECT_EQ(changed, 0) << "the road marks the job changed";
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(tips, 1);
    EXPECT_TRUE(messages_->shown.empty());
    ExpectOnlyTheControl();
}

} // namespace KV_UNITY_ID
