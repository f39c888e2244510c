// One layout of a text wherever it is drawn: the lines a long text breaks
// into, and the size shrink-to-fit or zoom chooses for it, are the same in
// the preview at every zoom, on a printed page, in a PDF and in an exported
// picture, so that what the preview shows fitting is what prints.
#include "RenderTestFixture.h"

#include "engine/control/SharedProcedures.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/preview/PreviewTypes.h"
#include "engine/preview/cPreview.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "engine/render/SheetRenderer.h"
#include "engine/render/TextRenderer.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace KV_UNITY_ID {

using namespace rendertest;

namespace {

// A text element of the label (millimetres), or the page box when `pageBox`.
struct TextCase {
    const char *name;
    QString text;
    double points;
    int32_t fit;
    bool wrap;
    float rotation;
    bool outlined;
    bool pageBox;
    int32_t alignment;
    QRectF box;
};

const QString kIngredients =
    QStringLiteral("Organic whole wheat flour, stone ground from heritage grain on the mill at Oakridge; "
                   "best before the date on the side. Store in a cool, dry place away from sunlight.");
const QString kAddress = QStringLiteral("Jonas Petrov, Office 4.12 (Accounts Payable)\n74 Oak Avenue, Building C\n"
                                        "1011 Amsterdam, The Netherlands");
const QString kWarning = QStringLiteral("Caution: contents under pressure. Do not pierce or burn, even when empty. "
                                        "Keep out of reach of children.");

std::vector<TextCase> Cases()
{
    const int32_t tl = kvTA_Left | kvTA_Top, cm = kvTA_Center | kvTA_Middle, rb = kvTA_Right | kvTA_Bottom;
    std::vector<TextCase> cases{
        {"wrapped", kIngredients, 9, kvTF_None, true, 0, false, false, tl, {4, 4, 52, 26}},
        {"wrapped with breaks, centred", kAddress, 8, kvTF_None, true, 0, false, false, cm, {62, 4, 38, 28}},
        {"wrapped, right and bottom", kWarning, 10, kvTF_None, true, 0, false, false, rb, {104, 4, 44, 30}},
        {"shrink-to-fit, wrapped", kIngredients, 16, kvTF_ShrinkToFit, true, 0, false, false, tl, {4, 36, 46, 14}},
        {"shrink-to-fit, one line", kWarning, 12, kvTF_ShrinkToFit, false, 0, false, false, cm, {56, 40, 60, 6}},
        {"zoomed, wrapped", kAddress, 6, kvTF_Zoom, true, 0, false, false, tl, {120, 38, 42, 20}},
        {"turned 90, wrapped", kWarning, 8, kvTF_None, true, 90, false, false, tl, {6, 58, 20, 44}},
        {"turned 30, shrunk", kIngredients, 20, kvTF_ShrinkToFit, true, 30, false, false, cm, {34, 62, 50, 24}},
        {"outlined, wrapped", kWarning, 11, kvTF_None, true, 0, true, false, tl, {96, 64, 60, 26}},
        {"page box, wrapped", kIngredients, 8, kvTF_None, true, 0, false, true, tl, {20, 140, 80, 14}},
    };
    // Each text starts with its case's name: the targets' texts are told
    // apart by it.
    for (TextCase &c : cases)
        c.text = QString::fromLatin1(c.name) + QStringLiteral(": ") + c.text;
    return cases;
}

// The faces the suite installs, under the names labels use for them.
const char *const kFonts[] = {"Arial",       "Times New Roman", "Courier New",
                              "DejaVu Sans", "DejaVu Serif",    "DejaVu Sans Mono"};

void Place(Geometrics &g, const QRectF &box)
{
    g.SetPhysicalL(float(box.left()));
    g.SetPhysicalT(float(box.top()));
    g.SetPhysicalW(float(box.width()));
    g.SetPhysicalH(float(box.height()));
}

// A 200 x 160 mm sheet with one 170 x 110 mm label holding every case in
// one font, and a page box below the label.
struct LayoutJob {
    kvtest::Job job;
    // The host hands back each element's caption as its text.
    platform::Connection texts = job.control->RenderBeforeText.Connect(
        [](const std::shared_ptr<Text> &e, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess,
           QString &renderText, bool &) { renderText = e->Caption(); });
    platform::Connection pageBoxes = job.control->RenderBeforePageBox.Connect(
        [](PageBoxRef b, int32_t, int32_t, int32_t, LabelPrinterRenderingProcess, QString &text, bool &) {
            text = b->Caption();
        });

    explicit LayoutJob(const QString &family)
    {
        job.control->SetLayout(1, 1, 200, 160, 256, 1, 10, 8, 20, 42, 0, 0, 0, 0, kvRO_ColThenRow);
        job.control->SetStarPosition(1, 1);
        for (const TextCase &c : Cases()) {
            auto font = std::make_shared<QFont>(family);
            font->setPointSizeF(c.points);
            if (c.pageBox) {
                auto box = job.control->PageBoxes()->Add(c.text);
                box->SetFont(font);
                box->SetWrapText(c.wrap);
                box->SetTextFit(c.fit);
                box->SetTextAlignment(c.alignment);
                Place(*box->Geometrics(), c.box);
                continue;
            }
            auto text = job.group->Texts()->Add(c.text);
            text->SetFont(font);
            text->SetWrapText(c.wrap);
            text->SetTextFit(c.fit);
            text->SetTextAlignment(c.alignment);
            text->SetTextRotation(c.rotation);
            text->SetDrawOutlined(c.outlined);
            Place(*text->Geometrics(), c.box);
        }
    }
};

// What one target drew: each text with its lines and size (a text drawn
// more than once must come out the same each time).
using Drawn = std::map<QString, DrawnText>;

std::string Describe(const DrawnText &t)
{
    std::string s = std::to_string(t.points) + " pt:";
    for (const QString &line : t.lines)
        s += "\n    [" + line.toStdString() + "]";
    return s;
}

Drawn Collect(const DrawnTextLog &log, const std::string &target)
{
    Drawn drawn;
    for (const DrawnText &t : log.Texts()) {
        const auto [at, added] = drawn.emplace(t.text, t);
        if (!added) {
            EXPECT_TRUE(at->second.lines == t.lines && at->second.points == t.points)
                << target << " drew a text twice, differently: " << Describe(at->second) << "\nand " << Describe(t);
        }
    }
    return drawn;
}

Drawn Preview(LabelPrinter &control, int16_t zoom)
{
    DrawnTextLog log;
    QWidget *view = control.View();
    control.SetZoom(zoom);
    // The whole sheet shows, at 400 % too.
    view->resize(3400, 2700);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    control.RedrawPreview(true);
    control.Preview()->viewport()->repaint();
    view->hide();
    return Collect(log, "the preview at " + std::to_string(zoom) + " %");
}

Drawn Printed(LabelPrinter &control, const QString &file)
{
    control.PrintSettings()->SetDeviceName(PdfPrinterName());
    control.PrintSettings()->SetPdfFileName(file);
    DrawnTextLog log;
    EXPECT_TRUE(control.PrintLabels());
    EXPECT_TRUE(QFileInfo::exists(file));
    return Collect(log, "the printed PDF");
}

// The sheet through the print road's drawing onto a Qt paint device: a
// printer writing PDF, or Qt's PDF writer.
Drawn OnDevice(LabelPrinter &control, QPagedPaintDevice &device, double dpi, const std::string &target)
{
    DrawnTextLog log;
    QPainter painter;
    EXPECT_TRUE(painter.begin(&device));
    const RenderSurface s = RenderSurface::Millimetres(painter, dpi, dpi);
    RenderSheetPage(control, s, 1, 0, 0);
    painter.end();
    return Collect(log, target);
}

Drawn Exported(LabelPrinter &control, const QString &file, float dpi)
{
    DrawnTextLog log;
    control.SaveImage(file, kvIF_Png, 1, dpi);
    EXPECT_FALSE(QImage(file).isNull());
    return Collect(log, "the PNG export at " + std::to_string(int(dpi)) + " dpi");
}

// The label alone as a picture (the export of labels): the page box is not
// on it.
Drawn LabelExported(LabelGroup &group, const QString &file, float dpi)
{
    DrawnTextLog log;
    group.SaveImage(file, kvIF_Png, 1, 1, 1, dpi);
    EXPECT_FALSE(QImage(file).isNull());
    return Collect(log, "the label picture at " + std::to_string(int(dpi)) + " dpi");
}

} // namespace

TEST(TextLayoutEverywhere, EveryTargetBreaksEveryTextIntoTheSameLinesAtTheSameSize)
{
    QTemporaryDir dir;
    for (const char *family : kFonts) {
        SCOPED_TRACE(family);
        LayoutJob job{QString::fromLatin1(family)};
        LabelPrinter &control = *job.job.control;

        // The printed page is the reference: every case is drawn there, as
        // the case says (long texts wrap, shrunk ones get smaller).
        const Drawn paper = Printed(control, dir.filePath(QStringLiteral("%1.pdf").arg(family)));
        ASSERT_EQ(paper.size(), Cases().size());
        for (const TextCase &c : Cases()) {
            ASSERT_TRUE(paper.count(c.text)) << c.name;
            const DrawnText &t = paper.at(c.text);
            if (c.wrap) {
                EXPECT_GE(t.lines.size(), 3) << c.name;
            }
            if (c.fit == kvTF_ShrinkToFit) {
                EXPECT_LT(t.points, c.points) << c.name;
            } else if (c.fit == kvTF_Zoom) {
                EXPECT_GT(t.points, c.points) << c.name;
            }
        }

        std::vector<std::pair<std::string, Drawn>> targets;
        for (const int16_t zoom : {25, 33, 61, 65, 100, 150, 400})
            targets.emplace_back("preview " + std::to_string(zoom) + " %", Preview(control, zoom));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QStringLiteral("printer.pdf")));
            printer.setPageSize(QPageSize(QSizeF(200, 160), QPageSize::Millimeter));
            printer.setPageMargins(QMarginsF());
            targets.emplace_back("printer", OnDevice(control, printer, printer.resolution(), "a printer"));
        }
        {
            QPdfWriter writer(dir.filePath(QStringLiteral("writer.pdf")));
            writer.setPageSize(QPageSize(QSizeF(200, 160), QPageSize::Millimeter));
            writer.setPageMargins(QMarginsF());
            writer.setResolution(300);
            targets.emplace_back("PDF writer", OnDevice(control, writer, 300, "a PDF writer"));
        }
        for (const float dpi : {72.0f, 96.0f, 150.0f, 300.0f, 600.0f})
            targets.emplace_back("PNG " + std::to_string(int(dpi)) + " dpi",
                                 Exported(control, dir.filePath(QStringLiteral("page.png")), dpi));

        for (const float dpi : {96.0f, 203.0f, 300.0f})
            targets.emplace_back("label PNG " + std::to_string(int(dpi)) + " dpi",
                                 LabelExported(*job.job.group, dir.filePath(QStringLiteral("label.png")), dpi));

        for (const auto &[target, drawn] : targets) {
            for (const TextCase &c : Cases()) {
                if (c.pageBox && target.rfind("label PNG", 0) == 0)
                    continue;
                const auto at = drawn.find(c.text);
                ASSERT_NE(at, drawn.end()) << target << " did not draw " << c.name;
                const DrawnText &expected = paper.at(c.text);
                EXPECT_TRUE(at->second.lines == expected.lines && at->second.points == expected.points)
                    << c.name << " in " << target << ": " << Describe(at->second) << "\non paper "
                    << Describe(expected);
            }
        }
    }
}

} // namespace KV_UNITY_ID
