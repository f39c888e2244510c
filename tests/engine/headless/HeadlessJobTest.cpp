// The label control with no widget: a job built, saved, loaded, undone,
// printed to the PDF printer and exported to PNG under a QGuiApplication.
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelElements.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/UndoHistory.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "engine/print/PrintTestSupport.h"
#include "platform/ImageFile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace kvLabelPrinter5;

// No widget and no window of any kind exists in this process.
void ExpectNoWindow(const LabelPrinter &control)
{
    EXPECT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
    EXPECT_TRUE(QGuiApplication::allWindows().isEmpty());
    EXPECT_EQ(control.ExistingView(), nullptr);
    EXPECT_EQ(control.Preview(), nullptr);
}

// 3 x 7 labels on A4 portrait, margins 10 mm, no gaps, the label borders
// drawn as crop marks; one group of 25 labels with a text and an EAN-13.
std::shared_ptr<LabelPrinter> ShelfJob()
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetLayout(7, 3, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 0, 0, kvOTRectangle, 0,
                       kvRO_ColThenRow);
    control->SetCropMarksMode(kvCM_LabelBorder);
    control->SetCropMarksColor(0);
    control->SetLayoutName(QStringLiteral("Shelf"));
    auto group = control->LabelGroups()->Add(25, QStringLiteral("shelf"));
    group->Texts()->Add(QStringLiteral("Shelf"), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent,
                        0xFFFFFF, 0, 0, QStringLiteral("Arial"), 10, false, 2, 2, 50, 10);
    group->Barcodes()->Add(kvEAN13, QStringLiteral("590123412345"), 0xFFFFFF, 0, QStringLiteral("Arial"), 5, 14, 50,
                           20);
    control->UpdatePageCount();
    return control;
}

bool Dark(const QImage &image, double xMm, double yMm, int dpi)
{
    return qGray(image.pixel(int(xMm / 25.4 * dpi), int(yMm / 25.4 * dpi))) < 128;
}

// Any dark pixel on the line at yMm from x0Mm to x1Mm.
bool DarkBetween(const QImage &image, double x0Mm, double x1Mm, double yMm, int dpi)
{
    for (double x = x0Mm; x <= x1Mm; x += 25.4 / dpi)
        if (Dark(image, x, yMm, dpi))
            return true;
    return false;
}

} // namespace

TEST(HeadlessJob, SavedJobLoadsPrintsToPdfAndExportsALabelWithoutAWidget)
{
    QTemporaryDir dir;
    const QString jobFile = dir.filePath(QStringLiteral("shelf.lpl"));
    {
        auto source = ShelfJob();
        QVariant target(jobFile);
        ASSERT_EQ(source->Save(target, kvFT_Settings | kvFT_Layout | kvFT_Labels), 7);
        ExpectNoWindow(*source);
    }

    auto control = LabelPrinter::Create();
    ASSERT_NE(control->Load(QVariant(jobFile)), 0);
    ASSERT_EQ(control->LabelGroups()->Count(), 1);
    const auto group = control->LabelGroups()->Item(1);
    EXPECT_EQ(group->Quantity(), 25);
    EXPECT_EQ(group->LabelElements()->Count(), 2);
    EXPECT_EQ(control->PageCount(), 2);

    // The render events reach the host while printing, as with a window.
    int32_t printed = 0;
    auto positions = control->RenderProcessPosition.Connect(
        [&](const std::shared_ptr<LabelGroup> &, bool, int32_t, int16_t, int16_t, int32_t,
            LabelPrinterRenderingProcess process) { printed += process == kvRP_Print ? 1 : 0; });
    auto texts = control->RenderBeforeText.Connect(
        [](const std::shared_ptr<Text> &, int32_t, int16_t, int16_t, int32_t n, LabelPrinterRenderingProcess,
           QString &text, bool &) { text = QStringLiteral("Label %1").arg(n); });

    auto settings = control->PrintSettings();
    settings->SetDeviceName(PdfPrinterName());
    settings->SetPdfFileName(dir.filePath(QStringLiteral("shelf.pdf")));
    ASSERT_TRUE(control->PrintLabels());
    EXPECT_EQ(printed, 25);
    const QStringList files = settings->PrintedFiles();
    ASSERT_EQ(files.size(), 1);
    printtest::ExpectQpdfClean(files.first());
    EXPECT_EQ(printtest::ReadPdfInfo(files.first()).pages, 2);
    const QImage sheet = printtest::RenderPdfPage(files.first(), 1, 100, dir.path());
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(Dark(sheet, 10, 25, 100));   // the left border of the first label
    EXPECT_TRUE(DarkBetween(sheet, 70, 77, 25, 100)); // the border between the first two
    EXPECT_FALSE(DarkBetween(sheet, 40, 60, 25, 100)); // inside the first label
    EXPECT_FALSE(Dark(sheet, 5, 25, 100));   // the margin

    // One label as a PNG file: the label's size at 200 dpi, its text as the
    // render event gave it, dark on the white label.
    const QString png = dir.filePath(QStringLiteral("label.png"));
    group->SaveImage(png, platform::kImagePng, 1, 2, 1, 200);
    const QImage label(png);
    ASSERT_FALSE(label.isNull());
    EXPECT_NEAR(label.width(), 190.0 / 3 / 25.4 * 200, 3);
    EXPECT_NEAR(label.height(), 277.0 / 7 / 25.4 * 200, 3);
    EXPECT_TRUE(DarkBetween(label, 2, 20, 7, 200));
    EXPECT_FALSE(DarkBetween(label, 2, 60, 30, 200));

    ExpectNoWindow(*control);
}

TEST(HeadlessJob, UndoAndTheViewValuesWorkWithoutAWidget)
{
    auto control = ShelfJob();
    auto history = control->UndoRedo();
    history->Reset();
    control->LabelGroups()->Add(4, QStringLiteral("extra"));
    history->SaveState(QStringLiteral("add"));
    EXPECT_EQ(control->LabelGroups()->Count(), 2);
    history->Undo();
    EXPECT_EQ(control->LabelGroups()->Count(), 1);
    history->Redo();
    EXPECT_EQ(control->LabelGroups()->Count(), 2);

    // View values are stored and reported; nothing is on screen to hit,
    // and a zoom step still changes the zoom.
    std::vector<QString> reported;
    auto changes = control->PropertyChanged.Connect([&](const QString &name) { reported.push_back(name); });
    control->SetColorBack(0x123456);
    control->SetBorderStyle(kvFTFlat);
    control->SetMousePointer(2);
    control->SetEnabled(false);
    EXPECT_EQ(control->ColorBack(), 0x123456u);
    EXPECT_EQ(control->BorderStyle(), kvFTFlat);
    EXPECT_EQ(control->MousePointer(), 2);
    EXPECT_FALSE(control->Enabled());
    EXPECT_EQ(reported,
              (std::vector<QString>{QStringLiteral("ColorBack"), QStringLiteral("BorderStyle"),
                                    QStringLiteral("MousePointer"), QStringLiteral("Enabled")}));
    EXPECT_FALSE(control->HitTestPage(1500, 1500));
    EXPECT_EQ(control->HitTestElement(1500, 1500), nullptr);
    EXPECT_EQ(control->HitTesLabelGroup(1500, 1500), nullptr);
    EXPECT_FALSE(control->TranslateTabKey(true, 0));
    control->SetZoom(100);
    control->ZoomIn(1500, 1500, 25);
    EXPECT_EQ(control->Zoom(), 125);
    EXPECT_EQ(control->ScreenTwipsPerPixelX(), 15);
    EXPECT_GT(control->RulerHeightPx(), 0);
    EXPECT_EQ(control->hWnd(), WId(0));

    ExpectNoWindow(*control);
}
