// Page boxes on the sheet and whole pages as images.
#include "RenderTestFixture.h"

#include "engine/model/PageBox.h"
#include "engine/render/PageBoxRenderer.h"
#include "engine/render/SheetRenderer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace KV_UNITY_ID {

using namespace rendertest;

namespace {

constexpr int32_t kErrImage = static_cast<int32_t>(0x80040000u + 1009);

TEST(PageBoxRender, PageVisibility)
{
    struct Case {
        int32_t flags;
        int32_t pageCount;
        std::vector<int32_t> shownOn;
    };
    const std::vector<Case> cases = {
        {kvPT_Odd | kvPT_ExcludeFirst, 7, {3, 5, 7}}, {kvPT_ExcludeFirst, 7, {}},
        {kvPT_LastOnly | kvPT_ExcludeFirst, 1, {}},   {kvPT_FirstOnly | kvPT_LastOnly, 4, {1, 4}},
        {kvPT_Even | kvPT_ExcludeLast, 6, {2, 4}},
    };
    for (const auto &c : cases) {
        std::vector<int32_t> shown;
        for (int32_t page = 1; page <= c.pageCount; ++page)
            if (IsShownOnPage(c.flags, page, c.pageCount))
                shown.push_back(page);
        EXPECT_EQ(shown, c.shownOn) << c.flags;
    }
}

struct PageJob : SheetJob {
    PageJob() { control->UpdatePageCount(); }
    std::shared_ptr<PageBox> Box(float l, float t, float w, float h, platform::OleColor back)
    {
        auto box = AddPageBox();
        box->Geometrics()->PhysicalMove(l, t, w, h);
        box->SetBackStyle(kvBS_Opaque);
        box->BackColors()->SetSolid(back);
        box->SetBorderSize(0);
        return box;
    }
    // A page drawn in millimetres at 10 pixels per millimetre.
    QImage Print(double offsetX, double offsetY, int32_t position = kvPBR_AboveLabels, int32_t page = 1)
    {
        QImage image = WhiteImage(2100, 2970, 254);
        QPainter painter(&image);
        const RenderSurface s = RenderSurface::Millimetres(painter, 254, 254);
        PageBoxPass pass;
        pass.page = page;
        pass.position = position;
        pass.offsetX = offsetX;
        pass.offsetY = offsetY;
        RenderPageBoxes(*control, s, pass);
        painter.end();
        return image;
    }
};

TEST(PageBoxRender, PrintedBoxesMoveByTheLabelsExactOffset)
{
    PageJob job;
    job.Box(10, 20, 10, 10, 0x0000FF);
    // The printable area starts 4.2 mm from the left and 3.6 mm from the top.
    const QImage image = job.Print(4.2, -3.6);
    const QRect red = ColorBox(image, qRgb(255, 0, 0));
    EXPECT_EQ(red.left(), 58);
    EXPECT_EQ(red.top(), 164);
    EXPECT_EQ(red.width(), 100);
}

TEST(PageBoxRender, OrderPositionAndScope)
{
    PageJob job;
    auto below = job.Box(0, 0, 20, 20, 0x0000FF);
    below->SetPosition(kvPBR_BelowLabels);
    auto above = job.Box(10, 10, 20, 20, 0x00FF00);
    auto previewOnly = job.Box(50, 50, 10, 10, 0xFF0000);
    previewOnly->SetScope(kvRP_Preview);
    const QImage top = job.Print(0, 0, kvPBR_AboveLabels);
    EXPECT_TRUE(ColorBox(top, qRgb(255, 0, 0)).isEmpty());
    EXPECT_EQ(ColorBox(top, qRgb(0, 255, 0)), QRect(100, 100, 200, 200));
    EXPECT_TRUE(ColorBox(top, qRgb(0, 0, 255)).isEmpty()); // the preview-only box is not printed
    const QImage bottom = job.Print(0, 0, kvPBR_BelowLabels);
    EXPECT_EQ(ColorBox(bottom, qRgb(255, 0, 0)), QRect(0, 0, 200, 200));
    EXPECT_TRUE(below->IsRendered());
    // A box that shares its place in the order with another is not drawn.
    above->SetRenderOrder(1);
    const QImage shared = job.Print(0, 0, kvPBR_AboveLabels);
    EXPECT_TRUE(ColorBox(shared, qRgb(0, 255, 0)).isEmpty());
    // Nor is one whose place lies beyond the number of boxes.
    above->SetRenderOrder(4);
    EXPECT_TRUE(ColorBox(job.Print(0, 0, kvPBR_AboveLabels), qRgb(0, 255, 0)).isEmpty());
    above->SetRenderOrder(2);
    EXPECT_FALSE(ColorBox(job.Print(0, 0, kvPBR_AboveLabels), qRgb(0, 255, 0)).isEmpty());
}

// Page-box text goes through the text routine: shrink to fit with wrapping
// brings the wrapped lines into the box, upright and turned.
TEST(PageBoxRender, ShrinkWithWrapFitsTheWrappedLinesIntoTheBox)
{
    PageJob job;
    auto box = job.Box(10, 10, 40, 16, 0xFFFFFF);
    auto font = std::make_shared<QFont>(QStringLiteral("Arial"));
    font->setPointSizeF(20);
    box->SetFont(font);
    box->ForeColors()->SetSolid(0);
    box->SetWrapText(true);
    box->SetTextFit(kvTF_ShrinkToFit);
    box->SetTextAlignment(kvTA_Center | kvTA_Middle);
    for (const float rotation : {0.0f, 90.0f}) {
        const bool turned = rotation != 0;
        box->Geometrics()->PhysicalMove(10, 10, turned ? 16 : 40, turned ? 40 : 16);
        box->SetTextRotation(rotation);
        QImage image = WhiteImage(700, 700, 254);
        QPainter painter(&image);
        const RenderSurface s = RenderSurface::Millimetres(painter, 254, 254);
        RenderPageBoxElement(*box, QRectF(), false, s, 1, LongRect{}, *job.control,
                             QStringLiteral("Anna Schmidt\r\nBerlin"), nullptr, box);
        painter.end();
        const QRect area(100, 100, turned ? 160 : 400, turned ? 400 : 160);
        const QRect ink = InkBox(image);
        ASSERT_FALSE(ink.isEmpty()) << rotation;
        EXPECT_TRUE(area.contains(ink)) << rotation;
        // Clear of the edges across the lines, and two whole lines.
        if (turned) {
            EXPECT_GT(ink.left(), area.left()) << rotation;
            EXPECT_LT(ink.right(), area.right()) << rotation;
        } else {
            EXPECT_GT(ink.top(), area.top()) << rotation;
            EXPECT_LT(ink.bottom(), area.bottom()) << rotation;
        }
        const auto lines = InkBands(image, area, turned);
        ASSERT_EQ(lines.size(), 2u) << rotation;
        const int first = lines[0].second - lines[0].first + 1;
        const int second = lines[1].second - lines[1].first + 1;
        EXPECT_NEAR(first, second, std::max(first, second) / 5) << rotation;
    }
}

// A printed page box's text keeps inside its border as a label's text does:
// with a white border on white, what shows is what the text shows without a
// border in the box less the border on every side.
TEST(PageBoxRender, ABorderHidesNoneOfTheTextItFrames)
{
    PageJob job;
    auto box = job.Box(10, 10, 40, 12, 0xFFFFFF);
    auto font = std::make_shared<QFont>(QStringLiteral("Arial"));
    font->setPointSizeF(14);
    box->SetFont(font);
    box->ForeColors()->SetSolid(0);
    box->BorderColors()->SetSolid(0xFFFFFF);
    const auto draw = [&](float inset) {
        box->Geometrics()->PhysicalMove(10 + inset, 10 + inset, 40 - 2 * inset, 12 - 2 * inset);
        QImage image = WhiteImage(700, 400, 254);
        QPainter painter(&image);
        const RenderSurface s = RenderSurface::Millimetres(painter, 254, 254);
        RenderPageBoxElement(*box, QRectF(), false, s, 1, LongRect{}, *job.control,
                             QString::fromUtf8("l'\u00c9glise Saint-Pierre et place"), nullptr, box);
        painter.end();
        return image;
    };
    for (const int32_t alignment : {kvTA_Left | kvTA_Middle, kvTA_Right | kvTA_Middle}) {
        SCOPED_TRACE(alignment);
        box->SetTextAlignment(alignment);
        box->SetBorderStyle(kvBS_Transparent);
        box->SetBorderSize(0);
        const QImage unframed = draw(1);
        ASSERT_FALSE(InkBox(unframed).isEmpty());
        box->SetBorderStyle(kvBS_Opaque);
        box->SetBorderSize(1);
        const QImage framed = draw(0);
        EXPECT_EQ(InkBox(framed), InkBox(unframed));
        EXPECT_TRUE(framed == unframed);
    }
}

TEST(PageBoxRender, PageImagesHaveThePapersSize)
{
    PageJob job;
    QTemporaryDir dir;
    const QString path = dir.filePath("page.png");
    const QVariant result = job.control->SaveImage(path, kvIF_Png, 1, 300);
    EXPECT_FALSE(result.isValid());
    const auto r = testsupport::RunTool(
        "identify", {"-units", "PixelsPerInch", "-format", "%w %h %[fx:round(resolution.x)]", path});
    EXPECT_EQ(r.out.trimmed(), "2480 3508 300");
    for (float dpi : {71.9f, 2400.5f})
        EXPECT_EQ(ErrorOf([&] { job.control->SaveImage(path, kvIF_Png, 1, dpi); }), 380) << dpi;
    EXPECT_EQ(ErrorOf([&] { job.control->SaveImage(path, kvIF_Png, 0, 72); }), kErrImage);
    EXPECT_EQ(ErrorOf([&] { job.control->SaveImage(path, kvIF_Png, 2, 72); }), kErrImage);
    for (const int32_t page : {0, 2}) {
        const QString none = dir.filePath(QStringLiteral("page%1.png").arg(page));
        EXPECT_EQ(ErrorOf([&] { job.control->SaveImage(none, kvIF_Png, page, 72); }), kErrImage);
        EXPECT_FALSE(QFile::exists(none)) << page;
    }
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_EQ(ErrorOf([&] { job.control->SaveImage(path, 6, 1, 72); }), 380);
    EXPECT_EQ(ErrorOf([&] { job.control->SaveImage(dir.filePath("none/page.png"), kvIF_Png, 1, 72); }), kErrImage);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST(PageBoxRender, PageImagesInEveryFormat)
{
    PageJob job;
    QTemporaryDir dir;
    const std::vector<std::pair<int32_t, QString>> formats = {
        {kvIF_Bitmap, "BMP3"}, {kvIF_Jpeg, "JPEG"}, {kvIF_Gif, "GIF"}, {kvIF_Tiff, "TIFF"}, {kvIF_Png, "PNG"}};
    QStringList paths;
    for (const auto &[format, name] : formats) {
        paths << dir.filePath("page." + name.toLower());
        job.control->SaveImage(paths.back(), format, 1, 72);
    }
    const auto r = testsupport::RunTool(
        "identify", QStringList{"-units", "PixelsPerInch", "-format", "%m %w %h %[fx:round(resolution.x)]\\n"} + paths);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // GIF has no field for a resolution; the others carry 72 dpi.
    EXPECT_EQ(r.out.trimmed().split('\n'), (QStringList{"BMP3 595 842 72", "JPEG 595 842 72", "GIF 595 842 0",
                                                        "TIFF 595 842 72", "PNG 595 842 72"}));
}

TEST(PageBoxRender, AnA3PageAt2400DpiIsRefusedWithTheImageError)
{
    PageJob job;
    job.control->SetLayout(1, 1, 297, 420, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, kvRO_ColThenRow);
    QTemporaryDir dir;
    EXPECT_EQ(ErrorOf([&] { job.control->SaveImage(dir.filePath("a3.png"), kvIF_Png, 1, 2400); }), kErrImage);
    EXPECT_FALSE(QFile::exists(dir.filePath("a3.png")));
}

TEST(PageBoxRender, LabelsOfAPageStartAtTheStartPosition)
{
    PageJob job;
    job.group->SetQuantity(50);
    job.control->SetStartRow(2);
    job.control->UpdatePageCount();
    ASSERT_EQ(job.control->PageCount(), 2);
    const auto first = LabelsOfPage(*job.control, 1);
    ASSERT_EQ(first.size(), 40u); // 44 cells, the first row skipped
    EXPECT_EQ(first.front().row, 2);
    EXPECT_EQ(first.front().column, 1);
    EXPECT_EQ(first.front().labelNumber, 1);
    const auto second = LabelsOfPage(*job.control, 2);
    ASSERT_EQ(second.size(), 10u);
    EXPECT_EQ(second.front().labelNumber, 41);
    EXPECT_EQ(second.front().row, 1);
    EXPECT_EQ(second.back().column, 2);
    EXPECT_EQ(second.back().row, 3);
}

TEST(PageBoxRender, LabelNumbersOfEachPageFollowTheOrderAndStart)
{
    struct Case {
        int16_t rows, cols, startRow, startCol;
        int32_t order, page;
        size_t count;      // labels on the page
        int32_t first, last; // their numbers
        int16_t firstCol, firstRow, secondCol, secondRow;
    };
    const std::vector<Case> cases = {
        // 3 x 4 from row 2, column 3: labels 1 to 6 on page 1, 7 begins page 2.
        {3, 4, 2, 3, kvRO_ColThenRow, 1, 6, 1, 6, 3, 2, 4, 2},
        {3, 4, 2, 3, kvRO_ColThenRow, 2, 12, 7, 18, 1, 1, 2, 1},
        // The same start cell in row-then-column order is cell 8 of 12.
        {3, 4, 2, 3, kvRO_RowThenCol, 1, 5, 1, 5, 3, 2, 3, 3},
        {3, 4, 2, 3, kvRO_RowThenCol, 2, 12, 6, 17, 1, 1, 1, 2},
        // A full sheet of 10 positions that starts with label 11.
        {2, 5, 1, 1, kvRO_ColThenRow, 2, 10, 11, 20, 1, 1, 2, 1},
        {2, 5, 1, 1, kvRO_ColThenRow, 3, 5, 21, 25, 1, 1, 2, 1},
    };
    for (const auto &c : cases) {
        PageJob job;
        job.control->SetLayout(c.rows, c.cols, 210, 297, 9, 1, 5, 11, 5, 11, 0, 0, 0, 0, c.order);
        job.control->SetStarPosition(c.startRow, c.startCol);
        job.group->SetQuantity(c.order == kvRO_ColThenRow && c.rows == 2 ? 25 : 20);
        job.control->UpdatePageCount();
        const std::string what = std::to_string(c.order) + " page " + std::to_string(c.page);
        const auto labels = LabelsOfPage(*job.control, c.page);
        ASSERT_EQ(labels.size(), c.count) << what;
        EXPECT_EQ(labels.front().labelNumber, c.first) << what;
        EXPECT_EQ(labels.back().labelNumber, c.last) << what;
        EXPECT_EQ(labels[0].column, c.firstCol) << what;
        EXPECT_EQ(labels[0].row, c.firstRow) << what;
        EXPECT_EQ(labels[1].column, c.secondCol) << what;
        EXPECT_EQ(labels[1].row, c.secondRow) << what;

        // The page boxes of the page are given the same numbers.
        QImage image = WhiteImage(210, 297, 25.4);
        QPainter painter(&image);
        RenderSheetPage(*job.control, RenderSurface::Millimetres(painter, 25.4, 25.4), c.page, 0, 0);
        painter.end();
        EXPECT_EQ(job.control->IndexOfFirstLabel().toInt(), c.first) << what;
        EXPECT_EQ(job.control->IndexOfLastLabel().toInt(), c.last) << what;
    }
}

TEST(PageBoxRender, CropMarksOfEachModeAndNoneWithoutAColour)
{
    // The sheet's first row edge lies 11 mm down; the columns abut at 5, 55,
    // 105, 155 and 205 mm. Ink is looked for in a band around that row
    // edge, at 10 pixels per millimetre, in three stretches between column
    // edges: 10 to 20 mm, 27 to 37 mm and 70 to 100 mm.
    struct Case {
        int32_t mode;
        platform::OleColor color;
        bool near, past, middle;
    };
    const std::vector<Case> cases = {
        {kvCM_ShortLines, 0, true, false, false}, // 25.4 mm from each side
        {kvCM_Margins, 0, false, false, false},   // the 5 mm margin only
        {kvCM_CrossPage, 0, true, true, true},    // the whole width
    };
    for (const auto &c : cases) {
        for (const platform::OleColor color : {c.color, platform::OleColor(-1)}) {
            PageJob job;
            job.control->SetCropMarksMode(c.mode);
            job.control->SetCropMarksColor(color);
            QImage image = WhiteImage(2100, 2970, 254);
            QPainter painter(&image);
            const RenderSurface s = RenderSurface::Millimetres(painter, 254, 254);
            DrawCropMarks(*job.control, s, {QRectF(5, 11, 50, 25)}, 0, 0);
            painter.end();
            if (color == platform::OleColor(-1)) {
                EXPECT_TRUE(InkBox(image).isEmpty()) << c.mode; // no colour: no marks
                continue;
            }
            const QImage band = image.copy(0, 100, 2100, 20);
            const QRect ink = InkBox(band);
            ASSERT_FALSE(ink.isEmpty()) << c.mode;
            EXPECT_LE(ink.left(), 10) << c.mode;
            EXPECT_GE(ink.right(), 2040) << c.mode;
            EXPECT_EQ(!InkBox(band.copy(100, 0, 100, 20)).isEmpty(), c.near) << c.mode;
            EXPECT_EQ(!InkBox(band.copy(270, 0, 100, 20)).isEmpty(), c.past) << c.mode;
            EXPECT_EQ(!InkBox(band.copy(700, 0, 300, 20)).isEmpty(), c.middle) << c.mode;
        }
    }
    // Label borders without a colour: none either.
    PageJob job;
    job.control->SetCropMarksMode(kvCM_LabelBorder);
    job.control->SetCropMarksColor(platform::OleColor(-1));
    QImage image = WhiteImage(2100, 2970, 254);
    QPainter painter(&image);
    DrawCropMarks(*job.control, RenderSurface::Millimetres(painter, 254, 254), {QRectF(5, 11, 50, 25)}, 0, 0);
    painter.end();
    EXPECT_TRUE(InkBox(image).isEmpty());
}

} // namespace

} // namespace KV_UNITY_ID
