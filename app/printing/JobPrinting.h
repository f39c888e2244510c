// Printing a job: the print command with or without the printer dialog, the
// printer dialog with the re-layout of the sheet when the paper changes, the
// print command's tool tip, and the handlers of the engine's print events
// that drive a progress view, cancel a running job, report an aborted job
// and, after a good job, move the start position and continue the counters.
//
// It needs no window: it is built on the engine control and asks its owner
// for the rest through the hooks below (the printer dialog, the progress
// view, the job's history). Connected to the control's print events from
// construction to destruction.
#pragma once

#include "app/printing/PdfJobFile.h"
#include "platform/Event.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {
class LabelPrinter;
class PrintSettings;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// What a running job shows: made at the job's start, dropped at its end.
class IPrintProgress {
public:
    virtual ~IPrintProgress() = default;
    // The job's pages start; visible false in print mode, where nobody
    // watches.
    virtual void Started(bool visible) = 0;
    // A sheet begins: the page, the sheet of the job and the copy.
    virtual void ShowSheet(int32_t pageNum, int32_t sheetNum, int32_t totSheets, int32_t copyNum,
                           int32_t totCopies) = 0;
    // True once the user asked to stop the job.
    virtual bool AbortRequested() const = 0;
    virtual void Hide() = 0;
};

// The status bar's word after a job on the PDF printer: where it wrote.
QString PdfWrittenText(const QStringList &files);

class JobPrinting {
public:
    explicit JobPrinting(std::shared_ptr<kvLabelPrinter5::LabelPrinter> control);
    ~JobPrinting();
    JobPrinting(const JobPrinting &) = delete;
    JobPrinting &operator=(const JobPrinting &) = delete;

    // The printer dialog of a LabelPrinterPrinterDialog kind over the
    // settings; true when confirmed. Unset: there is no dialog to show and
    // ShowPrintDialog answers false.
    std::function<bool(kvLabelPrinter5::PrintSettings &settings, int32_t dialogType)> PrinterDialog;
    // The progress view of a job; unset or null: none.
    std::function<std::unique_ptr<IPrintProgress>()> CreateProgress;
    // The job's name for the spooler and the PDF printer's fresh file.
    std::function<QString()> DocumentName;
    // Print mode: no boxes, failures only said to the caller.
    std::function<bool()> PrintMode;
    // Reads the linked data sources before printing; false stops the job.
    // Unset: nothing to read.
    std::function<bool()> DataUpdateCheck;
    // The owner's road for a window that writes into the job: it runs run
    // (the printer dialog and what its choice does to the sheet and the
    // elements) and records what changed in the job as one undo step named
    // description, marking the job changed. Unset: run alone.
    std::function<void(const QString &description, const std::function<void()> &run)> RunOnJob;
    // Continued counters mark the job changed.
    std::function<void()> MarkChanged;
    // After the dialog: the sheet's panels (when the layout follows the
    // paper), and the elements scaled from the old label and paper sizes to
    // the new ones (new label width and height, old label width and height,
    // new paper width and height, old paper width and height, mm).
    std::function<void()> LayoutChanged;
    std::function<void(float, float, float, float, float, float, float, float)> ResizeElements;
    // true while a job runs (the owner locks its input), false after.
    std::function<void(bool running)> JobRunning;
    // The printer or the job's state changed: the tool tip may be new.
    std::function<void()> PrinterChanged;
    // A message to the user (text, message style); unset: the message seam
    // with no owner.
    std::function<void(const QString &text, int32_t style)> Message;
    // After a good job on the PDF printer: the files it wrote, in order.
    std::function<void(const QStringList &files)> PdfWritten;
    // At the end of every job, once its progress view is closed and the
    // owner unlocked: what the job has to tell besides its outcome (the
    // elements the merge could not fill).
    std::function<void()> JobEnded;

    // The print command: the printer dialog first when showDialog is true
    // (Cancel prints nothing), then the job; errors are shown. Does nothing
    // while a job runs.
    void PrintJob(bool showDialog);
    // Prints the whole job without a dialog, the document name as the job's
    // name. On failure, failure says why in one line.
    bool SendToPrinter(QString *failure = nullptr);
    // The printer dialog of a LabelPrinterPrinterDialog kind, opened on the
    // paper the job prints on. Only a paper the user picks there is new:
    // with the setting "UpdateLayout" on, the sheet then takes it (rows and
    // columns, margins and gaps exchanged when the orientation changed); a
    // dialog confirmed on the paper it showed leaves the sheet as it is.
    // The dialog and what it applied run on the owner's RunOnJob, so a
    // changed job is one undo step, also when applying failed halfway.
    // True when the dialog was confirmed and applied.
    bool ShowPrintDialog(int32_t dialogType);
    // The print command's tool tip: "Print", with the printer's name once
    // the printer is known.
    QString PrintToolTip() const;

    // A job runs (from the engine's PrintInit to its PrintTerminate).
    bool Running() const { return running_; }
    // The progress view of the running job; null between jobs.
    IPrintProgress *Progress() const { return progress_.get(); }
    // The PDF printer's file of the next job.
    const PdfJobFile &PdfFile() const { return pdfJobFile_; }

    // Where a job on the PDF printer that stopped had got to: empty when it
    // wrote no document, else that the set is incomplete and which files
    // it wrote (the documents finished before it stopped are kept).
    static QString IncompleteSetNote(const QStringList &written);

private:
    void OnPrintInit();
    void OnPrintStart();
    void OnPrintBeforePage(int32_t pageNum, int32_t sheetNum, int32_t totSheets, int32_t copyNum, int32_t totCopies,
                           bool &cancel);
    void OnPrintAbort();
    void OnPrintSuccess();
    void OnPrintTerminate();
    void ApplyPaper(int32_t oldOrientation);
    bool InPrintMode() const { return PrintMode && PrintMode(); }
    QString JobName() const { return DocumentName ? DocumentName() : QString(); }
    void Tell(const QString &text, int32_t style) const;
    void NotifyPrinterChanged() const;

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
    std::vector<platform::Connection> handlers_;
    std::unique_ptr<IPrintProgress> progress_;
    PdfJobFile pdfJobFile_;
    bool running_ = false;
    bool busyPointer_ = false;
    bool aborted_ = false;
};

} // namespace Quillmark5
