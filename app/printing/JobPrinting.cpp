#include "app/printing/JobPrinting.h"

#include "app/session/UndecodedPictures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/shell/WriteFailureText.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"
#include "platform/WriteFailure.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// "PDF written: |1" and the lead of the list of a set's finished documents.
constexpr int32_t kTextPdfWritten = 300210;
constexpr int32_t kTextIncompleteSet = 300211;

// An engine error number as the message shows it: upper-case hexadecimal,
// a negative number as its 32-bit two's complement.
QString HexNumber(int32_t number)
{
    return QString::number(static_cast<uint32_t>(number), 16).toUpper();
}

// A device's failure as the user reads it: where the device could not write
// its file (the PDF printer), the file and why in the interface language;
// else the device's own words.
QString DeviceFailureText(const QString &reason, const PrintSettings &settings)
{
    if (reason.isEmpty() || reason != settings.PrintFailure())
        return reason;
    if (const std::optional<platform::WriteFailure> noted = platform::LastSaveFailure())
        return WriteFailureDetails(*noted);
    return reason;
}

// The same on one line, for the line a print without a window writes: the
// file in quotes and why, without the sentence's full stop (the line goes
// on).
QString DeviceFailureLine(const QString &reason, const PrintSettings &settings)
{
    if (reason.isEmpty() || reason != settings.PrintFailure())
        return reason;
    const std::optional<platform::WriteFailure> noted = platform::LastSaveFailure();
    if (!noted)
        return reason;
    QString why = WriteFailureReason(*noted);
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    return noted->path.isEmpty() ? why
                                 : QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(noted->path), why);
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

// The paper a print takes from the print settings: its code, its width and
// height as held, its orientation.
struct PrinterPaper {
    int32_t size = 0;
    float width = 0;
    float height = 0;
    int32_t orientation = 0;
    explicit PrinterPaper(const PrintSettings &ps)
        : size(ps.PaperSize()), width(ps.PaperWidth()), height(ps.PaperHeight()), orientation(ps.PaperOrientation())
    {
    }
    bool operator==(const PrinterPaper &) const = default;
};

// The busy pointer needs a GUI application; a console run has none.
bool HasGuiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QString PdfWrittenText(const QStringList &files)
{
    return GetText(kTextPdfWritten).replace(QStringLiteral("|1"), files.join(QStringLiteral(", ")));
}

JobPrinting::JobPrinting(std::shared_ptr<LabelPrinter> control)
    : control_(std::move(control))
{
    LabelPrinter &c = *control_;
    handlers_.push_back(c.PrintInit.Connect([this](int32_t, int16_t, bool &) { OnPrintInit(); }));
    handlers_.push_back(c.PrintStart.Connect([this](int32_t, int16_t, bool &) { OnPrintStart(); }));
    handlers_.push_back(c.PrintBeforePage.Connect(
        [this](int32_t pageNum, int32_t, int32_t sheetNum, int32_t totSheets, int16_t copyNum, int16_t totCopies,
               bool &cancel) { OnPrintBeforePage(pageNum, sheetNum, totSheets, copyNum, totCopies, cancel); }));
    // Print mode's stop (a signal) is asked once more after the last sheet,
    // before the document is finished: a signal that came while the last
    // sheet was drawn had no sheet left to be asked at.
    handlers_.push_back(c.PrintEnd.Connect([this](int32_t, int16_t, bool &cancel) {
        if (InPrintMode() && progress_)
            cancel = progress_->AbortRequested();
    }));
    handlers_.push_back(c.PrintAbort.Connect([this](int32_t, int16_t) { OnPrintAbort(); }));
    handlers_.push_back(c.PrintSuccess.Connect([this](int32_t, int16_t) { OnPrintSuccess(); }));
    handlers_.push_back(c.PrintTerminate.Connect([this](int32_t, int16_t, int32_t) { OnPrintTerminate(); }));
}

JobPrinting::~JobPrinting()
{
    handlers_.clear();
    if (busyPointer_ && HasGuiApplication())
        QGuiApplication::restoreOverrideCursor();
}

void JobPrinting::Tell(const QString &text, int32_t style) const
{
    if (Message)
        Message(text, style);
    else
        ShowMessage(text, style);
}

void JobPrinting::NotifyPrinterChanged() const
{
    if (PrinterChanged)
        PrinterChanged();
}

void JobPrinting::PrintJob(bool showDialog)
{
    // The owner is locked while a job runs; a command that still gets
    // through (a key queued before) must not start a second job inside it.
    if (running_)
        return;
    try {
        if (showDialog && !ShowPrintDialog(kvPD_Standard))
            return;
        SendToPrinter();
    } catch (const platform::ComError &e) {
        Tell(e.Description(), MbIconStop);
    }
    NotifyPrinterChanged();
}

bool JobPrinting::SendToPrinter(QString *failure)
{
    QString why;
    bool printed = false;
    aborted_ = false;
    // What the device notes of a file it could not write is this job's.
    platform::ClearSaveFailure();
    try {
        // Labels printed without a picture the job holds would not be the
        // job's: a picture this computer cannot decode refuses the print.
        const QStringList undecoded = UndecodedPictureLines(*control_);
        if (!undecoded.isEmpty()) {
            why = undecoded.join(QStringLiteral("; "));
            if (!InPrintMode())
                Tell(UndecodedPicturesPrintRefusal(undecoded), MbIconStop);
        } else if (DataUpdateCheck && !DataUpdateCheck()) {
            why = QStringLiteral("the data sources could not be read");
        } else {
            // The file a dialog just showed, else a fresh one named after
            // the job.
            if (pdfJobFile_.Fixed().isEmpty())
                pdfJobFile_.Prepare(*control_->PrintSettings(), JobName(), false);
            printed = control_->PrintLabels();
            const PrintSettings &settings = *control_->PrintSettings();
            if (!printed)
                why = !settings.PrintFailure().isEmpty() ? DeviceFailureLine(settings.PrintFailure(), settings)
                      : aborted_                         ? QStringLiteral("the print job was cancelled")
                                                         : QStringLiteral("there was nothing to print");
            if (!printed)
                why += IncompleteSetNote(settings.PrintedFiles());
            else if (PdfWritten && !settings.PrintedFiles().isEmpty())
                PdfWritten(settings.PrintedFiles());
        }
    } catch (const platform::ComError &e) {
        printed = false;
        why = e.Description().isEmpty() ? QStringLiteral("error %1").arg(HexNumber(e.Number())) : e.Description();
        try {
            why = DeviceFailureLine(why, *control_->PrintSettings());
        } catch (const platform::ComError &) {
        }
        try {
            why += IncompleteSetNote(control_->PrintSettings()->PrintedFiles());
        } catch (const platform::ComError &) {
        }
        // In print mode there is nobody to answer a box: the caller reports
        // the failure.
        if (!InPrintMode()) {
            QString reason = e.Description();
            try {
                reason = DeviceFailureText(reason, *control_->PrintSettings());
            } catch (const platform::ComError &) {
            }
            Tell(GetText(110278) + kLineBreak + kLineBreak + reason + kLineBreak + GetText(110279) +
                     HexNumber(e.Number()),
                 MbIconStop);
        }
    }
    try {
        pdfJobFile_.Release(*control_->PrintSettings());
    } catch (const platform::ComError &) {
    }
    if (failure)
        *failure = why;
    return printed;
}

bool JobPrinting::ShowPrintDialog(int32_t dialogType)
{
    LabelPrinter &c = *control_;
    const bool updateLayout = ReadSetting(QStringLiteral("UpdateLayout"), true).toBool();
    bool cancelled = false;
    bool confirmed = false;
    bool failed = false;
    QString error;
    const auto run = [&] {
        try {
            const float oldLabelWidth = c.LabelWidth();
            const float oldLabelHeight = c.LabelHeight();
            const float oldPaperWidth = c.PaperWidth();
            const float oldPaperHeight = c.PaperHeight();
            const int32_t oldOrientation = c.PaperOrientation();
            PrintSettings &ps = *c.PrintSettings();
            // The dialog opens on the paper the job prints on; only a paper
            // the user picks there is a new one for the sheet.
            const PrinterPaper paperBefore(ps);
            // The dialog shows the PDF printer's file of the job that follows.
            pdfJobFile_.Prepare(ps, JobName(), true);
            if (!PrinterDialog || !PrinterDialog(ps, dialogType)) {
                pdfJobFile_.Release(ps);
                cancelled = true;
                return;
            }
            if (updateLayout && !(PrinterPaper(ps) == paperBefore))
                ApplyPaper(oldOrientation);
            if (ResizeElements)
                ResizeElements(c.LabelWidth(), c.LabelHeight(), oldLabelWidth, oldLabelHeight, c.PaperWidth(),
                               c.PaperHeight(), oldPaperWidth, oldPaperHeight);
            confirmed = true;
        } catch (const platform::ComError &e) {
            failed = true;
            error = e.Description();
            confirmed = false;
        }
    };
    // A new paper that changed the sheet (and so maybe the elements) is one
    // step of the job's history, also when a later step failed.
    if (RunOnJob)
        RunOnJob(GetText(110118), run);
    else
        run();
    if (cancelled)
        return false;
    NotifyPrinterChanged();
    if (updateLayout && LayoutChanged)
        LayoutChanged();
    c.SetScreenUpdate(true);
    QCoreApplication::processEvents();
    if (failed)
        Tell(GetText(110280) + kLineBreak + kLineBreak + error + kLineBreak, MbIconStop);
    return confirmed;
}

// The sheet takes the paper the dialog chose; a turned paper exchanges rows
// and columns, margins and gaps.
void JobPrinting::ApplyPaper(int32_t oldOrientation)
{
    LabelPrinter &c = *control_;
    const PrintSettings &ps = *c.PrintSettings();
    const bool portrait = ps.PaperOrientation() == kvPOPortrait;
    const float width = portrait ? ps.PaperWidth() : ps.PaperHeight();
    const float height = portrait ? ps.PaperHeight() : ps.PaperWidth();
    if (oldOrientation == ps.PaperOrientation())
        c.SetLayout(c.LabelRows(), c.LabelCols(), width, height, ps.PaperSize(), ps.PaperOrientation(),
                    c.MarginLeft(), c.MarginTop(), c.MarginRight(), c.MarginBottom(), c.LabelSpaceX(),
                    c.LabelSpaceY(), c.LabelShape(), c.LabelShapeRoundRectRatio(), c.RenderingOrder());
    else
        c.SetLayout(c.LabelCols(), c.LabelRows(), width, height, ps.PaperSize(), ps.PaperOrientation(), c.MarginTop(),
                    c.MarginLeft(), c.MarginBottom(), c.MarginRight(), c.LabelSpaceY(), c.LabelSpaceX(),
                    c.LabelShape(), c.LabelShapeRoundRectRatio(), c.RenderingOrder());
}

QString JobPrinting::PrintToolTip() const
{
    QString device;
    try {
        // Naming a printer not yet asked for would ask the print system.
        const PrintSettings &ps = *control_->PrintSettings();
        if (ps.PrinterKnown())
            device = ps.DeviceName();
    } catch (const platform::ComError &) {
    }
    return device.isEmpty() ? GetText(102011) : GetFilledText(300498, {device});
}

void JobPrinting::OnPrintInit()
{
    running_ = true;
    progress_.reset();
    if (CreateProgress)
        progress_ = CreateProgress();
    if (!busyPointer_ && HasGuiApplication()) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        busyPointer_ = true;
    }
}

void JobPrinting::OnPrintStart()
{
    if (JobRunning)
        JobRunning(true);
    // Print mode shows no window: it reports through its exit status.
    if (progress_)
        progress_->Started(!InPrintMode());
    QCoreApplication::processEvents();
}

void JobPrinting::OnPrintBeforePage(int32_t pageNum, int32_t sheetNum, int32_t totSheets, int32_t copyNum,
                                    int32_t totCopies, bool &cancel)
{
    if (progress_) {
        progress_->ShowSheet(pageNum, sheetNum, totSheets, copyNum, totCopies);
        cancel = progress_->AbortRequested();
    }
    QCoreApplication::processEvents();
}

QString JobPrinting::IncompleteSetNote(const QStringList &written)
{
    if (written.isEmpty())
        return QString();
    QStringList quoted;
    for (const QString &file : written)
        quoted << QLatin1Char('"') + file + QLatin1Char('"');
    // text-ids: 300568 300569
    return GetFilledText(written.size() == 1 ? 300568 : 300569, {quoted.join(QStringLiteral(", "))});
}

void JobPrinting::OnPrintAbort()
{
    aborted_ = true;
    if (progress_)
        progress_->Hide();
    QCoreApplication::processEvents();
    if (InPrintMode())
        return;
    // A device that failed says why (the file and the system's reason),
    // where the job was not cancelled by anyone.
    const PrintSettings &settings = *control_->PrintSettings();
    QString text = settings.PrintFailure().isEmpty()
        ? GetText(110267)
        : GetText(110278) + kLineBreak + kLineBreak + DeviceFailureText(settings.PrintFailure(), settings);
    if (!settings.PrintedFiles().isEmpty())
        text += kLineBreak + kLineBreak + GetText(kTextIncompleteSet) + kLineBreak + settings.PrintedFiles().join(kLineBreak);
    Tell(text, settings.PrintFailure().isEmpty() ? MbIconExclamation : MbIconStop);
}

void JobPrinting::OnPrintSuccess()
{
    QCoreApplication::processEvents();
    LabelPrinter &c = *control_;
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
            if ((barcodes || texts) && MarkChanged)
                MarkChanged();
        }
    } catch (const platform::ComError &) {
        // The job is printed; a counter that cannot continue starts again.
    }
    c.SetScreenUpdate(screenUpdate);
}

void JobPrinting::OnPrintTerminate()
{
    if (progress_) {
        progress_->Hide();
        progress_.reset();
    }
    if (busyPointer_) {
        if (HasGuiApplication())
            QGuiApplication::restoreOverrideCursor();
        busyPointer_ = false;
    }
    running_ = false;
    if (JobRunning)
        JobRunning(false);
    if (JobEnded)
        JobEnded();
}

} // namespace Quillmark5
