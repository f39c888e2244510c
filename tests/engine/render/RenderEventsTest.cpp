// The render events around labels, elements and page boxes: their order,
// what the host hands back by reference (RenderText, RenderCode, Cancel),
// and which events each kind of drawing raises.
#include "RenderTestFixture.h"

#include "engine/barcode/Barcode.h"
#include "engine/model/Barcodes.h"
#include "engine/render/LabelRenderer.h"
#include "engine/render/PageBoxRenderer.h"
#include "engine/render/SheetRenderer.h"
#include "support/SymbolDecode.h"

#include <QStringList>

namespace KV_UNITY_ID {

using namespace rendertest;

namespace {

struct EventJob : SheetJob {
    QStringList log;
    std::vector<platform::Connection> connections;
    QString text = QStringLiteral("HOST");
    QString code = QStringLiteral("5901234123457");
    bool cancelText = false, cancelGraphic = false, cancelBarcode = false, cancelLabel = false;
    bool renderingSeen = false;

    std::shared_ptr<Text> t = AddText("t");
    std::shared_ptr<Graphic> g = AddGraphic("g");
    std::shared_ptr<Barcode> b = group->Barcodes()->Add<Barcode>(kvEAN13, "5901234123457");

    EventJob()
    {
        control->UpdatePageCount();
        t->Geometrics()->PhysicalMove(1, 1, 30, 8);
        t->SetBackStyle(kvBS_Transparent);
        g->Geometrics()->PhysicalMove(1, 10, 5, 5);
        b->SetName("b");
        b->SetAutosize(kvAS_Manual);
        b->Geometrics()->PhysicalMove(10, 10, 38, 14);
        auto tag = [](LabelPrinterRenderingProcess p) {
            return p == kvRP_Print ? QString("print") : QString("preview");
        };
        auto &c = *control;
        connections.push_back(
            c.RenderProcessPosition.Connect([this, tag](LabelGroupRef, bool, int32_t page, int16_t col, int16_t row,
                                                        int32_t n, LabelPrinterRenderingProcess p) {
                log << QString("position %1 %2 %3 %4 %5").arg(page).arg(col).arg(row).arg(n).arg(tag(p));
            }));
        connections.push_back(c.RenderBeforeLabel.Connect(
            [this](LabelGroupRef, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess, bool &cancel) {
                log << "before label";
                cancel = cancelLabel;
            }));
        connections.push_back(
            c.RenderAfterLabel.Connect([this](LabelGroupRef, int32_t, int16_t, int16_t, int32_t,
                                              LabelPrinterRenderingProcess) { log << "after label"; }));
        connections.push_back(
            c.RenderBeforeText.Connect([this](const std::shared_ptr<Text> &e, int32_t, int16_t, int16_t, int32_t,
                                              LabelPrinterRenderingProcess, QString &renderText, bool &cancel) {
                log << "before text " + e->Name();
                EXPECT_TRUE(renderText.isEmpty());
                renderingSeen = e->Rendering();
                renderText = text;
                cancel = cancelText;
            }));
        connections.push_back(
            c.RenderAfterText.Connect([this](const std::shared_ptr<Text> &e, int32_t, int16_t, int16_t, int32_t,
                                             LabelPrinterRenderingProcess) { log << "after text " + e->Name(); }));
        connections.push_back(
            c.RenderBeforeGraphic.Connect([this](const std::shared_ptr<Graphic> &e, int32_t, int16_t, int16_t, int32_t,
                                                 LabelPrinterRenderingProcess, bool &cancel) {
                log << "before graphic " + e->Name();
                cancel = cancelGraphic;
            }));
        connections.push_back(c.RenderAfterGraphic.Connect(
            [this](const std::shared_ptr<Graphic> &e, int32_t, int16_t, int16_t, int32_t,
                   LabelPrinterRenderingProcess) { log << "after graphic " + e->Name(); }));
        connections.push_back(
            c.RenderBeforeBarcode.Connect([this](const std::shared_ptr<Barcode> &e, int32_t, int16_t, int16_t, int32_t,
                                                 LabelPrinterRenderingProcess, QString &renderCode, bool &cancel) {
                log << "before barcode " + e->Name();
                EXPECT_TRUE(renderCode.isEmpty());
                renderCode = code;
                cancel = cancelBarcode;
            }));
        connections.push_back(c.RenderAfterBarcode.Connect(
            [this](const std::shared_ptr<Barcode> &e, int32_t, int16_t, int16_t, int32_t,
                   LabelPrinterRenderingProcess) { log << "after barcode " + e->Name(); }));
    }

    QImage Bitmap(float dpi = 254)
    {
        const auto picture = group->GetPicture(1, 2, 3, dpi);
        return picture ? picture->Image() : QImage();
    }
    QImage Print()
    {
        QImage image = WhiteImage(500, 250, 254);
        QPainter painter(&image);
        const RenderSurface s = RenderSurface::Millimetres(painter, 254, 254);
        group->RenderForPrint(s, QRectF(0, 0, 50, 25), 1, 2, 3, 7, *control);
        painter.end();
        return image;
    }
    // One preview position at 100 % zoom and 96 dpi, label at (100, 100);
    // the visible area is given as the sheet rectangle.
    QImage Preview(const LongRect &visible, const PreviewLook &look = PreviewLook{})
    {
        QImage image = WhiteImage(400, 300, 96);
        QPainter painter(&image);
        const RenderSurface s = RenderSurface::Pixels(painter, 96, 96);
        const int w = Px(50, 96), h = Px(25, 96);
        bool shown = false;
        group->RenderForPreview(s, nullptr, LongRect{100, 100, 100 + w, 100 + h}, visible, LongRect{0, 0, 400, 300}, 1,
                                2, 3, 7, *control, look, shown);
        painter.end();
        selectionShown = shown;
        return image;
    }
    bool selectionShown = false;
};

TEST(RenderEvents, ABitmapRaisesEveryEventInDrawingOrder)
{
    EventJob job;
    const QImage image = job.Bitmap();
    // Column 2, row 3 of a 4-column sheet in column-then-row order: cell 10.
    const QStringList expected = {
        "position 1 2 3 10 preview", "before label",     "before text t",   "after text t", "before graphic g",
        "after graphic g",           "before barcode b", "after barcode b", "after label"};
    EXPECT_EQ(job.log, expected);
    EXPECT_TRUE(job.renderingSeen);
    EXPECT_FALSE(job.t->Rendering());
    EXPECT_FALSE(job.b->Rendering());
    EXPECT_FALSE(job.group->QuantityLocked());
    // The host's code is drawn.
    const auto read = testsupport::DecodeWithZXing(image, "EAN-13");
    EXPECT_EQ(read.text, "5901234123457") << read.raw.toStdString();
}

TEST(RenderEvents, TheHostsTextIsDrawnAndACancelledTextIsNot)
{
    EventJob job;
    job.b->SetVisible(false);
    job.g->SetVisible(false);
    const QRect withText = InkBox(job.Bitmap());
    EXPECT_FALSE(withText.isEmpty());
    job.text.clear(); // the host leaves RenderText empty: no text
    EXPECT_TRUE(InkBox(job.Bitmap()).isEmpty());
    job.text = "HOST";
    job.cancelText = true;
    job.log.clear();
    EXPECT_TRUE(InkBox(job.Bitmap()).isEmpty());
    // A cancelled text has no After event in a bitmap, but has one in print.
    EXPECT_FALSE(job.log.contains("after text t"));
    job.log.clear();
    job.Preview(LongRect{0, 0, 400, 300});
    EXPECT_TRUE(job.log.contains("before text t"));
    EXPECT_FALSE(job.log.contains("after text t"));
    job.log.clear();
    job.Print();
    EXPECT_TRUE(job.log.contains("after text t"));
}

TEST(RenderEvents, ACancelledLabelGivesNoPictureAndFreesTheQuantity)
{
    EventJob job;
    job.cancelLabel = true;
    EXPECT_EQ(job.group->GetPicture(1, 1, 1, 300), nullptr);
    EXPECT_FALSE(job.group->QuantityLocked());
    EXPECT_EQ(job.log, (QStringList{"position 1 1 1 1 preview", "before label"}));
    job.log.clear();
    const QImage printed = job.Print();
    EXPECT_EQ(job.log, QStringList{"before label"});
    EXPECT_TRUE(InkBox(printed).isEmpty());
    EXPECT_FALSE(job.group->Rendering());
}

TEST(RenderEvents, ScopeDecidesWhereAnElementAppears)
{
    EventJob job;
    job.b->SetVisible(false);
    job.g->SetVisible(false);
    job.t->SetScope(kvRP_Print);
    job.Preview(LongRect{0, 0, 400, 300});
    EXPECT_FALSE(job.log.contains("before text t"));
    job.log.clear();
    job.Print();
    EXPECT_TRUE(job.log.contains("before text t"));
    job.log.clear();
    job.Bitmap(); // pictures show every visible element
    EXPECT_TRUE(job.log.contains("before text t"));
    job.t->SetScope(kvRP_Preview);
    job.log.clear();
    job.Print();
    EXPECT_FALSE(job.log.contains("before text t"));
}

TEST(RenderEvents, ElementsOutOfViewInThePreview)
{
    EventJob job;
    // The visible area ends left of the label: nothing of it is in view.
    job.Preview(LongRect{0, 0, 90, 300});
    EXPECT_FALSE(job.log.contains("before text t"));
    EXPECT_FALSE(job.log.contains("before graphic g"));
    EXPECT_TRUE(job.log.contains("before barcode b"));
    EXPECT_FALSE(job.log.contains("after barcode b"));
    EXPECT_FALSE(job.b->Rendering());
    EXPECT_TRUE(job.group->IsRendered());
    job.log.clear();
    job.Preview(LongRect{0, 0, 400, 300});
    EXPECT_TRUE(job.log.contains("after barcode b"));
    EXPECT_TRUE(job.log.contains("after text t"));
}

TEST(RenderEvents, SelectedElementsGetAFrameAndAnEvent)
{
    EventJob job;
    job.b->SetVisible(false);
    job.t->SetVisible(false);
    job.g->SetSelected(true);
    std::vector<int32_t> rect;
    std::shared_ptr<IMoveable> framed;
    auto conn = job.control->PreviewRenderElementSelection.Connect(
        [&](const std::shared_ptr<IMoveable> &m, int32_t l, int32_t t, int32_t r, int32_t b) {
            framed = m;
            rect = {l, t, r, b};
        });
    PreviewLook look;
    look.selectionFrameColor = 0x0000FF;
    look.selectionFillOpacity = 0;
    const QImage image = job.Preview(LongRect{0, 0, 400, 300}, look);
    EXPECT_TRUE(job.selectionShown);
    EXPECT_EQ(framed.get(), static_cast<IMoveable *>(job.g.get()));
    // The graphic's box at 1, 10 mm (5 x 5 mm) of the label at (100, 100).
    const int l = 100 + Px(1, 96), t = 100 + Px(10, 96);
    ASSERT_EQ(rect.size(), 4u);
    EXPECT_EQ(rect[0], l - 1);
    EXPECT_EQ(rect[1], t - 1);
    EXPECT_EQ(image.pixel(l - 1, t + 5), qRgb(255, 0, 0));
}

TEST(RenderEvents, PageBoxesGetTheirTextFromTheHost)
{
    EventJob job;
    job.group->SetQuantity(5);
    job.control->UpdatePageCount();
    auto box = job.AddPageBox("pb");
    box->Geometrics()->PhysicalMove(20, 287, 60, 9); // in the bottom margin
    box->SetBorderSize(0);
    QStringList seen;
    auto before = job.control->RenderBeforePageBox.Connect([&](PageBoxRef b, int32_t page, int32_t first, int32_t last,
                                                               LabelPrinterRenderingProcess p, QString &text, bool &) {
        seen << QString("%1 %2 %3 %4 %5").arg(b->Name()).arg(page).arg(first).arg(last).arg(int(p));
        text = "PAGE BOX";
    });
    QImage image = WhiteImage(2100, 2970, 254);
    {
        QPainter painter(&image);
        const RenderSurface s = RenderSurface::Millimetres(painter, 254, 254);
        RenderSheetPage(*job.control, s, 1, 0, 0);
    }
    EXPECT_EQ(seen, QStringList{"pb 1 1 5 2"});
    EXPECT_EQ(job.control->IndexOfFirstLabel().toInt(), 1);
    EXPECT_EQ(job.control->IndexOfLastLabel().toInt(), 5);
    // The host's text lies inside the box.
    const QRect ink = InkBox(image.copy(0, 2870, 2100, 100));
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 200);
    EXPECT_LT(ink.right(), 800);
    // Five labels were drawn, numbered 1 to 5 in print.
    EXPECT_EQ(job.log.filter("position").size(), 5);
    EXPECT_EQ(job.log.filter("position").front(), "position 1 1 1 1 print");

    // The host leaves the text empty: the box's background, no text.
    auto empty = job.control->RenderBeforePageBox.Connect(
        [&](PageBoxRef, int32_t, int32_t, int32_t, LabelPrinterRenderingProcess, QString &text, bool &) {
            text.clear();
        });
    box->SetBackStyle(kvBS_Opaque);
    box->BackColors()->SetSolid(0x0000FF);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        RenderSheetPage(*job.control, RenderSurface::Millimetres(painter, 254, 254), 1, 0, 0);
    }
    const QImage inside = image.copy(210, 2880, 580, 80); // within the 60 x 9 mm box
    int other = 0;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            other += inside.pixel(x, y) != qRgb(255, 0, 0);
    EXPECT_EQ(other, 0);
}

} // namespace

} // namespace KV_UNITY_ID
