// The window's side of printing: the print command and its tool tip, the
// progress box as the view of the running job, and the printer dialog and
// job hooks of the printing component.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/StatusPanels.h"

#include "app/dialogs/PrintProgressBox.h"
#include "app/selection/WindowKeys.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"

#include <QAction>
#include <QStatusBar>
#include <QPointer>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// The progress box over the window for one job.
class ProgressBoxView : public IPrintProgress {
public:
    explicit ProgressBoxView(QWidget *owner) : box_(new PrintProgressBox(owner)) {}
    ~ProgressBoxView() override { delete box_.data(); }

    void Started(bool visible) override
    {
        // The box is a window of its own: it stays usable while its owner
        // is disabled.
        box_->setEnabled(true);
        if (visible)
            box_->show();
    }
    void ShowSheet(int32_t pageNum, int32_t sheetNum, int32_t totSheets, int32_t copyNum, int32_t totCopies) override
    {
        box_->SetInfo(PrintProgressBox::ProgressText(pageNum, sheetNum, totSheets, copyNum, totCopies));
    }
    bool AbortRequested() const override { return box_ && box_->AbortRequested(); }
    void Hide() override
    {
        if (box_)
            box_->hide();
    }
    PrintProgressBox *Box() const { return box_.data(); }

private:
    QPointer<PrintProgressBox> box_;
};

} // namespace

void MainWindow::InstallPrinting()
{
    printing_ = std::make_unique<JobPrinting>(lbpMain_);
    JobPrinting &p = *printing_;
    p.PrinterDialog = [this](PrintSettings &settings, int32_t dialogType) {
        return lbpMain_->Helper()->ShowPrinter(settings, dialogType);
    };
    p.CreateProgress = [this] { return std::make_unique<ProgressBoxView>(this); };
    p.DocumentName = [this] { return windowTitle(); };
    p.DataUpdateCheck = [this] { return dataRefresh_->DataUpdateCheck(2); };
    p.RunOnJob = [this](const QString &description, const std::function<void()> &run) {
        Dialogs().RunOnJob(description, run);
    };
    p.MarkChanged = [this] { session_->SetIsDirty(true); };
    p.LayoutChanged = [this] { statusPanels_->UpdateLayoutInfo(); };
    p.ResizeElements = [this](float nlw, float nlh, float olw, float olh, float npw, float nph, float opw,
                              float oph) {
        if (ResizeElementsAfterLayout)
            ResizeElementsAfterLayout(nlw, nlh, olw, olh, npw, nph, opw, oph);
    };
    p.JobRunning = [this](bool running) { setEnabled(!running); };
    p.PrinterChanged = [this] { UpdatePrintToolTip(); };
    p.Message = [this](const QString &text, int32_t style) { ShowMessage(text, style, this); };
    // The PDF printer's files are named in the status bar: the user learns
    // where they went without a box to close.
    p.PdfWritten = [this](const QStringList &files) { ShowStatusMessage(PdfWrittenText(files)); };
    // The merge's report comes over the window, the progress window gone.
    p.JobEnded = [this] { merge_->ReportContentFailures(); };

    actPrint_ = new QAction(GetText(102011), this);
    actPrint_->setObjectName(QLatin1String(WindowKeyOf(WindowKeyCommand::Print).action));
    actPrint_->setShortcuts(WindowKeySequences(WindowKeyCommand::Print));
    QObject::connect(actPrint_, &QAction::triggered, this, [this] { printing_->PrintJob(true); });
    addAction(actPrint_);
}

void MainWindow::ShowStatusMessage(const QString &text)
{
    statusBar()->showMessage(text, StatusPanels::kMessageMs);
}

PrintProgressBox *MainWindow::PrintProgress() const
{
    const auto *view = dynamic_cast<const ProgressBoxView *>(printing_->Progress());
    return view ? view->Box() : nullptr;
}

void MainWindow::UpdatePrintToolTip()
{
    actPrint_->setToolTip(printing_->PrintToolTip());
}

} // namespace Quillmark5
