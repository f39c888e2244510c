#include "PrintTestSupport.h"

#include "engine/control/EngineErrors.h"
#include "engine/print/PrintDevice.h"
#include "engine/print/PrintJob.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QImage>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using printtest::ErrorOf;

namespace {

struct DeviceStats {
    int opened = 0, closedOk = 0, aborted = 0;
};

// A device that paints into a tiny image and counts what happens.
class MemoryDevice : public PrintDevice {
public:
    MemoryDevice(DeviceStats &stats, int failOpenDocument) : stats_(stats), failOpenDocument_(failOpenDocument) {}
    ~MemoryDevice() override { AbortDocument(); }

protected:
    QPaintDevice *OpenDevice(int document, const QString &) override
    {
        if (document == failOpenDocument_)
            return nullptr;
        ++stats_.opened;
        image_ = std::make_unique<QImage>(8, 8, QImage::Format_RGB32);
        return image_.get();
    }
    void CloseDevice(bool ok) override
    {
        image_.reset();
        ok ? ++stats_.closedOk : ++stats_.aborted;
    }
    bool NewPage() override { return image_ != nullptr; }
    double Resolution() const override { return 72; }

private:
    DeviceStats &stats_;
    int failOpenDocument_;
    std::unique_ptr<QImage> image_;
};

// Records every event as a short text; a Cancel can be set on one of them.
class Recorder : public PrintJobEvents {
public:
    std::vector<std::string> log;
    std::vector<std::pair<int, int>> sheets; // (page, copy) of every BeforePage
    std::string cancelAt;                    // "Init", "Start", "Before3" (sheet 3), "After1", "End"
    std::string throwAt;                     // the same names, and "Abort", "Success", "Terminate"
    int lastTotSheets = 0, lastSheet = 0;
    int printedLabels = -1;
    std::function<void()> duringPage;

    void PrintInit(int32_t, int16_t, bool &c) override { Note("Init", c); }
    void PrintStart(int32_t, int16_t, bool &c) override { Note("Start", c); }
    void PrintBeforePage(int32_t p, int32_t, int32_t sheet, int32_t tot, int16_t copy, int16_t, bool &c) override
    {
        sheets.emplace_back(p, copy);
        lastSheet = sheet;
        lastTotSheets = tot;
        if (duringPage)
            duringPage();
        Note("Before" + std::to_string(sheet), c, "Before");
    }
    void PrintAfterPage(int32_t, int32_t, int32_t sheet, int32_t, int16_t, int16_t, bool &c) override
    {
        Note("After" + std::to_string(sheet), c, "After");
    }
    void PrintEnd(int32_t, int16_t, bool &c) override { Note("End", c); }
    void PrintAbort(int32_t, int16_t) override { Note("Abort"); }
    void PrintSuccess(int32_t, int16_t) override { Note("Success"); }
    void PrintTerminate(int32_t, int16_t, int32_t labels) override
    {
        printedLabels = labels;
        Note("Terminate");
    }

private:
    void Note(const std::string &what)
    {
        log.push_back(what);
        if (what == throwAt)
            throw platform::ComError(5, QString(), QStringLiteral("handler failed"));
    }
    void Note(const std::string &what, bool &cancel, const std::string &logAs = std::string())
    {
        if (what == cancelAt)
            cancel = true;
        (void)logAs;
        Note(what);
    }
};

struct JobFixture {
    PrintSettings settings;
    Recorder events;
    DeviceStats stats;
    int pagesDrawn = 0;
    bool failDraw = false;
    int failOpenDocument = 0;
    PrintJob job;

    JobFixture()
        : job(settings, events, [this](QPainter &p, double, int32_t, int32_t &labels) {
              p.drawRect(QRectF(1, 1, 5, 5));
              ++pagesDrawn;
              labels += 3;
              return !failDraw;
          })
    {
        settings.SetDeviceName(PdfPrinterName());
        job.SetDeviceFactory([this] { return std::make_unique<MemoryDevice>(stats, failOpenDocument); });
    }
};

} // namespace

TEST(PrintJob, SheetOrderAndDocumentsOfCopiesAndCollation)
{
    using Sheets = std::vector<std::pair<int, int>>;
    struct Case {
        const char *what;
        int copies;
        bool collate;
        int first, last, maxPages;
        Sheets order;
        int documents;
    } cases[] = {
        {"not collated", 3, false, 1, 2, 100, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}, 1},
        {"collated", 3, true, 1, 2, 100, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}, 3},
        {"one page per document", 1, false, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 5},
        {"pages with their copies per document",
         2,
         false,
         2,
         4,
         2,
         {{2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}},
         2},
        {"collation does not split", 2, true, 1, 3, 1, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}, 2},
    };
    for (const auto &c : cases) {
        JobFixture f;
        f.settings.SetCopies(static_cast<int16_t>(c.copies));
        f.settings.SetCollate(c.collate);
        EXPECT_TRUE(f.job.Run(5, c.first, c.last, c.maxPages)) << c.what;
        EXPECT_EQ(f.events.sheets, c.order) << c.what;
        EXPECT_EQ(f.events.lastTotSheets, static_cast<int>(c.order.size())) << c.what;
        EXPECT_EQ(f.stats.opened, c.documents) << c.what;
        EXPECT_EQ(f.stats.closedOk, c.documents) << c.what;
        EXPECT_EQ(f.pagesDrawn, static_cast<int>(c.order.size())) << c.what;
        EXPECT_EQ(f.events.printedLabels, 3 * static_cast<int>(c.order.size())) << c.what;
        EXPECT_EQ(f.settings.Copies(), c.copies) << c.what;
        EXPECT_FALSE(f.settings.IsLocked()) << c.what;
    }
}

TEST(PrintJob, EventOrderAndCancels)
{
    using Log = std::vector<std::string>;
    struct Case {
        const char *cancelAt;
        bool result;
        Log log;
        int printedLabels;
    } cases[] = {
        {"", true, {"Init", "Start", "Before1", "After1", "Before2", "After2", "End", "Success", "Terminate"}, 6},
        {"Init", false, {"Init", "Terminate"}, 0},
        {"Start", false, {"Init", "Start", "Abort", "Terminate"}, 0},
        {"Before1", false, {"Init", "Start", "Before1", "Abort", "Terminate"}, 0},
        {"After1", false, {"Init", "Start", "Before1", "After1", "Abort", "Terminate"}, 3},
        {"End", false, {"Init", "Start", "Before1", "After1", "Before2", "After2", "End", "Abort", "Terminate"}, 6},
    };
    for (const auto &c : cases) {
        JobFixture f;
        f.events.cancelAt = c.cancelAt;
        EXPECT_EQ(f.job.Run(2, 1, 2, 100), c.result) << c.cancelAt;
        EXPECT_EQ(f.events.log, c.log) << c.cancelAt;
        EXPECT_EQ(f.events.printedLabels, c.printedLabels) << c.cancelAt;
        EXPECT_EQ(f.stats.closedOk, c.result ? 1 : 0) << c.cancelAt;
        EXPECT_FALSE(f.settings.IsLocked());
    }
}

TEST(PrintJob, CopiesReadOneDuringTheJobAndTheSettingsAreLocked)
{
    JobFixture f;
    f.settings.SetCopies(3);
    int copiesSeen = -1;
    bool lockedSeen = false;
    f.events.duringPage = [&] {
        copiesSeen = f.settings.Copies();
        lockedSeen = f.settings.IsLocked();
        f.settings.SetCopies(5); // ignored
        f.settings.SetPageFrom(9);
    };
    EXPECT_TRUE(f.job.Run(1, 1, 1, 100));
    EXPECT_EQ(copiesSeen, 1);
    EXPECT_TRUE(lockedSeen);
    EXPECT_EQ(f.settings.Copies(), 3);
    EXPECT_EQ(DevModeRecord::Parse(f.settings.GetDevModeBytes())->Copies(), 3);
    EXPECT_EQ(f.settings.PageFrom(), 0);
}

TEST(PrintJob, AnUnprintableSheetEndsTheJobWithAbortNotSuccess)
{
    JobFixture f;
    f.failDraw = true;
    EXPECT_FALSE(f.job.Run(3, 1, 3, 100));
    EXPECT_EQ(f.events.log, (std::vector<std::string>{"Init", "Start", "Before1", "Abort", "Terminate"}));
    EXPECT_EQ(f.pagesDrawn, 1);
    EXPECT_EQ(f.stats.closedOk, 0);
    EXPECT_EQ(f.stats.aborted, 1);
}

TEST(PrintJob, RangesAndCopiesAreCheckedBeforeTheJobStarts)
{
    struct Case {
        const char *what;
        int pages, first, last, copies;
    } cases[] = {
        {"first page 0", 3, 0, 2, 1},    {"first above last", 3, 3, 2, 1}, {"past the last page", 3, 2, 4, 1},
        {"no pages at all", 0, 1, 1, 1}, {"no copies", 3, 1, 3, 0},        {"negative copies", 3, 1, 3, -2},
    };
    for (const auto &c : cases) {
        JobFixture f;
        f.settings.SetCopies(static_cast<int16_t>(c.copies));
        EXPECT_EQ(ErrorOf([&] { f.job.Run(c.pages, c.first, c.last, 100); }), 380) << c.what;
        EXPECT_TRUE(f.events.log.empty()) << c.what;
        EXPECT_EQ(f.settings.Copies(), c.copies) << c.what;
        EXPECT_FALSE(f.settings.IsLocked()) << c.what;
    }
}

TEST(PrintJob, PrinterErrorsComeAfterTerminate)
{
    {
        JobFixture f;
        f.job.SetDeviceFactory([] { return std::unique_ptr<PrintDevice>(); });
        f.settings.SetCopies(2);
        EXPECT_EQ(ErrorOf([&] { f.job.Run(1, 1, 1, 100); }), EngineErrorNumber(1001));
        EXPECT_EQ(f.events.log, std::vector<std::string>{"Terminate"});
        EXPECT_EQ(f.settings.Copies(), 2);
    }
    {
        JobFixture f;
        f.failOpenDocument = 1;
        EXPECT_EQ(ErrorOf([&] { f.job.Run(1, 1, 1, 100); }), EngineErrorNumber(1003));
        EXPECT_EQ(f.events.log, (std::vector<std::string>{"Init", "Terminate"}));
    }
    {
        JobFixture f; // a later document fails: no End, no Abort
        f.failOpenDocument = 2;
        EXPECT_EQ(ErrorOf([&] { f.job.Run(3, 1, 3, 1); }), EngineErrorNumber(1003));
        EXPECT_EQ(f.events.log, (std::vector<std::string>{"Init", "Start", "Before1", "After1", "Terminate"}));
    }
}

TEST(PrintJob, SheetCountsBeyondSixteenBits)
{
    JobFixture f;
    f.settings.SetCopies(100);
    EXPECT_TRUE(f.job.Run(400, 1, 400, 100));
    EXPECT_EQ(f.events.lastTotSheets, 40000);
    EXPECT_EQ(f.events.lastSheet, 40000);
    EXPECT_EQ(f.pagesDrawn, 40000);
    EXPECT_EQ(f.stats.closedOk, 4);
    EXPECT_EQ(f.events.printedLabels, 120000);
    EXPECT_EQ(f.events.log.back(), "Terminate");
}

TEST(PrintJob, AHandlersErrorEndsTheJobThroughTheCleanUp)
{
    using Log = std::vector<std::string>;
    const Log full = {"Init",    "Start",  "Before1", "After1",  "Before2",  "After2",
                      "Before3", "After3", "End",     "Success", "Terminate"};
    struct Case {
        const char *throwAt;
        const char *cancelAt;
        Log log;
        int closedOk, aborted, printedLabels;
    } cases[] = {
        {"Init", "", {"Init", "Terminate"}, 0, 0, 0},
        {"Start", "", {"Init", "Start", "Terminate"}, 0, 1, 0},
        {"Before3", "", {"Init", "Start", "Before1", "After1", "Before2", "After2", "Before3", "Terminate"}, 0, 1, 6},
        {"After2", "", {"Init", "Start", "Before1", "After1", "Before2", "After2", "Terminate"}, 0, 1, 6},
        {"End",
         "",
         {"Init", "Start", "Before1", "After1", "Before2", "After2", "Before3", "After3", "End", "Terminate"},
         0,
         1,
         9},
        {"Abort", "Before2", {"Init", "Start", "Before1", "After1", "Before2", "Abort", "Terminate"}, 0, 1, 3},
        {"Success", "", full, 1, 0, 9},
        {"Terminate", "", full, 1, 0, 9},
    };
    for (const auto &c : cases) {
        JobFixture f;
        f.settings.SetCopies(1);
        f.events.throwAt = c.throwAt;
        f.events.cancelAt = c.cancelAt;
        bool result = true;
        EXPECT_EQ(ErrorOf([&] { result = f.job.Run(3, 1, 3, 100); }), 0) << c.throwAt;
        EXPECT_FALSE(result) << c.throwAt;
        EXPECT_EQ(f.events.log, c.log) << c.throwAt;
        EXPECT_EQ(f.events.printedLabels, c.printedLabels) << c.throwAt;
        // Every document that was opened is either finished or dropped.
        EXPECT_EQ(f.stats.closedOk, c.closedOk) << c.throwAt;
        EXPECT_EQ(f.stats.aborted, c.aborted) << c.throwAt;
        EXPECT_EQ(f.stats.opened, f.stats.closedOk + f.stats.aborted) << c.throwAt;
        EXPECT_FALSE(f.settings.IsLocked()) << c.throwAt;
        EXPECT_EQ(f.settings.Copies(), 1) << c.throwAt;
    }
    // Copies come back as they were asked for.
    JobFixture f;
    f.settings.SetCopies(3);
    f.events.throwAt = "Before2";
    EXPECT_FALSE(f.job.Run(1, 1, 1, 100));
    EXPECT_EQ(f.settings.Copies(), 3);
}

} // namespace KV_UNITY_ID
