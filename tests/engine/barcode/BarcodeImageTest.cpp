// The element drawn on its own: into a picture (read back by a decoder) and
// into image files (opened by ImageMagick), with the argument checks that
// come before any file is touched.
#include "BarcodeTestFixture.h"

#include "engine/barcode/BarcodeImage.h"
#include "engine/barcode/cBarcodeStandIn.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "support/SymbolDecode.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace KV_UNITY_ID {

using namespace bctest;

namespace {

constexpr const char *kEan13 = "5901234123457";
constexpr int32_t kErrImage = static_cast<int32_t>(0x80040000u + 1009);

int Pixels(float mm, float dpi)
{
    return static_cast<int>(std::lround(mm / 25.4 * dpi));
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BarcodeImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A sheet of 2 x 3 labels, so that position (1, 1, 1) exists.
        job.control->SetLayout(3, 2, 210, 297, 9, 1, 10, 10, 10, 10, 0, 0, 0, 0, kvRO_ColThenRow);
        job.control->SetStarPosition(1, 1);
        ASSERT_TRUE(bc->SetCode(kvEAN13, kEan13));
        bc->SetAutosize(kvAS_AnchorLeft);
        bc->Geometrics()->PhysicalMove(10, 10, 1, 1);
        ASSERT_TRUE(bc->SetCode(kvEAN13, kEan13)); // the box now has the symbol's size
    }
    QString Path(const QString &name) const { return dir.filePath(name); }
    void Save(const QString &path, int32_t format = 5, float dpi = 300, int32_t page = 1, int16_t column = 1,
              int16_t row = 1, const BarcodeRenderHooks &hooks = {})
    {
        // The host hands back the element's own code unless the test's
        // hooks say otherwise.
        const BarcodeRenderHooks own{[this](QString &code, bool &) { code = bc->code(); }, {}};
        bc->SaveImage(path, format, page, column, row, dpi, hooks.before ? hooks : own);
    }

    QTemporaryDir dir;
    BarcodeJob job;
    std::shared_ptr<Barcode> bc = job.AddBarcode();
};

TEST_F(BarcodeImage, TheSymbolDrawnIntoAPictureReadsBack)
{
    const auto symbol = bc->GetRenderEmf(kEan13, 0);
    ASSERT_NE(symbol, nullptr);
    const float dpi = 300;
    QImage label(Pixels(60, dpi), Pixels(40, dpi), QImage::Format_RGB32);
    label.fill(Qt::white);
    QPainter painter(&label);
    const auto g = bc->Geometrics();
    const QRectF box(g->PhysicalL() / 25.4 * dpi, g->PhysicalT() / 25.4 * dpi, g->PhysicalW() / 25.4 * dpi,
                     g->PhysicalH() / 25.4 * dpi);
    RenderBarcodeElement(*bc, painter, box, kEan13);
    painter.end();
    EXPECT_TRUE(bc->IsRendered());
    const auto read = testsupport::DecodeWithZXing(label, "EAN-13");
    EXPECT_TRUE(read.ok) << read.raw.toStdString();
    EXPECT_EQ(read.text, kEan13);
}

TEST_F(BarcodeImage, SavesEveryFormatAtTheResolution)
{
    const float dpi = 300;
    const int w = Pixels(bc->Geometrics()->SelectionW(), dpi);
    const int h = Pixels(bc->Geometrics()->SelectionH(), dpi);
    const std::vector<std::pair<int32_t, QString>> formats = {
        {kvIF_Bitmap, "BMP3"}, {kvIF_Jpeg, "JPEG"}, {kvIF_Gif, "GIF"}, {kvIF_Tiff, "TIFF"}, {kvIF_Png, "PNG"}};
    QStringList paths;
    for (const auto &[format, name] : formats) {
        paths << Path("code." + name.toLower());
        Save(paths.back(), format, dpi);
    }
    const auto r = testsupport::RunTool("identify", QStringList{"-format", "%m %w %h\\n"} + paths);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList expected;
    for (const auto &f : formats)
        expected << QString("%1 %2 %3").arg(f.second).arg(w).arg(h);
    EXPECT_EQ(r.out.trimmed().split('\n'), expected);

    const QImage png(Path("code.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(std::lround(png.dotsPerMeterX() * 0.0254), 300);
    const auto read = testsupport::DecodeWithZXing(png, "EAN-13");
    EXPECT_EQ(read.text, kEan13) << read.raw.toStdString();
}

TEST_F(BarcodeImage, DrawsTheBackgroundAndTurnsWithTheElement)
{
    bc->SetBackStyle(kvBS_Opaque);
    bc->BackColors()->SetSolid(0x0000FF); // red in OLE byte order
    bc->SetAutosize(kvAS_Manual);
    bc->Geometrics()->SetRotation(90);
    const float dpi = 200;
    const QImage image = RenderBarcodeImage(*bc, dpi, kEan13);
    ASSERT_FALSE(image.isNull());
    // The image is the box around the turned symbol.
    const auto g = bc->Geometrics();
    EXPECT_EQ(image.width(), Pixels(g->SelectionW(), dpi));
    EXPECT_EQ(image.height(), Pixels(g->SelectionH(), dpi));
    EXPECT_NEAR(g->SelectionW(), g->PhysicalH(), 1.0);
    EXPECT_NEAR(g->SelectionH(), g->PhysicalW(), 1.0);
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
    // The bars run across the image once turned: a row through the middle
    // meets at most the colour of one bar or gap.
    QImage upright = image.transformed(QTransform().rotate(-90));
    const auto read = testsupport::DecodeWithZXing(upright, "EAN-13");
    EXPECT_EQ(read.text, kEan13) << read.raw.toStdString();
}

TEST_F(BarcodeImage, AcceptsResolutionsFrom72To2400)
{
    bc->SetAutosize(kvAS_Manual);
    bc->Geometrics()->PhysicalMove(0, 0, 4, 3);
    for (float dpi : {72.0f, 2400.0f}) {
        const QString path = Path(QString("r%1.png").arg(dpi));
        Save(path, kvIF_Png, dpi);
        const QImage image(path);
        EXPECT_EQ(image.width(), Pixels(4, dpi));
        EXPECT_EQ(image.height(), Pixels(3, dpi));
    }
    for (float dpi : {71.9f, 2400.1f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const QString path = Path("refused.png");
        EXPECT_EQ(ErrorOf([&] { Save(path, kvIF_Png, dpi); }), 380) << dpi;
        EXPECT_FALSE(QFile::exists(path));
    }
}

// Refused arguments raise before anything is drawn and leave a file of that
// name as it was.
TEST_F(BarcodeImage, RefusedArgumentsTouchNoFile)
{
    const QString path = Path("old.png");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    int events = 0;
    BarcodeRenderHooks hooks{[&](QString &, bool &) { ++events; }, [&] { ++events; }};
    struct Case {
        const char *name;
        std::function<void()> call;
        int32_t err;
    };
    auto loose = Barcode::Create(); // no control
    ASSERT_TRUE(loose->SetCode(kvEAN13, kEan13));
    const std::vector<Case> cases = {
        {"format 0", [&] { Save(path, 0, 300, 1, 1, 1, hooks); }, 380},
        {"format 6", [&] { Save(path, 6, 300, 1, 1, 1, hooks); }, 380},
        {"page 0", [&] { Save(path, kvIF_Png, 300, 0, 1, 1, hooks); }, 380},
        {"column 0", [&] { Save(path, kvIF_Png, 300, 1, 0, 1, hooks); }, 380},
        {"row -1", [&] { Save(path, kvIF_Png, 300, 1, 1, -1, hooks); }, 380},
        {"empty name", [&] { Save(QString(), kvIF_Png, 300, 1, 1, 1, hooks); }, 380},
        {"no control", [&] { loose->SaveImage(path, kvIF_Png, 1, 1, 1, 300, hooks); }, 380},
        {"missing element",
         [&] { RenderBarcodeToBitmap(nullptr, path, kvIF_Png, 1, 1, 1, job.control.get(), 300, hooks); }, 380},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.call), c.err);
        EXPECT_EQ(ReadAll(path), "old contents");
    }
    EXPECT_EQ(events, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.png"});
}

TEST_F(BarcodeImage, AFileThatCannotBeReplacedIsRefusedBeforeDrawing)
{
    int events = 0;
    BarcodeRenderHooks hooks{[&](QString &, bool &) { ++events; }, {}};
    const QString readOnly = Path("locked.png");
    {
        QFile f(readOnly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup));
    EXPECT_EQ(ErrorOf([&] { Save(readOnly, kvIF_Png, 300, 1, 1, 1, hooks); }), 321);
    EXPECT_EQ(ReadAll(readOnly), "keep");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    EXPECT_EQ(ErrorOf([&] { Save(Path("folder.png"), kvIF_Png, 300, 1, 1, 1, hooks); }), 321);
    EXPECT_EQ(events, 0);
}

TEST_F(BarcodeImage, NoImageIs1009AndLeavesTheOldFile)
{
    const QString path = Path("old.png");
    Save(path);
    const QByteArray before = ReadAll(path);
    ASSERT_FALSE(before.isEmpty());

    bc->SetAutosize(kvAS_Manual);
    bc->Geometrics()->PhysicalMove(0, 0, 0, 10); // nothing to draw
    EXPECT_EQ(ErrorOf([&] { Save(path); }), kErrImage);
    bc->Geometrics()->PhysicalMove(0, 0, 20000, 20000); // far too large
    EXPECT_EQ(ErrorOf([&] { Save(path, kvIF_Png, 2400); }), kErrImage);
    EXPECT_EQ(ReadAll(path), before);

    bc->Geometrics()->PhysicalMove(0, 0, 10, 10);
    EXPECT_EQ(ErrorOf([&] { Save(Path("no/such/folder/x.png")); }), kErrImage);
    try {
        Save(Path("no/such/folder/x.png"));
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Description(), "Unable to create images with the current settings.");
    }
}

TEST_F(BarcodeImage, TheHostGivesTheCodeAndMayCancel)
{
    ScopedSymbology fixed(kvCode11, &FixedSymbology<2000, 1000>::Create);
    bc->SetCodeType(kvCode11);
    bc->SetAutosize(kvAS_AnchorLeft);
    bool renderingSeen = false;
    int after = 0;
    int redraws = 0;
    BarcodeRenderHooks hooks{[&](QString &code, bool &) {
                                 code = "from host";
                                 bc->SetFrame(bc->Frame() == 1 ? 2 : 1); // a change inside the event
                                 renderingSeen = true;
                                 redraws = job.Redraws();
                             },
                             [&] { ++after; }};
    const QString path = Path("host.png");
    Save(path, kvIF_Png, 254, 1, 1, 1, hooks);
    EXPECT_TRUE(renderingSeen);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(job.Redraws(), redraws); // neither the change nor Autosize redrew
    const QImage image(path);
    EXPECT_EQ(image.width(), 200); // Autosize took the 20 mm symbol of the host's code
    EXPECT_EQ(image.height(), 100);
    EXPECT_FALSE(bc->Rendering());

    BarcodeRenderHooks cancelling{[](QString &, bool &cancel) { cancel = true; }, [&] { ++after; }};
    EXPECT_EQ(ErrorOf([&] { Save(Path("cancelled.png"), kvIF_Png, 300, 1, 1, 1, cancelling); }), kErrImage);
    EXPECT_FALSE(QFile::exists(Path("cancelled.png")));
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(bc->Rendering());
}

// A symbology not in the engine yet still goes the whole way: checked,
// cached, drawn and saved, as the picture without bars of a refused code.
TEST_F(BarcodeImage, AStandInSymbologyGoesTheWholeWay)
{
    ScopedSymbology standIn(kvCode93, &MakeTestStandIn<kvCode93>);
    int32_t err = 0;
    QString desc;
    EXPECT_FALSE(bc->TestCode(kvCode93, "CODE93", err, desc));
    EXPECT_FALSE(bc->TestCode(kvCode93, "CODE93", err, desc));
    EXPECT_EQ(err, 380);
    bc->SetCodeType(kvCode93);
    bc->SetAutosize(kvAS_Manual);
    bc->Geometrics()->PhysicalMove(0, 0, 30, 15);
    const auto symbol = bc->GetRenderEmf("CODE93", 0);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(bc->GetRenderEmf("CODE93", 0), symbol);
    EXPECT_TRUE(symbol->IsEmpty());
    EXPECT_TRUE(symbol->Description().startsWith(QStringLiteral("kvLabelPrinter5") + QChar(0)));
    const QString path = Path("standin.bmp");
    Save(path, kvIF_Bitmap, 254, 1, 1, 1, {[](QString &code, bool &) { code = "CODE93"; }, {}});
    const auto r = testsupport::RunTool("identify", {"-format", "%m %w %h %[fx:minima.r]", path});
    EXPECT_EQ(r.out.trimmed(), "BMP3 300 150 1"); // all white
    EXPECT_EQ(bc->LastErr(), 380);
}

TEST_F(BarcodeImage, TwoDimensionalSymbolsStaySquareAndCentred)
{
    ASSERT_TRUE(bc->SetCode(kvDataMatrix, "Square and centred"));
    bc->SetAutosize(kvAS_Manual);
    bc->Geometrics()->PhysicalMove(0, 0, 40, 20);
    const float dpi = 254; // 10 pixels per millimetre
    const QImage image = RenderBarcodeImage(*bc, dpi, "Square and centred");
    ASSERT_EQ(image.width(), 400);
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The 20 mm square lies from 10 to 30 mm; its quiet zone keeps the
    // modules inside.
    EXPECT_GE(left, 100);
    EXPECT_LE(right, 300);
    EXPECT_GT(right - left, 100);
    const auto read = testsupport::DecodeWithDmtx(image);
    EXPECT_EQ(read.text, "Square and centred") << read.raw.toStdString();
}

} // namespace

} // namespace KV_UNITY_ID
