#include "engine/print/DevMode.h"
#include "engine/print/Printers.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

QByteArray WithSizes(QByteArray bytes, uint16_t size, uint16_t extra)
{
    bytes[DevModeRecord::kOffSize] = char(size & 0xFF);
    bytes[DevModeRecord::kOffSize + 1] = char(size >> 8);
    bytes[DevModeRecord::kOffDriverExtra] = char(extra & 0xFF);
    bytes[DevModeRecord::kOffDriverExtra + 1] = char(extra >> 8);
    return bytes;
}

} // namespace

TEST(DevModeRecord, LayoutOfTheFieldsIsLittleEndianAtTheFixedOffsets)
{
    DevModeRecord dm = DevModeRecord::Make(QStringLiteral("Label printer"));
    dm.SetPaperWidth(1000);
    dm.SetPaperLength(-2);
    dm.SetFields(0x9F1F);
    const QByteArray b = dm.Bytes();
    ASSERT_EQ(b.size(), 156);
    EXPECT_EQ(b.left(14), QByteArray("Label printer\0", 14));
    EXPECT_EQ(uint8_t(b[36]), 156);
    EXPECT_EQ(uint8_t(b[37]), 0);
    EXPECT_EQ(uint8_t(b[40]), 0x1F);
    EXPECT_EQ(uint8_t(b[41]), 0x9F);
    EXPECT_EQ(uint8_t(b[50]), 0xE8); // 1000
    EXPECT_EQ(uint8_t(b[51]), 0x03);
    EXPECT_EQ(uint8_t(b[48]), 0xFE); // -2
    EXPECT_EQ(uint8_t(b[49]), 0xFF);
    EXPECT_EQ(dm.DeviceName(), "Label printer");
}

TEST(DevModeRecord, DriverPrivateBytesTravelUnchanged)
{
    DevModeRecord dm = DevModeRecord::Make(QStringLiteral("P"));
    const QByteArray priv("\x01\x02\x00\xFF\x7F", 5);
    const QByteArray bytes = WithSizes(dm.Bytes() + priv, 156, 5);
    auto parsed = DevModeRecord::Parse(bytes + QByteArray("trailing"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->DriverPrivate(), priv);
    parsed->SetCopies(7);
    EXPECT_EQ(parsed->Bytes().size(), 161);
    EXPECT_EQ(parsed->Bytes().right(5), priv);
    EXPECT_EQ(parsed->Copies(), 7);
}

TEST(DevModeRecord, BytesThatAreNoRecordAreRefused)
{
    const QByteArray good = DevModeRecord::Make(QStringLiteral("P")).Bytes();
    struct Case {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"shorter than the head", good.left(39)},
        {"public part too small", WithSizes(good, 69, 0)},
        {"public part beyond the bytes", WithSizes(good, 200, 0)},
        {"public part absurdly large", WithSizes(good + QByteArray(5000, '\0'), 5000, 0)},
        {"private part beyond the bytes", WithSizes(good, 156, 1)},
        {"private size at its maximum", WithSizes(good, 156, 65535)},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(DevModeRecord::Parse(c.bytes)) << c.what;
    // The smallest record that holds every field it reads.
    EXPECT_TRUE(DevModeRecord::Parse(WithSizes(good.left(70), 70, 0)));
}

TEST(DevModeRecord, PaperCodeOfPageSizes)
{
    EXPECT_EQ(DevModeRecord::PaperCodeOf(QPageSize(QPageSize::A4)), 9);
    EXPECT_EQ(DevModeRecord::PaperCodeOf(QPageSize(QPageSize::Letter)), 1);
    EXPECT_EQ(DevModeRecord::PaperCodeOf(QPageSize(QPageSize::A5)), 11);
    EXPECT_EQ(DevModeRecord::PaperCodeOf(QPageSize(QSizeF(100, 50), QPageSize::Millimeter)), 256);
}

TEST(DevModeRecord, MapsToAPrinterAndToCupsOptionsAndBack)
{
    DevModeRecord dm = DevModeRecord::Make(QStringLiteral("P"));
    dm.SetPaperSize(256);
    dm.SetPaperWidth(1000);
    dm.SetPaperLength(1500);
    dm.SetOrientation(2);
    dm.SetDuplex(3);
    dm.SetColor(1);
    dm.SetCopies(4);
    dm.SetCollate(1);
    dm.SetPrintQuality(600);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    dm.ApplyTo(printer);
    const QSizeF mm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    EXPECT_NEAR(mm.width(), 100, 0.1);
    EXPECT_NEAR(mm.height(), 150, 0.1);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.colorMode(), QPrinter::GrayScale);
    EXPECT_EQ(printer.copyCount(), 4);
    EXPECT_TRUE(printer.collateCopies());

    const QStringList options = dm.CupsOptions();
    EXPECT_TRUE(options.contains("orientation-requested=4"));
    EXPECT_TRUE(options.contains("sides=two-sided-short-edge"));
    EXPECT_TRUE(options.contains("print-color-mode=monochrome"));
    EXPECT_TRUE(options.contains("copies=4"));
    EXPECT_TRUE(options.contains("Collate=True"));
    EXPECT_TRUE(options.contains("printer-resolution=600dpi"));

    DevModeRecord back = DevModeRecord::Make(QStringLiteral("P"));
    back.ApplyCupsOptions(options);
    EXPECT_EQ(back.PaperSize(), 256);
    EXPECT_EQ(back.PaperWidth(), 1000);
    EXPECT_EQ(back.PaperLength(), 1500);
    EXPECT_EQ(back.Orientation(), 2);
    EXPECT_EQ(back.Duplex(), 3);
    EXPECT_EQ(back.Color(), 1);
    EXPECT_EQ(back.Copies(), 4);
    EXPECT_EQ(back.Collate(), 1);
    EXPECT_EQ(back.PrintQuality(), 600);

    DevModeRecord a4 = DevModeRecord::Make(QStringLiteral("P"));
    a4.ApplyCupsOptions({"media=A4", "copies=0", "sides=sideways", "orientation-requested=9", "garbage"});
    EXPECT_EQ(a4.PaperSize(), 9);
    EXPECT_EQ(a4.PaperWidth(), 2100);
    EXPECT_EQ(a4.Copies(), 0); // refused values leave the field
    EXPECT_EQ(a4.Duplex(), 0);
    EXPECT_EQ(a4.Orientation(), 0);
}

TEST(Printers, ThePdfPrinterIsAlwaysThere)
{
    EXPECT_TRUE(PrinterNames().contains(PdfPrinterName()));
    EXPECT_TRUE(IsInstalledPrinter(PdfPrinterName()));
    EXPECT_FALSE(IsInstalledPrinter(PdfPrinterName().toLower()));
    EXPECT_FALSE(IsInstalledPrinter(QStringLiteral("No such printer")));
    const auto d = ReadPrinterDefaults(PdfPrinterName());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->devMode.DeviceName(), PdfPrinterName());
    EXPECT_EQ(d->devMode.PaperSize(), 9);
    EXPECT_EQ(d->devMode.Copies(), 1);
    EXPECT_FALSE(ReadPrinterDefaults(QString(300, QLatin1Char('x'))));
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(DefaultPrinterName(), PdfPrinterName());
    }
}

TEST(Printers, DocumentFilesOfOneJob)
{
    EXPECT_EQ(PdfDocumentFileName("/tmp/a/labels.pdf", 1), "/tmp/a/labels.pdf");
    EXPECT_EQ(PdfDocumentFileName("/tmp/a/labels.pdf", 3), "/tmp/a/labels (3).pdf");
    EXPECT_EQ(PdfDocumentFileName("/tmp/a/labels", 2), "/tmp/a/labels (2)");
}

} // namespace KV_UNITY_ID
