#include "engine/file/PrintSettingsEntries.h"
#include "engine/file/PropertyBag.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

const QString kPrefix = QStringLiteral("PrinterSettings");

void Fill(PrintSettings &s)
{
    s.SetDeviceName(PdfPrinterName());
    s.SetPageFrom(2);
    s.SetPageTo(5);
    s.SetPageMin(1);
    s.SetPageMax(9);
    s.SetCollate(true);
    s.SetPageSelection(kvSL_PageNumbers);
    s.SetCopies(3);
    s.SetZoom(90);
    s.SetPaperSize(kvPSUser);
    s.SetPaperWidth(100);
    s.SetPaperHeight(150);
    s.SetDuplex(kvPD_Vertical);
    s.SetPaperBin(kvPB_Manual);
    s.SetPaperOrientation(kvPOLandscape);
    s.SetPrintQuality(600);
    s.SetColorMode(kvCM_Monochrome);
    s.SetDisablePageNums(true);
    s.SetDisablePageSelect(true);
    s.SetDocumentName(QStringLiteral("Shelf labels"));
    s.SetNoNetworkButton(true);
    s.SetPreventNoDefPrinter(false);
    s.SetShowHelpButton(true);
}

} // namespace

TEST(PrintSettingsKeys, TwentySixEntriesInOrderWithTheirKinds)
{
    PrintSettings s;
    Fill(s);
    PropertyBag bag;
    WritePrintSettingsEntry(s, bag, kPrefix);
    const struct {
        const char *name;
        QMetaType type;
    } expected[] = {
        {"Collate", QMetaType::fromType<bool>()},
        {"ColorMode", QMetaType::fromType<qint32>()},
        {"Copies", QMetaType::fromType<qint16>()},
        {"DeviceName", QMetaType::fromType<QString>()},
        {"DevMode", QMetaType::fromType<QByteArray>()},
        {"DisablePageNums", QMetaType::fromType<bool>()},
        {"DisablePageSelect", QMetaType::fromType<bool>()},
        {"DocumentName", QMetaType::fromType<QString>()},
        {"DriverName", QMetaType::fromType<QString>()},
        {"Duplex", QMetaType::fromType<qint32>()},
        {"NoNetworkButton", QMetaType::fromType<bool>()},
        {"PageFrom", QMetaType::fromType<qint16>()},
        {"PageMax", QMetaType::fromType<qint16>()},
        {"PageMin", QMetaType::fromType<qint16>()},
        {"PageSelection", QMetaType::fromType<qint32>()},
        {"PageTo", QMetaType::fromType<qint16>()},
        {"PaperBin", QMetaType::fromType<qint32>()},
        {"PaperHeight", QMetaType::fromType<float>()},
        {"PaperOrientation", QMetaType::fromType<qint32>()},
        {"PaperSize", QMetaType::fromType<qint32>()},
        {"PaperWidth", QMetaType::fromType<float>()},
        {"Port", QMetaType::fromType<QString>()},
        {"PreventNoDefPrinter", QMetaType::fromType<bool>()},
        {"PrintQuality", QMetaType::fromType<qint32>()},
        {"ShowHelpButton", QMetaType::fromType<bool>()},
        {"Zoom", QMetaType::fromType<qint16>()},
    };
    ASSERT_EQ(bag.EntryCount(), 26);
    EXPECT_EQ(bag.CountNamesStartingWith(kPrefix), 26);
    for (const auto &e : expected) {
        const auto v = bag.TryReadProperty(kPrefix + QLatin1String(e.name));
        ASSERT_TRUE(v) << e.name;
        EXPECT_EQ(v->metaType(), e.type) << e.name;
    }
    EXPECT_EQ(bag.ReadProperty(kPrefix + "DevMode").toByteArray(), s.GetDevModeBytes());
    EXPECT_EQ(bag.ReadProperty(kPrefix + "PaperWidth").toFloat(), 100.0f);
}

TEST(PrintSettingsKeys, RoundTripThroughTheBagImage)
{
    PrintSettings a;
    Fill(a);
    PropertyBag bag;
    WritePrintSettingsEntry(a, bag, kPrefix);
    PropertyBag copy;
    copy.SetContents(bag.Contents());

    PrintSettings b;
    b.SetDeviceName(PdfPrinterName());
    int updates = 0;
    auto c = b.Update.Connect([&] { ++updates; });
    ReadPrintSettingsEntry(b, copy, kPrefix);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(b.PageFrom(), 2);
    EXPECT_EQ(b.PageTo(), 5);
    EXPECT_EQ(b.PageMin(), 1);
    EXPECT_EQ(b.PageMax(), 9);
    EXPECT_TRUE(b.Collate());
    EXPECT_EQ(b.PageSelection(), kvSL_PageNumbers);
    EXPECT_EQ(b.Copies(), 3);
    EXPECT_EQ(b.Zoom(), 90);
    EXPECT_FLOAT_EQ(b.PaperWidth(), 100);
    EXPECT_FLOAT_EQ(b.PaperHeight(), 150);
    EXPECT_EQ(b.Duplex(), kvPD_Vertical);
    EXPECT_EQ(b.PaperSize(), kvPSUser);
    EXPECT_EQ(b.PaperBin(), kvPB_Manual);
    EXPECT_EQ(b.PaperOrientation(), kvPOLandscape);
    EXPECT_EQ(b.PrintQuality(), 600);
    EXPECT_EQ(b.ColorMode(), kvCM_Monochrome);
    EXPECT_EQ(b.GetDevModeBytes(), a.GetDevModeBytes());
    EXPECT_EQ(b.Port(), a.Port());
    EXPECT_EQ(b.DriverName(), a.DriverName());
    EXPECT_TRUE(b.DisablePageNums());
    EXPECT_TRUE(b.DisablePageSelect());
    EXPECT_EQ(b.DocumentName(), "Shelf labels");
    EXPECT_TRUE(b.NoNetworkButton());
    EXPECT_FALSE(b.PreventNoDefPrinter());
    EXPECT_TRUE(b.ShowHelpButton());

    // A bag without the entries hands the current values back: the printer
    // is installed, so Update comes, and nothing changes.
    PropertyBag empty;
    updates = 0;
    ReadPrintSettingsEntry(b, empty, kPrefix);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(b.Copies(), 3);
    EXPECT_EQ(b.PaperSize(), kvPSUser);
    EXPECT_FLOAT_EQ(b.PaperWidth(), 100);
    EXPECT_EQ(b.GetDevModeBytes(), a.GetDevModeBytes());
    EXPECT_EQ(b.DocumentName(), "Shelf labels");
}

TEST(PrintSettingsKeys, AMissingPrinterKeepsThePrinterValuesButTakesTheOptions)
{
    PrintSettings a;
    Fill(a);
    PropertyBag bag;
    WritePrintSettingsEntry(a, bag, kPrefix);
    // The same entries, with a printer this machine lacks.
    PropertyBag read;
    read.SetContents(bag.Contents());
    PropertyBag renamed;
    for (const char *name : {"Collate",
                             "ColorMode",
                             "Copies",
                             "DeviceName",
                             "DevMode",
                             "DisablePageNums",
                             "DisablePageSelect",
                             "DocumentName",
                             "DriverName",
                             "Duplex",
                             "NoNetworkButton",
                             "PageFrom",
                             "PageMax",
                             "PageMin",
                             "PageSelection",
                             "PageTo",
                             "PaperBin",
                             "PaperHeight",
                             "PaperOrientation",
                             "PaperSize",
                             "PaperWidth",
                             "Port",
                             "PreventNoDefPrinter",
                             "PrintQuality",
                             "ShowHelpButton",
                             "Zoom"}) {
        QVariant v = read.ReadProperty(kPrefix + QLatin1String(name));
        if (QLatin1String(name) == QLatin1String("DeviceName"))
            v = QStringLiteral("Printer of another office");
        renamed.WriteProperty(kPrefix + QLatin1String(name), v);
    }
    PrintSettings b;
    b.SetDeviceName(PdfPrinterName());
    const QByteArray devMode = b.GetDevModeBytes();
    ReadPrintSettingsEntry(b, renamed, kPrefix);
    EXPECT_EQ(b.DeviceName(), PdfPrinterName());
    EXPECT_EQ(b.Copies(), 1);
    EXPECT_EQ(b.PaperSize(), 9);
    EXPECT_EQ(b.PageFrom(), 0);
    EXPECT_EQ(b.GetDevModeBytes(), devMode);
    EXPECT_EQ(b.DocumentName(), "Shelf labels");
    EXPECT_TRUE(b.DisablePageNums());
    EXPECT_TRUE(b.DisablePageSelect());
    EXPECT_TRUE(b.NoNetworkButton());
    EXPECT_FALSE(b.PreventNoDefPrinter());
    EXPECT_TRUE(b.ShowHelpButton());
}

TEST(PrintSettingsKeys, TablePaperSizesTakeTheTableDimensions)
{
    for (const int32_t size : {9, 256}) {
        PropertyBag bag;
        bag.WriteProperty(kPrefix + "DeviceName", PdfPrinterName());
        bag.WriteProperty(kPrefix + "PaperSize", QVariant::fromValue(qint32(size)));
        bag.WriteProperty(kPrefix + "PaperWidth", QVariant::fromValue(100.0f));
        PrintSettings s;
        s.SetDeviceName(PdfPrinterName());
        ReadPrintSettingsEntry(s, bag, kPrefix);
        EXPECT_FLOAT_EQ(s.PaperWidth(), size == 9 ? 210.0f : 100.0f) << size;
    }
}

TEST(PrintSettingsKeys, UnusableValuesKeepTheCurrentOnes)
{
    PropertyBag bag;
    bag.WriteProperty(kPrefix + "DeviceName", PdfPrinterName());
    bag.WriteProperty(kPrefix + "Copies", QStringLiteral("many"));
    bag.WriteProperty(kPrefix + "PageFrom", QVariant::fromValue(qint32(70000)));
    bag.WriteProperty(kPrefix + "PaperSize", QVariant::fromValue(qint32(256)));
    bag.WriteProperty(kPrefix + "PaperWidth", QVariant::fromValue(-3.0f));
    bag.WriteProperty(kPrefix + "PaperOrientation", QVariant::fromValue(qint32(5)));
    bag.WriteProperty(kPrefix + "ColorMode", QVariant::fromValue(qint32(0)));
    bag.WriteProperty(kPrefix + "DevMode", QByteArray("\x10\x20 truncated record", 20));
    bag.WriteProperty(kPrefix + "DocumentName", PropertyBag::NoObject());
    PrintSettings s;
    s.SetDeviceName(PdfPrinterName());
    s.SetCopies(2);
    s.SetPageFrom(4);
    s.SetDocumentName(QStringLiteral("kept"));
    ReadPrintSettingsEntry(s, bag, kPrefix);
    EXPECT_EQ(s.Copies(), 2);
    EXPECT_EQ(s.PageFrom(), 4);
    EXPECT_FLOAT_EQ(s.PaperWidth(), 210);
    EXPECT_EQ(s.PaperOrientation(), kvPOPortrait);
    EXPECT_EQ(s.ColorMode(), kvCM_Color);
    EXPECT_EQ(s.DocumentName(), "kept");
    // The truncated record gave way to the printer's defaults with the values.
    const auto dm = DevModeRecord::Parse(s.GetDevModeBytes());
    ASSERT_TRUE(dm);
    EXPECT_EQ(dm->DeviceName(), PdfPrinterName());
    EXPECT_EQ(dm->Copies(), 2);
    EXPECT_EQ(dm->PaperWidth(), 2100);
}

} // namespace KV_UNITY_ID
