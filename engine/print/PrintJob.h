// One run of printing: a page range with all its copies on the printer of a
// PrintSettings. The job makes the copies itself (collated: each copy a
// printer document of its own; not collated: every page with all its
// copies, documents split after MaxPagesForPrintJob pages), holds the
// printer's copy count at 1 and the settings locked while it runs, reports
// its progress through PrintJobEvents and ends every run with Terminate.
//
// The job draws nothing itself: a sheet is drawn by the DrawSheet step on a
// painter in device pixels with the origin at the paper's top-left corner.
#pragma once

#include <QPainter>
#include <cstdint>
#include <functional>
#include <memory>

namespace kvLabelPrinter5 {

class PrintSettings;
class PrintDevice;

// What the job tells its owner, in this order: Init, Start, per sheet
// BeforePage / AfterPage, End, then Abort or Success, and Terminate last.
// A Cancel set in Init ends the job quietly; in Start, BeforePage, AfterPage
// or End it aborts the job. An error a handler raises ends the job through
// its clean-up (the open document is dropped, Terminate still comes) and
// makes the run fail; it does not reach Run's caller.
class PrintJobEvents {
public:
    virtual ~PrintJobEvents() = default;
    virtual void PrintInit(int32_t totPages, int16_t totCopies, bool &cancel) = 0;
    virtual void PrintStart(int32_t totPages, int16_t totCopies, bool &cancel) = 0;
    virtual void PrintBeforePage(int32_t pageNum, int32_t totPages, int32_t sheetNum, int32_t totSheets,
                                 int16_t copyNum, int16_t totCopies, bool &cancel) = 0;
    virtual void PrintAfterPage(int32_t pageNum, int32_t totPages, int32_t sheetNum, int32_t totSheets, int16_t copyNum,
                                int16_t totCopies, bool &cancel) = 0;
    virtual void PrintEnd(int32_t totPages, int16_t totCopies, bool &cancel) = 0;
    virtual void PrintAbort(int32_t totPages, int16_t totCopies) = 0;
    virtual void PrintSuccess(int32_t totPages, int16_t totCopies) = 0;
    virtual void PrintTerminate(int32_t totPages, int16_t totCopies, int32_t printedLabels) = 0;
};

class PrintJob {
public:
    // Draws page `page` on the painter (device pixels, `dpi` per inch); adds
    // the labels it drew to printedLabels. False when the sheet could not
    // be drawn.
    using DrawSheet = std::function<bool(QPainter &painter, double dpi, int32_t page, int32_t &printedLabels)>;

    // Engine errors a run can leave (raised after Terminate).
    static constexpr int32_t kErrNoDevice = 1001;
    static constexpr int32_t kErrStartDoc = 1003;

    PrintJob(PrintSettings &settings, PrintJobEvents &events, DrawSheet drawSheet);
    ~PrintJob();

    // Checks the range before anything happens: first page at least 1,
    // first not above last, last not above totalPages, copies at least 1;
    // anything else raises 380 and the job does not start.
    static void CheckRange(int32_t totalPages, int32_t first, int32_t last, int32_t copies);

    // Prints pages first..last with the settings' copies. True after
    // Success; false when cancelled or when a sheet, a page or a document
    // could not be finished (the job then ends with Abort), and when a
    // handler of the job's events raised an error. Error 1001 (no
    // printing device) and 1003 (a document could not be started) are
    // raised after Terminate. maxPagesPerDocument splits documents of
    // uncollated copies.
    bool Run(int32_t totalPages, int32_t first, int32_t last, int32_t maxPagesPerDocument);

    // Replaces the device the settings would make (tests).
    void SetDeviceFactory(std::function<std::unique_ptr<PrintDevice>()> factory) { factory_ = std::move(factory); }

private:
    enum class Outcome { Done, Cancel, Failed, StartDocFailed };
    Outcome PrintPageRange(int32_t first, int32_t last, int16_t copy);
    Outcome NextDocument();

    PrintSettings &settings_;
    PrintJobEvents &events_;
    DrawSheet drawSheet_;
    std::function<std::unique_ptr<PrintDevice>()> factory_;

    std::unique_ptr<PrintDevice> device_;
    int32_t totalPages_ = 0;
    int16_t totalCopies_ = 0;
    int32_t totalSheets_ = 0;
    int32_t sheetNumber_ = 0;
    int32_t printedLabels_ = 0;
};

} // namespace kvLabelPrinter5
