// Text drawn into its box: fitting, wrapping, alignment, rotation, outline
// and circle text.
#include "RenderTestFixture.h"

#include "engine/model/Text.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/TextRenderer.h"
#include "platform/MemoryBudget.h"

#include <QFont>
#include <QScopeGuard>
#include <QGlyphRun>
#include <QTextLine>

namespace KV_UNITY_ID {

using namespace rendertest;

namespace {

constexpr double kDpi = 254; // 10 pixels per millimetre

struct TextCanvas {
    kvtest::Job job;
    std::shared_ptr<Text> text = job.AddText();
    QImage image = WhiteImage(600, 300, kDpi);

    TextCanvas()
    {
        text->SetBackStyle(kvBS_Transparent);
        auto f = std::make_shared<QFont>(QStringLiteral("Arial"));
        f->setPointSizeF(12);
        text->SetFont(f);
    }
    // Draws the text at (10, 10) mm, size w x h mm, in pixel mode.
    QImage Draw(const QString &s, float w, float h, float scale = 1)
    {
        return DrawIn(s, {100, 100, 100 + int(w * 10 * scale), 100 + int(h * 10 * scale)}, scale);
    }
    // The element is as large as the box at that scale: the text is laid
    // out in the element's own size.
    QImage DrawIn(const QString &s, const LongRect &r, float scale = 1)
    {
        const double pxPerMm = kDpi / 25.4 * scale;
        text->Geometrics()->SetPhysicalW(float((r.right - r.left) / pxPerMm));
        text->Geometrics()->SetPhysicalH(float((r.bottom - r.top) / pxPerMm));
        image.fill(Qt::white);
        QPainter painter(&image);
        const RenderSurface surface = RenderSurface::Pixels(painter, kDpi, kDpi);
        RenderTextElement(*text, scale, surface, r, QPointF(), s);
        painter.end();
        return image;
    }
};

TEST(TextRenderer, FitRectToTextRotation)
{
    struct Case {
        float angle;
        QRectF expected;
    };
    // The bounding box of the turned box, in whole units, about the same
    // centre: at 30.6 degrees 40 cos + 20 sin = 44.61 and 40 sin + 20 cos =
    // 37.58.
    const std::vector<Case> cases = {
        {0, QRectF(0, 0, 40, 20)},       {180, QRectF(0, 0, 40, 20)},        {90, QRectF(10, -10, 20, 40)},
        {270, QRectF(10, -10, 20, 40)},  {30.6f, QRectF(-2.5, -9, 45, 38)},
    };
    for (const auto &c : cases) {
        QRectF box(0, 0, 40, 20);
        FitRectToTextRotation(box, c.angle);
        EXPECT_EQ(box, c.expected) << c.angle;
    }
}

TEST(TextRenderer, StringStaysInItsBoxAndFollowsTheAlignment)
{
    TextCanvas c;
    c.text->SetTextAlignment(kvTA_Left | kvTA_Top);
    QRect ink = InkBox(c.Draw("Label", 40, 20));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 100);
    EXPECT_LT(ink.left(), 110);
    EXPECT_LT(ink.top(), 115);
    c.text->SetTextAlignment(kvTA_Right | kvTA_Bottom);
    ink = InkBox(c.Draw("Label", 40, 20));
    EXPECT_LE(ink.right(), 500);
    EXPECT_GT(ink.right(), 490);
    EXPECT_GT(ink.bottom(), 280);
    EXPECT_LE(ink.bottom(), 300);
    c.text->SetTextAlignment(kvTA_Center | kvTA_Middle);
    ink = InkBox(c.Draw("Label", 40, 20));
    EXPECT_NEAR(ink.center().x(), 300, 3);
    EXPECT_NEAR(ink.center().y(), 200, 8);
}

TEST(TextRenderer, AnEmptyRenderTextDrawsBackgroundAndBorderOnly)
{
    TextCanvas c;
    c.text->SetBackStyle(kvBS_Opaque);
    c.text->BackColors()->SetSolid(0x0000FF);
    c.text->SetBorderStyle(kvBS_Opaque);
    c.text->SetBorderSize(1);
    c.text->BorderColors()->SetSolid(0x00FF00);
    const QImage image = c.Draw(QString(), 40, 20);
    EXPECT_EQ(ColorBox(image, qRgb(255, 0, 0)), QRect(110, 110, 380, 180)); // inside a 1 mm border
    EXPECT_EQ(ColorBox(image, qRgb(0, 255, 0)), QRect(100, 100, 400, 200));
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 255, 255));
}

TEST(TextRenderer, ABorderHidesNoneOfTheTextItFrames)
{
    // A white border on white: what shows of a text in a box with a 1 mm
    // border is what the same text shows without a border in the box less
    // 1 mm on every side, whole letters up to the border, however the text
    // meets the box's edges.
    struct Case {
        const char *name;
        const char *text;
        int32_t alignment;
        int32_t fit;
        bool wrap;
    };
    const Case cases[] = {
        {"left", "l'\u00c9glise Saint-Pierre", kvTA_Left | kvTA_Middle, kvTF_None, false},
        {"right", "place de l'\u00c9glise", kvTA_Right | kvTA_Middle, kvTF_None, false},
        {"top and bottom", "\u00c9glise", kvTA_Center | kvTA_Top, kvTF_Zoom, false},
        {"wrapped", "l'\u00c9glise Saint-Pierre de la ville haute", kvTA_Left | kvTA_Top, kvTF_None, true},
        {"shrunk", "l'\u00c9glise Saint-Pierre de la ville haute, place du march\u00e9", kvTA_Left | kvTA_Top,
         kvTF_ShrinkToFit, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        TextCanvas c;
        c.text->SetTextAlignment(k.alignment);
        c.text->SetTextFit(k.fit);
        c.text->SetWrapText(k.wrap);
        const QString s = QString::fromUtf8(k.text);
        const QImage unframed = c.DrawIn(s, {110, 110, 490, 210});
        ASSERT_FALSE(InkBox(unframed).isEmpty());
        c.text->SetBorderStyle(kvBS_Opaque);
        c.text->SetBorderSize(1);
        c.text->BorderColors()->SetSolid(0xFFFFFF);
        const QImage framed = c.DrawIn(s, {100, 100, 500, 220});
        EXPECT_EQ(InkBox(framed), InkBox(unframed));
        EXPECT_TRUE(framed == unframed);
    }
}

TEST(TextRenderer, ZoomFillsTheBoxAndShrinkLeavesNarrowTextAlone)
{
    TextCanvas c;
    c.text->SetTextAlignment(kvTA_Left | kvTA_Top);
    c.text->SetWrapText(false);
    const QRect natural = InkBox(c.Draw("ab", 40, 20));
    c.text->SetTextFit(kvTF_Zoom);
    const QRect zoomed = InkBox(c.Draw("ab", 40, 20));
    // The text grows until it meets the box's height (it is wider than tall).
    EXPECT_GT(zoomed.height(), natural.height() * 2);
    EXPECT_LE(zoomed.bottom(), 300);
    c.text->SetTextFit(kvTF_ShrinkToFit);
    const QRect shrunk = InkBox(c.Draw("ab", 40, 3)); // too tall, but narrow enough: kept
    c.text->SetTextFit(kvTF_None);
    const QRect plain = InkBox(c.Draw("ab", 40, 3));
    c.text->SetTextFit(kvTF_ShrinkToFit);
    EXPECT_EQ(shrunk.width(), plain.width());
    const QRect wide = InkBox(c.Draw("a rather long line of text", 40, 20));
    EXPECT_LE(wide.right(), 500);
    EXPECT_GT(wide.width(), 300);
}

TEST(TextRenderer, ZoomedTextKeepsTheLinesItWasMeasuredOn)
{
    // Ten "H" at 12 pt zoomed to the width of a 40 x 10 mm box: the zoom is
    // set by the width, so the text must stay on one line filling the box,
    // wrapping or not, in every alignment, upright and turned by 90 degrees
    // (the element is then 10 x 40 mm and the text runs down it).
    TextCanvas c;
    c.image = WhiteImage(600, 600, kDpi);
    c.text->SetTextFit(kvTF_Zoom);
    const QString tenH(10, QChar('H'));
    const int32_t horizontals[] = {kvTA_Left, kvTA_Center, kvTA_Right};
    const int32_t verticals[] = {kvTA_Top, kvTA_Middle, kvTA_Bottom};
    for (const float rotation : {0.0f, 90.0f}) {
        const bool turned = rotation != 0;
        const QRect box = turned ? QRect(100, 100, 100, 400) : QRect(100, 100, 400, 100);
        for (const bool wrap : {true, false}) {
            for (const int32_t h : horizontals) {
                for (const int32_t v : verticals) {
                    c.text->SetWrapText(wrap);
                    c.text->SetTextAlignment(h | v);
                    c.text->SetTextRotation(rotation);
                    const QRect ink = InkBox(turned ? c.Draw(tenH, 10, 40) : c.Draw(tenH, 40, 10));
                    const std::string what = "wrap " + std::to_string(wrap) + " alignment " +
                                             std::to_string(h | v) + " rotation " + std::to_string(rotation);
                    ASSERT_FALSE(ink.isEmpty()) << what;
                    EXPECT_TRUE(box.contains(ink)) << what;
                    // One row of capitals (about 40 px tall at the zoomed
                    // size; two lines would fill the 100 px box)...
                    EXPECT_LE(turned ? ink.width() : ink.height(), 50) << what;
                    // ... across the box's length.
                    EXPECT_GE(turned ? ink.height() : ink.width(), 370) << what;
                    if (turned)
                        continue;
                    // The row sits where the vertical alignment puts it.
                    if (v == kvTA_Top)
                        EXPECT_LT(ink.top(), 125) << what;
                    else if (v == kvTA_Bottom)
                        EXPECT_GT(ink.bottom(), 175) << what;
                    else
                        EXPECT_NEAR(ink.center().y(), 150, 10) << what;
                }
            }
        }
    }
}

// A shrunk wrapping text, drawn in a box at (100, 100) px on a 600 x 600
// image (10 px per mm), looked at along its lines and across them.
struct ShrunkText {
    QRect box;   // the element's box on the image
    QRect ink;   // the inked pixels
    bool turned; // the text runs down the image (turned by 90 degrees)
    std::vector<std::pair<int, int>> lines;
    // Distances from the ink to the box's edges, in the text's own terms.
    int GapTop() const { return turned ? box.right() - ink.right() : ink.top() - box.top(); }
    int GapBottom() const { return turned ? ink.left() - box.left() : box.bottom() - ink.bottom(); }
    int GapLeft() const { return turned ? ink.top() - box.top() : ink.left() - box.left(); }
    int GapRight() const { return turned ? box.bottom() - ink.bottom() : box.right() - ink.right(); }
};

// 20 pt Arial, shrunk to fit, on a 600 x 600 image.
struct ShrinkCanvas : TextCanvas {
    ShrinkCanvas()
    {
        image = WhiteImage(600, 600, kDpi);
        auto f = std::make_shared<QFont>(QStringLiteral("Arial"));
        f->setPointSizeF(20);
        text->SetFont(f);
        text->SetTextFit(kvTF_ShrinkToFit);
    }
};

ShrunkText DrawShrunk(TextCanvas &c, const QString &s, float w, float h, float rotation)
{
    ShrunkText r;
    r.turned = rotation != 0;
    c.text->SetTextRotation(rotation);
    // Turned, the element is h x w and the text runs along its length.
    const float ew = r.turned ? h : w;
    const float eh = r.turned ? w : h;
    r.box = QRect(100, 100, int(ew * 10), int(eh * 10));
    const QImage image = c.Draw(s, ew, eh);
    r.ink = InkBox(image);
    r.lines = InkBands(image, r.box, r.turned);
    return r;
}

// "Shrink to fit" with wrapping: the text gets smaller until its wrapped
// lines fit the box, across and along, in every alignment, upright and
// turned. A cut text shows as ink at the box's edge across the lines, or
// as a line thinner than the others.
TEST(TextRenderer, ShrinkWithWrapFitsTheWrappedLinesIntoTheBox)
{
    ShrinkCanvas c;
    c.text->SetWrapText(true);
    const struct {
        const char *text;
        float w, h; // mm, upright
        size_t lines;
    } cases[] = {
        {"Berlin", 40, 6, 1},                 // one line, too tall
        {"Schmidtstrasse", 30, 12, 1},        // a word wider than the box: not broken
        {"Anna Schmidt Berlin", 40, 16, 2},   // wraps into three lines at 20 pt
        {"Anna Schmidt\r\nBerlin", 40, 16, 2}, // two fields
        {"Anna Schmidt\r\nBerlin", 48, 6, 2},  // two short lines in a flat box
    };
    const int32_t horizontals[] = {kvTA_Left, kvTA_Center, kvTA_Right};
    const int32_t verticals[] = {kvTA_Top, kvTA_Middle, kvTA_Bottom};
    for (const auto &k : cases) {
        for (const float rotation : {0.0f, 90.0f}) {
            for (const int32_t horizontal : horizontals) {
                for (const int32_t vertical : verticals) {
                    c.text->SetTextAlignment(horizontal | vertical);
                    const ShrunkText r = DrawShrunk(c, QString::fromLatin1(k.text), k.w, k.h, rotation);
                    const std::string what = std::string(k.text) + " rotation " + std::to_string(int(rotation)) +
                                             " alignment " + std::to_string(horizontal | vertical);
                    ASSERT_FALSE(r.ink.isEmpty()) << what;
                    EXPECT_TRUE(r.box.contains(r.ink)) << what;
                    // The lines stand clear of the edges across them.
                    EXPECT_GT(r.GapTop(), 0) << what;
                    EXPECT_GT(r.GapBottom(), 0) << what;
                    ASSERT_EQ(r.lines.size(), k.lines) << what;
                    int thickest = 0;
                    for (const auto &[first, last] : r.lines)
                        thickest = std::max(thickest, last - first + 1);
                    for (const auto &[first, last] : r.lines)
                        EXPECT_GE((last - first + 1) * 10, thickest * 8) << what;
                    // Where there is room, the text sits where its alignment
                    // puts it: nearer the edge it is aligned to, or midway.
                    auto expectAligned = [&](int before, int after, int32_t flag, int32_t toBefore,
                                             int32_t toAfter, int tolerance) {
                        if (std::max(before, after) <= 20)
                            return;
                        if (flag == toBefore)
                            EXPECT_LT(before, after) << what;
                        else if (flag == toAfter)
                            EXPECT_GT(before, after) << what;
                        else
                            EXPECT_NEAR(before, after, tolerance) << what;
                    };
                    expectAligned(r.GapTop(), r.GapBottom(), vertical, kvTA_Top, kvTA_Bottom, 12);
                    expectAligned(r.GapLeft(), r.GapRight(), horizontal, kvTA_Left, kvTA_Right, 6);
                }
            }
        }
    }
}

// Wrapping lets the text stay larger than one shrunk onto a single line, and
// a wrapping text that fits keeps its size.
TEST(TextRenderer, ShrinkWithWrapShrinksOnlyAsFarAsTheWrappedLinesNeed)
{
    ShrinkCanvas c;
    c.text->SetTextAlignment(kvTA_Left | kvTA_Top);
    auto lineThickness = [&](bool wrap, float w, float h) {
        c.text->SetWrapText(wrap);
        const ShrunkText r = DrawShrunk(c, QStringLiteral("Anna Schmidt Berlin"), w, h, 0);
        return r.lines.empty() ? 0 : r.lines.front().second - r.lines.front().first + 1;
    };
    const int wrapped = lineThickness(true, 40, 16);
    const int single = lineThickness(false, 40, 16);
    EXPECT_GT(wrapped * 10, single * 13) << wrapped << " " << single;
    // In a box it fits wrapped at the set size, it is drawn as without fit.
    const int roomy = lineThickness(true, 40, 30);
    c.text->SetTextFit(kvTF_None);
    EXPECT_EQ(roomy, lineThickness(true, 40, 30));
}

TEST(TextRenderer, WrappingBreaksLongLines)
{
    TextCanvas c;
    c.text->SetTextAlignment(kvTA_Left | kvTA_Top);
    c.text->SetWrapText(true);
    const QRect wrapped = InkBox(c.Draw("one two three four five six seven", 20, 20));
    EXPECT_LE(wrapped.right(), 300);
    EXPECT_GT(wrapped.height(), 80); // several lines
    c.text->SetWrapText(false);
    const QRect single = InkBox(c.Draw("one two three four five six seven", 20, 20));
    EXPECT_LT(single.height(), 60);
    EXPECT_LE(single.right(), 299); // cut at the box
    EXPECT_GT(single.right(), 290);
}

TEST(TextRenderer, TextRotationRoundsBeforeItTurns)
{
    TextCanvas c;
    c.text->SetTextAlignment(kvTA_Center | kvTA_Middle);
    const QRect upright = InkBox(c.Draw("Turn", 40, 20));
    c.text->SetTextRotation(0.4f);
    EXPECT_EQ(InkBox(c.Draw("Turn", 40, 20)), upright);
    c.text->SetTextRotation(90);
    const QRect turned = InkBox(c.Draw("Turn", 40, 20));
    EXPECT_GT(turned.height(), turned.width());
    EXPECT_NEAR(turned.center().x(), 300, 6);
}

TEST(TextRenderer, CircleTextStartsAtTheTopAndTurnsWithTheStartAngle)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    const QRectF box(0, 0, 100, 100);
    const QPainterPath at12 = CircleTextPath("I", 0, 1, font, box, 10, false);
    ASSERT_FALSE(at12.isEmpty());
    EXPECT_NEAR(at12.boundingRect().center().x(), 50, 2);
    EXPECT_LT(at12.boundingRect().bottom(), 15);
    const QPainterPath at3 = CircleTextPath("I", 90, 1, font, box, 10, false);
    EXPECT_GT(at3.boundingRect().left(), 85);
    EXPECT_NEAR(at3.boundingRect().center().y(), 50, 2);
    // With CircleLength 1, "II" spreads over the circle: the second letter
    // stands at the bottom.
    const QPainterPath two = CircleTextPath("II", 0, 1, font, box, 10, false);
    EXPECT_GT(two.boundingRect().bottom(), 85);
}

// Each character a reader sees takes one place on the circle, whole: an
// emoji of two UTF-16 units, a flag, a letter with its combining mark. One
// such character alone with CircleLength 1 stands at the top only; drawn in
// halves, the second half stood at the bottom as a replacement mark.
TEST(TextRenderer, CircleTextPlacesEachCharacterWhole)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    const QRectF box(0, 0, 100, 100);
    const char16_t *characters[] = {u"\U0001F600", u"\U0001F1E9\U0001F1EA", u"e\u0301", u"\u05E9\u05C1", u"\u4E2D"};
    for (const char16_t *ch : characters) {
        const QString one = QString::fromUtf16(ch);
        const QPainterPath path = CircleTextPath(one, 0, 1, font, box, 10, false);
        ASSERT_FALSE(path.isEmpty()) << one.toStdString();
        EXPECT_LT(path.boundingRect().bottom(), 30) << one.toStdString();
        // Two of them: one at the top, one at the bottom, and nothing
        // between.
        const QPainterPath two = CircleTextPath(one + one, 0, 1, font, box, 10, false);
        EXPECT_GT(two.boundingRect().bottom(), 70) << one.toStdString();
        EXPECT_FALSE(two.intersects(QRectF(0, 35, 100, 30))) << one.toStdString();
    }
}

TEST(TextRenderer, CircleTextIgnoresTheTextRotation)
{
    TextCanvas c;
    c.text->SetDrawAsCircle(true);
    c.text->SetCircleLength(1);
    const QImage plain = c.Draw("ABCDEF", 30, 30);
    ASSERT_FALSE(InkBox(plain).isEmpty());
    c.text->SetTextRotation(45);
    EXPECT_EQ(c.Draw("ABCDEF", 30, 30), plain);
    // Turned by the element's own rotation it is drawn otherwise.
    c.text->Geometrics()->SetRotation(45);
    EXPECT_NE(c.Draw("ABCDEF", 30, 30), plain);
}

TEST(TextRenderer, OutlinesGrowWithTheZoom)
{
    TextCanvas c;
    c.text->SetDrawOutlined(true);
    c.text->SetOutlineFillStyle(kvBS_Transparent);
    c.text->SetOutlineSize(0.2f);
    c.text->OutlineColors()->SetSolid(0);
    c.text->SetTextAlignment(kvTA_Left | kvTA_Top);
    auto darkRun = [](const QImage &image) {
        // The thickest dark run across the middle row of the first letter.
        const QRect ink = InkBox(image);
        int best = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            int run = 0;
            for (int x = ink.left(); x <= ink.right(); ++x) {
                run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
                best = std::max(best, run);
            }
        }
        return best;
    };
    auto small = std::make_shared<QFont>(QStringLiteral("Arial"));
    small->setPointSizeF(6);
    c.text->SetFont(small);
    const int at100 = darkRun(c.Draw("I", 10, 10, 1));
    const int at400 = darkRun(c.Draw("I", 10, 10, 4));
    // A hollow letter: the two outline strokes, each 2 px wide at 100 %.
    EXPECT_GE(at400, at100 * 3);
}

// An empty layout cache, a device and a font to lay texts out with.
struct LayoutCache : ::testing::Test {
    QImage image = WhiteImage(100, 100);
    QFont font{QStringLiteral("Arial")};
    TextLayoutCache &cache = RenderCaches().textLayouts;
    LayoutCache()
    {
        font.setPointSizeF(9);
        cache.Clear();
    }
};

TEST_F(LayoutCache, LayoutsAreKeptFromTheirSecondUseAndKeyedExactly)
{
    // Once: laid out, not kept. Again: kept, then shared.
    LayoutText("cached", font, 200, &image);
    EXPECT_EQ(cache.Count(), 0);
    const auto kept = LayoutText("cached", font, 200, &image);
    EXPECT_EQ(LayoutText("cached", font, 200, &image).get(), kept.get());
    EXPECT_EQ(cache.Count(), 1);
    // Every part of the key tells layouts apart, letter case included.
    struct Case {
        const char *text;
        double width;
        double points;
        bool shaped = true;
    };
    for (const Case &c : {Case{"CACHED", 200, 9}, Case{"Cached", 200, 9}, Case{"cached", 100, 9},
                          Case{"cached", 200, 10}, Case{"cached", -1, 9}, Case{"cached", 200, 9, false}}) {
        QFont f = font;
        f.setPointSizeF(c.points);
        if (!c.shaped)
            f.setStyleStrategy(QFont::PreferNoShaping);
        for (int use = 0; use < 3; ++use) {
            const auto laid = LayoutText(c.text, f, c.width, &image);
            EXPECT_NE(laid.get(), kept.get()) << c.text << " " << c.width << " " << c.points;
            EXPECT_EQ(laid->layout.text(), QString::fromLatin1(c.text));
        }
    }
}

TEST_F(LayoutCache, KeptLayoutsHoldNoMoreThanASixteenthOfTheMemoryBudget)
{
    // A budget of 8 MB keeps layouts of 512 KB together: texts of about
    // 5,000 characters.
    const int64_t saved = platform::MemoryBudget();
    platform::SetMemoryBudget(int64_t(8) << 20);
    const auto restore = qScopeGuard([saved] { platform::SetMemoryBudget(saved); });
    const int64_t most = (int64_t(8) << 20) / 16;
    const auto held = [&](const QStringList &texts) {
        int64_t bytes = 0;
        for (const QString &t : texts)
            bytes += int64_t(t.size()) * kTextDrawBytesPerChar;
        return bytes;
    };
    struct Case {
        const char *what;
        int texts;
        int chars;
        int kept; // how many of the texts, the newest, stay kept
    };
    for (const Case &c : {Case{"short address lines", 20, 40, 20}, Case{"one text beyond the limit alone", 1, 6000, 0},
                          Case{"texts that pass the limit together", 6, 2000, 2}}) {
        SCOPED_TRACE(c.what);
        cache.Clear();
        QStringList texts;
        for (int i = 0; i < c.texts; ++i)
            texts << QString(c.chars, QChar(u'a' + i % 26)) + QString::number(i);
        for (const QString &t : texts)
            for (int use = 0; use < 2; ++use)
                LayoutText(t, font, -1, &image);
        EXPECT_EQ(cache.Count(), c.kept);
        // The newest ones are kept; what is kept stays within the limit.
        QStringList kept;
        for (int i = c.texts - c.kept; i < c.texts; ++i) {
            const auto first = LayoutText(texts[i], font, -1, &image);
            EXPECT_EQ(LayoutText(texts[i], font, -1, &image).get(), first.get()) << i;
            kept << texts[i];
        }
        EXPECT_LE(held(kept), most);
    }
}

TEST_F(LayoutCache, LabelFontsSetGlyphsAtTheirPlainAdvances)
{
    // A label's Latin text is its characters' advances added up: no
    // kerning ("AV", "To" and "Wa" are pairs the face kerns) and no
    // ligatures, so a line is as wide as its letters one by one and breaks
    // at the same words wherever it is drawn.
    QFont asked(QStringLiteral("Arial"));
    asked.setPointSizeF(24);
    const auto labelFont = GetGdipFont(asked, 1);
    ASSERT_TRUE(labelFont);
    // The advance of the line: its glyphs' ink may reach past it.
    auto width = [&](const QString &text, const QFont &f) {
        return LayoutText(text, f, -1, &image)->layout.lineAt(0).horizontalAdvance();
    };
    auto lettersAlone = [&](const QString &text, const QFont &f) {
        double sum = 0;
        for (const QChar c : text)
            sum += width(QString(c), f);
        return sum;
    };
    for (const QString &text : {QStringLiteral("AVAVAToyotaWater"), QStringLiteral("officeffle\u00c5V\u0416\u0443"),
                               QStringLiteral("T\u2013V\u20ac")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_NEAR(width(text, *labelFont), lettersAlone(text, *labelFont), 0.01);
    }
    // The face does kern when Qt shapes it: the check above tells the two
    // apart.
    const QFontMetricsF shaped(asked);
    const QString kerned = QStringLiteral("AVAVAToyotaWater");
    double alone = 0;
    for (const QChar c : kerned)
        alone += shaped.horizontalAdvance(c);
    EXPECT_LT(shaped.horizontalAdvance(kerned), alone - 1);

    // A script that cannot be written glyph by glyph is still shaped: the
    // joined Arabic word is not its isolated letters side by side.
    QFont dejaVu(QStringLiteral("DejaVu Sans"));
    dejaVu.setPointSizeF(24);
    const auto arabicFont = GetGdipFont(dejaVu, 1);
    ASSERT_TRUE(arabicFont);
    for (const QString &arabic : {QStringLiteral("\u0633\u0644\u0627\u0645"), QStringLiteral("SKU \u0633\u0644\u0627\u0645")}) {
        const auto laid = LayoutText(arabic, *arabicFont, -1, &image);
        ASSERT_EQ(laid->layout.lineCount(), 1);
        QList<quint32> shaped, isolated;
        for (const QGlyphRun &run : laid->layout.lineAt(0).glyphRuns()) {
            shaped += run.glyphIndexes();
            isolated += run.rawFont().glyphIndexesForString(arabic.right(4));
        }
        EXPECT_FALSE(shaped.isEmpty());
        // The word's first letter takes its initial form, never the form
        // it has alone.
        ASSERT_FALSE(isolated.isEmpty());
        EXPECT_FALSE(shaped.contains(isolated.front())) << "the letters are not joined";
    }
}

TEST_F(LayoutCache, OneShotLayoutsDoNotPushOutRepeatedOnes)
{
    // A merge print: every label's own text once, between redraws of a
    // text that repeats.
    LayoutText("Best before", font, 200, &image);
    const auto repeated = LayoutText("Best before", font, 200, &image);
    for (int record = 0; record < 3000; ++record)
        LayoutText(QStringLiteral("Record %1").arg(record), font, 200, &image);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(LayoutText("Best before", font, 200, &image).get(), repeated.get());
}


// A text's lines as LayoutText lays it out whole: each line's top, width
// and glyphs (positions from the layout's top left).
struct LaidLine {
    double top;
    double width;
    QList<quint32> glyphs;
    QList<QPointF> positions;
};

std::vector<LaidLine> LinesOf(const TextLayoutEntry &laid)
{
    std::vector<LaidLine> lines;
    size_t i = 0;
    laid.ForEachLine([&](const QTextLine &line, double top) {
        LaidLine l{top + line.y(), laid.lineWidths.at(i++), {}, {}};
        for (const QGlyphRun &run : line.glyphRuns()) {
            l.glyphs += run.glyphIndexes();
            for (const QPointF &at : run.positions())
                l.positions.push_back(at + QPointF(0, top));
        }
        lines.push_back(l);
    });
    return lines;
}

TEST_F(LayoutCache, TextsLaidOutAParagraphAtATimeGiveTheLinesOfTheWholeText)
{
    struct Case {
        const char *text;
        double width;
        bool byParagraph; // else laid out whole
    };
    const std::vector<Case> cases = {
        {"Jonas Petrov\n74 Oak Avenue\n1011 Amsterdam", -1, true},
        {"AV Wa\r\nTo fi\rYe", -1, true},
        {"  leading spaces\n x", 400, true},
        {"Line\u2028separator", -1, true},
        // Not split: one paragraph, an empty one, trailing spaces, a
        // paragraph that wraps, a tab, right-to-left text.
        {"One paragraph", -1, false},
        {"Trailing spaces  \nx", -1, false},
        {"Blank\n\nline", -1, false},
        {"Ends with a break\n", -1, false},
        {"Short\nA paragraph far too long for the width", 80, false},
        {"Tab\there\nx", -1, false},
        {"\u05e9\u05dc\u05d5\u05dd\nabc", -1, false},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        cache.Clear();
        const auto whole = LayoutText(text, font, c.width, &image);
        const auto split = LayoutParagraphs(text, font, c.width, &image);
        EXPECT_EQ(!split->paragraphs.empty(), c.byParagraph) << c.text;
        EXPECT_EQ(split->size, whole->size) << c.text;
        const auto expected = LinesOf(*whole);
        const auto lines = LinesOf(*split);
        ASSERT_EQ(lines.size(), expected.size()) << c.text;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].top, expected[i].top) << c.text << " line " << i;
            EXPECT_EQ(lines[i].width, expected[i].width) << c.text << " line " << i;
            EXPECT_EQ(lines[i].glyphs, expected[i].glyphs) << c.text << " line " << i;
            EXPECT_EQ(lines[i].positions, expected[i].positions) << c.text << " line " << i;
        }
    }
}

TEST_F(LayoutCache, AParagraphThatComesBackIsLaidOutOnce)
{
    // Addresses of a merge print: the city repeats under other names.
    const auto paragraphOf = [&](const char *text, size_t i) {
        return LayoutParagraphs(QString::fromUtf8(text), font, -1, &image)->paragraphs.at(i).laid;
    };
    paragraphOf("Ann\nParis", 1);
    const auto kept = paragraphOf("Bob\nParis", 1);
    EXPECT_EQ(paragraphOf("Cleo\nParis", 1).get(), kept.get());
    EXPECT_EQ(paragraphOf("Paris\nDan", 0).get(), kept.get());
    // A name seen once is not kept.
    EXPECT_EQ(cache.Count(), 1);
}

} // namespace

} // namespace KV_UNITY_ID
