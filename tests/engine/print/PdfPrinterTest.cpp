#include "PrintTestSupport.h"

#include "engine/print/PrintJob.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

using SilentEvents = printtest::SilentPrintEvents;

// A frame 1 mm wide, 10 mm from the left and top edges, 50 x 30 mm; the
// page number as that many small squares below it.
bool DrawFrame(QPainter &p, double dpi, int32_t page)
{
    p.scale(dpi / 25.4, dpi / 25.4);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(10, 10, 50, 30));
    for (int i = 0; i < page; ++i)
        p.fillRect(QRectF(10 + i * 6, 50, 4, 4), Qt::black);
    return true;
}

bool Dark(const QImage &image, double xMm, double yMm, int dpi)
{
    const int x = static_cast<int>(xMm / 25.4 * dpi);
    const int y = static_cast<int>(yMm / 25.4 * dpi);
    return qGray(image.pixel(x, y)) < 100;
}

} // namespace

TEST(PdfPrinter, APrintedJobIsAValidPdfWithTheFrameWhereItBelongs)
{
    QTemporaryDir dir;
    PrintSettings s;
    s.SetDeviceName(PdfPrinterName());
    s.SetPdfFileName(dir.filePath("labels.pdf"));
    s.SetDocumentName(QStringLiteral("Shelf labels"));
    SilentEvents events;
    PrintJob job(s, events, [](QPainter &p, double dpi, int32_t page, int32_t &labels) {
        ++labels;
        return DrawFrame(p, dpi, page);
    });
    ASSERT_TRUE(job.Run(3, 1, 3, 100));
    ASSERT_EQ(s.PrintedFiles(), QStringList{dir.filePath("labels.pdf")});
    const QString file = s.PrintedFiles().first();
    printtest::ExpectQpdfClean(file);
    const auto info = printtest::ReadPdfInfo(file);
    EXPECT_EQ(info.pages, 3);
    EXPECT_NEAR(info.widthPt, 595.28, 0.5);
    EXPECT_NEAR(info.heightPt, 841.89, 0.5);

    const QImage page2 = printtest::RenderPdfPage(file, 2, 100, dir.path());
    ASSERT_FALSE(page2.isNull());
    EXPECT_TRUE(Dark(page2, 10, 25, 100));  // left edge of the frame
    EXPECT_TRUE(Dark(page2, 35, 10, 100));  // top edge
    EXPECT_FALSE(Dark(page2, 35, 25, 100)); // inside
    EXPECT_TRUE(Dark(page2, 18, 52, 100));  // the second square: page 2
    EXPECT_FALSE(Dark(page2, 24, 52, 100)); // no third one
}

TEST(PdfPrinter, CopiesCollationAndDocumentSplitsGiveFilesAndPages)
{
    struct Case {
        const char *what;
        int copies;
        bool collate;
        int maxPages;
        std::vector<int> pagesPerFile;
        std::vector<int> firstPageMarks; // squares on the first page of each file
    } cases[] = {
        {"collated copies: one document each", 2, true, 100, {3, 3}, {1, 1}},
        {"uncollated copies in one document", 2, false, 100, {6}, {1}},
        {"split after two pages with their copies", 2, false, 2, {4, 2}, {1, 3}},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        PrintSettings s;
        s.SetDeviceName(PdfPrinterName());
        s.SetPdfFileName(dir.filePath("job.pdf"));
        s.SetCopies(static_cast<int16_t>(c.copies));
        s.SetCollate(c.collate);
        s.SetPaperOrientation(kvPOLandscape);
        SilentEvents events;
        PrintJob job(s, events,
                     [](QPainter &p, double dpi, int32_t page, int32_t &) { return DrawFrame(p, dpi, page); });
        ASSERT_TRUE(job.Run(3, 1, 3, c.maxPages)) << c.what;
        const QStringList files = s.PrintedFiles();
        ASSERT_EQ(files.size(), static_cast<int>(c.pagesPerFile.size())) << c.what;
        for (int i = 0; i < files.size(); ++i) {
            EXPECT_TRUE(QFileInfo::exists(files[i])) << c.what;
            const auto info = printtest::ReadPdfInfo(files[i]);
            EXPECT_EQ(info.pages, c.pagesPerFile[i]) << c.what;
            EXPECT_NEAR(info.widthPt, 841.89, 0.5) << c.what; // landscape
            const QImage first = printtest::RenderPdfPage(files[i], 1, 50, dir.path());
            int marks = 0;
            for (int k = 0; k < 4; ++k)
                marks += Dark(first, 12 + k * 6, 52, 50) ? 1 : 0;
            EXPECT_EQ(marks, c.firstPageMarks[i]) << c.what << " file " << i;
        }
        printtest::ExpectQpdfClean(files.last());
    }
}

TEST(PdfPrinter, AnAbortedDocumentLeavesNoFile)
{
    QTemporaryDir dir;
    PrintSettings s;
    s.SetDeviceName(PdfPrinterName());
    s.SetPdfFileName(dir.filePath("x.pdf"));
    SilentEvents events;
    PrintJob job(s, events, [](QPainter &, double, int32_t page, int32_t &) { return page < 2; });
    EXPECT_FALSE(job.Run(2, 1, 2, 100));
    EXPECT_TRUE(s.PrintedFiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.pdf")));
}

TEST(PdfPrinter, WithoutANamedFileItWritesANumberedFileInTheDocumentsFolder)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const QString first = DefaultPdfFileName(QStringLiteral("Job/1"));
    EXPECT_TRUE(first.endsWith(QLatin1String("Job_1 1.pdf"))) << first.toStdString();
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(DefaultPdfFileName(QStringLiteral("Job/1")).endsWith(QLatin1String("Job_1 2.pdf")));
    EXPECT_TRUE(DefaultPdfFileName(QString()).endsWith(QLatin1String("Labels 1.pdf")));
    qputenv("HOME", oldHome);
}

// HOME=home/me names a folder below the working folder. The file named
// then must stay that file wherever the program stands later: the window
// once wrote to "home/me/home/me/Documents/...", which does not exist.
TEST(PdfPrinter, ARelativeHomeNamesAnAbsoluteFile)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString oldWorking = QDir::currentPath();
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldDocuments = qgetenv("XDG_DOCUMENTS_DIR");
    qunsetenv("XDG_DOCUMENTS_DIR");
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    qputenv("HOME", "home/me");
    const QString named = DefaultPdfFileName(QStringLiteral("Job"));
    // The program makes HOME itself absolute first thing.
    platform::MakeHomeAbsolute();
    const QString home = qEnvironmentVariable("HOME");
    const QString afterStart = DefaultPdfFileName(QStringLiteral("Job"));
    QDir::setCurrent(oldWorking);
    qputenv("HOME", oldHome);
    if (!oldDocuments.isNull())
        qputenv("XDG_DOCUMENTS_DIR", oldDocuments);
    const QString expectedFolder = QDir(work.path()).filePath(QStringLiteral("home/me"));
    EXPECT_EQ(home, expectedFolder);
    for (const QString &file : {named, afterStart}) {
        EXPECT_TRUE(QDir::isAbsolutePath(file)) << file.toStdString();
        EXPECT_TRUE(file.startsWith(expectedFolder + u'/')) << file.toStdString();
    }
}

} // namespace KV_UNITY_ID
