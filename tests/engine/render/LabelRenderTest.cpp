// Labels drawn as bitmaps, printed labels with their bleed, the barcode
// element and barcode bitmaps, and the files they are written to.
#include "RenderTestFixture.h"

#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/model/Barcodes.h"
#include "engine/render/LabelRenderer.h"
#include "support/SymbolDecode.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>

namespace KV_UNITY_ID {

using namespace rendertest;

namespace {

constexpr int32_t kErrImage = static_cast<int32_t>(0x80040000u + 1009);

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct LabelJob : SheetJob {
    QTemporaryDir dir;
    LabelJob() { control->UpdatePageCount(); }
    QString Path(const QString &name) const { return dir.filePath(name); }
    std::shared_ptr<Barcode> AddCode(int32_t type, const QString &code)
    {
        auto bc = group->Barcodes()->Add<Barcode>(type, code);
        EXPECT_NE(bc, nullptr);
        return bc;
    }
    QImage Bitmap(float dpi, int32_t page = 1, int16_t column = 1, int16_t row = 1)
    {
        QImage image;
        platform::PicturePtr picture;
        EXPECT_TRUE(RenderLabelToBitmap(group, QString(), 0, page, column, row, control.get(), dpi, &picture, &image));
        EXPECT_NE(picture, nullptr);
        return image;
    }
};

TEST(LabelRender, ALabelBitmapHasTheLabelsSizeAtTheResolution)
{
    LabelJob job;
    ASSERT_FLOAT_EQ(job.control->LabelWidth(), 50);
    ASSERT_FLOAT_EQ(job.control->LabelHeight(), 25);
    const auto picture = job.group->GetPicture(1, 1, 1, 300);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Image().size(), QSize(591, 295));
    EXPECT_EQ(job.Bitmap(72).size(), QSize(142, 71));
    for (float dpi : {71.9f, 2400.1f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(ErrorOf([&] { job.group->GetPicture(1, 1, 1, dpi); }), 380) << dpi;
    // Positions outside the sheet.
    EXPECT_EQ(ErrorOf([&] { job.group->GetPicture(2, 1, 1, 300); }), 380);
    EXPECT_EQ(ErrorOf([&] { job.group->GetPicture(1, 5, 1, 300); }), 380);
    EXPECT_EQ(ErrorOf([&] { job.group->GetPicture(1, 1, 12, 300); }), 380);
}

TEST(LabelRender, TheBitmapIsClippedToTheLabelShape)
{
    LabelJob job;
    job.group->SetBackStyle(kvBS_Opaque);
    job.group->BackColors()->SetSolid(0x0000FF);
    job.control->SetLabelShape(2);
    const QImage ellipse = job.Bitmap(254);
    EXPECT_EQ(ellipse.pixel(250, 125), qRgb(255, 0, 0));
    EXPECT_EQ(ellipse.pixel(2, 2), qRgb(255, 255, 255));
    // Elements are cut by the outline too.
    auto g = job.AddGraphic();
    g->SetBackStyle(kvBS_Opaque);
    g->BackColors()->SetSolid(0x00FF00);
    g->Geometrics()->PhysicalMove(0, 0, 10, 10);
    const QImage cut = job.Bitmap(254);
    EXPECT_EQ(cut.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(cut.pixel(60, 60), qRgb(0, 255, 0));
}

TEST(LabelRender, ARoundLabelCutsWhatReachesOverItsOutline)
{
    // A 50 x 25 mm label with 5 mm corners drawn at 10 pixels per
    // millimetre at (5, 5) mm. A red element wholly inside is drawn first;
    // then a green one that reaches over the outline.
    struct Case {
        const char *what;
        QRectF box; // mm in the label
        float rotation;
        QPoint outside; // a page pixel beyond the outline the green box covers
        QPoint inside;  // a page pixel of the green element inside the label
    };
    const Case cases[] = {
        {"the whole label", QRectF(0, 0, 50, 25), 0, QPoint(52, 52), QPoint(300, 175)},
        {"a corner", QRectF(0, 0, 8, 8), 0, QPoint(51, 51), QPoint(100, 100)},
        {"turned over the edges", QRectF(5, 2.5, 40, 20), 45, QPoint(300, 45), QPoint(300, 175)},
    };
    for (const Case &c : cases) {
        SheetJob job;
        job.control->SetLabelShape(1);
        job.control->SetLabelShapeRoundRectRatio(0.2f);
        job.control->UpdatePageCount();
        auto inner = job.AddGraphic();
        inner->BackColors()->SetSolid(0x0000FF);
        inner->SetBorderStyle(kvBS_Transparent);
        inner->Geometrics()->PhysicalMove(20, 8, 10, 9);
        auto over = job.AddGraphic();
        over->BackColors()->SetSolid(0x00FF00);
        over->SetBorderStyle(kvBS_Transparent);
        over->Geometrics()->PhysicalMove(float(c.box.x()), float(c.box.y()), float(c.box.width()),
                                         float(c.box.height()));
        over->Geometrics()->SetRotation(c.rotation);
        // Printed in millimetres, and in the preview at 100 % in pixels.
        for (const bool preview : {false, true}) {
            QImage page = WhiteImage(600, 350, 254);
            QPainter painter(&page);
            if (preview) {
                const RenderSurface s = RenderSurface::Pixels(painter, 254, 254);
                PreviewLook look;
                bool shown = false;
                RenderLabelPreview(s, nullptr, LongRect{50, 50, 550, 300}, job.group, *job.control, look,
                                   LabelPosition{1, 1, 1, 1}, LongRect{0, 0, 600, 350}, LongRect{0, 0, 600, 350},
                                   shown);
            } else {
                const RenderSurface s = RenderSurface::Millimetres(painter, 254, 254);
                RenderLabelPrint(s, QRectF(5, 5, 50, 25), job.group, *job.control, LabelPosition{1, 1, 1, 1});
            }
            painter.end();
            const std::string what = std::string(c.what) + (preview ? " (preview)" : " (print)");
            EXPECT_EQ(page.pixel(c.outside), qRgb(255, 255, 255)) << what;
            EXPECT_EQ(page.pixel(c.inside), qRgb(0, 255, 0)) << what;
            if (c.box.width() < 10) { // the red element is not covered
                EXPECT_EQ(ColorBox(page, qRgb(255, 0, 0)), QRect(250, 130, 100, 90)) << what;
            }
        }
    }
}

TEST(LabelRender, BleedMarginsFollowTheSheetEdgesAndGaps)
{
    SheetJob job;
    job.control->SetLayout(2, 3, 210, 297, 9, 1, 10, 10, 10, 10, 1, 0, 0, 0, kvRO_ColThenRow);
    job.control->SetTollerance(1);
    struct Case {
        int32_t column, row;
        float l, t, r, b;
    };
    const std::vector<Case> cases = {{1, 1, 1, 1, 0.5f, 0}, {2, 1, 0.5f, 1, 0.5f, 0}, {3, 2, 0.5f, 0, 1, 1}};
    for (const auto &c : cases) {
        const BleedMargins m = GetBleedMargins(*job.control, c.column, c.row);
        EXPECT_FLOAT_EQ(m.left, c.l) << c.column;
        EXPECT_FLOAT_EQ(m.top, c.t) << c.column;
        EXPECT_FLOAT_EQ(m.right, c.r) << c.column;
        EXPECT_FLOAT_EQ(m.bottom, c.b) << c.column;
    }
    job.control->SetLabelSpaceX(0);
    EXPECT_FLOAT_EQ(GetBleedMargins(*job.control, 2, 1).left, 0);
    job.control->SetTollerance(0);
    const BleedMargins none = GetBleedMargins(*job.control, 1, 1);
    EXPECT_EQ(none.left + none.top + none.right + none.bottom, 0);
}

TEST(LabelRender, APrintedLabelsBackgroundRunsOverItsBleed)
{
    SheetJob job;
    job.control->SetLayout(2, 3, 210, 297, 9, 1, 10, 10, 10, 10, 1, 0, 0, 0, kvRO_ColThenRow);
    job.control->SetTollerance(1);
    job.control->UpdatePageCount();
    job.group->SetBackStyle(kvBS_Opaque);
    job.group->BackColors()->SetSolid(0x0000FF);
    QImage page = WhiteImage(2100, 2970, 254); // 10 pixels per millimetre
    QPainter painter(&page);
    const RenderSurface s = RenderSurface::Millimetres(painter, 254, 254);
    const double w = job.control->LabelWidth();
    const QRectF box(10 + w + 1, 10, w, job.control->LabelHeight()); // column 2, row 1
    RenderLabelPrint(s, box, job.group, *job.control, LabelPosition{1, 2, 1, 2});
    painter.end();
    // Half the 1 mm gap on both sides, the full tolerance at the top.
    const QRect red = ColorBox(page, qRgb(255, 0, 0));
    EXPECT_EQ(red.left(), qRound((box.left() - 0.5) * 10));
    EXPECT_EQ(red.right() + 1, qRound((box.right() + 0.5) * 10));
    EXPECT_EQ(red.top(), 90);
}

TEST(LabelRender, ThePreviewBleedsByTheZoomedMargins)
{
    SheetJob job;
    job.control->SetLayout(2, 3, 210, 297, 9, 1, 10, 10, 10, 10, 1, 0, 0, 0, kvRO_ColThenRow);
    job.control->SetTollerance(1);
    job.control->UpdatePageCount();
    job.group->SetBackStyle(kvBS_Opaque);
    job.group->BackColors()->SetSolid(0x0000FF);
    QImage image = WhiteImage(800, 800, 254); // 10 pixels per millimetre
    QPainter painter(&image);
    const RenderSurface s = RenderSurface::Pixels(painter, 254, 254);
    PreviewLook look;
    look.zoom = 200;
    bool shown = false;
    const LongRect position{100, 100, 500, 400};
    RenderLabelPreview(s, nullptr, position, job.group, *job.control, look, LabelPosition{1, 1, 1, 1},
                       LongRect{0, 0, 800, 800}, LongRect{0, 0, 800, 800}, shown);
    painter.end();
    // Column 1, row 1 of 3 x 2: 1 mm to the left and top, half the 1 mm gap
    // to the right, nothing below (no gap between the rows); at 200 %.
    EXPECT_EQ(ColorBox(image, qRgb(255, 0, 0)), QRect(QPoint(80, 80), QPoint(509, 399)));
    EXPECT_TRUE(job.group->IsRendered());
}

TEST(LabelRender, QrCodeStaysSquareAndCentredInAWideBox)
{
    LabelJob job;
    auto qr = job.AddCode(kvQRCode, "CENTRED");
    ASSERT_NE(qr, nullptr);
    qr->SetAutosize(kvAS_Manual);
    qr->SetBackStyle(kvBS_Transparent);
    qr->Geometrics()->PhysicalMove(0, 0, 40, 20);
    QImage image = WhiteImage(400, 200, 254);
    QPainter painter(&image);
    const RenderSurface s = RenderSurface::Pixels(painter, 254, 254);
    RenderBarcodeElement(*qr, 1, s, LongRect{0, 0, 400, 200}, QPointF(), "CENTRED");
    painter.end();
    EXPECT_TRUE(qr->IsRendered());
    const QRect ink = InkBox(image);
    EXPECT_GE(ink.left(), 100);
    EXPECT_LE(ink.right(), 299);
    EXPECT_NEAR(ink.center().x(), 200, 2);
    EXPECT_NEAR(ink.width(), ink.height(), 1);
    const auto read = testsupport::DecodeWithZXing(image, "QRCode");
    EXPECT_EQ(read.text, "CENTRED") << read.raw.toStdString();
    EXPECT_EQ(BarcodeSymbolRect(*qr, QRectF(0, 0, 40, 20)), QRectF(10, 0, 20, 20));

    // A rectangular Data Matrix keeps the proportions of its default size,
    // in whole millimetres, and is centred.
    auto dm = job.AddCode(kvDataMatrix, "RECT");
    ASSERT_NE(dm, nullptr);
    dm->SetDataMatrixSymbolSize(kvDMSS_012x026);
    ASSERT_TRUE(dm->GetRenderEmf("RECT", 0));
    // 18.02 x 10.6 mm enter as 18 x 11.
    ASSERT_NEAR(dm->DefaultWidth(), 18.02, 0.01);
    ASSERT_NEAR(dm->DefaultHeight(), 10.6, 0.01);
    EXPECT_EQ(BarcodeSymbolRect(*dm, QRectF(0, 0, 40, 20)), QRectF(3.5, 0, 33, 20)); // 20 x 18 / 11
    EXPECT_EQ(BarcodeSymbolRect(*dm, QRectF(0, 0, 40, 5)), QRectF(16, 0, 8, 5));
    EXPECT_EQ(BarcodeSymbolRect(*dm, QRectF(0, 0, 10, 20)), QRectF(0, 7, 10, 6)); // too wide: 10 x 11 / 18
}

TEST(LabelRender, BarcodeBitmapDecodesAndKeepsOldFilesOnRefusal)
{
    LabelJob job;
    auto ean = job.AddCode(kvEAN13, "5901234123457");
    ean->SetAutosize(kvAS_AnchorLeft);
    const BarcodeRenderHooks hooks{[](QString &code, bool &) { code = "5901234123457"; }, {}};
    const QString path = job.Path("ean.png");
    ean->SaveImage(path, kvIF_Png, 1, 1, 1, 300, hooks);
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(std::lround(saved.dotsPerMeterX() * 0.0254), 300);
    const auto read = testsupport::DecodeWithZXing(saved, "EAN-13");
    EXPECT_EQ(read.text, "5901234123457") << read.raw.toStdString();

    WriteFile(path, "old");
    EXPECT_EQ(ErrorOf([&] { ean->SaveImage(path, 6, 1, 1, 1, 300, hooks); }), 380);
    EXPECT_EQ(ErrorOf([&] { ean->SaveImage(path, kvIF_Png, 2, 1, 1, 300, hooks); }), 380);
    EXPECT_EQ(ReadAll(path), "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    int events = 0;
    const BarcodeRenderHooks counted{[&](QString &, bool &) { ++events; }, [&] { ++events; }};
    EXPECT_EQ(ErrorOf([&] { ean->SaveImage(path, kvIF_Png, 1, 1, 1, 300, counted); }), 321);
    EXPECT_EQ(events, 0); // refused before any event
    EXPECT_EQ(ReadAll(path), "old");
}

TEST(LabelRender, LabelFilesInEveryFormatCarryTheirResolution)
{
    LabelJob job;
    job.group->BackColors()->SetSolid(0xC0C0C0);
    const std::vector<std::pair<int32_t, QString>> formats = {
        {kvIF_Bitmap, "BMP3"}, {kvIF_Jpeg, "JPEG"}, {kvIF_Gif, "GIF"}, {kvIF_Tiff, "TIFF"}, {kvIF_Png, "PNG"}};
    QStringList paths;
    for (const auto &[format, name] : formats) {
        paths << job.Path("label." + name.toLower());
        job.group->SaveImage(paths.back(), format, 1, 2, 3, 300);
    }
    const auto r = testsupport::RunTool(
        "identify", QStringList{"-units", "PixelsPerInch", "-format", "%m %w %h %[fx:round(resolution.x)]\\n"} + paths);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const QStringList f = lines[i].split(' ');
        EXPECT_EQ(f[0], formats[size_t(i)].second);
        EXPECT_EQ(f[1], "591");
        EXPECT_EQ(f[2], "295");
        // PNG stores dots per metre and BMP pixels per metre: within a dot.
        // GIF has no field for a resolution.
        if (f[0] != "GIF") {
            EXPECT_NEAR(f[3].toDouble(), 300, 1) << lines[i].toStdString();
        }
    }
}

TEST(LabelRender, RefusedLabelFilesLeaveTheOldFile)
{
    LabelJob job;
    const QString path = job.Path("keep.png");
    WriteFile(path, "old");
    EXPECT_EQ(ErrorOf([&] { job.group->SaveImage(path, 0, 1, 1, 1, 300); }), 380);
    EXPECT_EQ(ErrorOf([&] { job.group->SaveImage(path, 6, 1, 1, 1, 300); }), 380);
    EXPECT_EQ(ErrorOf([&] { job.group->SaveImage(path, kvIF_Png, 1, 1, 1, 2400.5f); }), 380);
    EXPECT_EQ(ErrorOf([&] { job.group->SaveImage(path, kvIF_Png, 0, 1, 1, 300); }), 380);
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(ErrorOf([&] { job.group->SaveImage(job.Path("no/such/dir/x.png"), kvIF_Png, 1, 1, 1, 300); }), kErrImage);
    EXPECT_EQ(QDir(job.dir.path()).entryList(QDir::Files), QStringList{"keep.png"});
}

TEST(LabelRender, ABitmapTooLargeToHoldFailsCleanly)
{
    LabelJob job;
    job.control->SetLayout(1, 1, 297, 420, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, kvRO_ColThenRow); // A3
    job.control->UpdatePageCount();
    const QString path = job.Path("a3.png");
    EXPECT_EQ(ErrorOf([&] { job.group->SaveImage(path, kvIF_Png, 1, 1, 1, 2400); }), kErrImage);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(job.group->GetPicture(1, 1, 1, 2400), nullptr);
    EXPECT_TRUE(AllocateRenderImage(28063, 39685, 2400).isNull());
}

} // namespace

} // namespace KV_UNITY_ID
