// The engine proper maps no widgets module for a window-free print; the
// print system's queues bring in the engine's widgets library (and with it
// Qt PrintSupport) on the first question, and a machine without that library
// answers as one without a print system.
#include "engine/control/LabelPrinter.h"
#include "engine/control/PaperSizes.h"
#include "engine/control/SharedProcedures.h"
#include "engine/control/WidgetsSide.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintDevice.h"
#include "engine/print/PrintJob.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "engine/print/PrintTestSupport.h"
#include "platform/LazyLibrary.h"
#include "support/OwnCupsd.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace kvLabelPrinter5;

// The file names of the shared objects this process maps.
QSet<QString> MappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0)
            files.insert(QFileInfo(QString::fromLocal8Bit(line.mid(slash))).fileName());
    }
    return files;
}

// The mapped files whose names start with one of the stems.
QStringList MappedOf(const QStringList &stems)
{
    QStringList found;
    for (const QString &file : MappedFiles())
        for (const QString &stem : stems)
            if (file.startsWith(stem))
                found << file;
    return found;
}

const QStringList kWidgetsSide{QStringLiteral("libQt6Widgets.so"), QStringLiteral("libQt6PrintSupport.so"),
                               QStringLiteral("libkvLabelPrinter5Widgets.so")};

// The queues `lpstat -e` names; nullopt when no print server answers.
std::optional<QSet<QString>> LpstatQueues()
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    if (!lpstat.waitForFinished(60000) || lpstat.exitStatus() != QProcess::NormalExit || lpstat.exitCode() != 0)
        return std::nullopt;
    QSet<QString> names;
    for (const QString &line : QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split(u'\n'))
        if (!line.trimmed().isEmpty())
            names.insert(line.trimmed());
    return names;
}

void PrintOneLabelToPdf(const QString &file)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetLayout(1, 1, 210, 297, kvPSA4, kvPOPortrait, 0, 0, 0, 0, 0, 0, kvOTRectangle, 0, kvRO_ColThenRow);
    auto group = control->LabelGroups()->Add(1, QStringLiteral("one"));
    group->Texts()->Add(QStringLiteral("One"), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF,
                        0, 0, QStringLiteral("Arial"), 10, false, 2, 2, 50, 10);
    control->UpdatePageCount();
    auto settings = control->PrintSettings();
    settings->SetDeviceName(PdfPrinterName());
    settings->SetPdfFileName(file);
    ASSERT_TRUE(control->PrintLabels());
    ASSERT_EQ(settings->PrintedFiles(), QStringList{file});
}

constexpr char kQueueVariable[] = "KV_HEADLESS_CUPS_QUEUE";

using NoEvents = printtest::SilentPrintEvents;

} // namespace

// One test: what is mapped depends on what the process did before.
TEST(WidgetsLibrary, APdfPrintMapsNoWidgetsModuleAndThePrintSystemLoadsItOnFirstNeed)
{
    QTemporaryDir dir;
    PrintOneLabelToPdf(dir.filePath(QStringLiteral("one.pdf")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("one.pdf"))).size() > 0);
    EXPECT_EQ(MappedOf(kWidgetsSide), QStringList()) << "after a print to the PDF printer";
    ASSERT_EQ(MappedOf({QStringLiteral("libkvLabelPrinter5.so")}).size(), 1);

    // Without the widgets library: the PDF printer only, and a queue device
    // that cannot start says why.
    platform::LazyLibrary::SetUnavailable(WidgetsLibrarySoname(), true);
    EXPECT_EQ(PrinterNames(), QStringList{PdfPrinterName()});
    EXPECT_EQ(DefaultPrinterName(), PdfPrinterName());
    EXPECT_FALSE(IsPrinterAvailable());
    EXPECT_FALSE(IsInstalledPrinter(QStringLiteral("Office 2nd floor")));
    EXPECT_FALSE(ReadPrinterDefaults(QStringLiteral("Office 2nd floor")).has_value());
    QString why;
    EXPECT_EQ(FindWidgetsSide(&why), nullptr);
    EXPECT_TRUE(why.contains(QLatin1String(WidgetsLibrarySoname()))) << why.toStdString();
    UnavailableQueueDevice queue(QStringLiteral("Office 2nd floor"), why);
    EXPECT_FALSE(queue.StartDocument(QStringLiteral("job")));
    EXPECT_EQ(queue.DocumentCount(), 0);
    EXPECT_TRUE(queue.Reason().contains(QStringLiteral("Office 2nd floor")));
    EXPECT_TRUE(queue.Reason().contains(QLatin1String(WidgetsLibrarySoname())));
    EXPECT_EQ(MappedOf(kWidgetsSide), QStringList()) << "while the library is unavailable";
    platform::LazyLibrary::SetUnavailable(WidgetsLibrarySoname(), false);

    // The print system's check opens the library beside the engine.
    const bool available = IsPrinterAvailable();
    const QStringList mapped = MappedOf(kWidgetsSide);
    for (const QString &stem : kWidgetsSide)
        EXPECT_TRUE(std::any_of(mapped.begin(), mapped.end(), [&](const QString &f) { return f.startsWith(stem); }))
            << stem.toStdString() << " is not mapped after the printers-available check";
    ASSERT_NE(FindWidgetsSide(), nullptr);

    // The queues are the print system's, then the PDF printer, once.
    const QStringList names = PrinterNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.constLast(), PdfPrinterName());
    EXPECT_EQ(names.count(PdfPrinterName()), 1);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    EXPECT_TRUE(IsInstalledPrinter(DefaultPrinterName()));
    if (const auto queues = LpstatQueues()) {
        QSet<QString> expected = *queues;
        expected.remove(PdfPrinterName());
        QSet<QString> got(names.begin(), names.end() - 1);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(available, !expected.isEmpty() && DefaultPrinterName() != PdfPrinterName());
    } else {
        // No print server answers: no queue and no default.
        EXPECT_EQ(names, QStringList{PdfPrinterName()});
        EXPECT_FALSE(available);
    }
}

// A print server with one queue: the engine, which does not link the widgets
// library, lists the queue as lpstat does and prints a page to it through
// the library it opened.
TEST(WidgetsLibrary, AQueueOfARunningPrintServerIsListedAndPrintedToThroughTheOpenedLibrary)
{
    testsupport::OwnCupsd cups;
    if (!cups.Start())
        GTEST_SKIP() << "CUPS queue test skipped: " << cups.why.toStdString();
    QString childOut;
    ASSERT_TRUE(cups.RunChild(kQueueVariable, QStringLiteral("WidgetsLibrary.ChildListsAndPrintsToTheQueue"), childOut))
        << childOut.toStdString();
    const QString pdf =
        cups.WaitForPdf([](const QString &file) { return printtest::ReadPdfInfo(file).pages; }, 1);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue; cupsd log:\n"
                                << testsupport::ReadText(cups.Path("log/error_log")).right(3000).toStdString();
}

// The child half of the test above; does nothing in an ordinary run.
TEST(WidgetsLibrary, ChildListsAndPrintsToTheQueue)
{
    const QString queue = qEnvironmentVariable(kQueueVariable);
    if (queue.isEmpty())
        GTEST_SKIP() << "runs only inside WidgetsLibrary.AQueueOfARunningPrintServerIsListedAndPrintedTo...";
    ASSERT_EQ(MappedOf(kWidgetsSide), QStringList());
    const QStringList names = PrinterNames();
    ASSERT_TRUE(names.contains(queue)) << names.join(", ").toStdString();
    EXPECT_EQ(MappedOf({QStringLiteral("libkvLabelPrinter5Widgets.so")}).size(), 1);
    const auto queues = LpstatQueues();
    ASSERT_TRUE(queues.has_value());
    EXPECT_EQ(QSet<QString>(names.begin(), names.end() - 1), *queues);
    EXPECT_EQ(names.constLast(), PdfPrinterName());

    PrintSettings s;
    s.SetDeviceName(queue);
    s.SetPaperSize(9);
    s.SetDocumentName(QStringLiteral("kv headless page"));
    NoEvents events;
    PrintJob job(s, events, [](QPainter &p, double dpi, int32_t, int32_t &) {
        p.scale(dpi / 25.4, dpi / 25.4);
        p.drawRect(QRectF(10, 10, 50, 30));
        return true;
    });
    EXPECT_TRUE(job.Run(1, 1, 1, 100));
}
