// The export's PDF writer: its byte layout, its numbers in every locale,
// its page sizes and units, the images it takes or refuses, and what real
// PDF tools make of its files.
#include "app/export/JpegPdfWriter.h"
#include "JpegSamples.h"
#include "PdfTools.h"
#include "RecordingProgress.h"

#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "platform/ComError.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

class PdfWriterTest : public ::testing::Test {
protected:
    QString Jpeg(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The A4 page of the pinned example: millimetres, one image filling it.
    QString OnePageOneImage(const QString &name = QStringLiteral("one.pdf"))
    {
        const QString pdf = dir_.filePath(name);
        JpegPdfWriter w;
        w.SetTitle(QStringLiteral("tag"));
        w.SetFileName(pdf);
        w.SetUnit(1);
        w.FormatPage(210, 297);
        w.BeginDoc();
        double x = 0, y = 0, width = 210, height = 297;
        EXPECT_TRUE(w.DrawImage(Jpeg(QStringLiteral("page.jpg"), QtJpeg(210, 297)), x, y, width, height));
        w.EndPage();
        w.EndDoc(nullptr);
        return pdf;
    }
    // The object numbers in the order their "n 0 obj" lines appear.
    static std::vector<int> ObjectOrder(const QByteArray &pdf)
    {
        std::vector<int> order;
        for (const QByteArray &line : pdf.split('\n'))
            if (line.endsWith(" 0 obj\r"))
                order.push_back(line.left(line.indexOf(' ')).toInt());
        return order;
    }
    // Every cross-reference row is 20 bytes and points at its object.
    static void ExpectExactCrossReference(const QByteArray &pdf)
    {
        const qsizetype start = pdf.lastIndexOf("startxref\r\n");
        ASSERT_GT(start, 0);
        const qint64 xrefAt = pdf.mid(start + 11, pdf.indexOf('\r', start + 11) - start - 11).toLongLong();
        ASSERT_TRUE(pdf.mid(xrefAt).startsWith("xref\r\n0 "));
        const qsizetype rowsAt = pdf.indexOf("0000000000 65535 f\r\n", xrefAt);
        ASSERT_GT(rowsAt, 0);
        const int size = pdf.mid(xrefAt + 7, pdf.indexOf('\r', xrefAt + 7) - xrefAt - 7).toInt();
        for (int k = 1; k < size; ++k) {
            const QByteArray row = pdf.mid(rowsAt + 20 * k, 20);
            ASSERT_TRUE(row.endsWith(" 00000 n\r\n")) << row.toStdString();
            const qint64 offset = row.left(10).toLongLong();
            EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(k) + " 0 obj\r\n")) << k;
        }
        EXPECT_TRUE(pdf.endsWith("\r\n%%EOF\r\n"));
    }

    QTemporaryDir dir_;
};

} // namespace

TEST_F(PdfWriterTest, OnePageOneImageGivesTheEightObjectsInOrder)
{
    const QString pdf = OnePageOneImage();
    const QByteArray bytes = Read(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF-1.3\r\n1 0 obj\r\n<<\r\n/Producer ()\r\n"));
    EXPECT_EQ(ObjectOrder(bytes), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(bytes.contains("2 0 obj\r\n<< /Length 3 0 R\r\n >>\r\nstream\r\nq\r\n"
                               "595.28 0 0 841.89 0.00 0.00 cm /ImgJPEG1 Do Q\r\nendstream\r\nendobj\r\n"));
    EXPECT_TRUE(bytes.contains("3 0 obj\r\n50\r\nendobj\r\n"));
    EXPECT_TRUE(bytes.contains("4 0 obj\r\n<< /Type /Pages\r\n/Kids [\r\n7 0 R\r\n]\r\n/Count 1\r\n>>\r\n"));
    EXPECT_TRUE(bytes.contains("/MediaBox [ 0 0 595.28 841.89]"));
    EXPECT_TRUE(bytes.contains("/OpenAction [7 0 R /Fit]\r\n/PageLayout /SinglePage\r\n"));
    EXPECT_TRUE(bytes.contains("xref\r\n0 9\r\n"));
    EXPECT_TRUE(bytes.contains("trailer\r\n<< /Size 9\r\n/Root 8 0 R\r\n/Info 1 0 R\r\n"));
    ExpectExactCrossReference(bytes);
    ExpectCleanPdf(pdf);
}

TEST_F(PdfWriterTest, NumbersKeepTheirPointUnderADecimalCommaLocale)
{
    // A German C locale (made here: the machine may have none) and Qt's.
    QTemporaryDir locales;
    const ToolRun made = RunTool(QStringLiteral("localedef"),
                                 {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                  QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("de_DE.UTF-8"))});
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 1.5);

    const QByteArray bytes = Read(OnePageOneImage(QStringLiteral("de.pdf")));

    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, before.c_str());
    qunsetenv("LOCPATH");
    if (made.exitCode == 0) {
        EXPECT_TRUE(german);
        EXPECT_STREQ(probe, "1,50") << "the German locale was not in force";
    }
    EXPECT_TRUE(bytes.contains("595.28 0 0 841.89 0.00 0.00 cm /ImgJPEG1 Do Q\r\n"));
    EXPECT_TRUE(bytes.contains("3 0 obj\r\n50\r\nendobj\r\n"));
    EXPECT_FALSE(bytes.contains("595,28"));
}

TEST(PdfFormatReal, TwoDecimalsHalvesAwayFromZero)
{
    struct Row {
        double value;
        const char *text;
    } rows[] = {
        {0, "0.00"},          {595.275590551, "595.28"}, {841.889763779, "841.89"}, {0.125, "0.13"},
        {-2.375, "-2.38"},    {1.005, "1.00"},            {-0.001, "0.00"},          {12345678.5, "12345678.50"},
        {0.994999, "0.99"},   {0.995001, "1.00"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(FormatReal(row.value), QByteArray(row.text)) << row.value;
    EXPECT_THROW(FormatReal(std::numeric_limits<double>::infinity()), platform::ComError);
}

TEST(PdfTextString, EscapesDelimitersAndWritesOtherScriptsAsUtf16)
{
    EXPECT_EQ(PdfTextString(QStringLiteral("plain")), QByteArray("(plain)"));
    EXPECT_EQ(PdfTextString(QStringLiteral("a(b)c\\")), QByteArray("(a\\(b\\)c\\\\)"));
    EXPECT_EQ(PdfTextString(QStringLiteral("two\r\nlines\x01")), QByteArray("(two\\r\\nlines\\001)"));
    EXPECT_EQ(PdfTextString(QStringLiteral("Caf\u00e9")), QByteArray("<FEFF00430061006600E9>"));
    EXPECT_EQ(PdfTextString(QString()), QByteArray("()"));
}

TEST_F(PdfWriterTest, InfoTextsReachAReaderUnchanged)
{
    const QString pdf = dir_.filePath(QStringLiteral("info.pdf"));
    JpegPdfWriter w;
    w.SetTitle(QStringLiteral("Caf\u00e9 (draft)\\"));
    w.SetFileName(pdf);
    w.SetAuthor(QStringLiteral("a) (b"));
    w.SetSubject(QStringLiteral("\\)"));
    w.SetKeywords(QStringLiteral("\u00dcbersicht, \u65e5\u672c"));
    w.SetCreationTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    w.BeginDoc();
    w.EndPage();
    w.EndDoc(nullptr);
    ExpectCleanPdf(pdf);
    auto info = PdfInfo(pdf);
    EXPECT_EQ(info["Title"], QStringLiteral("Caf\u00e9 (draft)\\"));
    EXPECT_EQ(info["Author"], QStringLiteral("a) (b"));
    EXPECT_EQ(info["Subject"], QStringLiteral("\\)"));
    EXPECT_EQ(info["Keywords"], QStringLiteral("\u00dcbersicht, \u65e5\u672c"));
    const QByteArray bytes = Read(pdf);
    EXPECT_TRUE(bytes.contains("/CreationDate (D:20260304050607)\r\n"));
    EXPECT_TRUE(bytes.contains("/ModDate (D:20260304050607)\r\n"));
}

TEST_F(PdfWriterTest, LayoutModes)
{
    struct Row {
        int32_t mode;
        const char *line; // nullptr: no page-layout line
    } rows[] = {{0, "/PageLayout /SinglePage"}, {1, "/PageLayout /OneColumn"}, {2, "/PageLayout /TwoColumnLeft"},
                {3, nullptr},                   {7, "/PageLayout /SinglePage"}, {-1, "/PageLayout /SinglePage"}};
    for (const Row &row : rows) {
        const QString pdf = dir_.filePath(QStringLiteral("layout%1.pdf").arg(row.mode));
        JpegPdfWriter w;
        w.SetFileName(pdf);
        w.SetLayoutMode(row.mode);
        w.BeginDoc();
        w.EndPage();
        w.EndDoc(nullptr);
        const QByteArray bytes = Read(pdf);
        if (row.line)
            EXPECT_TRUE(bytes.contains(QByteArray(row.line) + "\r\n>>")) << row.mode;
        else
            EXPECT_FALSE(bytes.contains("/PageLayout")) << row.mode;
        ExpectCleanPdf(pdf);
    }
}

TEST_F(PdfWriterTest, PageSlotsUnitsAndOrientation)
{
    struct Row {
        const char *what;
        std::function<void(JpegPdfWriter &)> set;
        const char *mediaBox;
    } rows[] = {
        {"untouched", [](JpegPdfWriter &) {}, "595.28 841.89"},
        {"landscape", [](JpegPdfWriter &w) { w.SetOrientation(0); }, "842.00 595.00"},
        {"portrait", [](JpegPdfWriter &w) { w.SetOrientation(1); }, "595.00 842.00"},
        {"landscape twice", [](JpegPdfWriter &w) { w.SetOrientation(0); w.SetOrientation(0); }, "595.00 842.00"},
        {"new instance in cm", [](JpegPdfWriter &w) { w.FormatPage(10, 5); }, "283.46 141.73"},
        {"unit 2", [](JpegPdfWriter &w) { w.SetUnit(2); w.FormatPage(10, 5); }, "283.46 141.73"},
        {"unit 5", [](JpegPdfWriter &w) { w.SetUnit(5); w.FormatPage(10, 5); }, "283.46 141.73"},
        {"millimetres", [](JpegPdfWriter &w) { w.SetUnit(1); w.FormatPage(100, 50); }, "283.46 141.73"},
        {"points", [](JpegPdfWriter &w) { w.SetUnit(0); w.FormatPage(100, 50); }, "100.00 50.00"},
        {"unit after the size", [](JpegPdfWriter &w) { w.FormatPage(1, 1); w.SetUnit(0); }, "28.35 28.35"},
        {"points set directly", [](JpegPdfWriter &w) { w.SetPageWidth(10.5); w.SetPageHeight(20.25); }, "10.50 20.25"},
    };
    for (const Row &row : rows) {
        const QString pdf = dir_.filePath(QStringLiteral("slot.pdf"));
        QFile::remove(pdf);
        JpegPdfWriter w;
        w.SetFileName(pdf);
        row.set(w);
        w.BeginDoc();
        w.EndPage();
        w.EndDoc(nullptr);
        EXPECT_TRUE(Read(pdf).contains(QByteArray("/MediaBox [ 0 0 ") + row.mediaBox + "]")) << row.what;
    }
}

TEST_F(PdfWriterTest, EachPageTakesItsOwnSlotAndAnEmptyPageHasAnEmptyStream)
{
    const QString pdf = dir_.filePath(QStringLiteral("pages.pdf"));
    const QString image = Jpeg(QStringLiteral("a.jpg"), QtJpeg(60, 30));
    JpegPdfWriter w;
    w.SetFileName(pdf);
    w.SetUnit(0);
    w.FormatPage(100, 200);
    w.BeginDoc();
    double x = 10, y = 20, width = 60, height = 0;
    ASSERT_TRUE(w.DrawImage(image, x, y, width, height));
    EXPECT_DOUBLE_EQ(height, 30);
    w.EndPage();
    w.NewPage();
    w.FormatPage(300, 400);
    w.EndPage();
    w.NewPage();
    x = y = width = height = 0;
    ASSERT_TRUE(w.DrawImage(image, x, y, width, height));
    ASSERT_TRUE(w.DrawImage(image, x, y, width, height));
    w.EndPage();
    w.EndDoc(nullptr);

    const QByteArray bytes = Read(pdf);
    // 3 pages, 3 images: Pages 8, Resources 9, images 10-12, pages 13-15.
    EXPECT_EQ(ObjectOrder(bytes), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_TRUE(bytes.contains("q\r\n60.00 0 0 30.00 10.00 150.00 cm /ImgJPEG1 Do Q\r\n"));
    EXPECT_TRUE(bytes.contains("5 0 obj\r\n0\r\nendobj\r\n"));
    EXPECT_TRUE(bytes.contains("/ImgJPEG3 12 0 R"));
    EXPECT_TRUE(bytes.contains("/MediaBox [ 0 0 100.00 200.00]\r\n/Resources 9 0 R\r\n/Contents 2 0 R"));
    EXPECT_TRUE(bytes.contains("/MediaBox [ 0 0 300.00 400.00]\r\n/Resources 9 0 R\r\n/Contents 4 0 R"));
    EXPECT_TRUE(bytes.contains("/MediaBox [ 0 0 300.00 400.00]\r\n/Resources 9 0 R\r\n/Contents 6 0 R"));
    ExpectExactCrossReference(bytes);
    ExpectCleanPdf(pdf);
    EXPECT_EQ(PdfInfo(pdf)["Pages"], QStringLiteral("3"));
    EXPECT_EQ(PdfImages(pdf).size(), 3u);
}

TEST_F(PdfWriterTest, SizeFromTheImage)
{
    const QString image = Jpeg(QStringLiteral("wide.jpg"), QtJpeg(600, 300));
    const QString pdf = dir_.filePath(QStringLiteral("size.pdf"));
    JpegPdfWriter w;
    w.SetFileName(pdf);
    w.SetUnit(0);
    w.BeginDoc();
    double x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(w.DrawImage(image, x, y, width, height));
    EXPECT_DOUBLE_EQ(width, 600);
    EXPECT_DOUBLE_EQ(height, 300);
    width = 100;
    height = 0;
    ASSERT_TRUE(w.DrawImage(image, x, y, width, height));
    EXPECT_DOUBLE_EQ(height, 50);
    width = 0;
    height = 150;
    ASSERT_TRUE(w.DrawImage(image, x, y, width, height));
    EXPECT_DOUBLE_EQ(width, 300);
    w.EndPage();
    w.EndDoc(nullptr);
    const QByteArray bytes = Read(pdf);
    EXPECT_TRUE(bytes.contains("\r\n600.00 0 0 300.00 0.00 541.89 cm /ImgJPEG1 Do Q"));
    EXPECT_TRUE(bytes.contains("\r\n100.00 0 0 50.00 0.00 791.89 cm /ImgJPEG2 Do Q"));
    ExpectCleanPdf(pdf);
}

TEST_F(PdfWriterTest, RefusedImagesAreReportedAndLeaveThePageAlone)
{
    const QByteArray good = QtJpeg(64, 64);
    struct Row {
        const char *name;
        QByteArray bytes;
    } rows[] = {
        {"Photo.JPG", good},
        {"noextension", good},
        {"small.jpg", HandJpeg({.size = 249})},
        {"tail.jpg", good + QByteArray(1, '\0')},
        {"two.jpg", HandJpeg({.components = 2})},
        {"unit3.jpg", HandJpeg({.densityUnit = 3})},
        {"past.jpeg", HandJpeg({.beforeFrame = QByteArray("\xFF\xFE\xFF\xFF", 4)})},
    };
    const QString pdf = dir_.filePath(QStringLiteral("refused.pdf"));
    JpegPdfWriter w;
    w.SetFileName(pdf);
    w.BeginDoc();
    for (const Row &row : rows) {
        double x = 0, y = 0, width = 5, height = 5;
        QString why;
        EXPECT_FALSE(w.DrawImage(Jpeg(QString::fromLatin1(row.name), row.bytes), x, y, width, height, &why))
            << row.name;
        EXPECT_FALSE(why.isEmpty()) << row.name;
    }
    double x = 0, y = 0, width = 5, height = 5;
    EXPECT_FALSE(w.DrawImage(dir_.filePath(QStringLiteral("missing.jpg")), x, y, width, height));
    EXPECT_EQ(w.ImageCount(), 0);
    // The same bytes under an accepted name, and the smallest JPEG taken.
    EXPECT_TRUE(w.DrawImage(Jpeg(QStringLiteral("photo.jpeg"), good), x, y, width, height));
    EXPECT_TRUE(w.DrawImage(Jpeg(QStringLiteral("s.jpg"), HandJpeg({.size = 250})), x, y, width, height));
    EXPECT_EQ(w.ImageCount(), 2);
}

TEST_F(PdfWriterTest, ImagesKeepTheirColourModelAndBytes)
{
    UseEnglishTexts();
    const QByteArray rgb = QtJpeg(120, 80);
    const QByteArray gray = QtJpeg(50, 70, true);
    const QByteArray progressive = QtJpeg(33, 44, false, true);
    const QString pdf = dir_.filePath(QStringLiteral("colours.pdf"));
    JpegPdfWriter w;
    w.SetFileName(pdf);
    w.BeginDoc();
    int page = 0;
    for (const QByteArray &bytes : {rgb, gray, progressive}) {
        if (page++ > 0)
            w.NewPage();
        double x = 0, y = 0, width = 0, height = 0;
        ASSERT_TRUE(w.DrawImage(Jpeg(QStringLiteral("c%1.jpg").arg(page), bytes), x, y, width, height));
        w.EndPage();
    }
    RecordingProgress progress;
    w.EndDoc(&progress);
    EXPECT_EQ(progress.calls, (QStringList{"Init(3)", "Increment(" + GetText(111080) + ")=0",
                                           "Increment(" + GetText(111080) + ")=0",
                                           "Increment(" + GetText(111080) + ")=0"}));

    const QByteArray bytes = Read(pdf);
    EXPECT_TRUE(bytes.contains("stream\r\n" + rgb + "\r\nendstream"));
    EXPECT_TRUE(bytes.contains("/Width 50\r\n/Height 70\r\n/ColorSpace /DeviceGray\r\n/BitsPerComponent 8\r\n/Length " +
                               QByteArray::number(gray.size()) + "\r\n/Name /ImgJPEG2>>"));
    ExpectCleanPdf(pdf);
    const auto images = PdfImages(pdf);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].page, 1);
    EXPECT_EQ(images[0].width, 120);
    EXPECT_EQ(images[0].color, QStringLiteral("rgb"));
    EXPECT_EQ(images[1].color, QStringLiteral("gray"));
    EXPECT_EQ(images[2].height, 44);
    for (const auto &image : images)
        EXPECT_EQ(image.enc, QStringLiteral("jpeg"));
    EXPECT_TRUE(RendersWithPoppler(pdf, dir_.filePath(QStringLiteral("render"))));
}

TEST_F(PdfWriterTest, CmykImagesKeepTheirFourComponents)
{
    const QString image = dir_.filePath(QStringLiteral("cmyk.jpg"));
    const ToolRun made = RunTool(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("80x40"),
                                                              QStringLiteral("gradient:red-blue"), QStringLiteral("-colorspace"),
                                                              QStringLiteral("CMYK"), image});
    if (made.exitCode != 0)
        GTEST_SKIP() << "ImageMagick made no CMYK JPEG: " << made.out.toStdString();
    const QString pdf = dir_.filePath(QStringLiteral("cmyk.pdf"));
    JpegPdfWriter w;
    w.SetFileName(pdf);
    w.BeginDoc();
    double x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(w.DrawImage(image, x, y, width, height));
    w.EndPage();
    w.EndDoc(nullptr);
    EXPECT_TRUE(Read(pdf).contains("/ColorSpace /DeviceCMYK\r\n/BitsPerComponent 8\r\n"));
    ExpectCleanPdf(pdf);
    const auto images = PdfImages(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].color, QStringLiteral("cmyk"));
    EXPECT_EQ(images[0].width, 80);
    EXPECT_TRUE(RendersWithPoppler(pdf, dir_.filePath(QStringLiteral("cmyk"))));
}

TEST_F(PdfWriterTest, FileErrorsAndAnUnfinishedDocument)
{
    JpegPdfWriter none;
    EXPECT_THROW(none.BeginDoc(), platform::ComError);
    JpegPdfWriter blocked;
    try {
        blocked.SetFileName(dir_.filePath(QStringLiteral("no/such/folder/x.pdf")));
        ADD_FAILURE() << "a file in a missing folder was opened";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 75);
    }

    // A page without a slot of its own is an error at the end.
    JpegPdfWriter noSlot;
    noSlot.SetFileName(dir_.filePath(QStringLiteral("noslot.pdf")));
    noSlot.BeginDoc();
    noSlot.NewPage();
    EXPECT_THROW(noSlot.EndDoc(nullptr), platform::ComError);

    const QString pdf = dir_.filePath(QStringLiteral("unfinished.pdf"));
    {
        JpegPdfWriter w;
        w.SetFileName(pdf);
        w.SetFileName(dir_.filePath(QStringLiteral("ignored.pdf")));
        w.BeginDoc();
    }
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("ignored.pdf"))));
    const QByteArray bytes = Read(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF-1.3\r\n1 0 obj"));
    EXPECT_FALSE(bytes.contains("xref"));
    // The spooled images went with the writer.
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("kvimages*")}, QDir::Files).size(), 0);
}

} // namespace KV_UNITY_ID
