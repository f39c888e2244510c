// Printing from the main window: jobs on the PDF printer and through a real
// CUPS queue, the progress box sheet by sheet, Abort, the printer dialog
// with its re-layout and undo step, the errors, the counters that continue
// after a good job, and print mode.
#include "app/mainwindow/StatusPanels.h"
#include "MainWindowFixture.h"
#include "MergeFixture.h"

#include "app/dialogs/PrintProgressBox.h"
#include "app/export/ExportEngines.h"
#include "app/export/RecordingProgress.h"
#include "app/mainwindow/StatusPanel.h"
#include "app/printing/PrintModeJob.h"
#include "app/printing/PrintModeProgress.h"
#include "app/shell/Startup.h"
#include "app/support/ScriptedDialogSeam.h"
#include "app/support/WhenModal.h"
#include "engine/control/Helper.h"
#include "engine/control/PaperSizes.h"
#include "engine/control/SheetLayout.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "engine/print/PrintTestSupport.h"
#include "engine/model/DataHolder.h"
#include "platform/RecordSet.h"
#include "support/OwnCupsd.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::DialogKind;
using QuillmarkTest::DialogSeamScope;
using QuillmarkTest::MainWindowTest;
using QuillmarkTest::FieldChunk;
using QuillmarkTest::SetChunks;
using QuillmarkTest::ShownMessage;

namespace {

const char *kQueueVariable = "KV_TEST_APP_CUPS_QUEUE";

// What the window showed when a sheet began, after its own handler ran.
struct SheetSeen {
    QString info;
    bool boxVisible = false;
    bool windowEnabled = true;
    bool busyPointer = false;
};

class PrintTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window_ = std::make_unique<MainWindow>();
        window_->LoadWindow();
        window_->show();
        Control().LabelGroups()->Clear();
        PrepareSheet();
        // The window's own handlers come first; this one sees what they did.
        watch_ = Control().PrintBeforePage.Connect(
            [this](int32_t, int32_t, int32_t, int32_t, int16_t, int16_t, bool &) { WatchSheet(); });
    }
    void TearDown() override
    {
        watch_ = {};
        window_.reset();
        MainWindowTest::TearDown();
    }

    LabelPrinter &Control() { return *window_->lbpMain(); }
    // 8 rows by 3 columns on A4 portrait, on the PDF printer; an unchanged
    // job with an empty history.
    void PrepareSheet()
    {
        LabelPrinter &c = Control();
        c.SetScreenUpdate(false);
        c.SetLayout(8, 3, 210, 297, kvPSA4, kvPOPortrait, 5, 10, 7, 12, 2, 3, kvOTRectangle, 0, kvRO_ColThenRow);
        c.SetScreenUpdate(true);
        UsePdfPrinter();
        c.PrintSettings()->SetLayout(kvPSA4, kvPOPortrait, 210, 297);
        window_->Session().ResetUndo();
        window_->Session().SetIsDirty(false);
    }
    QString Pdf() const { return sandbox_.Root() + QStringLiteral("/out.pdf"); }
    void UsePdfPrinter()
    {
        Control().PrintSettings()->SetDeviceName(PdfPrinterName());
        Control().PrintSettings()->SetPdfFileName(Pdf());
    }
    std::shared_ptr<Text> AddLabels(int32_t quantity)
    {
        return Control().LabelGroups()->Add(quantity)->Texts()->Add(QStringLiteral("Shelf"));
    }
    void WatchSheet()
    {
        SheetSeen seen;
        if (PrintProgressBox *box = window_->PrintProgress()) {
            seen.info = box->Info();
            seen.boxVisible = box->isVisible();
        }
        seen.windowEnabled = window_->isEnabled();
        seen.busyPointer = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        sheets_.push_back(seen);
        if (onSheet_)
            onSheet_(static_cast<int>(sheets_.size()));
    }
    // The paper, layout and label-size panels of the status bar.
    QStringList LayoutPanels() const
    {
        QStringList texts;
        for (const char *key : {"PAPERSIZE", "LAYOUT", "LABELSIZE"})
            texts << window_->StatusPanels().Panel(QString::fromLatin1(key))->Text();
        return texts;
    }
    // After every job: the box is gone, the window usable, the pointer back.
    void ExpectWindowRestored()
    {
        EXPECT_EQ(window_->PrintProgress(), nullptr);
        EXPECT_TRUE(window_->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    std::unique_ptr<MainWindow> window_;
    platform::Connection watch_;
    std::vector<SheetSeen> sheets_;
    std::function<void(int)> onSheet_;
    platform::Connection probe_;
};

QString Lines(std::initializer_list<const char *> lines)
{
    QStringList list;
    for (const char *line : lines)
        list << QString::fromUtf8(line);
    return list.join(QStringLiteral("\r\n"));
}

// A stand-in for the render-time merge: every text shows its counter
// chunks for the label's position, as the merge asks the counters.
platform::Connection MergeCounters(LabelPrinter &control, QStringList &rendered)
{
    return control.RenderBeforeText.Connect([&rendered](const std::shared_ptr<Text> &text, int32_t, int16_t, int16_t,
                                                        int32_t position, LabelPrinterRenderingProcess process,
                                                        QString &renderText, bool &) {
        renderText.clear();
        for (const auto &chunk : *text->RtfExs())
            if (chunk->ExStringType() == kvest_Counter)
                renderText += chunk->GetCounter(position);
        if (process == kvRP_Print)
            rendered << renderText;
    });
}

} // namespace

TEST_F(PrintTest, ThreeSheetsGiveThreePagesWithTheBoxOnEachSheet)
{
    AddLabels(60); // 24 a sheet
    ASSERT_EQ(Control().PageCount(), 3);
    // A print command that reaches the window while its job runs starts
    // no second job inside the first.
    DialogSeamScope dialogs; // no dialog may open
    bool triggered = false;
    onSheet_ = [&](int) {
        if (!std::exchange(triggered, true))
            window_->PrintAction()->trigger();
    };
    window_->Printing().PrintJob(false);

    const auto info = printtest::ReadPdfInfo(Pdf());
    EXPECT_EQ(info.pages, 3);
    EXPECT_NEAR(info.widthPt, 595, 2);
    printtest::ExpectQpdfClean(Pdf());
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(Control().PrintSettings()->DocumentName(), window_->windowTitle());

    ASSERT_EQ(sheets_.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const QString expected = QStringLiteral("Printing page %1\r\nSheet %1 of 3\r\n").arg(i + 1);
        EXPECT_EQ(sheets_[i].info, expected);
        EXPECT_TRUE(sheets_[i].boxVisible);
        EXPECT_FALSE(sheets_[i].windowEnabled);
        EXPECT_TRUE(sheets_[i].busyPointer);
    }
    ExpectWindowRestored();
    EXPECT_EQ(window_->PrintAction()->toolTip(), QStringLiteral("Print (") + PdfPrinterName() + QLatin1Char(')'));
    // Printing changes nothing in the job.
    EXPECT_FALSE(window_->Session().IsDirty());
}

TEST_F(PrintTest, CopiesAddTheCopyLine)
{
    const struct {
        bool collate;
        std::vector<QString> infos;
    } cases[] = {
        // Uncollated: each sheet twice before the next.
        {false,
         {Lines({"Printing page 1", "Sheet 1 of 4", "Copy 1 of 2"}), Lines({"Printing page 1", "Sheet 2 of 4", "Copy 2 of 2"}),
          Lines({"Printing page 2", "Sheet 3 of 4", "Copy 1 of 2"}), Lines({"Printing page 2", "Sheet 4 of 4", "Copy 2 of 2"})}},
        {true,
         {Lines({"Printing page 1", "Sheet 1 of 4", "Copy 1 of 2"}), Lines({"Printing page 2", "Sheet 2 of 4", "Copy 1 of 2"}),
          Lines({"Printing page 1", "Sheet 3 of 4", "Copy 2 of 2"}), Lines({"Printing page 2", "Sheet 4 of 4", "Copy 2 of 2"})}},
    };
    AddLabels(30);
    for (const auto &c : cases) {
        sheets_.clear();
        Control().PrintSettings()->SetCopies(2);
        Control().PrintSettings()->SetCollate(c.collate);
        window_->Printing().PrintJob(false);
        ASSERT_EQ(sheets_.size(), c.infos.size());
        for (size_t i = 0; i < c.infos.size(); ++i)
            EXPECT_EQ(sheets_[i].info, c.infos[i]) << "collate " << c.collate << " sheet " << i + 1;
        EXPECT_EQ(window_->PrintProgress(), nullptr);
    }
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(PrintTest, AbortDuringTheFirstSheetEndsTheJobAfterIt)
{
    AddLabels(60);
    bool boxHiddenAtAbort = false;
    auto abort = Control().PrintAbort.Connect([&](int32_t, int16_t) {
        boxHiddenAtAbort = window_->PrintProgress() && !window_->PrintProgress()->isVisible();
    });
    int labelsDrawn = 0;
    auto drawn = Control().RenderAfterText.Connect(
        [&](const std::shared_ptr<Text> &, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess p) {
            if (p == kvRP_Print)
                ++labelsDrawn;
        });
    onSheet_ = [this](int sheet) {
        if (sheet == 1)
            QTest::mouseClick(window_->PrintProgress()->AbortButton(), Qt::LeftButton);
    };
    messages_->Answer(MrOk);
    window_->Printing().PrintJob(false);

    // The first sheet was drawn whole; the second was refused.
    EXPECT_EQ(labelsDrawn, 24);
    ASSERT_EQ(sheets_.size(), 2u);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110267));
    EXPECT_EQ(messages_->shown[0].style, MbIconExclamation);
    EXPECT_EQ(messages_->shown[0].owner, window_.get());
    EXPECT_TRUE(boxHiddenAtAbort);
    EXPECT_FALSE(QFileInfo::exists(Pdf()));
    ExpectWindowRestored();

    // The next job starts with a fresh box.
    onSheet_ = nullptr;
    sheets_.clear();
    window_->Printing().PrintJob(false);
    EXPECT_EQ(sheets_.size(), 3u);
    EXPECT_EQ(printtest::ReadPdfInfo(Pdf()).pages, 3);
}

TEST_F(PrintTest, JobErrorsAreShownWithTheirNumber)
{
    AddLabels(1);
    // Pages 2 to 3 of a job of one page: the engine refuses the range.
    auto s = Control().PrintSettings();
    s->SetPageSelection(kvSL_PageNumbers);
    s->SetPageFrom(2);
    s->SetPageTo(3);
    messages_->Answer(MrOk);
    window_->Printing().PrintJob(false);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text,
              GetText(110278) + QStringLiteral("\r\n\r\nInvalid value.\r\n") + GetText(110279) + QStringLiteral("17C"));
    EXPECT_EQ(messages_->shown[0].style, MbIconStop);
    EXPECT_TRUE(sheets_.empty());
    ExpectWindowRestored();
}

TEST_F(PrintTest, PrintDialogExchangesTheLayoutOnATurnedPaper)
{
    struct Case {
        const char *name;
        bool updateLayout;
        int32_t orientation; // answered in the dialog
        float paperWidth, paperHeight;
        bool changed;
    };
    const Case cases[] = {
        {"turned to landscape", true, kvPOLandscape, 210, 297, true},
        {"same paper", true, kvPOPortrait, 210, 297, false},
        {"letter, same orientation", true, kvPOPortrait, 215.9f, 279.4f, true},
        {"turned, layout kept", false, kvPOLandscape, 210, 297, false},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        PrepareSheet();
        Write(QStringLiteral("UpdateLayout"), t.updateLayout);
        std::vector<std::array<float, 8>> resized;
        window_->ResizeElementsAfterLayout = [&](float nlw, float nlh, float olw, float olh, float npw, float nph,
                                                 float opw, float oph) {
            resized.push_back({nlw, nlh, olw, olh, npw, nph, opw, oph});
        };
        LabelPrinter &c = Control();
        const float oldLabelWidth = c.LabelWidth();
        const float oldLabelHeight = c.LabelHeight();
        const int32_t undoBefore = c.UndoRedo()->UndoCount();
        window_->StatusPanels().UpdateLayoutInfo();
        const QStringList panelsBefore = LayoutPanels();

        DialogSeamScope dialogs;
        PrintDialogResult answer;
        answer.deviceName = PdfPrinterName();
        answer.orientation = t.orientation;
        answer.paperWidthMm = t.paperWidth;
        answer.paperHeightMm = t.paperHeight;
        dialogs.seam->AnswerPrint(answer);
        EXPECT_TRUE(window_->Printing().ShowPrintDialog(kvPD_Standard));
        EXPECT_TRUE(dialogs.seam->answers.empty());
        // The status bar shows the sheet the dialog left.
        const QStringList panelsAfter = LayoutPanels();
        window_->StatusPanels().UpdateLayoutInfo();
        EXPECT_EQ(panelsAfter, LayoutPanels());
        EXPECT_EQ(panelsAfter != panelsBefore, t.changed);

        const bool turned = t.updateLayout && t.orientation == kvPOLandscape;
        EXPECT_EQ(c.LabelRows(), turned ? 3 : 8);
        EXPECT_EQ(c.LabelCols(), turned ? 8 : 3);
        EXPECT_FLOAT_EQ(c.MarginLeft(), turned ? 10 : 5);
        EXPECT_FLOAT_EQ(c.MarginTop(), turned ? 5 : 10);
        EXPECT_FLOAT_EQ(c.MarginRight(), turned ? 12 : 7);
        EXPECT_FLOAT_EQ(c.MarginBottom(), turned ? 7 : 12);
        EXPECT_FLOAT_EQ(c.LabelSpaceX(), turned ? 3 : 2);
        EXPECT_FLOAT_EQ(c.LabelSpaceY(), turned ? 2 : 3);
        if (t.updateLayout) {
            EXPECT_EQ(c.PaperOrientation(), t.orientation);
            EXPECT_NEAR(c.PaperWidth(), turned ? t.paperHeight : t.paperWidth, 0.1);
            EXPECT_NEAR(c.PaperHeight(), turned ? t.paperWidth : t.paperHeight, 0.1);
        } else {
            EXPECT_EQ(c.PaperOrientation(), kvPOPortrait);
            EXPECT_FLOAT_EQ(c.PaperWidth(), 210);
        }

        // The elements are rescaled from the old sizes to the new ones.
        ASSERT_EQ(resized.size(), 1u);
        EXPECT_FLOAT_EQ(resized[0][0], c.LabelWidth());
        EXPECT_FLOAT_EQ(resized[0][1], c.LabelHeight());
        EXPECT_FLOAT_EQ(resized[0][2], oldLabelWidth);
        EXPECT_FLOAT_EQ(resized[0][3], oldLabelHeight);
        EXPECT_FLOAT_EQ(resized[0][4], c.PaperWidth());
        EXPECT_FLOAT_EQ(resized[0][6], 210);
        EXPECT_FLOAT_EQ(resized[0][7], 297);

        // A changed sheet is exactly one step of the history and a change
        // of the job; undo brings the old sheet back.
        EXPECT_EQ(c.UndoRedo()->UndoCount(), undoBefore + (t.changed ? 1 : 0));
        EXPECT_EQ(window_->Session().IsDirty(), t.changed);
        if (t.changed) {
            EXPECT_EQ(c.UndoRedo()->DescriptionPrev(), GetText(110118));
            c.UndoRedo()->Undo();
            EXPECT_EQ(c.LabelRows(), 8);
            EXPECT_FLOAT_EQ(c.MarginLeft(), 5);
            EXPECT_FLOAT_EQ(c.PaperWidth(), 210);
        }
        EXPECT_EQ(window_->PrintAction()->toolTip(), QStringLiteral("Print (") + PdfPrinterName() + QLatin1Char(')'));
        EXPECT_TRUE(messages_->shown.empty());
    }
}

// Whatever the sheet, a printer dialog confirmed on what it showed changes
// nothing in the job, and the print comes out on the job's own paper: the
// dialog opens on it, a roll and a user size included, and only a paper the
// user picks there counts as new. Qt's own dialogs, confirmed untouched.
TEST_F(PrintTest, APrinterDialogConfirmedUntouchedKeepsTheJobAndItsPaper)
{
    struct Sheet {
        const char *name;
        int16_t rows, cols;
        int32_t paperSize, orientation;
        float width, height; // the sheet as laid, mm
        bool continuousForm;
        int16_t copies;
    };
    const Sheet sheets[] = {
        {"A4 of the catalogue", 8, 3, kvPSA4, kvPOPortrait, 210, 297, false, 1},
        {"Letter of the catalogue, two copies", 10, 3, kvPSLetter, kvPOPortrait, 215.9f, 279.4f, false, 2},
        {"a user-defined sheet", 3, 2, kvPSUser, kvPOPortrait, 100, 150, false, 1},
        {"a roll of 8 x 2.8 cm", 1, 2, kvPSUser, kvPOPortrait, 80, 28, true, 1},
        {"A4 landscape", 3, 8, kvPSA4, kvPOLandscape, 297, 210, false, 1},
        {"a user-defined sheet in landscape", 2, 3, kvPSUser, kvPOLandscape, 150, 100, false, 1},
    };
    struct Road {
        const char *name;
        bool pageSetup; // the page set-up (File menu), else the print dialog
    };
    const Road roads[] = {{"print dialog", false}, {"page set-up", true}};
    AddLabels(4);
    Write(QStringLiteral("UpdateLayout"), true);
    for (const Sheet &t : sheets) {
        for (const Road &road : roads) {
            SCOPED_TRACE(std::string(t.name) + ", " + road.name);
            LabelPrinter &c = Control();
            c.SetScreenUpdate(false);
            c.SetLayout(t.rows, t.cols, t.width, t.height, t.paperSize, t.orientation, 4, 2, 4, 2, 2, 0,
                        kvOTRectangle, 0, kvRO_ColThenRow);
            c.SetLayoutContinousForm(t.continuousForm);
            c.SetScreenUpdate(true);
            // The print settings hold the paper in portrait order, as the
            // layout dialog leaves them.
            const bool portrait = t.orientation == kvPOPortrait;
            c.PrintSettings()->SetLayout(t.paperSize, t.orientation, portrait ? t.width : t.height,
                                         portrait ? t.height : t.width);
            c.PrintSettings()->SetCopies(t.copies);
            c.PrintSettings()->WriteDevMode();
            window_->Session().ResetUndo();
            window_->Session().SetIsDirty(false);
            QFile::remove(Pdf());
            const std::optional<QByteArray> before = c.UndoRedo()->Snapshot(false);
            ASSERT_TRUE(before);
            const SheetLayout sheet = c.Sheet();
            const int32_t pages = c.PageCount();

            // The file the dialog shows is the one the test reads.
            QString shownFile;
            QuillmarkTest::WhenModal<QDialog>([&](QDialog *dialog) {
                if (auto *print = qobject_cast<QPrintDialog *>(dialog))
                    shownFile = print->printer()->outputFileName();
                dialog->accept();
            });
            if (road.pageSetup) {
                ASSERT_TRUE(window_->Printing().ShowPrintDialog(kvPD_PrintSetup));
                window_->Printing().PrintJob(false);
            } else {
                window_->Printing().PrintJob(true);
            }
            const QString pdf = shownFile.isEmpty() ? Pdf() : shownFile;

            const std::optional<QByteArray> after = c.UndoRedo()->Snapshot(false);
            ASSERT_TRUE(after);
            EXPECT_TRUE(*after == *before) << "the job changed";
            EXPECT_TRUE(c.Sheet() == sheet);
            EXPECT_EQ(c.UndoRedo()->UndoCount(), 0);
            EXPECT_FALSE(window_->Session().IsDirty());
            EXPECT_EQ(c.PrintSettings()->Copies(), t.copies);

            // Each page is the sheet as laid, in points.
            const printtest::PdfInfo info = printtest::ReadPdfInfo(pdf);
            EXPECT_EQ(info.pages, pages * t.copies) << pdf.toStdString();
            EXPECT_NEAR(info.widthPt, t.width * 72 / 25.4, 1.0);
            EXPECT_NEAR(info.heightPt, t.height * 72 / 25.4, 1.0);
            EXPECT_TRUE(messages_->shown.empty()) << messages_->shown.front().text.toStdString();
            messages_->shown.clear();
            if (!shownFile.isEmpty())
                QFile::remove(shownFile);
        }
    }
}

// A paper the user picks in the dialog, with the layout set to follow it,
// is a change of the job like any window's: marked changed, one undo step
// that gives the old bytes back; the print then comes out on it.
TEST_F(PrintTest, APaperPickedInTheDialogIsOneStepOfTheJob)
{
    AddLabels(4);
    Write(QStringLiteral("UpdateLayout"), true);
    LabelPrinter &c = Control();
    c.SetScreenUpdate(false);
    c.SetLayout(1, 2, 80, 28, kvPSUser, kvPOPortrait, 4, 2, 4, 2, 2, 0, kvOTRectangle, 0, kvRO_ColThenRow);
    c.SetScreenUpdate(true);
    c.PrintSettings()->SetLayout(kvPSUser, kvPOPortrait, 80, 28);
    window_->Session().ResetUndo();
    window_->Session().SetIsDirty(false);
    const std::optional<QByteArray> before = c.UndoRedo()->Snapshot(false);
    ASSERT_TRUE(before);

    DialogSeamScope dialogs;
    PrintDialogResult answer;
    answer.deviceName = PdfPrinterName();
    answer.paperWidthMm = 100;
    answer.paperHeightMm = 50;
    dialogs.seam->AnswerPrint(answer);
    window_->Printing().PrintJob(true);
    ASSERT_EQ(dialogs.seam->printRequests.size(), 1u);
    // The dialog was shown the roll.
    EXPECT_FLOAT_EQ(dialogs.seam->printRequests[0].job.paperWidthMm, 80);
    EXPECT_FLOAT_EQ(dialogs.seam->printRequests[0].job.paperHeightMm, 28);
    EXPECT_EQ(dialogs.seam->printRequests[0].job.orientation, kvPOPortrait);

    EXPECT_NEAR(c.PaperWidth(), 50, 0.1);
    EXPECT_NEAR(c.PaperHeight(), 100, 0.1);
    EXPECT_TRUE(window_->Session().IsDirty());
    EXPECT_EQ(c.UndoRedo()->UndoCount(), 1);
    const printtest::PdfInfo info = printtest::ReadPdfInfo(Pdf());
    EXPECT_NEAR(info.widthPt, 50 * 72 / 25.4, 1.0);
    EXPECT_NEAR(info.heightPt, 100 * 72 / 25.4, 1.0);
    c.UndoRedo()->Undo();
    EXPECT_TRUE(c.UndoRedo()->Snapshot(false) == before);
}

// The same through Qt's own print dialog: a paper picked in its printer
// properties, a window of its own, is the user's choice and re-lays the
// sheet as the option says.
TEST_F(PrintTest, APaperPickedInThePrintDialogsPropertiesReachesTheJob)
{
    AddLabels(4);
    Write(QStringLiteral("UpdateLayout"), true);
    LabelPrinter &c = Control();
    c.SetScreenUpdate(false);
    c.SetLayout(1, 2, 80, 28, kvPSUser, kvPOPortrait, 0, 0, 0, 0, 0, 0, kvOTRectangle, 0, kvRO_ColThenRow);
    c.SetScreenUpdate(true);
    c.PrintSettings()->SetLayout(kvPSUser, kvPOPortrait, 80, 28);
    c.PrintSettings()->WriteDevMode();
    window_->Session().ResetUndo();
    window_->Session().SetIsDirty(false);

    bool picked = false;
    QString shownFile;
    QuillmarkTest::WhenModal<QPrintDialog>([&](QPrintDialog *print) {
        shownFile = print->printer()->outputFileName();
        auto *properties = print->findChild<QPushButton *>(QStringLiteral("properties"));
        if (!properties || !properties->isEnabled()) {
            print->reject();
            return;
        }
        QuillmarkTest::WhenModal<QDialog>([&](QDialog *sheet) {
            for (QComboBox *sizes : sheet->findChildren<QComboBox *>(QStringLiteral("pageSizeCombo"))) {
                const int a5 = sizes->findText(QStringLiteral("A5"), Qt::MatchStartsWith);
                if (a5 >= 0) {
                    sizes->setCurrentIndex(a5);
                    picked = true;
                }
            }
            sheet->accept();
        });
        properties->click();
        print->accept();
    });
    window_->Printing().PrintJob(true);
    ASSERT_TRUE(picked) << "the properties window offers A5";
    EXPECT_NEAR(c.PaperWidth(), 148, 0.5);
    EXPECT_NEAR(c.PaperHeight(), 210, 0.5);
    EXPECT_TRUE(window_->Session().IsDirty());
    EXPECT_EQ(c.UndoRedo()->UndoCount(), 1);
    if (!shownFile.isEmpty())
        QFile::remove(shownFile);
}

TEST_F(PrintTest, CancelledDialogPrintsNothingAndKeepsTheToolTip)
{
    AddLabels(5);
    window_->PrintAction()->setToolTip(QStringLiteral("as it was"));
    const SheetLayout sheet = Control().Sheet();
    bool started = false;
    auto init = Control().PrintInit.Connect([&](int32_t, int16_t, bool &) { started = true; });
    DialogSeamScope dialogs;
    dialogs.seam->Cancel(DialogKind::Print);
    window_->Printing().PrintJob(true);
    EXPECT_EQ(dialogs.seam->asked.size(), 1u);
    EXPECT_FALSE(started);
    EXPECT_FALSE(QFileInfo::exists(Pdf()));
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(window_->PrintAction()->toolTip(), QStringLiteral("as it was"));
    EXPECT_TRUE(Control().Sheet() == sheet);
    EXPECT_EQ(Control().UndoRedo()->UndoCount(), 0);
    EXPECT_FALSE(window_->Session().IsDirty());
}

TEST_F(PrintTest, ConfirmedDialogPrintsAndCtrlPOpensIt)
{
    AddLabels(30);
    DialogSeamScope dialogs;
    PrintDialogResult answer;
    answer.deviceName = PdfPrinterName();
    answer.paperWidthMm = 210;
    answer.paperHeightMm = 297;
    dialogs.seam->AnswerPrint(answer);
    EXPECT_EQ(window_->PrintAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.seam->asked.size(), 1u);
    EXPECT_EQ(sheets_.size(), 2u);
    EXPECT_EQ(printtest::ReadPdfInfo(Pdf()).pages, 2);
}

// Whatever road a print from the window takes, the report of what the merge
// could not fill comes once the job is over: the progress window closed,
// the window usable, the pointer back; and a job after it reports only its
// own failures.
TEST_F(PrintTest, TheMergeReportComesOnceTheProgressWindowIsClosed)
{
    // 60 labels on three sheets, each text bound to a field its records do
    // not have.
    auto text = AddLabels(60);
    SetChunks(text->RtfExs(), {FieldChunk(QStringLiteral("Nmae"))});
    auto records = platform::RecordSet::Create();
    records->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 255);
    records->Open();
    for (int i = 1; i <= 60; ++i)
        records->AddNew(QVariantList{QStringLiteral("Name %1").arg(i)});
    records->MoveFirst();
    text->Parent()->DataHolder()->SetRecordset(records);
    text->Parent()->DataHolder()->SetCount(60);
    const QString lead = GetText(120912);

    struct Road {
        const char *name;
        std::function<void()> print;
        QStringList before; // the boxes that come before the report
        int sheets;
    };
    DialogSeamScope dialogs;
    PrintDialogResult answer;
    answer.deviceName = PdfPrinterName();
    answer.paperWidthMm = 210;
    answer.paperHeightMm = 297;
    const Road roads[] = {
        {"print command with the printer dialog",
         [&] {
             dialogs.seam->AnswerPrint(answer);
             window_->PrintAction()->trigger();
         },
         {}, 3},
        {"print without the dialog", [&] { window_->Printing().PrintJob(false); }, {}, 3},
        {"a range of pages",
         [&] {
             auto s = Control().PrintSettings();
             s->SetPageSelection(kvSL_PageNumbers);
             s->SetPageFrom(2);
             s->SetPageTo(3);
             window_->Printing().PrintJob(false);
             s->SetPageSelection(kvSL_AllPages);
         },
         {}, 2},
        {"cancelled after the first sheet",
         [&] {
             onSheet_ = [this](int sheet) {
                 if (sheet == 1)
                     QTest::mouseClick(window_->PrintProgress()->AbortButton(), Qt::LeftButton);
             };
             window_->Printing().PrintJob(false);
             onSheet_ = nullptr;
         },
         {GetText(110267)}, 2},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        sheets_.clear();
        messages_->shown.clear();
        struct Seen {
            bool boxGone, windowEnabled, pointerBack;
        };
        std::vector<Seen> atReport;
        messages_->onShow = [&](const QString &shown) {
            if (shown.startsWith(lead))
                atReport.push_back({window_->PrintProgress() == nullptr, window_->isEnabled(),
                                    QApplication::overrideCursor() == nullptr});
        };
        for (int i = 0; i <= road.before.size(); ++i)
            messages_->Answer(MrOk);
        road.print();
        messages_->onShow = nullptr;

        EXPECT_EQ(int(sheets_.size()), road.sheets);
        ASSERT_EQ(messages_->shown.size(), size_t(road.before.size() + 1));
        for (int i = 0; i < road.before.size(); ++i)
            EXPECT_EQ(messages_->shown[size_t(i)].text, road.before[i]);
        const ShownMessage &report = messages_->shown.back();
        EXPECT_TRUE(report.text.startsWith(lead)) << report.text.toStdString();
        EXPECT_TRUE(report.text.contains(QLatin1String("field \"Nmae\""))) << report.text.toStdString();
        EXPECT_EQ(report.owner, window_.get());
        ASSERT_EQ(atReport.size(), 1u);
        EXPECT_TRUE(atReport[0].boxGone) << "the progress window is still open behind the report";
        EXPECT_TRUE(atReport[0].windowEnabled);
        EXPECT_TRUE(atReport[0].pointerBack);
        ExpectWindowRestored();
    }
    EXPECT_TRUE(dialogs.seam->answers.empty());

    // A clean job after them tells nothing.
    SetChunks(text->RtfExs(), {FieldChunk(QStringLiteral("Name"))});
    messages_->shown.clear();
    window_->Printing().PrintJob(false);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->shown.front().text.toStdString();
}

// The PDF printer writes the file its dialog showed, for a new job and for
// a saved one; each job after a dialog gets a file of its own.
TEST_F(PrintTest, PdfPrinterWritesTheFileItsDialogShows)
{
    AddLabels(3);
    Control().PrintSettings()->SetPdfFileName(QString());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents.startsWith(sandbox_.Root())) << documents.toStdString();
    const auto pdfsInDocuments = [&] {
        return QDir(documents).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    };
    const QString jobs[] = {QString(), sandbox_.Root() + QStringLiteral("/jobs/myjob.lpa")};
    QStringList written;
    for (const QString &job : jobs) {
        SCOPED_TRACE(job.toStdString());
        window_->Session().State().JobFile = job;
        window_->UpdateCaption();
        for (int round = 0; round < 2; ++round) {
            DialogSeamScope dialogs;
            PrintDialogResult answer;
            answer.deviceName = PdfPrinterName();
            answer.paperWidthMm = 210;
            answer.paperHeightMm = 297;
            dialogs.seam->AnswerPrint(answer);
            window_->Printing().PrintJob(true);
            ASSERT_EQ(dialogs.seam->printRequests.size(), 1u);
            const QString shown = dialogs.seam->printRequests[0].pdfFileName;
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_EQ(QFileInfo(shown).absolutePath(), documents);
            // The file's name tells the job it came from.
            EXPECT_TRUE(QFileInfo(shown).fileName().startsWith(window_->windowTitle())) << shown.toStdString();
            EXPECT_TRUE(QFileInfo::exists(shown)) << shown.toStdString();
            written << QFileInfo(shown).fileName();
            EXPECT_EQ(pdfsInDocuments(), [&] {
                QStringList sorted = written;
                sorted.sort();
                return sorted;
            }());
        }
    }
    // No job wrote over another's file.
    EXPECT_EQ(written.size(), 4);
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()).size(), 4);
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(PrintTest, DialogErrorsAreShownAndRedrawingComesBack)
{
    AddLabels(1);
    DialogSeamScope dialogs;
    PrintDialogResult answer;
    answer.deviceName = QStringLiteral("no such printer here");
    dialogs.seam->AnswerPrint(answer);
    messages_->Answer(MrOk);
    Control().SetScreenUpdate(false);
    EXPECT_FALSE(window_->Printing().ShowPrintDialog(kvPD_Standard));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_TRUE(messages_->shown[0].text.startsWith(GetText(110280) + QStringLiteral("\r\n\r\n")))
        << messages_->shown[0].text.toStdString();
    EXPECT_EQ(messages_->shown[0].style, MbIconStop);
    EXPECT_TRUE(Control().ScreenUpdate());
    EXPECT_EQ(Control().UndoRedo()->UndoCount(), 0);
}

TEST_F(PrintTest, CountersContinueOnlyWhereAskedAfterAGoodJob)
{
    auto text = AddLabels(3);
    auto chunks = text->RtfExs();
    chunks->Clear();
    auto going = chunks->Add(kvest_Counter, QString(), QString(), kvmt_CurrentPage, 1, 1, 1, kvct_Base10Characters,
                             true);
    chunks->Add(kvest_PlainText, QStringLiteral("-"));
    auto again = chunks->Add(kvest_Counter, QString(), QString(), kvmt_CurrentPage, 1, 1, 1, kvct_Base10Characters,
                             false);
    QStringList rendered;
    auto merge = MergeCounters(Control(), rendered);

    window_->Printing().PrintJob(false);
    EXPECT_EQ(rendered, QStringList({"11", "22", "33"}));
    EXPECT_EQ(going->CounterSeedOffset(), 3);
    EXPECT_EQ(again->CounterSeedOffset(), 0);
    EXPECT_TRUE(window_->Session().IsDirty());

    rendered.clear();
    window_->Printing().PrintJob(false);
    EXPECT_EQ(rendered, QStringList({"41", "52", "63"}));

    // A job that did not end well moves no counter: two copies, aborted
    // during the first.
    Control().PrintSettings()->SetCopies(2);
    onSheet_ = [this](int) { QTest::keyClick(window_->PrintProgress(), Qt::Key_Escape); };
    messages_->Answer(MrOk);
    window_->Printing().PrintJob(false);
    EXPECT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(going->CounterSeedOffset(), 6);
    Control().PrintSettings()->SetCopies(1);

    // Without a counter that continues, a good job leaves the job unchanged.
    going->SetCounterUpdateAfterPrint(false);
    onSheet_ = nullptr;
    window_->Session().SetIsDirty(false);
    window_->Printing().PrintJob(false);
    EXPECT_EQ(going->CounterSeedOffset(), 6);
    EXPECT_FALSE(window_->Session().IsDirty());
}

TEST_F(PrintTest, ResetStartMovesTheStartAfterTheLastLabel)
{
    AddLabels(5);
    for (const bool reset : {false, true}) {
        Write(QStringLiteral("ResetStart"), reset);
        Control().SetStarPosition(1, 1);
        const int16_t freeRow = Control().FirstAvailableRow();
        const int16_t freeCol = Control().FirstAvailableCol();
        ASSERT_NE(freeRow * 100 + freeCol, 101);
        window_->Printing().PrintJob(false);
        EXPECT_EQ(Control().StartRow(), reset ? freeRow : 1) << reset;
        EXPECT_EQ(Control().StartCol(), reset ? freeCol : 1) << reset;
    }
}

// Print mode reports an abort or an error in one line and a failure status,
// and shows no box.
TEST_F(PrintTest, PrintModeReportsAbortsAndErrors)
{
    const QString job = WriteJob(sandbox_.Root() + QStringLiteral("/jobs/two.lpa"), 1, kvFT_Layout | kvFT_Labels);
    const struct {
        const char *name;
        std::function<void(PrintModeJob &)> before;
        const char *says;
    } cases[] = {
        {"abort", [this](PrintModeJob &w) {
             w.Control()->PrintSettings()->SetCopies(2);
             probe_ = w.Control()->PrintBeforePage.Connect([&w](int32_t, int32_t, int32_t, int32_t, int16_t, int16_t,
                                                                 bool &) {
                 // Print mode shows no progress; its Abort still ends the job.
                 dynamic_cast<PrintModeProgress &>(*w.Printing().Progress()).Abort();
             });
         },
         "cancel"},
        {"error", [](PrintModeJob &w) {
             auto s = w.Control()->PrintSettings();
             s->SetPageSelection(kvSL_PageNumbers);
             s->SetPageFrom(4);
             s->SetPageTo(5);
         },
         "Invalid value"},
    };
    for (const auto &c : cases) {
        QFile::remove(Pdf());
        QString err;
        QTextStream stream(&err);
        const int status = RunPrintMode(job, stream, [&](PrintModeJob &w) {
            w.Control()->PrintSettings()->SetDeviceName(PdfPrinterName());
            w.Control()->PrintSettings()->SetPdfFileName(Pdf());
            c.before(w);
        });
        probe_ = {};
        EXPECT_NE(status, 0) << c.name;
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.says))) << err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Pdf())) << c.name;
    }
    EXPECT_TRUE(messages_->shown.empty());
}

// One job from the main window through a cups-pdf queue of a cupsd of our
// own; the printing runs in a child process that knows only that cupsd.
TEST_F(PrintTest, OneJobThroughARealCupsQueue)
{
    testsupport::OwnCupsd cups;
    if (!cups.Start())
        GTEST_SKIP() << "CUPS queue test skipped: " << cups.why.toStdString();
    QString childOut;
    ASSERT_TRUE(cups.RunChild(kQueueVariable, QStringLiteral("PrintTest.CupsChildPrintsTwoSheets"), childOut))
        << childOut.toStdString();
    const QString pdf = cups.WaitForPdf([](const QString &file) { return printtest::ReadPdfInfo(file).pages; }, 2);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue; cupsd log:\n"
                                << testsupport::ReadText(cups.Path("log/error_log")).right(3000).toStdString();
    printtest::ExpectQpdfClean(pdf);
}

// The child half of the test above; does nothing in an ordinary run.
TEST_F(PrintTest, CupsChildPrintsTwoSheets)
{
    const QString queue = qEnvironmentVariable(kQueueVariable);
    if (queue.isEmpty())
        GTEST_SKIP() << "runs only inside PrintTest.OneJobThroughARealCupsQueue";
    ASSERT_TRUE(IsInstalledPrinter(queue)) << PrinterNames().join(", ").toStdString();
    AddLabels(30);
    Control().PrintSettings()->SetDeviceName(queue);
    window_->Printing().PrintJob(false);
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(sheets_.size(), 2u);
    EXPECT_EQ(window_->PrintAction()->toolTip(), QStringLiteral("Print (") + queue + QLatin1Char(')'));
}

// Graphics filled from data print each label with the pictures of its own
// record from the window, on every road a print or an export of the pages
// takes, with the screen updated as a user has it; the preview after the
// job shows the same.
TEST_F(PrintTest, EachLabelPrintsThePicturesOfItsOwnRecord)
{
    LabelPrinter &c = Control();
    // One column of four labels, so that label n is on row n.
    c.SetScreenUpdate(false);
    c.SetLayout(4, 1, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 0, 5, kvOTRectangle, 0, kvRO_ColThenRow);
    c.SetScreenUpdate(true);
    const auto picture = [&](const char *name, QRgb colour) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = sandbox_.Root() + QLatin1Char('/') + QLatin1String(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    };
    const QRgb red = qRgb(220, 20, 20), green = qRgb(20, 200, 20), blue = qRgb(20, 20, 220),
               yellow = qRgb(230, 230, 20);
    const std::map<QRgb, QString> files = {{red, picture("red.png", red)},
                                           {green, picture("green.png", green)},
                                           {blue, picture("blue.png", blue)},
                                           {yellow, picture("yellow.png", yellow)}};
    // Each record's pictures differ from those of the record before, in
    // both fields.
    const std::vector<std::pair<QRgb, QRgb>> records = {{red, blue}, {green, red}, {blue, yellow}, {yellow, green}};
    auto rs = platform::RecordSet::Create();
    rs->Fields().Append(QStringLiteral("Left"), platform::adVarWChar, 255);
    rs->Fields().Append(QStringLiteral("Right"), platform::adVarWChar, 255);
    rs->Open();
    for (const auto &[left, right] : records)
        rs->AddNew(QVariantList{files.at(left), files.at(right)});
    rs->MoveFirst();
    auto group = c.LabelGroups()->Add(int32_t(records.size()));
    group->DataHolder()->SetRecordset(rs);
    group->DataHolder()->SetCount(rs->RecordCount());
    struct Place {
        const char *field;
        float left;
    };
    const Place places[] = {{"Left", 5}, {"Right", 60}};
    const float top = 5, side = 40;
    for (const Place &place : places) {
        auto g = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0, kvBS_Transparent, 0, 0, nullptr,
                                        kvPA_Stretch, place.left, top, side, side);
        g->SetName(QString::fromLatin1(place.field));
        g->SetDataField(QString::fromLatin1(place.field));
        g->SetDataMode(2);
    }
    // Shown as a user sees it, the preview on the first page.
    c.SetPage(1);
    c.Refresh();
    window_->Session().ResetUndo();
    window_->Session().SetIsDirty(false);

    DialogSeamScope dialogs;
    PrintDialogResult answer;
    answer.deviceName = PdfPrinterName();
    answer.paperWidthMm = 210;
    answer.paperHeightMm = 297;
    struct Road {
        const char *name;
        std::function<QString()> print; // the PDF written
    };
    const Road roads[] = {
        {"print command with the printer dialog",
         [&] {
             dialogs.seam->printRequests.clear();
             dialogs.seam->AnswerPrint(answer);
             window_->PrintAction()->trigger();
             return dialogs.seam->printRequests.empty() ? QString() : dialogs.seam->printRequests[0].pdfFileName;
         }},
        {"print without the dialog",
         [&] {
             UsePdfPrinter();
             window_->Printing().PrintJob(false);
             return Pdf();
         }},
        {"export of the page to a PDF file",
         [&] {
             const QString file = sandbox_.Root() + QStringLiteral("/page.pdf");
             dialogs.seam->AnswerFile({file});
             QuillmarkTest::RecordingProgress progress;
             EXPECT_TRUE(ExportPages(ExportHostOf(*window_), 1, 1, &progress, QStringLiteral("pdf"), 144));
             return file;
         }},
    };
    const int dpi = 50;
    const auto px = [&](double mm) { return int(mm / 25.4 * dpi); };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        messages_->shown.clear();
        const QString pdf = road.print();
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_TRUE(messages_->shown.empty()) << messages_->shown.front().text.toStdString();
        const QImage page = printtest::RenderPdfPage(pdf, 1, dpi, sandbox_.Root());
        ASSERT_FALSE(page.isNull());
        for (size_t n = 0; n < records.size(); ++n) {
            const double labelTop = c.MarginTop() + double(n) * (double(c.LabelHeight()) + c.LabelSpaceY());
            const QRgb want[] = {records[n].first, records[n].second};
            for (size_t i = 0; i < 2; ++i) {
                const QColor got = page.pixelColor(px(c.MarginLeft() + places[i].left + side / 2),
                                                   px(labelTop + top + side / 2));
                // The PDF's colours come back within a step or two.
                const QColor wanted(want[i]);
                EXPECT_LE(std::abs(got.red() - wanted.red()) + std::abs(got.green() - wanted.green()) +
                              std::abs(got.blue() - wanted.blue()),
                          12)
                    << places[i].field << " on label " << n + 1 << ": " << got.name().toStdString() << " for "
                    << wanted.name().toStdString();
            }
        }
    }
    EXPECT_TRUE(dialogs.seam->answers.empty());

    // The preview draws each label with its record's pictures too.
    std::map<std::pair<QString, int32_t>, QRgb> previewed;
    probe_ = c.RenderBeforeGraphic.Connect([&](const std::shared_ptr<Graphic> &g, int32_t, int16_t, int16_t,
                                               int32_t n, LabelPrinterRenderingProcess process, bool &) {
        const QImage image = g->ImagePlus()->GetDrawImage().image;
        if (process == kvRP_Preview && !image.isNull())
            previewed[{g->Name(), n}] = image.pixel(image.width() / 2, image.height() / 2);
    });
    c.Refresh();
    probe_ = {};
    for (size_t n = 0; n < records.size(); ++n) {
        const int32_t label = int32_t(n + 1);
        EXPECT_EQ(QColor(previewed[{QStringLiteral("Left"), label}]).name().toStdString(),
                  QColor(records[n].first).name().toStdString()) << "label " << label;
        EXPECT_EQ(QColor(previewed[{QStringLiteral("Right"), label}]).name().toStdString(),
                  QColor(records[n].second).name().toStdString()) << "label " << label;
    }
}

} // namespace KV_UNITY_ID
