// Printing from the main window: the print command with or without the
// printer dialog, the printer dialog with the re-layout of the sheet when the
// paper changes, the tool tip of the print command, and the handlers of the
// engine's print events that drive the progress box, cancel a running job,
// report an aborted job and, after a good job, move the start position and
// continue the counters.
#include "app/mainwindow/MainWindow.h"

#include "app/dialogs/PrintProgressBox.h"
#include "app/mainwindow/PdfJobFile.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/SheetLayout.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "platform/ComError.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// An engine error number as the message shows it: upper-case hexadecimal,
// a negative number as its 32-bit two's complement.
QString HexNumber(int32_t number)
{
    return QString::number(static_cast<uint32_t>(number), 16).toUpper();
}

// The counters of one element that continue after a good job: each takes
// the last seed it rendered as its new offset. True when one changed.
bool ContinueCounters(const ElementCollection &elements)
{
    bool advanced = false;
    for (const auto &element : elements) {
        const auto *owner = dynamic_cast<const IRtfExObject *>(element.item.get());
        if (!owner)
            continue;
        const std::shared_ptr<RtfStringExs> chunks = owner->RtfExs();
        if (!chunks)
            continue;
        for (const std::shared_ptr<RtfStringEx> &chunk : *chunks) {
            if (chunk->ExStringType() != kvest_Counter || !chunk->CounterUpdateAfterPrint())
                continue;
            chunk->SetCounterSeedOffset(chunk->CounterLastRenderedSeed());
            advanced = true;
        }
    }
    return advanced;
}

} // namespace

void PdfJobFile::Prepare(PrintSettings &settings, const QString &documentName, bool fixFile)
{
    Release(settings);
    settings.SetDocumentName(documentName);
    if (!fixFile || settings.DeviceName() != PdfPrinterName() || !settings.PdfFileName().isEmpty())
        return;
    fixed_ = DefaultPdfFileName(documentName);
    settings.SetPdfFileName(fixed_);
}

void PdfJobFile::Release(PrintSettings &settings)
{
    if (!fixed_.isEmpty() && settings.PdfFileName() == fixed_)
        settings.SetPdfFileName(QString());
    fixed_.clear();
}

void MainWindow::CreatePrintActions()
{
    actPrint_ = new QAction(GetText(102011), this);
    actPrint_->setObjectName(QStringLiteral("actPrint"));
    actPrint_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QObject::connect(actPrint_, &QAction::triggered, this, [this] { PrintJob(true); });
    addAction(actPrint_);

    LabelPrinter &c = *lbpMain_;
    printHandlers_.push_back(c.PrintInit.Connect([this](int32_t, int16_t, bool &) { OnPrintInit(); }));
    printHandlers_.push_back(c.PrintStart.Connect([this](int32_t, int16_t, bool &) { OnPrintStart(); }));
    printHandlers_.push_back(c.PrintBeforePage.Connect(
        [this](int32_t pageNum, int32_t, int32_t sheetNum, int32_t totSheets, int16_t copyNum, int16_t totCopies,
               bool &cancel) { OnPrintBeforePage(pageNum, sheetNum, totSheets, copyNum, totCopies, cancel); }));
    printHandlers_.push_back(c.PrintAbort.Connect([this](int32_t, int16_t) { OnPrintAbort(); }));
    printHandlers_.push_back(c.PrintSuccess.Connect([this](int32_t, int16_t) { OnPrintSuccess(); }));
    printHandlers_.push_back(c.PrintTerminate.Connect([this](int32_t, int16_t, int32_t) { OnPrintTerminate(); }));
}

void MainWindow::PrintJob(bool showDialog)
{
    // The window is disabled while a job runs; a command that still gets
    // through (a key queued before) must not start a second job inside it.
    if (frmPrint_)
        return;
    try {
        if (showDialog && !ShowPrintDialog(kvPD_Standard))
            return;
        SendToPrinter();
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description(), MbIconStop, this);
    }
    UpdatePrintToolTip();
}

bool MainWindow::SendToPrinter(QString *failure)
{
    QString why;
    bool printed = false;
    printAborted_ = false;
    try {
        if (!DataUpdateCheck(2)) {
            why = QStringLiteral("the data sources could not be read");
        } else {
            // The file a dialog just showed, else a fresh one named after
            // the job.
            if (pdfJobFile_.Fixed().isEmpty())
                pdfJobFile_.Prepare(*lbpMain_->PrintSettings(), windowTitle(), false);
            printed = lbpMain_->PrintLabels();
            if (!printed)
                why = printAborted_ ? QStringLiteral("the print job was cancelled")
                                    : QStringLiteral("there was nothing to print");
        }
    } catch (const platform::ComError &e) {
        printed = false;
        why = e.Description().isEmpty() ? QStringLiteral("error %1").arg(HexNumber(e.Number())) : e.Description();
        // In print mode there is nobody to answer a box: the caller reports
        // the failure.
        if (!state_.CommandLinePrint)
            ShowMessage(GetText(110278) + kLineBreak + kLineBreak + e.Description() + kLineBreak + GetText(110279) +
                            HexNumber(e.Number()),
                        MbIconStop, this);
    }
    try {
        pdfJobFile_.Release(*lbpMain_->PrintSettings());
    } catch (const platform::ComError &) {
    }
    if (failure)
        *failure = why;
    return printed;
}

bool MainWindow::ShowPrintDialog(int32_t dialogType)
{
    LabelPrinter &c = *lbpMain_;
    const bool updateLayout = ReadSetting(QStringLiteral("UpdateLayout"), true).toBool();
    const SheetLayout before = c.Sheet();
    bool confirmed = false;
    bool failed = false;
    QString error;
    try {
        const float oldLabelWidth = c.LabelWidth();
        const float oldLabelHeight = c.LabelHeight();
        const float oldPaperWidth = c.PaperWidth();
        const float oldPaperHeight = c.PaperHeight();
        const int32_t oldOrientation = c.PaperOrientation();
        PrintSettings &ps = *c.PrintSettings();
        // The dialog shows the PDF printer's file of the job that follows.
        pdfJobFile_.Prepare(ps, windowTitle(), true);
        if (!c.Helper()->ShowPrinter(ps, dialogType)) {
            pdfJobFile_.Release(ps);
            return false;
        }

        const bool portrait = ps.PaperOrientation() == kvPOPortrait;
        const float width = portrait ? ps.PaperWidth() : ps.PaperHeight();
        const float height = portrait ? ps.PaperHeight() : ps.PaperWidth();
        if (updateLayout) {
            if (oldOrientation == ps.PaperOrientation())
                c.SetLayout(c.LabelRows(), c.LabelCols(), width, height, ps.PaperSize(), ps.PaperOrientation(),
                            c.MarginLeft(), c.MarginTop(), c.MarginRight(), c.MarginBottom(), c.LabelSpaceX(),
                            c.LabelSpaceY(), c.LabelShape(), c.LabelShapeRoundRectRatio(), c.RenderingOrder());
            else
                c.SetLayout(c.LabelCols(), c.LabelRows(), width, height, ps.PaperSize(), ps.PaperOrientation(),
                            c.MarginTop(), c.MarginLeft(), c.MarginBottom(), c.MarginRight(), c.LabelSpaceY(),
                            c.LabelSpaceX(), c.LabelShape(), c.LabelShapeRoundRectRatio(), c.RenderingOrder());
        }
        if (ResizeElementsAfterLayout)
            ResizeElementsAfterLayout(c.LabelWidth(), c.LabelHeight(), oldLabelWidth, oldLabelHeight, c.PaperWidth(),
                                      c.PaperHeight(), oldPaperWidth, oldPaperHeight);
        confirmed = true;
    } catch (const platform::ComError &e) {
        failed = true;
        error = e.Description();
        confirmed = false;
    }

    // A new paper that changed the sheet (and so maybe the elements) is one
    // step of the job's history, also when a later step failed.
    if (!(c.Sheet() == before)) {
        SaveState(GetText(110118).toLower());
        SetIsDirty(true);
    }
    UpdatePrintToolTip();
    if (updateLayout)
        UpdateLayoutInfo();
    c.SetScreenUpdate(true);
    QCoreApplication::processEvents();
    if (failed)
        ShowMessage(GetText(110280) + kLineBreak + kLineBreak + error + kLineBreak, MbIconStop, this);
    return confirmed;
}

void MainWindow::UpdatePrintToolTip()
{
    QString device;
    try {
        // Naming a printer not yet asked for would ask the print system.
        const PrintSettings &ps = *lbpMain_->PrintSettings();
        if (ps.PrinterKnown())
            device = ps.DeviceName();
    } catch (const platform::ComError &) {
    }
    const QString tip = device.isEmpty() ? GetText(102011)
                                         : GetText(102011) + QStringLiteral(" (") + device + QLatin1Char(')');
    actPrint_->setToolTip(tip);
}

void MainWindow::OnPrintInit()
{
    delete frmPrint_;
    frmPrint_ = new PrintProgressBox(this);
    if (!printCursor_) {
        QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        printCursor_ = true;
    }
}

void MainWindow::OnPrintStart()
{
    setEnabled(false);
    if (frmPrint_) {
        // The box is a window of its own: it stays usable while its owner
        // is disabled.
        frmPrint_->setEnabled(true);
        // Print mode shows no window: it reports through its exit status.
        if (!state_.CommandLinePrint)
            frmPrint_->show();
    }
    QCoreApplication::processEvents();
}

void MainWindow::OnPrintBeforePage(int32_t pageNum, int32_t sheetNum, int32_t totSheets, int32_t copyNum,
                                   int32_t totCopies, bool &cancel)
{
    if (frmPrint_) {
        frmPrint_->SetInfo(PrintProgressBox::ProgressText(pageNum, sheetNum, totSheets, copyNum, totCopies));
        cancel = frmPrint_->AbortRequested();
    }
    state_.PageFirstLabel = 0;
    state_.PageLastLabel = 0;
    QCoreApplication::processEvents();
}

void MainWindow::OnPrintAbort()
{
    printAborted_ = true;
    if (frmPrint_)
        frmPrint_->hide();
    QCoreApplication::processEvents();
    if (!state_.CommandLinePrint)
        ShowMessage(GetText(110267), MbIconExclamation, this);
}

void MainWindow::OnPrintSuccess()
{
    QCoreApplication::processEvents();
    LabelPrinter &c = *lbpMain_;
    // The preview is drawn again once the counters moved on, unless the
    // caller had switched drawing off.
    const bool screenUpdate = c.ScreenUpdate();
    try {
        if (ReadSetting(QStringLiteral("ResetStart"), false).toBool())
            c.SetStarPosition(c.FirstAvailableRow(), c.FirstAvailableCol());
        c.SetScreenUpdate(false);
        for (const std::shared_ptr<LabelGroup> &group : c.LabelGroupList()) {
            // Barcodes first, then texts; page boxes keep their counters.
            const bool barcodes = ContinueCounters(*group->Barcodes());
            const bool texts = ContinueCounters(*group->Texts());
            if (barcodes || texts)
                SetIsDirty(true);
        }
    } catch (const platform::ComError &) {
        // The job is printed; a counter that cannot continue starts again.
    }
    c.SetScreenUpdate(screenUpdate);
}

void MainWindow::OnPrintTerminate()
{
    if (frmPrint_) {
        frmPrint_->hide();
        delete frmPrint_;
        frmPrint_ = nullptr;
    }
    if (printCursor_) {
        QApplication::restoreOverrideCursor();
        printCursor_ = false;
    }
    setEnabled(true);
}

} // namespace Quillmark5
