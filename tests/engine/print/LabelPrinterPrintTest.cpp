// The control's PrintLabels: the job's events around the render events, the
// page selection, the document name and the sheets in the PDF file.
#include "PrintTestSupport.h"

#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using printtest::ErrorOf;

namespace {

// 3 x 7 labels on A4 portrait, margins 10 mm, no gaps, label borders as
// crop marks; one group of `quantity` labels with a text.
struct ControlFixture {
    QTemporaryDir dir;
    std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    std::vector<std::string> log;
    std::vector<platform::Connection> connections;

    explicit ControlFixture(int32_t quantity)
    {
        control->SetLayout(7, 3, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 0, 0, kvOTRectangle, 0,
                           kvRO_ColThenRow);
        control->SetStarPosition(1, 1);
        control->SetPropertiesRead(true);
        control->SetCropMarksMode(kvCM_LabelBorder);
        control->SetCropMarksColor(0);
        control->SetLayoutName(QStringLiteral("Shelf"));
        if (quantity > 0) {
            auto group = control->LabelGroups()->Add(quantity);
            group->Texts()->Add(QString(), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0, 0,
                                QStringLiteral("Arial"), 10, false, 2, 2, 50, 10);
        }
        control->UpdatePageCount();
        control->SetPage(1);
        auto s = control->PrintSettings();
        s->SetDeviceName(PdfPrinterName());
        s->SetPdfFileName(dir.filePath("job.pdf"));

        auto &c = *control;
        connections.push_back(c.PrintInit.Connect([this](int32_t, int16_t, bool &) { log.push_back("Init"); }));
        connections.push_back(c.PrintStart.Connect([this](int32_t, int16_t, bool &) { log.push_back("Start"); }));
        connections.push_back(
            c.PrintBeforePage.Connect([this](int32_t p, int32_t, int32_t, int32_t, int16_t, int16_t, bool &) {
                log.push_back("Before" + std::to_string(p));
            }));
        connections.push_back(c.PrintAfterPage.Connect([this](int32_t p, int32_t, int32_t, int32_t, int16_t, int16_t,
                                                              bool &) { log.push_back("After" + std::to_string(p)); }));
        connections.push_back(c.PrintEnd.Connect([this](int32_t, int16_t, bool &) { log.push_back("End"); }));
        connections.push_back(c.PrintAbort.Connect([this](int32_t, int16_t) { log.push_back("Abort"); }));
        connections.push_back(c.PrintSuccess.Connect([this](int32_t, int16_t) { log.push_back("Success"); }));
        connections.push_back(c.PrintTerminate.Connect(
            [this](int32_t, int16_t, int32_t labels) { log.push_back("Terminate" + std::to_string(labels)); }));
        connections.push_back(
            c.RenderProcessPosition.Connect([this](const std::shared_ptr<LabelGroup> &, bool, int32_t, int16_t, int16_t,
                                                   int32_t n, LabelPrinterRenderingProcess process) {
                if (process == kvRP_Print)
                    log.push_back("Position" + std::to_string(n));
            }));
        connections.push_back(c.RenderBeforeText.Connect([](const std::shared_ptr<Text> &, int32_t, int16_t, int16_t,
                                                            int32_t n, LabelPrinterRenderingProcess, QString &text,
                                                            bool &) { text = QStringLiteral("Label %1").arg(n); }));
    }

    std::vector<std::string> PrintLog() const
    {
        std::vector<std::string> out;
        for (const auto &e : log)
            if (e.rfind("Position", 0) != 0)
                out.push_back(e);
        return out;
    }
    int Positions() const
    {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [](const std::string &e) { return e.rfind("Position", 0) == 0; }));
    }
};

bool Dark(const QImage &image, double xMm, double yMm, int dpi)
{
    return qGray(image.pixel(int(xMm / 25.4 * dpi), int(yMm / 25.4 * dpi))) < 128;
}

} // namespace

TEST(LabelPrinterPrint, PrintsEveryPageToThePdfPrinterWithItsEventsInOrder)
{
    ControlFixture f(25);
    ASSERT_EQ(f.control->PageCount(), 2);
    ASSERT_TRUE(f.control->PrintLabels());
    EXPECT_EQ(f.PrintLog(), (std::vector<std::string>{"Init", "Start", "Before1", "After1", "Before2", "After2", "End",
                                                      "Success", "Terminate25"}));
    EXPECT_EQ(f.Positions(), 25);
    // The positions of sheet 1 come between its Before and After events.
    const auto before2 = std::find(f.log.begin(), f.log.end(), "Before2");
    EXPECT_EQ(std::count_if(f.log.begin(), before2, [](const std::string &e) { return e.rfind("Position", 0) == 0; }),
              21);

    const QStringList files = f.control->PrintSettings()->PrintedFiles();
    ASSERT_EQ(files.size(), 1);
    printtest::ExpectQpdfClean(files.first());
    const auto info = printtest::ReadPdfInfo(files.first());
    EXPECT_EQ(info.pages, 2);
    EXPECT_NEAR(info.widthPt, 595.28, 0.5);
    EXPECT_NEAR(info.heightPt, 841.89, 0.5);

    // The texts the host gave are in the file.
    const auto text = testsupport::RunTool("pdftotext", {"-f", "1", "-l", "1", files.first(), "-"});
    EXPECT_TRUE(text.out.contains("Label 1\n")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("Label 21")) << text.out.toStdString();
    EXPECT_FALSE(text.out.contains("Label 22")) << text.out.toStdString();

    // Page 2 holds labels 22 to 25: positions 1 to 4, the frames drawn there
    // and nowhere else.
    const QImage page2 = printtest::RenderPdfPage(files.first(), 2, 100, f.dir.path());
    ASSERT_FALSE(page2.isNull());
    const double rowH = 277.0 / 7, colW = 190.0 / 3;
    EXPECT_TRUE(Dark(page2, 10, 10 + rowH * 0.5, 100));             // label 22, left edge
    EXPECT_TRUE(Dark(page2, 10 + colW * 0.5, 10, 100));             // label 22, top edge
    EXPECT_TRUE(Dark(page2, 10, 10 + rowH * 1.5, 100));             // label 25 (column 1, row 2)
    EXPECT_FALSE(Dark(page2, 10 + colW * 1.5, 10 + rowH * 2, 100)); // below label 24: nothing
    EXPECT_FALSE(Dark(page2, 10, 10 + rowH * 2.5, 100));            // row 3: empty
}

TEST(LabelPrinterPrint, SelectionPrintsThePreviewedPageUnderTheLayoutName)
{
    ControlFixture f(25);
    auto s = f.control->PrintSettings();
    s->SetPageSelection(kvSL_Selection);
    f.control->SetPage(2);
    ASSERT_TRUE(f.control->PrintLabels());
    EXPECT_EQ(f.PrintLog(),
              (std::vector<std::string>{"Init", "Start", "Before2", "After2", "End", "Success", "Terminate4"}));
    EXPECT_EQ(s->DocumentName(), "Shelf"); // and it stays
    const auto r = testsupport::RunTool("pdfinfo", {s->PrintedFiles().value(0)});
    EXPECT_TRUE(r.out.contains(QRegularExpression("Title:\\s+Shelf"))) << r.out.toStdString();
}

TEST(LabelPrinterPrint, AJobWithoutLabelsOrPageBoxesPrintsNothing)
{
    ControlFixture f(0);
    EXPECT_FALSE(f.control->PrintLabels());
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.control->PrintSettings()->PrintedFiles().isEmpty());
}

TEST(LabelPrinterPrint, CancelInTheFirstPageAbortsCleanly)
{
    ControlFixture f(5);
    auto s = f.control->PrintSettings();
    s->SetCopies(3);
    int copiesSeen = 0;
    auto c =
        f.control->PrintBeforePage.Connect([&](int32_t, int32_t, int32_t, int32_t, int16_t, int16_t, bool &cancel) {
            copiesSeen = s->Copies();
            cancel = true;
        });
    EXPECT_FALSE(f.control->PrintLabels());
    EXPECT_EQ(f.PrintLog(), (std::vector<std::string>{"Init", "Start", "Before1", "Abort", "Terminate0"}));
    EXPECT_EQ(copiesSeen, 1);
    EXPECT_EQ(s->Copies(), 3);
    EXPECT_FALSE(s->IsLocked());
    EXPECT_TRUE(s->PrintedFiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(f.dir.filePath("job.pdf")));
}

TEST(LabelPrinterPrint, PageRangesOutsideTheJobAreRefusedBeforeAnyEvent)
{
    struct Case {
        int16_t from, to;
    } cases[] = {{0, 1}, {2, 1}, {1, 3}};
    for (const auto &c : cases) {
        ControlFixture f(25);
        auto s = f.control->PrintSettings();
        s->SetPageSelection(kvSL_PageNumbers);
        s->SetPageFrom(c.from);
        s->SetPageTo(c.to);
        EXPECT_EQ(ErrorOf([&] { f.control->PrintLabels(); }), 380) << c.from << ".." << c.to;
        EXPECT_TRUE(f.log.empty());
    }
    ControlFixture f(25);
    f.control->PrintSettings()->SetCopies(0);
    EXPECT_EQ(ErrorOf([&] { f.control->PrintLabels(); }), 380);
    EXPECT_TRUE(f.log.empty());
}

TEST(LabelPrinterPrint, AHostErrorWhileASheetIsDrawnEndsInAbortNotSuccess)
{
    ControlFixture f(25);
    auto c = f.control->RenderBeforeText.Connect([](const std::shared_ptr<Text> &, int32_t page, int16_t, int16_t,
                                                    int32_t, LabelPrinterRenderingProcess, QString &, bool &) {
        if (page == 2)
            throw platform::ComError(5, QString(), QStringLiteral("host failure"));
    });
    EXPECT_FALSE(f.control->PrintLabels());
    EXPECT_EQ(f.PrintLog(),
              (std::vector<std::string>{"Init", "Start", "Before1", "After1", "Before2", "Abort", "Terminate21"}));
    EXPECT_TRUE(f.control->PrintSettings()->PrintedFiles().isEmpty());
}

TEST(LabelPrinterPrint, AHostErrorInAPrintEventEndsTheJobWithoutAFile)
{
    struct Case {
        int throwAtPage; // the BeforePage of this page throws; 0: End throws
        std::vector<std::string> log;
    } cases[] = {
        {3, {"Init", "Start", "Before1", "After1", "Before2", "After2", "Before3", "Terminate42"}},
        {0, {"Init", "Start", "Before1", "After1", "Before2", "After2", "Before3", "After3", "End", "Terminate50"}},
    };
    for (const auto &c : cases) {
        ControlFixture f(50);
        ASSERT_EQ(f.control->PageCount(), 3);
        auto s = f.control->PrintSettings();
        // The file of an earlier print stays as it was.
        QFile old(f.dir.filePath("job.pdf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
        old.close();
        const int throwAt = c.throwAtPage;
        auto before = f.control->PrintBeforePage.Connect(
            [throwAt](int32_t page, int32_t, int32_t, int32_t, int16_t, int16_t, bool &) {
                if (page == throwAt)
                    throw platform::ComError(5, QString(), QStringLiteral("host failure"));
            });
        auto end = f.control->PrintEnd.Connect([throwAt](int32_t, int16_t, bool &) {
            if (throwAt == 0)
                throw platform::ComError(5, QString(), QStringLiteral("host failure"));
        });
        bool result = true;
        EXPECT_EQ(ErrorOf([&] { result = f.control->PrintLabels(); }), 0);
        EXPECT_FALSE(result);
        EXPECT_EQ(f.PrintLog(), c.log);
        EXPECT_FALSE(s->IsLocked());
        EXPECT_TRUE(s->PrintedFiles().isEmpty());
        EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"job.pdf"});
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "earlier");
    }
}

} // namespace KV_UNITY_ID
