#include "engine/print/PrintJob.h"

#include "engine/control/EngineErrors.h"
#include "engine/print/PrintDevice.h"
#include "engine/print/PrintSettings.h"

#include <QCoreApplication>

namespace kvLabelPrinter5 {

PrintJob::PrintJob(PrintSettings &settings, PrintJobEvents &events, DrawSheet drawSheet)
    : settings_(settings), events_(events), drawSheet_(std::move(drawSheet))
{
}

PrintJob::~PrintJob() = default;

void PrintJob::CheckRange(int32_t totalPages, int32_t first, int32_t last, int32_t copies)
{
    if (first < 1 || first > last || last > totalPages || copies < 1)
        RaiseLibraryError(380);
}

PrintJob::Outcome PrintJob::NextDocument()
{
    if (!device_->EndDocument())
        return Outcome::Failed;
    if (!device_->StartDocument(settings_.DocumentName()))
        return Outcome::StartDocFailed;
    return Outcome::Done;
}

PrintJob::Outcome PrintJob::PrintPageRange(int32_t first, int32_t last, int16_t copy)
{
    for (int32_t page = first; page <= last; ++page) {
        ++sheetNumber_;
        bool cancel = false;
        events_.PrintBeforePage(page, totalPages_, sheetNumber_, totalSheets_, copy, totalCopies_, cancel);
        if (cancel)
            return Outcome::Cancel;
        QPainter *painter = device_->StartPage();
        if (!painter)
            return Outcome::Failed;
        bool drawn = false;
        try {
            drawn = drawSheet_ && drawSheet_(*painter, device_->Dpi(), page, printedLabels_);
        } catch (...) {
            drawn = false;
        }
        // The page is ended whether or not its drawing succeeded. A sheet
        // that could not be drawn aborts the job: going on would print the
        // rest and report a success with labels missing from the output.
        const bool ended = device_->EndPage();
        if (!drawn || !ended)
            return Outcome::Failed;
        events_.PrintAfterPage(page, totalPages_, sheetNumber_, totalSheets_, copy, totalCopies_, cancel);
        if (cancel)
            return Outcome::Cancel;
    }
    return Outcome::Done;
}

bool PrintJob::Run(int32_t totalPages, int32_t first, int32_t last, int32_t maxPagesPerDocument)
{
    CheckRange(totalPages, first, last, settings_.Copies());

    totalPages_ = totalPages;
    totalCopies_ = settings_.Copies();
    totalSheets_ = (last - first + 1) * static_cast<int32_t>(totalCopies_);
    sheetNumber_ = 0;
    printedLabels_ = 0;
    if (maxPagesPerDocument < 1)
        maxPagesPerDocument = 1;

    // The job makes the copies: the printer prints each sheet once.
    settings_.SetCopies(1);
    settings_.SetLocked(true);
    settings_.SetPrintedFiles({});
    settings_.SetPrintFailure(QString());

    bool result = false;
    int32_t error = 0;
    device_ = factory_ ? factory_() : settings_.CreateDevice();

    // What the device wrote and why it failed, for the owner's abort
    // handler and after the job.
    auto noteDevice = [&] {
        settings_.SetPrintedFiles(device_->WrittenFiles());
        settings_.SetPrintFailure(device_->FailureReason());
    };
    auto abortJob = [&] {
        noteDevice();
        events_.PrintAbort(totalPages_, totalCopies_);
        device_->AbortDocument();
    };

    try {
        if (!device_) {
            error = kErrNoDevice;
        } else {
            bool cancel = false;
            events_.PrintInit(totalPages_, totalCopies_, cancel);
            if (!cancel) {
                if (!device_->StartDocument(settings_.DocumentName())) {
                    error = kErrStartDoc;
                } else {
                    events_.PrintStart(totalPages_, totalCopies_, cancel);
                    Outcome outcome = cancel ? Outcome::Cancel : Outcome::Done;
                    const bool collated = totalCopies_ > 1 && settings_.Collate();
                    if (outcome == Outcome::Done && collated) {
                        for (int16_t copy = 1; copy <= totalCopies_ && outcome == Outcome::Done; ++copy) {
                            outcome = PrintPageRange(first, last, copy);
                            if (outcome == Outcome::Done && copy < totalCopies_)
                                outcome = NextDocument();
                        }
                    } else if (outcome == Outcome::Done) {
                        int32_t pagesInDocument = 0;
                        for (int32_t page = first; page <= last && outcome == Outcome::Done; ++page) {
                            for (int16_t copy = 1; copy <= totalCopies_ && outcome == Outcome::Done; ++copy)
                                outcome = PrintPageRange(page, page, copy);
                            ++pagesInDocument;
                            if (outcome == Outcome::Done && page < last && pagesInDocument == maxPagesPerDocument) {
                                outcome = NextDocument();
                                pagesInDocument = 0;
                            }
                        }
                    }
                    if (outcome == Outcome::Done) {
                        events_.PrintEnd(totalPages_, totalCopies_, cancel);
                        if (cancel)
                            outcome = Outcome::Cancel;
                    }
                    switch (outcome) {
                    case Outcome::Done:
                        if (device_->EndDocument()) {
                            events_.PrintSuccess(totalPages_, totalCopies_);
                            result = true;
                        } else {
                            // The last document could not be finished: not a success.
                            noteDevice();
                            events_.PrintAbort(totalPages_, totalCopies_);
                        }
                        break;
                    case Outcome::Cancel:
                    case Outcome::Failed: abortJob(); break;
                    case Outcome::StartDocFailed: error = kErrStartDoc; break;
                    }
                }
            }
        }
    } catch (...) {
        // An error raised by a host's handler ends the job here: the run
        // goes through the clean-up like any other and reports failure;
        // the error itself is not passed on.
        result = false;
    }

    // Clean-up, reached by every run.
    QCoreApplication::processEvents();
    QString failure;
    if (device_) {
        device_->AbortDocument(); // no-op unless a document is still open
        noteDevice();
        failure = device_->FailureReason();
    }
    device_.reset();
    try {
        events_.PrintTerminate(totalPages_, totalCopies_, printedLabels_);
    } catch (...) {
        // The rest of the clean-up runs all the same.
        result = false;
    }
    settings_.SetLocked(false);
    settings_.SetCopies(totalCopies_);
    totalPages_ = 0;
    totalCopies_ = 0;
    totalSheets_ = 0;
    sheetNumber_ = 0;
    printedLabels_ = 0;
    // A document that could not be started says why, where the device
    // knows it.
    RaiseLibraryError(error, error == kErrStartDoc ? failure : QString());
    return result;
}

} // namespace kvLabelPrinter5
