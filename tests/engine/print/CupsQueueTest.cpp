// Printing through a real CUPS queue: the test starts its own cupsd with a
// temporary configuration (its own socket, spool, logs and output folder)
// and a cups-pdf queue, prints two pages from a child process that talks
// only to that cupsd, and finds the PDF the queue produced.
#include "PrintTestSupport.h"
#include "support/OwnCupsd.h"

#include "engine/print/PrintJob.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using testsupport::OwnCupsd;
using testsupport::ReadText;

namespace {

const char *kQueueVariable = "KV_TEST_CUPS_QUEUE";

using NoEvents = printtest::SilentPrintEvents;

} // namespace

TEST(CupsQueue, TwoPagesThroughACupsPdfQueueGiveOnePdf)
{
    OwnCupsd cups;
    if (!cups.Start()) {
        // Only an environment where cupsd cannot run skips; a failure to
        // print once it runs fails below.
        GTEST_SKIP() << "CUPS queue test skipped: " << cups.why.toStdString();
    }

    // The printing runs in a child process whose CUPS client knows only our
    // cupsd from its first call on.
    QString childOut;
    ASSERT_TRUE(cups.RunChild(kQueueVariable, QStringLiteral("CupsQueue.ChildPrintsTwoPages"), childOut))
        << childOut.toStdString();

    const QString pdf =
        cups.WaitForPdf([](const QString &file) { return printtest::ReadPdfInfo(file).pages; }, 2);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue; cupsd log:\n"
                                << ReadText(cups.Path("log/error_log")).right(3000).toStdString();
    const auto info = printtest::ReadPdfInfo(pdf);
    EXPECT_EQ(info.pages, 2);
    EXPECT_NEAR(info.widthPt, 595, 2); // A4 from the device mode
    EXPECT_NEAR(info.heightPt, 842, 2);
}

// The child half of the test above; does nothing in an ordinary run.
TEST(CupsQueue, ChildPrintsTwoPages)
{
    const QString queue = qEnvironmentVariable(kQueueVariable);
    if (queue.isEmpty())
        GTEST_SKIP() << "runs only inside CupsQueue.TwoPagesThroughACupsPdfQueueGiveOnePdf";
    ASSERT_TRUE(IsInstalledPrinter(queue)) << PrinterNames().join(", ").toStdString();
    PrintSettings s;
    s.SetDeviceName(queue);
    s.SetPaperSize(9);
    s.SetDocumentName(QStringLiteral("kv two pages"));
    NoEvents events;
    PrintJob job(s, events, [](QPainter &p, double dpi, int32_t page, int32_t &) {
        p.scale(dpi / 25.4, dpi / 25.4);
        p.setPen(QPen(Qt::black, 1.0));
        p.drawRect(QRectF(10, 10, 50, 30));
        p.drawText(QPointF(15, 25), QStringLiteral("Page %1").arg(page));
        return true;
    });
    EXPECT_TRUE(job.Run(2, 1, 2, 100));
}

} // namespace KV_UNITY_ID
