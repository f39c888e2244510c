// A picture printed in graphics of several sizes: the PDF stores it once
// and places it in every box, the print holds no copy of it scaled to the
// printer's resolution, and each box shows what the preview shows there.
// A large picture in small boxes is still stored at the size the boxes
// need, and a picture drawn by its nearest pixels keeps them in the PDF.
#include "PrintParity.h"
#include "PrintTestSupport.h"

#include "support/PictureSamples.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "engine/render/GraphicRenderer.h"
#include "engine/render/RenderCaches.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <map>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// The label's corner on the page (its margins), in millimetres.
constexpr float kLeft = 10, kTop = 10;

// A picture of dark and light squares (`cell` pixels each) with a coloured
// band across: ink in every part of it, placed where the picture is.
QImage Squares(int w, int h, int cell)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool dark = (x / cell + y / cell) % 2 == 0;
            image.setPixel(x, y, y / cell == 1 ? qRgb(30, 60, 220) : dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return image;
}

// The dictionaries of the image objects a PDF holds, other than soft masks
// (qpdf --json).
std::vector<QJsonObject> ImageDictionaries(const QString &pdf)
{
    const auto r = testsupport::RunTool(QStringLiteral("qpdf"), {QStringLiteral("--json"), pdf});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject objects =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("qpdf")).toArray().at(1).toObject();
    EXPECT_GT(objects.size(), 0) << "qpdf gave no objects for " << pdf.toStdString();
    // By the object's reference ("5 0 R").
    std::map<QString, QJsonObject> images;
    QSet<QString> masks;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const QJsonObject dict =
            it.value().toObject().value(QStringLiteral("stream")).toObject().value(QStringLiteral("dict")).toObject();
        if (dict.value(QStringLiteral("/Subtype")).toString() != QStringLiteral("/Image"))
            continue;
        images[it.key().mid(4)] = dict;
        if (dict.contains(QStringLiteral("/SMask")))
            masks.insert(dict.value(QStringLiteral("/SMask")).toString());
    }
    std::vector<QJsonObject> found;
    for (const auto &[reference, dict] : images)
        if (!masks.contains(reference))
            found.push_back(dict);
    return found;
}

// A job of one label covering an A4 sheet, whose graphics all hold the
// same picture, one graphic for each box given (millimetres within the
// label).
struct PictureJob {
    std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    std::vector<std::shared_ptr<Graphic>> graphics;

    PictureJob(const QByteArray &picture, const std::vector<QRectF> &boxes, int32_t interpolation = kvIM_HighQuality)
    {
        control->SetLayout(1, 1, 210, 297, kvPSA4, kvPOPortrait, kLeft, kTop, 10, 10, 0, 0, kvOTRectangle, 0,
                           kvRO_ColThenRow);
        control->SetStarPosition(1, 1);
        const auto group = control->LabelGroups()->Add(1);
        for (const QRectF &box : boxes) {
            const auto graphic = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0, kvBS_Transparent,
                                                        0, 0, nullptr, kvPA_Stretch, float(box.left()),
                                                        float(box.top()), float(box.width()), float(box.height()));
            EXPECT_TRUE(graphic->ImagePlus()->LoadFromBytes(picture));
            graphic->ImagePlus()->SetInterpolationMode(interpolation);
            graphics.push_back(graphic);
        }
        control->UpdatePageCount();
    }

    // Prints the job to a PDF file in the folder; its path.
    QString Print(const QTemporaryDir &dir)
    {
        auto settings = control->PrintSettings();
        settings->SetDeviceName(PdfPrinterName());
        settings->SetPdfFileName(dir.filePath(QStringLiteral("pictures.pdf")));
        EXPECT_TRUE(control->PrintLabels());
        const QStringList files = settings->PrintedFiles();
        EXPECT_EQ(files.size(), 1);
        return files.value(0);
    }
};

struct SizesCase {
    const char *what;
    QSize picture;
    std::vector<QRectF> boxes;
    size_t images; // the image objects the PDF holds
    bool copies;   // the print keeps copies of the picture scaled to its boxes
};

} // namespace

// One picture in graphics of two or three sizes: the PDF holds it as one
// image, which shows in every box what the preview shows there, and the
// print makes no copy of it at the printer's resolution (before, every size
// made a copy and a PDF image of its own, and the copies of a photograph at
// 1,200 dpi took several times the picture's memory). A picture many times
// larger than its boxes is still stored as copies of the boxes' sizes.
TEST(PicturePrint, OnePictureInBoxesOfSeveralSizesIsOneImageOfThePdf)
{
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("qpdf")));
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("pdftoppm")));
    const std::vector<SizesCase> cases = {
        {"two sizes", QSize(240, 180), {QRectF(5, 5, 40, 30), QRectF(60, 5, 80, 60), QRectF(5, 80, 40, 30)}, 1, false},
        {"three sizes, one of them stretched",
         QSize(240, 180),
         {QRectF(5, 5, 40, 30), QRectF(60, 5, 80, 60), QRectF(5, 80, 60, 20), QRectF(80, 80, 80, 60)},
         1,
         false},
        // 1,200 x 900 pixels in boxes of 470 x 350 and 380 x 280 printer
        // pixels: each copy has a sixth of the picture's pixels or less.
        {"a large picture in small boxes", QSize(1200, 900), {QRectF(5, 5, 10, 7.5), QRectF(30, 5, 8, 6)}, 2, true},
    };
    for (const SizesCase &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        PictureJob job(kvtest::Encode(Squares(c.picture.width(), c.picture.height(), c.picture.width() / 8), "png"),
                       c.boxes);
        double dpi = 0;
        const QImage preview = printparity::PreviewPage(*job.control, 1, dpi);
        job.control->View()->hide();
        ASSERT_GT(dpi, 50);
        // What the print converts and scales, from nothing the preview left.
        RenderCaches().pictures.Clear();
        const QString pdf = job.Print(dir);
        ASSERT_FALSE(pdf.isEmpty());
        printtest::ExpectQpdfClean(pdf);
        const auto images = ImageDictionaries(pdf);
        EXPECT_EQ(images.size(), c.images);
        if (!c.copies && !images.empty()) {
            EXPECT_EQ(images.front().value(QStringLiteral("/Width")).toInt(), c.picture.width());
            EXPECT_EQ(images.front().value(QStringLiteral("/Height")).toInt(), c.picture.height());
        }
        const auto converted = ConvertPicture(*job.graphics.front()->ImagePlus());
        ASSERT_NE(converted, nullptr);
        EXPECT_EQ(converted->scaled.empty(), !c.copies) << converted->scaled.size() << " scaled copies";
        for (const auto &copy : converted->scaled)
            EXPECT_LT(4 * int64_t(copy.image.width()) * copy.image.height(),
                      int64_t(c.picture.width()) * c.picture.height());
        std::vector<printparity::Cell> cells;
        for (const QRectF &box : c.boxes) {
            printparity::Cell cell;
            cell.rectMm = box.translated(kLeft, kTop);
            cell.what = "the box at " + std::to_string(int(box.left())) + ", " + std::to_string(int(box.top()));
            cell.readBack = false;
            cells.push_back(cell);
        }
        printparity::ExpectPdfLikeThePictures(pdf, {preview}, dpi, cells, dir.path(), "the printed PDF");
    }
}

// A picture drawn smoothly is marked in the PDF to be smoothed where a
// reader enlarges it, one drawn by its nearest pixels is not: a reader
// that enlarges them many times over (pdftoppm at the preview's 200 %)
// shows the smooth one with the blends the preview has and the other with
// none, as the preview does.
TEST(PicturePrint, PicturesKeepTheirInterpolationInThePdf)
{
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("qpdf")));
    const QRectF box(5, 5, 48, 36);
    const QRect inside(box.translated(kLeft, kTop).adjusted(2, 2, -2, -2).toRect());
    for (const int32_t mode : {int32_t(kvIM_HighQuality), int32_t(kvIM_NearestNeighbor)}) {
        const bool nearest = mode == kvIM_NearestNeighbor;
        SCOPED_TRACE(nearest ? "nearest pixels" : "smooth");
        QTemporaryDir dir;
        // Squares of 2 pixels: 6 x 6 mm each in the box.
        PictureJob job(kvtest::Encode(Squares(16, 12, 2), "png"), {box, box.translated(60, 0)}, mode);
        double dpi = 0;
        const QImage preview = printparity::PreviewPage(*job.control, 1, dpi);
        job.control->View()->hide();
        const QString pdf = job.Print(dir);
        const auto images = ImageDictionaries(pdf);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images.front().value(QStringLiteral("/Interpolate")).toBool(), !nearest);
        const QImage printed = printtest::RenderPdfPage(pdf, 1, int(std::lround(dpi)), dir.path());
        ASSERT_FALSE(printed.isNull());
        // The pixels of the picture's inside that are neither of its
        // colours: blends of two squares.
        const auto blends = [&inside](const QImage &page, double at) {
            const QRect px(QPointF(inside.left() * at / 25.4, inside.top() * at / 25.4).toPoint(),
                           QPointF(inside.right() * at / 25.4, inside.bottom() * at / 25.4).toPoint());
            int count = 0;
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x) {
                    const QRgb p = page.pixel(x, y);
                    const bool pure = p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255) ||
                                      (qAbs(qRed(p) - 30) < 4 && qAbs(qGreen(p) - 60) < 4 && qAbs(qBlue(p) - 220) < 4);
                    count += pure ? 0 : 1;
                }
            return count;
        };
        const int shown = blends(preview, dpi);
        const int inPrint = blends(printed, dpi);
        if (nearest) {
            EXPECT_EQ(shown, 0);
            EXPECT_EQ(inPrint, 0);
        } else {
            // Blends across every edge between squares.
            EXPECT_GT(shown, 2000);
            EXPECT_GT(inPrint, 2000);
        }
    }
}

} // namespace KV_UNITY_ID
