#include "PrintTestSupport.h"

#include "engine/print/PrintDevice.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <functional>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using printtest::ErrorOf;

namespace {

// Settings on the PDF printer, counting Update.
struct Fixture {
    PrintSettings s;
    int updates = 0;
    platform::Connection c;
    Fixture()
    {
        s.SetDeviceName(PdfPrinterName());
        c = s.Update.Connect([this] { ++updates; });
    }
    DevModeRecord Record() const { return *DevModeRecord::Parse(s.GetDevModeBytes()); }
};

} // namespace

TEST(PrintSettings, StartsOnTheDefaultPrinterWithItsDeviceMode)
{
    PrintSettings s;
    EXPECT_EQ(s.DeviceName(), DefaultPrinterName());
    EXPECT_TRUE(DevModeRecord::Parse(s.GetDevModeBytes()));
    EXPECT_EQ(s.Copies(), 1);
    EXPECT_TRUE(s.PreventNoDefPrinter());
    EXPECT_EQ(s.PageSelection(), kvSL_AllPages);
}

TEST(PrintSettings, TheDefaultPrinterIsReadOnceAtTheFirstUseWithoutAnUpdate)
{
    // Whatever the first use, the values are the default printer's, a value
    // set first stays, and reading them raises no Update.
    struct Case {
        const char *what;
        std::function<void(PrintSettings &)> first;
        int copies;
    } cases[] = {
        {"a read", [](PrintSettings &s) { (void)s.PaperWidth(); }, 1},
        {"copies set first", [](PrintSettings &s) { s.SetCopies(4); }, 4},
        {"device mode asked first", [](PrintSettings &s) { (void)s.GetDevModeBytes(); }, 1},
    };
    PrintSettings eager;
    const QByteArray defaults = eager.GetDevModeBytes();
    for (const auto &c : cases) {
        PrintSettings s;
        int updates = 0;
        auto connection = s.Update.Connect([&] { ++updates; });
        c.first(s);
        EXPECT_EQ(s.Copies(), c.copies) << c.what;
        EXPECT_EQ(s.DeviceName(), DefaultPrinterName()) << c.what;
        EXPECT_EQ(s.PaperSize(), eager.PaperSize()) << c.what;
        EXPECT_EQ(DevModeRecord::Parse(s.GetDevModeBytes())->PaperSize(), DevModeRecord::Parse(defaults)->PaperSize())
            << c.what;
        EXPECT_EQ(updates, c.copies == 1 ? 0 : 1) << c.what; // only the rewrite of SetCopies
    }
}

TEST(PrintSettings, PaperValuesAndTheDeviceMode)
{
    Fixture f;
    f.s.SetPaperOrientation(kvPOLandscape);
    f.s.SetPaperSize(1);
    EXPECT_FLOAT_EQ(f.s.PaperWidth(), 215.9f); // portrait, whatever the orientation
    EXPECT_FLOAT_EQ(f.s.PaperHeight(), 279.4f);
    EXPECT_EQ(f.Record().PaperWidth(), 2159);
    EXPECT_EQ(f.Record().PaperLength(), 2794);
    EXPECT_EQ(f.Record().Orientation(), 2);

    f.updates = 0;
    f.s.SetPaperWidth(100);
    EXPECT_EQ(f.s.PaperSize(), 256);
    EXPECT_EQ(f.Record().PaperWidth(), 1000);
    EXPECT_EQ(f.Record().Fields(), 0x9F1Fu);
    EXPECT_EQ(f.updates, 1);

    f.s.SetPaperSize(kvPSUser);
    f.s.SetPaperSize(9);
    f.s.SetPaperSize(kvPSUser);
    EXPECT_FLOAT_EQ(f.s.PaperWidth(), 210);
    EXPECT_FLOAT_EQ(f.s.PaperHeight(), 297);

    f.updates = 0;
    f.s.SetPaperWidth(210); // its current value: nothing, no Update
    EXPECT_EQ(f.updates, 0);
    EXPECT_EQ(ErrorOf([&] { f.s.SetPaperWidth(0); }), 380);
    EXPECT_EQ(ErrorOf([&] { f.s.SetPaperHeight(-1); }), 380);
    EXPECT_EQ(ErrorOf([&] { f.s.SetPaperOrientation(3); }), 380);
    EXPECT_EQ(ErrorOf([&] { f.s.SetColorMode(0); }), 380);
    EXPECT_EQ(ErrorOf([&] { f.s.SetDuplex(4); }), 380);
    EXPECT_FLOAT_EQ(f.s.PaperWidth(), 210);
    EXPECT_EQ(f.updates, 0);

    f.s.SetCopies(3);
    f.s.SetCollate(true);
    f.s.SetColorMode(kvCM_Monochrome);
    f.s.SetPaperBin(kvPB_Manual);
    f.s.SetPrintQuality(kvPQ_High);
    f.s.SetZoom(90);
    f.s.SetPrintQuality(300);
    const DevModeRecord dm = f.Record();
    EXPECT_EQ(dm.Copies(), 3);
    EXPECT_EQ(dm.Collate(), 1);
    EXPECT_EQ(dm.Color(), 1);
    EXPECT_EQ(dm.DefaultSource(), 4);
    EXPECT_EQ(dm.PrintQuality(), 300);
    EXPECT_EQ(dm.Scale(), 90);
}

TEST(PrintSettings, SetLayoutTakesFourValuesAndRefusesNegativeLengths)
{
    Fixture f;
    f.s.SetLayout(9, 1, 0, 297); // a length of 0: nothing, no error
    EXPECT_EQ(f.updates, 0);
    EXPECT_EQ(ErrorOf([&] { f.s.SetLayout(256, 1, -5, 297); }), 380);
    EXPECT_FLOAT_EQ(f.s.PaperWidth(), 210);
    EXPECT_EQ(f.updates, 0);
    f.s.SetLayout(256, 2, 100, 150);
    EXPECT_EQ(f.updates, 1);
    EXPECT_EQ(f.s.PaperSize(), 256);
    EXPECT_EQ(f.s.PaperOrientation(), 2);
    EXPECT_EQ(f.Record().PaperLength(), 1500);
    f.s.SetLayout(256, 2, 100, 150);
    EXPECT_EQ(f.updates, 1);
}

TEST(PrintSettings, DeviceNameReadsThePrinterOrRefusesAnUnknownOne)
{
    Fixture f;
    f.s.SetCopies(4);
    f.updates = 0;
    f.s.SetDeviceName(PdfPrinterName()); // the same name: nothing
    EXPECT_EQ(f.updates, 0);
    EXPECT_EQ(ErrorOf([&] { f.s.SetDeviceName(QStringLiteral("No such printer")); }), 380);
    EXPECT_EQ(f.s.DeviceName(), PdfPrinterName());
    EXPECT_EQ(f.s.Copies(), 4);
}

TEST(PrintSettings, WhileLockedEverySetterIsIgnored)
{
    Fixture f;
    f.s.SetLocked(true);
    f.s.SetCopies(5);
    f.s.SetPaperWidth(-1); // invalid values too, without an error
    f.s.SetPaperOrientation(7);
    f.s.SetLayout(256, 1, -5, 10);
    f.s.SetPageFrom(3);
    f.s.SetDocumentName(QStringLiteral("x"));
    f.s.SetDevModeBytes(QByteArray(10, 'x'));
    PrinterSelection sel;
    sel.deviceName = PdfPrinterName();
    sel.copies = 9;
    f.s.ApplyPrinterSelection(sel);
    f.s.WriteDevMode();
    EXPECT_EQ(f.s.Copies(), 1);
    EXPECT_FLOAT_EQ(f.s.PaperWidth(), 210);
    EXPECT_EQ(f.s.PageFrom(), 0);
    EXPECT_TRUE(f.s.DocumentName().isEmpty());
    EXPECT_TRUE(DevModeRecord::Parse(f.s.GetDevModeBytes()));
    EXPECT_EQ(f.updates, 0);
    f.s.SetLocked(false);
    f.s.SetCopies(5);
    EXPECT_EQ(f.s.Copies(), 5);
}

TEST(PrintSettings, PrinterSelectionChecksThePrinterAndTheDeviceMode)
{
    Fixture f;
    PrinterSelection sel;
    sel.deviceName = QStringLiteral("Elsewhere");
    sel.copies = 7;
    f.s.ApplyPrinterSelection(sel);
    EXPECT_EQ(f.s.Copies(), 1);
    EXPECT_EQ(f.updates, 0);

    DevModeRecord own = DevModeRecord::Make(PdfPrinterName());
    own.SetPaperSize(9);
    own.SetCopies(7);
    sel.deviceName = PdfPrinterName();
    sel.paperSize = 9;
    sel.paperWidth = 100; // a table size takes the table's width
    sel.devMode = own.Bytes() + QByteArray("\0", 1);
    f.s.ApplyPrinterSelection(sel);
    EXPECT_EQ(f.updates, 1);
    EXPECT_EQ(f.s.Copies(), 7);
    EXPECT_FLOAT_EQ(f.s.PaperWidth(), 210);
    EXPECT_EQ(f.s.GetDevModeBytes(), own.Bytes() + QByteArray("\0", 1)); // stored as given

    sel.paperSize = 256;
    sel.paperWidth = 100;
    sel.paperHeight = 60;
    sel.devMode = QByteArray("not a device mode");
    f.s.ApplyPrinterSelection(sel);
    EXPECT_FLOAT_EQ(f.s.PaperWidth(), 100);
    // Garbage gave way to the printer's defaults with the values written in.
    const auto dm = DevModeRecord::Parse(f.s.GetDevModeBytes());
    ASSERT_TRUE(dm);
    EXPECT_EQ(dm->DeviceName(), PdfPrinterName());
    EXPECT_EQ(dm->PaperWidth(), 1000);
    EXPECT_EQ(dm->PaperLength(), 600);
    EXPECT_EQ(dm->Copies(), 7);
}

TEST(PrintSettings, ThePdfPrinterWritesToTheNamedFile)
{
    PrintSettings s;
    s.SetDeviceName(PdfPrinterName());
    s.SetPdfFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
    auto device = s.CreateDevice();
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->StartDocument(QStringLiteral("doc"))); // the folder does not exist
}

} // namespace KV_UNITY_ID
