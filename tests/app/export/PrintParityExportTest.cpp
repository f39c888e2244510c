// What the program prints and exports is what its preview shows, for texts
// of the scripts that take different roads through the text layout: the
// window's print to the PDF printer, the program's "/P" on the saved job,
// the page pictures and the PDF of page pictures, each page against the
// preview's at its resolution, and the printed PDFs give each text back.
#include "ExportFixture.h"

#include "app/printing/JobPrinting.h"
#include "app/support/ProgramProcess.h"
#include "engine/model/Geometrics.h"
#include "engine/preview/cPreview.h"
#include "engine/print/PrintParity.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QDirIterator>
#include <QTest>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;
using namespace kvLabelPrinter5;
using printparity::Cell;

namespace {

enum Road { kPlain, kShrunk, kTurned90, kRoads };
const char *const kRoadNames[] = {"plain", "shrink to fit", "turned 90"};

// 4 x 4 labels of 50 x 60 mm on A4; a class of characters a page.
constexpr double kLabelW = 50, kLabelH = 60, kLeft = 5, kTop = 10;

class PrintParityExportTest : public ExportTest {
protected:
    std::vector<printparity::CharacterClass> classes_;
    std::vector<Cell> cells_;

    void Build()
    {
        for (const printparity::CharacterClass &c : printparity::Classes()) {
            const std::string name = c.name;
            if (name == "ASCII" || name == "typographic" || name == "Hebrew" || name == "Arabic" || name == "CJK" ||
                name == "symbols and emoji")
                classes_.push_back(c);
        }
        c_->SetLayout(4, 4, 210, 297, kvPSA4, kvPOPortrait, kLeft, kTop, 5, 47, 0, 0, kvOTRectangle, 0,
                      kvRO_RowThenCol);
        for (size_t k = 0; k < classes_.size(); ++k) {
            for (int road = 0; road < kRoads; ++road) {
                auto group = c_->LabelGroups()->Add(1);
                auto text = AddText(group, QStringLiteral("T"), {Plain(classes_[k].text)});
                auto font = std::make_shared<QFont>(QStringLiteral("Liberation Sans"));
                font->setPointSizeF(10);
                text->SetFont(font);
                text->SetTextAlignment(kvTA_Left | kvTA_Middle);
                Geometrics &g = *text->Geometrics();
                QRectF box(2, 5, 46, 10);
                if (road == kShrunk) {
                    text->SetTextFit(kvTF_ShrinkToFit);
                    box = QRectF(2, 5, 20, 10);
                } else if (road == kTurned90) {
                    text->SetTextRotation(90);
                    box = QRectF(17, 4, 16, 52);
                }
                g.SetPhysicalL(float(box.left()));
                g.SetPhysicalT(float(box.top()));
                g.SetPhysicalW(float(box.width()));
                g.SetPhysicalH(float(box.height()));
                // Row then column: the labels of a page go down its first column.
                Cell cell;
                cell.page = int32_t(k + 1);
                cell.rectMm = QRectF(kLeft + 0.5, kTop + road * kLabelH + 0.5, kLabelW - 1, kLabelH - 1);
                cell.what = classes_[k].name + std::string(" / ") + kRoadNames[road];
                cell.text = classes_[k].text;
                cell.inOrder = classes_[k].inOrder;
                cells_.push_back(cell);
            }
            c_->LabelGroups()->Add(16 - kRoads);
        }
        c_->UpdatePageCount();
        c_->SetScreenUpdate(true);
    }

    // The preview's page at 200 %, and its resolution.
    QImage PreviewPage(int32_t page, double &dpi)
    {
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        c_->SetZoom(200);
        c_->SetPage(page);
        c_->RedrawPreview(true);
        c_->Preview()->viewport()->repaint();
        const cPreview &preview = *c_->Preview();
        const LongRect &r = preview.PageRect();
        dpi = preview.PageWidth() / (210 / 25.4);
        return preview.BackBuffer().copy(r.left, r.top, preview.PageWidth(), preview.PageHeight());
    }
};

} // namespace

TEST_F(PrintParityExportTest, PrintedAndExportedPagesShowWhatThePreviewShows)
{
    ASSERT_TRUE(printparity::ExpectFontsForEveryClass());
    Build();
    const int32_t pages = int32_t(classes_.size());
    ASSERT_EQ(c_->PageCount(), pages);
    window_->resize(1900, 2600);
    std::vector<QImage> previews;
    double dpi = 0;
    for (int32_t page = 1; page <= pages; ++page) {
        previews.push_back(PreviewPage(page, dpi));
        ASSERT_FALSE(previews.back().isNull());
    }
    ASSERT_GT(dpi, 50);
    const QString scratch = dir_.filePath(QStringLiteral("scratch"));
    QDir().mkpath(scratch);

    // The window's print on the PDF printer.
    const QString printed = dir_.filePath(QStringLiteral("printed.pdf"));
    c_->PrintSettings()->SetDeviceName(PdfPrinterName());
    c_->PrintSettings()->SetPdfFileName(printed);
    c_->PrintSettings()->SetLayout(kvPSA4, kvPOPortrait, 210, 297);
    window_->Printing().PrintJob(false);
    ASSERT_TRUE(QFile::exists(printed));
    printparity::ExpectPdfLikeThePictures(printed, previews, dpi, cells_, scratch, "the window's print");

    // The saved job printed by the program without a window ("/P"), to
    // the PDF printer in its own home folder.
    {
        const QString job = dir_.filePath(QStringLiteral("parity.lpa"));
        QVariant target(job);
        ASSERT_EQ(c_->Save(target, kvFT_Layout | kvFT_Labels), kvFT_Layout | kvFT_Labels);
        const QString root = dir_.filePath(QStringLiteral("program"));
        const QuillmarkTest::ProgramExit exit =
            QuillmarkTest::RunProgram(QStringLiteral(QUILLMARK5_PROGRAM), {QStringLiteral("/P"), job},
                                      QuillmarkTest::ProgramEnvironment(root), dir_.path(), 120000);
        ASSERT_EQ(exit.exitCode, 0) << exit.standardError.toStdString();
        QStringList pdfs;
        QDirIterator it(root, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            pdfs << it.next();
        ASSERT_EQ(pdfs.size(), 1);
        printparity::ExpectPdfLikeThePictures(pdfs.first(), previews, dpi, cells_, scratch, "\"/P\"");
    }

    // The pages as pictures at the preview's resolution.
    Choose(QStringLiteral("page.png"));
    ASSERT_TRUE(ExportPages(Host(), 1, pages, &progress_, QStringLiteral("png"), float(dpi)));
    for (int32_t page = 1; page <= pages; ++page) {
        const QImage picture(Out(QStringLiteral("page_%1.png").arg(page)));
        printparity::ExpectCellsLike(previews[size_t(page - 1)], dpi, picture, picture.width() / (210 / 25.4), cells_,
                                     page, "the PNG export");
    }

    // The PDF of page pictures (JPEG): no text to give back.
    Choose(QStringLiteral("pictures.pdf"));
    ASSERT_TRUE(ExportPages(Host(), 1, pages, &progress_, QStringLiteral("pdf"), float(dpi)));
    std::vector<Cell> pictureCells = cells_;
    for (Cell &cell : pictureCells)
        cell.readBack = false;
    printparity::ExpectPdfLikeThePictures(Out(QStringLiteral("pictures.pdf")), previews, dpi, pictureCells, scratch,
                                          "the PDF of page pictures");
}

} // namespace KV_UNITY_ID
