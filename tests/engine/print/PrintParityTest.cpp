// What prints is what the preview shows, for texts of every script on every
// road a text takes: each page of the printed PDF, rendered at the
// preview's resolution, has the preview's ink in every label (a text set at
// the wrong size fills its box with black, a text left out has none), and
// the file gives each text back as text.
#include "PrintTestSupport.h"
#include "PrintParity.h"

#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/preview/cPreview.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <map>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using printparity::Cell;
using printparity::CharacterClass;

namespace {

enum Road {
    kPlain,
    kWrapped,
    kShrunk,
    kZoomed,
    kTurned90,
    kTurned180,
    kTurned270,
    kTurned30,
    kFading,
    kOutlined,
    kDecorated,
    kBarcode,
    kRoads
};

const char *const kRoadNames[] = {
    "plain",         "wrapped", "shrink to fit",          "zoom", "turned 90", "turned 180", "turned 270", "turned 30",
    "fading colour", "outline", "underlined and struck out", "barcode's readable line"};

// A sheet of 4 x 4 labels of 50 x 60 mm on A4 with a page box below them.
constexpr double kLabelW = 50, kLabelH = 60, kLeft = 5, kTop = 10;
const QRectF kPageBox(10, 255, 120, 14);

// Where each road of each class was drawn: page, column and row.
struct Place {
    int32_t page = 0;
    int column = 0;
    int row = 0;
};

void Put(Geometrics &g, const QRectF &box)
{
    g.SetPhysicalL(float(box.left()));
    g.SetPhysicalT(float(box.top()));
    g.SetPhysicalW(float(box.width()));
    g.SetPhysicalH(float(box.height()));
}

struct ParityJob {
    std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    std::vector<CharacterClass> classes = printparity::Classes();
    // By the text or barcode drawn: its class and road.
    std::map<std::pair<size_t, int>, Place> places;
    std::vector<platform::Connection> connections;

    ParityJob()
    {
        control->SetLayout(4, 4, 210, 297, kvPSA4, kvPOPortrait, kLeft, kTop, 5, 47, 0, 0, kvOTRectangle, 0,
                           kvRO_ColThenRow);
        control->SetStarPosition(1, 1);
        for (size_t c = 0; c < classes.size(); ++c) {
            const CharacterClass &cc = classes[c];
            for (int road = 0; road < kRoads; ++road) {
                auto group = control->LabelGroups()->Add(1);
                const QString key = QStringLiteral("c%1r%2").arg(c).arg(road);
                if (road == kBarcode) {
                    if (!cc.barcode)
                        continue;
                    auto barcode = group->Barcodes()->Add(kvCode128, cc.text, 0xFFFFFF, 0,
                                                          QStringLiteral("Liberation Sans"), 2, 5, 46, 30, 0, key);
                    EXPECT_TRUE(barcode) << cc.name;
                    if (barcode) {
                        barcode->SetHumanReadable(kvBT_Bottom);
                        barcode->SetFontSize(10);
                    }
                    continue;
                }
                auto text =
                    group->Texts()->Add(cc.text, kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF,
                                        0, 0, QStringLiteral("Liberation Sans"), 10, false, 2, 5, 46, 10, 0, key);
                QRectF box(2, 5, 46, 10);
                switch (road) {
                case kWrapped:
                    text->SetWrapText(true);
                    box = QRectF(2, 5, 22, 40);
                    break;
                case kShrunk:
                    text->SetTextFit(kvTF_ShrinkToFit);
                    box = QRectF(2, 5, 20, 10);
                    break;
                case kZoomed:
                    text->SetTextFit(kvTF_Zoom);
                    box = QRectF(2, 5, 46, 20);
                    break;
                case kTurned90:
                case kTurned270:
                    text->SetTextRotation(road == kTurned90 ? 90 : 270);
                    box = QRectF(17, 4, 16, 52);
                    break;
                case kTurned180: text->SetTextRotation(180); break;
                case kTurned30:
                    text->SetTextRotation(30);
                    box = QRectF(3, 22, 44, 12);
                    break;
                case kFading: {
                    auto fade = ColorPlus::Create();
                    fade->SetColors(0x000000, 0xC04000, 255, 255, 0);
                    text->SetForeColors(fade);
                    break;
                }
                case kOutlined: {
                    text->SetDrawOutlined(true);
                    auto font = std::make_shared<QFont>(QStringLiteral("Liberation Sans"));
                    font->setPointSizeF(16);
                    text->SetFont(font);
                    box = QRectF(2, 5, 46, 14);
                    break;
                }
                case kDecorated: {
                    // Lines across letters of the text's own font and of
                    // the fonts that stand in for it.
                    auto font = std::make_shared<QFont>(QStringLiteral("Liberation Sans"));
                    font->setPointSizeF(16);
                    font->setUnderline(true);
                    font->setStrikeOut(true);
                    text->SetFont(font);
                    box = QRectF(2, 5, 46, 14);
                    break;
                }
                default: break;
                }
                Put(*text->Geometrics(), box);
            }
            // The rest of the class's page stays empty.
            control->LabelGroups()->Add(16 - kRoads);
        }
        auto box = control->PageBoxes()->Add(QString());
        auto font = std::make_shared<QFont>(QStringLiteral("Liberation Sans"));
        font->setPointSizeF(12);
        box->SetFont(font);
        Put(*box->Geometrics(), kPageBox);

        // Each element draws its own text; the page box its page's class's.
        auto note = [this](const QString &key, int32_t page, int16_t column, int16_t row) {
            const QStringList parts = key.mid(1).split(QLatin1Char('r'));
            places[{parts.value(0).toUInt(), parts.value(1).toInt()}] = {page, column, row};
        };
        connections.push_back(control->RenderBeforeText.Connect(
            [note](const std::shared_ptr<Text> &t, int32_t page, int16_t column, int16_t row, int32_t,
                   LabelPrinterRenderingProcess, QString &text, bool &) {
                text = t->Caption();
                note(t->Key(), page, column, row);
            }));
        connections.push_back(control->RenderBeforeBarcode.Connect(
            [note](const std::shared_ptr<Barcode> &b, int32_t page, int16_t column, int16_t row, int32_t,
                   LabelPrinterRenderingProcess, QString &code, bool &) {
                code = b->code();
                note(b->Key(), page, column, row);
            }));
        connections.push_back(control->RenderBeforePageBox.Connect(
            [this](PageBoxRef, int32_t page, int32_t, int32_t, LabelPrinterRenderingProcess, QString &text, bool &) {
                if (page >= 1 && size_t(page) <= classes.size())
                    text = classes[size_t(page - 1)].text;
            }));
        control->UpdatePageCount();
    }

    std::vector<Cell> Cells() const
    {
        std::vector<Cell> cells;
        for (const auto &[at, place] : places) {
            const auto [c, road] = at;
            Cell cell;
            cell.page = place.page;
            cell.rectMm = QRectF(kLeft + (place.column - 1) * kLabelW + 0.5, kTop + (place.row - 1) * kLabelH + 0.5,
                                 kLabelW - 1, kLabelH - 1);
            cell.what = classes[c].name + std::string(" / ") + kRoadNames[road];
            cell.text = classes[c].text;
            // An outline is drawn as paths; a barcode's line is its code.
            cell.readBack = road != kOutlined;
            cell.inOrder = road != kTurned30 && classes[c].inOrder;
            cell.lines = road == kDecorated;
            cells.push_back(cell);
        }
        for (size_t c = 0; c < classes.size(); ++c) {
            Cell cell;
            cell.page = int32_t(c + 1);
            cell.rectMm = kPageBox.adjusted(-2, -2, 2, 2);
            cell.what = classes[c].name + std::string(" / page box");
            cell.text = classes[c].text;
            cell.inOrder = classes[c].inOrder;
            cells.push_back(cell);
        }
        return cells;
    }
};

} // namespace

// Every class of characters on every road of a text, in the preview and in
// the PDF the job prints.
TEST(PrintParity, EveryScriptOnEveryRoadPrintsAsThePreviewShowsIt)
{
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("pdftoppm")));
    ASSERT_TRUE(printparity::ExpectFontsForEveryClass());
    QTemporaryDir dir;
    ParityJob job;
    ASSERT_EQ(job.control->PageCount(), int32_t(job.classes.size()));

    std::vector<QImage> previews;
    double dpi = 0;
    for (int32_t page = 1; page <= job.control->PageCount(); ++page)
        previews.push_back(printparity::PreviewPage(*job.control, page, dpi));
    job.control->View()->hide();
    ASSERT_GT(dpi, 50);
    const std::vector<Cell> cells = job.Cells();
    size_t expected = 0;
    for (const CharacterClass &c : job.classes)
        expected += c.barcode ? kRoads + 1 : kRoads; // and the page box
    ASSERT_EQ(cells.size(), expected);

    auto settings = job.control->PrintSettings();
    settings->SetDeviceName(PdfPrinterName());
    settings->SetPdfFileName(dir.filePath(QStringLiteral("job.pdf")));
    ASSERT_TRUE(job.control->PrintLabels());
    const QStringList files = settings->PrintedFiles();
    ASSERT_EQ(files.size(), 1);
    printparity::ExpectPdfLikeThePictures(files.first(), previews, dpi, cells, dir.path(), "the printed PDF");
}

} // namespace KV_UNITY_ID
