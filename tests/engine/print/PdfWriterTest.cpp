// The PDF paint device: what it draws must look like the same drawing on a
// picture, pass qpdf, read back with the barcode reader, and a document that
// could not be written or was dropped must leave no file.
#include "PrintTestSupport.h"

#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/IBarcode.h"
#include "engine/barcode/SymbologyByCodeType.h"
#include "engine/print/DevMode.h"
#include "engine/print/PdfWriter.h"
#include "engine/print/PrintDevice.h"
#include "platform/PlainTextLine.h"
#include "support/SymbolDecode.h"
#include "support/TestSupport.h"

#include <QBitmap>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

constexpr int kDpi = 200;
constexpr double kCellMm = 30;
// The fixture's page: 4 x 4 cells of 30 mm, a row for the linear symbol
// below them.
const QPageLayout kFixtureLayout(QPageSize(QSizeF(120, 150), QPageSize::Millimeter), QPageLayout::Portrait,
                                 QMarginsF(0, 0, 0, 0));

const char *const kCode128Text = "PDF-128";
const char *const kQrText = "https://example.org/q?id=4711";

// A picture with alpha: a red disc on a transparent ground, a blue corner.
QImage AlphaPicture()
{
    QImage image(37, 23, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(QRectF(8, 1, 21, 21));
    p.fillRect(QRect(0, 0, 6, 6), QColor(0, 0, 200));
    return image;
}

QPolygonF Star(QPointF c, double r)
{
    QPolygonF star;
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 144) * M_PI / 180;
        star << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return star;
}

// Moves the painter (millimetres) to cell (column, row).
void Cell(QPainter &p, int column, int row)
{
    p.resetTransform();
    p.scale(kDpi / 25.4, kDpi / 25.4);
    p.translate(column * kCellMm, row * kCellMm);
}

// One feature per cell; every cell holds ink.
void DrawFixture(QPainter &p, const QImage &picture)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    // (0,0) a frame and a filled box.
    Cell(p, 0, 0);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 24, 24));
    p.fillRect(QRectF(8, 8, 14, 10), QColor(0, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 128));
    const QRectF overlapping[] = {QRectF(6, 20, 8, 5), QRectF(10, 20, 8, 5)};
    p.drawRects(overlapping, 2); // darker where they overlap
    // (1,0) the two fill rules: a star with a hole and a full one.
    Cell(p, 1, 0);
    p.setPen(QPen(Qt::darkBlue, 0.4));
    p.setBrush(QColor(200, 120, 0));
    p.drawPolygon(Star(QPointF(8, 15), 7), Qt::OddEvenFill);
    p.drawPolygon(Star(QPointF(22, 15), 7), Qt::WindingFill);
    // (2,0) dashes.
    Cell(p, 2, 0);
    const Qt::PenStyle styles[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::CustomDashLine};
    for (int i = 0; i < 4; ++i) {
        QPen pen(Qt::black, 0.8, styles[i], Qt::FlatCap);
        if (styles[i] == Qt::CustomDashLine)
            pen.setDashPattern({6, 2, 2, 2});
        p.setPen(pen);
        p.drawLine(QPointF(2, 5 + i * 6), QPointF(28, 5 + i * 6));
    }
    // (3,0) a rotated, unevenly scaled frame and disc.
    Cell(p, 3, 0);
    p.translate(15, 15);
    p.rotate(30);
    p.scale(1.6, 0.7);
    p.setPen(QPen(Qt::darkRed, 1.2));
    p.setBrush(QColor(120, 160, 255));
    p.drawRect(QRectF(-8, -12, 16, 24));
    p.drawEllipse(QPointF(0, 0), 4, 4);
    // (0,1) nested clips: intersect, then replace, then none.
    Cell(p, 0, 1);
    p.save();
    p.setClipRect(QRectF(2, 2, 20, 20));
    QPainterPath disc;
    disc.addEllipse(QPointF(20, 20), 9, 9);
    p.setClipPath(disc, Qt::IntersectClip);
    p.fillRect(QRectF(0, 0, 30, 30), Qt::black);
    p.setClipRect(QRectF(24, 2, 4, 12), Qt::ReplaceClip);
    p.fillRect(QRectF(0, 0, 30, 30), QColor(0, 0, 180));
    p.setClipping(false);
    p.fillRect(QRectF(2, 25, 26, 3), QColor(180, 0, 0));
    p.restore();
    // (1,1) the picture with alpha, twice, over a grey band.
    Cell(p, 1, 1);
    p.fillRect(QRectF(0, 12, 30, 6), QColor(160, 160, 160));
    p.drawImage(QRectF(2, 3, 14.8, 9.2), picture);
    p.drawImage(QRectF(12, 16, 14.8, 9.2), picture);
    // (2,1) a gradient (rasterised by QPainter for this engine).
    Cell(p, 2, 1);
    QLinearGradient gradient(QPointF(3, 0), QPointF(27, 0));
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, QColor(255, 255, 0));
    p.fillRect(QRectF(3, 3, 24, 24), gradient);
    // (3,1) a hatch and a half-transparent fill over a black bar.
    Cell(p, 3, 1);
    p.fillRect(QRectF(3, 3, 24, 12), QBrush(Qt::darkGreen, Qt::DiagCrossPattern));
    p.fillRect(QRectF(3, 18, 24, 9), Qt::black);
    p.fillRect(QRectF(10, 16, 10, 13), QColor(255, 255, 255, 128));

    // (0,2) texts in two fonts, one underlined.
    Cell(p, 0, 2);
    QFont sans(QStringLiteral("Liberation Sans"));
    sans.setPixelSize(5);
    p.setFont(sans);
    p.setPen(Qt::black);
    p.drawText(QPointF(2, 8), QStringLiteral("Hello W\u00f6rld"));
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(5);
    serif.setBold(true);
    serif.setUnderline(true);
    p.setFont(serif);
    p.setPen(QColor(0, 0, 160));
    p.drawText(QPointF(2, 18), QStringLiteral("Label 42"));
    // (1,2) rotated text.
    Cell(p, 1, 2);
    p.setFont(sans);
    p.setPen(Qt::black);
    p.translate(8, 28);
    p.rotate(-60);
    p.drawText(QPointF(0, 0), QStringLiteral("Rotated text"));
    // (2,2) Greek and Cyrillic.
    Cell(p, 2, 2);
    QFont dejavu(QStringLiteral("DejaVu Sans"));
    dejavu.setPixelSize(4.5);
    p.setFont(dejavu);
    p.drawText(QPointF(2, 10), QStringLiteral("\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1"));
    p.drawText(QPointF(2, 18), QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442"));
    p.drawText(QPointF(2, 26), QStringLiteral("\u05e9\u05dc\u05d5\u05dd 12")); // right to left
    // (3,2) a pixmap, turned.
    Cell(p, 3, 2);
    p.translate(15, 15);
    p.rotate(20);
    p.drawPixmap(QRectF(-12, -8, 24, 16), QPixmap::fromImage(picture), QRectF(0, 0, 37, 23));
    // (0,3) and the row below: the symbols through the engine's drawing.
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    const double px = kDpi / 25.4;
    auto code128 = SymbologyByCodeType(kvCode128);
    const auto bars = code128->EmfMake(QString::fromLatin1(kCode128Text));
    if (bars)
        bars->Replay(p, QRectF(5 * px, 4 * kCellMm * px + 3 * px, 110 * px, 24 * px));
    auto qr = SymbologyByCodeType(kvQRCode);
    const auto modules = qr->EmfMake(QString::fromLatin1(kQrText));
    if (modules)
        modules->Replay(p, QRectF(3 * px, 3 * kCellMm * px + 3 * px, 24 * px, 24 * px));
    // (1,3) a clip region from a painter path under a transform.
    Cell(p, 1, 3);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRegion(QRegion(QRect(3, 3, 10, 24)) + QRegion(QRect(17, 3, 10, 24)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 100, 100));
    p.drawEllipse(QRectF(2, 2, 26, 26));
    p.setClipping(false);
    // (2,3) cosmetic hairlines and a frame drawn in device pixels.
    Cell(p, 2, 3);
    p.setPen(QPen(Qt::black, 0));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(3, 3 + i * 4), QPointF(27, 5 + i * 4));
    // and a stretched font.
    QFont wide(QStringLiteral("Liberation Sans"));
    wide.setPixelSize(6);
    wide.setStretch(170);
    p.setFont(wide);
    p.drawText(QPointF(2, 27), QStringLiteral("Wide"));
    // (3,3) a round-capped, round-joined open polyline and points.
    Cell(p, 3, 3);
    QPen round(Qt::darkMagenta, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(round);
    const QPointF zigzag[] = {{3, 25}, {9, 5}, {15, 25}, {21, 5}, {27, 25}};
    p.drawPolyline(zigzag, 5);
    // Under half opacity, a box and a bitmap in the pen's colour.
    p.setOpacity(0.5);
    p.fillRect(QRectF(2, 12, 26, 6), QColor(0, 0, 255));
    p.setOpacity(1);
    QBitmap bits(8, 8);
    bits.clear();
    {
        QPainter b(&bits);
        b.fillRect(0, 0, 4, 4, Qt::color1);
        b.fillRect(4, 4, 4, 4, Qt::color1);
    }
    p.setPen(QColor(200, 0, 0));
    p.drawPixmap(QRectF(11, 1, 8, 8), bits, QRectF(0, 0, 8, 8));
}

struct Rendered {
    QString pdf;
    QImage page;    // pdftoppm
    QImage picture; // the same drawing on a QImage
};

// The same drawing on the PDF writer and on a picture of the writer's
// resolution; the PDF's first page rendered back.
Rendered RenderBoth(const QString &dir, const std::function<void(QPainter &)> &draw,
                    const QString &name = QStringLiteral("fixture.pdf"))
{
    Rendered r;
    r.pdf = dir + QLatin1Char('/') + name;
    {
        PdfWriter writer(r.pdf);
        writer.SetPageLayout(kFixtureLayout);
        writer.SetResolution(kDpi);
        QPainter p;
        EXPECT_TRUE(p.begin(&writer));
        draw(p);
        EXPECT_TRUE(p.end());
    }
    QImage image(kFixtureLayout.paintRectPixels(kDpi).size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter p(&image);
        draw(p);
    }
    r.picture = image;
    r.page = printtest::RenderPdfPage(r.pdf, 1, kDpi, dir);
    return r;
}

Rendered RenderBoth(const QString &dir)
{
    const QImage picture = AlphaPicture();
    return RenderBoth(dir, [&](QPainter &p) { DrawFixture(p, picture); });
}

// The share of the cell's pixels whose grey levels differ by more than 64,
// and whether both pictures have ink there.
struct CellDiff {
    double differing = 0;
    bool inkInBoth = false;
};

// A pixel differs when its grey level lies more than 64 outside the range of
// the other picture's pixels within one pixel of it: edges that
// anti-aliasing or a half-pixel shift moved do not count, a missing or
// misplaced feature does.
CellDiff CompareCell(const QImage &colorA, const QImage &colorB, int column, int row, int rows = 1)
{
    const QImage a = colorA.convertToFormat(QImage::Format_Grayscale8);
    const QImage b = colorB.convertToFormat(QImage::Format_Grayscale8);
    const int size = qRound(kCellMm / 25.4 * kDpi);
    const QRect cell = QRect(column * size, row * size, size, size * rows)
                           .intersected(QRect(QPoint(1, 1), a.size() - QSize(2, 2)))
                           .intersected(QRect(QPoint(1, 1), b.size() - QSize(2, 2)));
    auto far = [](const QImage &x, const QImage &y, int px, int py) {
        const int g = x.constScanLine(py)[px];
        int lo = 255, hi = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int v = y.constScanLine(py + dy)[px + dx];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        return g < lo - 64 || g > hi + 64;
    };
    int differing = 0, inkA = 0, inkB = 0, total = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            differing += far(a, b, x, y) || far(b, a, x, y) ? 1 : 0;
            inkA += a.constScanLine(y)[x] < 200 ? 1 : 0;
            inkB += b.constScanLine(y)[x] < 200 ? 1 : 0;
            ++total;
        }
    }
    return {total ? double(differing) / total : 1.0, inkA > 20 && inkB > 20};
}

double MeanGrey(const QImage &image, const QRect &area)
{
    double sum = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++n)
            sum += qGray(image.pixel(x, y));
    return n ? sum / n : 0;
}

// The uncompressed form of the file (qpdf --qdf), for counting objects.
QString Expanded(const QString &pdf, const QString &dir)
{
    const QString out = dir + QStringLiteral("/expanded.pdf");
    const auto r = testsupport::RunTool(
        QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdf, out});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile f(out);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

int CountImagesOfSize(const QString &expanded, int w, int h, const QString &holding = QString())
{
    // qdf writes one key per line; an image dictionary holds both lines.
    int count = 0;
    const QStringList objects = expanded.split(QStringLiteral("endobj"));
    for (const QString &o : objects)
        if (o.contains(QStringLiteral("/Subtype /Image")) && o.contains(QStringLiteral("/Width %1\n").arg(w)) &&
            o.contains(QStringLiteral("/Height %1\n").arg(h)) && (holding.isEmpty() || o.contains(holding)))
            ++count;
    return count;
}

} // namespace

TEST(PdfWriter, ReportsTheMetricsOfAQPdfWriterWithTheSameSettings)
{
    struct Case {
        QPageSize size;
        QPageLayout::Orientation orientation;
        int resolution; // 0: not set
    } cases[] = {
        {QPageSize(QPageSize::A4), QPageLayout::Portrait, 0},
        {QPageSize(QPageSize::Letter), QPageLayout::Landscape, 300},
        {QPageSize(QSizeF(101.6, 50.8), QPageSize::Millimeter), QPageLayout::Portrait, 203},
        {QPageSize(QPageSize::A6), QPageLayout::Landscape, 600},
    };
    using Metric = int (QPaintDevice::*)() const;
    const std::pair<const char *, Metric> metrics[] = {
        {"width", &QPaintDevice::width},
        {"height", &QPaintDevice::height},
        {"widthMM", &QPaintDevice::widthMM},
        {"heightMM", &QPaintDevice::heightMM},
        {"colorCount", &QPaintDevice::colorCount},
        {"depth", &QPaintDevice::depth},
        {"logicalDpiX", &QPaintDevice::logicalDpiX},
        {"logicalDpiY", &QPaintDevice::logicalDpiY},
        {"physicalDpiX", &QPaintDevice::physicalDpiX},
        {"physicalDpiY", &QPaintDevice::physicalDpiY},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QPageLayout layout(c.size, c.orientation, QMarginsF(0, 0, 0, 0));
        QPdfWriter theirs(dir.filePath(QStringLiteral("q.pdf")));
        theirs.setPageLayout(layout);
        PdfWriter ours(dir.filePath(QStringLiteral("o.pdf")));
        ours.SetPageLayout(layout);
        if (c.resolution > 0) {
            theirs.setResolution(c.resolution);
            ours.SetResolution(c.resolution);
        }
        EXPECT_EQ(ours.Resolution(), theirs.resolution());
        const QPaintDevice &a = ours;
        const QPaintDevice &b = theirs;
        for (const auto &[name, m] : metrics)
            EXPECT_EQ((a.*m)(), (b.*m)()) << c.size.name().toStdString() << " " << name;
        EXPECT_EQ(a.devicePixelRatioF(), b.devicePixelRatioF());
    }
}

TEST(PdfWriter, TheFixtureLooksLikeTheSameDrawingOnAPicture)
{
    QTemporaryDir dir;
    const Rendered r = RenderBoth(dir.path());
    if (qEnvironmentVariableIsSet("KV_KEEP_RENDERS")) {
        r.page.save(QStringLiteral("/tmp/pdfwriter-page.png"));
        r.picture.save(QStringLiteral("/tmp/pdfwriter-picture.png"));
        QFile::remove(QStringLiteral("/tmp/pdfwriter-fixture.pdf"));
        QFile::copy(r.pdf, QStringLiteral("/tmp/pdfwriter-fixture.pdf"));
    }
    printtest::ExpectQpdfClean(r.pdf);
    ASSERT_FALSE(r.page.isNull());
    // The page has whole points, so the rendered page may be a pixel larger.
    ASSERT_LE(std::abs(r.page.width() - r.picture.width()), 1);
    ASSERT_LE(std::abs(r.page.height() - r.picture.height()), 1);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            const CellDiff d = CompareCell(r.page, r.picture, column, row);
            EXPECT_TRUE(d.inkInBoth) << "cell " << column << "," << row;
            // The hatch is a picture of one-pixel lines that the PDF renderer
            // resamples: its average grey is compared below instead.
            if (column == 3 && row == 1)
                continue;
            EXPECT_LE(d.differing, 0.01) << "cell " << column << "," << row;
        }
    }
    // The picture drawn twice is stored once, with its alpha as a soft mask.
    const QString expanded = Expanded(r.pdf, dir.path());
    const double mm = kDpi / 25.4;
    const QRect hatch = QRectF((90 + 4) * mm, (30 + 4) * mm, 22 * mm, 10 * mm).toRect();
    EXPECT_NEAR(MeanGrey(r.page, hatch), MeanGrey(r.picture, hatch), 12);
    EXPECT_LT(MeanGrey(r.page, hatch), 225); // not blank
    const QRect overlap = QRectF(10.5 * mm, 21 * mm, 3 * mm, 3 * mm).toRect();
    EXPECT_NEAR(MeanGrey(r.page, overlap), 64, 12);
    EXPECT_NEAR(MeanGrey(r.picture, overlap), 64, 12);
    const QRect veil = QRectF((90 + 12) * mm, (30 + 20) * mm, 6 * mm, 6 * mm).toRect();
    EXPECT_NEAR(MeanGrey(r.page, veil), 128, 12); // white at half strength over black
    EXPECT_NEAR(MeanGrey(r.picture, veil), 128, 12);

    // The picture drawn twice and the pixmap made from it: each stored once,
    // its colours and its mask.
    EXPECT_EQ(CountImagesOfSize(expanded, 37, 23), 4);
    EXPECT_EQ(CountImagesOfSize(expanded, 37, 23, QStringLiteral("/SMask")), 2);
    EXPECT_TRUE(expanded.contains(QStringLiteral("/Subtype /Type3")));
    EXPECT_TRUE(expanded.contains(QStringLiteral("/ToUnicode")));

    // Text comes out as text.
    const auto text = testsupport::RunTool(QStringLiteral("pdftotext"), {r.pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Hello W\u00f6rld"))) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442"))) << text.out.toStdString();

    // The symbols read back from the rendered page.
    const int cell = qRound(kCellMm / 25.4 * kDpi);
    const std::vector<QImage> crops = {r.page.copy(0, 4 * cell, 4 * cell, cell), r.page.copy(0, 3 * cell, cell, cell)};
    const auto decoded = testsupport::DecodeManyWithZXing(crops);
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[0].text, QString::fromLatin1(kCode128Text)) << decoded[0].raw.toStdString();
    EXPECT_EQ(decoded[0].format, QStringLiteral("Code128"));
    EXPECT_EQ(decoded[1].text, QString::fromLatin1(kQrText)) << decoded[1].raw.toStdString();
}

TEST(PdfWriter, PagesStreamToTheFileAndShareTheirPictures)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pages.pdf"));
    const QImage picture = AlphaPicture();
    PdfWriter writer(file);
    writer.SetPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    writer.SetResolution(300);
    writer.SetTitle(QStringLiteral("Pages \u00e9t\u00e9"));
    writer.SetCreator(QStringLiteral("kvLabelPrinter5"));
    EXPECT_FALSE(writer.NewPage()); // not painting yet
    QPainter p;
    ASSERT_TRUE(p.begin(&writer));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(24);
    p.setFont(font);
    qint64 sizeAfterFirst = 0;
    for (int page = 1; page <= 5; ++page) {
        if (page > 1) {
            ASSERT_TRUE(writer.NewPage());
            if (page == 2) {
                // Until the document ends it is written under a temporary
                // name beside the target.
                EXPECT_FALSE(QFileInfo::exists(file));
                const QStringList partial =
                    QDir(dir.path()).entryList({QStringLiteral("pages.pdf.*")}, QDir::Files | QDir::Hidden);
                ASSERT_EQ(partial.size(), 1);
                sizeAfterFirst = QFileInfo(dir.filePath(partial.first())).size();
            }
        }
        p.drawImage(QRectF(100, 100, 370, 230), picture);
        p.drawText(QPointF(100, 500), QStringLiteral("Page %1").arg(page));
    }
    ASSERT_TRUE(p.end());
    EXPECT_GT(sizeAfterFirst, 0); // the first page was on disk before the document ended
    printtest::ExpectQpdfClean(file);
    const auto info = printtest::ReadPdfInfo(file);
    EXPECT_EQ(info.pages, 5);
    EXPECT_NEAR(info.widthPt, 792, 0.5);
    EXPECT_NEAR(info.heightPt, 612, 0.5);
    const auto meta = testsupport::RunTool(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(meta.out.contains(QStringLiteral("Pages \u00e9t\u00e9"))) << meta.out.toStdString();
    EXPECT_TRUE(meta.out.contains(QStringLiteral("kvLabelPrinter5"))) << meta.out.toStdString();
    EXPECT_EQ(CountImagesOfSize(Expanded(file, dir.path()), 37, 23), 2);
    const auto text = testsupport::RunTool(QStringLiteral("pdftotext"),
                                           {QStringLiteral("-f"), QStringLiteral("4"), QStringLiteral("-l"),
                                            QStringLiteral("4"), file, QStringLiteral("-")});
    EXPECT_EQ(text.out.trimmed(), QStringLiteral("Page 4"));
}

namespace {

QImage Noise(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

} // namespace

TEST(PdfWriter, AFailedWriteIsReportedAndKeepsTheFileThatWasThere)
{
    QTemporaryDir dir;
    DevModeRecord devMode;
    const QImage noise = Noise(400, 400); // incompressible: over a megabyte of pixels per copy
    struct Case {
        const char *what;
        QString fileName;
        rlim_t limit; // 0: none
        bool abort;
        bool existing; // a file of that name is there before
    } cases[] = {
        {"a folder that does not exist", dir.filePath(QStringLiteral("missing/labels.pdf")), 0, false, false},
        {"the disk fills up", dir.filePath(QStringLiteral("full.pdf")), 64 * 1024, false, false},
        {"the disk fills up over a file", dir.filePath(QStringLiteral("full-old.pdf")), 64 * 1024, false, true},
        {"an aborted document", dir.filePath(QStringLiteral("aborted.pdf")), 0, true, false},
        {"an aborted document over a file", dir.filePath(QStringLiteral("aborted-old.pdf")), 0, true, true},
    };
    const QByteArray previous("the labels printed last week");
    for (const auto &c : cases) {
        if (c.existing) {
            QFile old(c.fileName);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(previous);
        }
        bool started = false, pagesOk = true, ended = false;
        {
            std::unique_ptr<printtest::FileSizeLimit> limit;
            if (c.limit)
                limit = std::make_unique<printtest::FileSizeLimit>(c.limit);
            PdfPrintDevice device(c.fileName, devMode);
            started = device.StartDocument(QStringLiteral("doc"));
            if (started) {
                for (int page = 0; page < 3 && pagesOk; ++page) {
                    QPainter *p = device.StartPage();
                    pagesOk = p != nullptr;
                    if (p)
                        p->drawImage(QRectF(100 + page, 100, 4000, 4000), noise.copy(page, 0, 399, 400));
                    pagesOk = pagesOk && device.EndPage();
                }
                if (c.abort)
                    device.AbortDocument();
                else
                    ended = device.EndDocument();
            }
            EXPECT_TRUE(device.WrittenFiles().isEmpty()) << c.what;
        }
        EXPECT_FALSE(started && pagesOk && ended) << c.what;
        if (c.existing) {
            QFile old(c.fileName);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly)) << c.what;
            EXPECT_EQ(old.readAll(), previous) << c.what;
        } else {
            EXPECT_FALSE(QFileInfo::exists(c.fileName)) << c.what;
        }
        // No temporary file is left behind either.
        const QString name = QFileInfo(c.fileName).fileName();
        EXPECT_TRUE(QDir(QFileInfo(c.fileName).path())
                        .entryList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)
                        .isEmpty())
            << c.what;
        if (c.limit) {
            EXPECT_TRUE(started) << c.what; // the failure came while writing
        }
    }
    // Without a limit the same document is written, over the file that
    // was there.
    {
        QFile old(dir.filePath(QStringLiteral("ok.pdf")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(previous);
    }
    PdfPrintDevice device(dir.filePath(QStringLiteral("ok.pdf")), devMode);
    ASSERT_TRUE(device.StartDocument(QStringLiteral("doc")));
    QPainter *p = device.StartPage();
    ASSERT_NE(p, nullptr);
    p->drawImage(QRectF(100, 100, 4000, 4000), noise);
    EXPECT_TRUE(device.EndPage());
    EXPECT_TRUE(device.EndDocument());
    EXPECT_EQ(device.WrittenFiles(), QStringList{dir.filePath(QStringLiteral("ok.pdf"))});
    printtest::ExpectQpdfClean(dir.filePath(QStringLiteral("ok.pdf")));
}

TEST(PdfWriter, AFontOfMoreThan256GlyphsSpreadsOverSeveralType3FontsAndStaysText)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("glyphs.pdf"));
    // 320 different letters (Latin Extended and Cyrillic), 40 to a line.
    QStringList lines;
    QString line;
    for (char16_t c = 0x100; c < 0x180; ++c)
        line += QChar(c);
    for (char16_t c = 0x410; c < 0x450; ++c)
        line += QChar(c);
    for (char16_t c = 0x391; c < 0x3a9; ++c)
        if (c != 0x3a2)
            line += QChar(c);
    for (char16_t c = 0x3b1; c < 0x3c9; ++c)
        line += QChar(c);
    for (char16_t c = 'A'; c <= 'Z'; ++c)
        line += QChar(c);
    for (qsizetype i = 0; i < line.size(); i += 40)
        lines << line.mid(i, 40);
    {
        PdfWriter writer(file);
        writer.SetResolution(300);
        QPainter p;
        ASSERT_TRUE(p.begin(&writer));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(40);
        p.setFont(font);
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QPointF(100, 200 + i * 80), lines[i]);
        ASSERT_TRUE(p.end());
    }
    printtest::ExpectQpdfClean(file);
    const QString expanded = Expanded(file, dir.path());
    EXPECT_GE(expanded.count(QStringLiteral("/Subtype /Type3")), 2);
    const auto text = testsupport::RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    const QStringList got = text.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(got.size(), lines.size()) << text.out.toStdString();
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(got[i].trimmed(), lines[i]) << "line " << i;
}

TEST(PdfWriter, KernedShapedAndPlainTextLandWhereThePainterPutsIt)
{
    // Kerning pairs, ligature candidates, marks, a right-to-left run and a
    // letter missing from the first font, each in a cell of its own.
    const QString lines[] = {
        QStringLiteral("AVATAR Wolf Tea"), QStringLiteral("Via Roma, office"),
        QStringLiteral("Cafe\u0301 na\u00efve"), QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u2192 \u4e2d"),
    };
    auto draw = [&](QPainter &p) {
        for (int i = 0; i < 4; ++i) {
            Cell(p, i, 0);
            QFont font(i % 2 ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans"));
            font.setPixelSize(3);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QPointF(1, 10), lines[i].left(8));
            p.drawText(QPointF(1, 20), lines[i].mid(8));
        }
    };
    QTemporaryDir dir;
    const Rendered r = RenderBoth(dir.path(), draw, QStringLiteral("text.pdf"));
    const QString &pdf = r.pdf;
    const QImage &image = r.picture;
    const QImage &page = r.page;
    printtest::ExpectQpdfClean(pdf);
    ASSERT_FALSE(page.isNull());
    for (int i = 0; i < 4; ++i) {
        const CellDiff d = CompareCell(page, image, i, 0);
        EXPECT_TRUE(d.inkInBoth) << i;
        EXPECT_LE(d.differing, 0.01) << i;
    }
    const auto text = testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.out.contains(QStringLiteral("AVATAR W"))) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("Via Roma"))) << text.out.toStdString();
}

// A line laid out for another device than the writer (a picture of 72 dots
// per inch, as texts are laid out in design units) and drawn scaled with
// QTextLine::draw: its glyphs are written at the size the layout gave them,
// whatever the script, on the writer's road for plain letters and on its
// road for the rest alike.
TEST(PdfWriter, ALineLaidOutForAnotherDevicePrintsAtItsOwnSize)
{
    QImage design(1, 1, QImage::Format_ARGB32_Premultiplied);
    design.setDotsPerMeterX(qRound(72 / 0.0254));
    design.setDotsPerMeterY(qRound(72 / 0.0254));
    const QString lines[] = {QStringLiteral("Shelf 42"), QStringLiteral("1,99 \u20ac \u2018\u201d\u2026"),
                             QStringLiteral("\u05e9\u05dc\u05d5\u05dd"), QStringLiteral("\u0391\u03b8\u03ae")};
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    for (const QString &line : lines) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(100); // 100 pixels on the design picture
        auto layout = std::make_unique<QTextLayout>(line, font, &design);
        layout->beginLayout();
        QTextLine l = layout->createLine();
        l.setLineWidth(1e6);
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }
    auto draw = [&](QPainter &p) {
        for (int i = 0; i < 4; ++i) {
            Cell(p, i, 0);
            p.scale(0.05, 0.05); // letters 5 mm high
            p.setPen(Qt::black);
            layouts[size_t(i)]->lineAt(0).draw(&p, QPointF(10, 100));
        }
    };
    QTemporaryDir dir;
    const Rendered r = RenderBoth(dir.path(), draw, QStringLiteral("laid-out.pdf"));
    const QString &pdf = r.pdf;
    const QImage &image = r.picture;
    const QImage &page = r.page;
    ASSERT_FALSE(page.isNull());
    for (int i = 0; i < 4; ++i) {
        const CellDiff d = CompareCell(page, image, i, 0);
        EXPECT_TRUE(d.inkInBoth) << lines[i].toStdString();
        EXPECT_LE(d.differing, 0.01) << lines[i].toStdString();
    }
    const auto text = testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.out.contains(QStringLiteral("1,99 \u20ac"))) << text.out.toStdString();
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {
namespace {

// Words of pseudo-random letters, so that the page's compression cannot
// hide glyphs written in vain.
QString LongText(int chars, const QString &word)
{
    QString text;
    text.reserve(chars + word.size() + 8);
    QRandomGenerator random(4711);
    while (text.size() < chars) {
        text += word;
        for (int i = 0, n = 3 + int(random.bounded(6)); i < n; ++i)
            text += QChar(u'a' + random.bounded(26));
        text += QLatin1Char(' ');
    }
    return text.left(chars);
}

} // namespace

TEST(PdfWriter, AClippedTextWritesOnlyTheGlyphsItsClipShows)
{
    // Each road a text takes into the file, with a text of 60,000
    // characters in a box that shows a few words: the file holds what the
    // box shows, as the same box with the text's first 300 characters.
    struct Case {
        const char *what;
        QString word;
        std::function<void(QPainter &, const QString &)> draw;
    };
    const auto font = [](const char *family) {
        QFont f(QString::fromLatin1(family));
        f.setPixelSize(24);
        f.setKerning(false); // as label fonts are
        return f;
    };
    const QRectF box(40, 40, 300, 90);
    const auto plain = [&](QPainter &p, const QString &text) {
        p.setFont(font("Liberation Sans"));
        p.setPen(Qt::black);
        p.drawText(QPointF(45, 80), text);
    };
    const std::vector<Case> cases = {
        {"plain Latin letters", QStringLiteral("Anna "), plain},
        {"a line set without the layout", QStringLiteral("Berg "),
         [&](QPainter &p, const QString &text) {
             platform::PlainTextLine line;
             ASSERT_TRUE(platform::SetPlainLine(font("Liberation Sans"), text, p.device(), line));
             p.setPen(Qt::black);
             platform::DrawPlainLine(p, QPointF(45, 80), line);
         }},
        {"marks that are shaped", QStringLiteral("Cafe\u0301 "),
         [&](QPainter &p, const QString &text) {
             p.setFont(font("DejaVu Sans"));
             p.setPen(Qt::darkBlue);
             p.drawText(QPointF(45, 80), text);
         }},
        {"a fading colour", QStringLiteral("Fade "),
         [&](QPainter &p, const QString &text) {
             QLinearGradient fade(box.topLeft(), box.bottomRight());
             fade.setColorAt(0, Qt::red);
             fade.setColorAt(1, Qt::blue);
             p.setFont(font("Liberation Sans"));
             p.setPen(QPen(QBrush(fade), 0));
             p.drawText(QPointF(45, 80), text);
         }},
        {"a turned box", QStringLiteral("Turn "),
         [&](QPainter &p, const QString &text) {
             p.translate(box.center());
             p.rotate(30);
             p.translate(-box.center());
             p.setClipRect(box);
             plain(p, text);
         }},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = LongText(60000, c.word);
        QString files[2];
        for (int i = 0; i < 2; ++i) {
            files[i] = dir.filePath(QStringLiteral("%1-%2.pdf").arg(c.word.trimmed().left(4)).arg(i));
            PdfWriter writer(files[i]);
            writer.SetPageLayout(kFixtureLayout);
            writer.SetResolution(kDpi);
            QPainter p;
            ASSERT_TRUE(p.begin(&writer));
            p.setClipRect(box);
            c.draw(p, i == 0 ? text : text.left(300));
            ASSERT_TRUE(p.end());
        }
        printtest::ExpectQpdfClean(files[0]);
        EXPECT_LT(QFileInfo(files[0]).size(), QFileInfo(files[1]).size() + 2048)
            << QFileInfo(files[0]).size() << " against " << QFileInfo(files[1]).size();
        const QImage whole = printtest::RenderPdfPage(files[0], 1, 100, dir.path());
        const QImage first = printtest::RenderPdfPage(files[1], 1, 100, dir.path());
        ASSERT_FALSE(whole.isNull());
        ASSERT_EQ(whole.size(), first.size());
        // The box at the rendering's 100 dpi.
        EXPECT_LT(MeanGrey(first, QRect(20, 20, 150, 45)), 250) << "the box shows text";
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += whole.pixel(x, y) != first.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

TEST(PdfWriter, LettersBelowAPrintersDotAreNotWritten)
{
    // A text fitted into its box can come out at a ten-thousandth of a
    // point: its glyphs were written as outlines, one by one.
    struct Case {
        double points;
        bool written;
    };
    QTemporaryDir dir;
    const auto write = [&](const QString &name, double points) {
        const QString file = dir.filePath(name);
        PdfWriter writer(file);
        writer.SetPageLayout(kFixtureLayout);
        writer.SetResolution(kDpi);
        QPainter p;
        EXPECT_TRUE(p.begin(&writer));
        if (points > 0) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPointSizeF(points);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QPointF(50, 50), LongText(3000, QStringLiteral("Anna ")));
        }
        EXPECT_TRUE(p.end());
        return QFileInfo(file).size();
    };
    const qint64 empty = write(QStringLiteral("empty.pdf"), 0);
    for (const Case &c : {Case{0.0005, false}, Case{0.005, false}, Case{0.5, true}, Case{6, true}}) {
        SCOPED_TRACE(c.points);
        const QString name = QStringLiteral("text-%1.pdf").arg(c.points);
        const qint64 size = write(name, c.points);
        printtest::ExpectQpdfClean(dir.filePath(name));
        if (c.written) {
            EXPECT_GT(size, empty + 1000);
        } else {
            EXPECT_EQ(size, empty);
        }
    }
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

TEST(PdfWriter, APageOfManyLettersIsWrittenInPiecesThatReadAsOne)
{
    // 600,000 letters of 2 points on one page (most of them past its right
    // edge, where nothing clips them): the page's content passes
    // what is held before it goes to the file, and is written as several
    // streams that a reader puts together.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("letters.pdf"));
    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines << QStringLiteral("L%1 ").arg(i, 4, 10, QLatin1Char('0')) + LongText(3995, QStringLiteral("w "));
    {
        PdfWriter writer(file);
        writer.SetPageLayout(kFixtureLayout);
        writer.SetResolution(kDpi);
        QPainter p;
        ASSERT_TRUE(p.begin(&writer));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(2);
        p.setFont(font);
        p.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QPointF(10, 10 + i * 7), lines[i]);
        p.end();
    }
    printtest::ExpectQpdfClean(file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/Contents \\[\\d+ 0 R \\d+ 0 R"))
                    .match(QString::fromLatin1(written.readAll()))
                    .hasMatch());
    const auto text = testsupport::RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    EXPECT_TRUE(text.out.contains(QStringLiteral("L0000"))) << text.out.left(200).toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("L0149")));
}

} // namespace KV_UNITY_ID
