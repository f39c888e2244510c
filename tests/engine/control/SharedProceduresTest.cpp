#include "engine/control/SharedProcedures.h"
#include "platform/ComError.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

TEST(SharedProcedures, ColourHelpers)
{
    platform::OleColor white = platform::RGBColor(255, 255, 255);
    EXPECT_EQ(DarkenRgb(white, 40), platform::RGBColor(215, 215, 215));
    EXPECT_EQ(DarkenRgb(white, -40), platform::RGBColor(255, 255, 255));
    platform::OleColor sys = 0x80000005; // window colour: resolved and handed back
    DarkenRgb(sys, 0);
    EXPECT_EQ(sys, platform::RGBColor(255, 255, 255));
    EXPECT_EQ(MakeArgb(255, 1, 2, 3), 0xFF010203u);
    EXPECT_EQ(ColorToArgb(platform::RGBColor(1, 2, 3), 128), 0x80010203u);
}

TEST(SharedProcedures, RoundRectPathKeepsItsBoxAndRoundsItsCorners)
{
    const QPainterPath p = RoundRectPath(10, 20, 100, 50, 10);
    EXPECT_NEAR(p.boundingRect().left(), 10, 1e-3);
    EXPECT_NEAR(p.boundingRect().top(), 20, 1e-3);
    EXPECT_NEAR(p.boundingRect().width(), 100, 1e-3);
    EXPECT_NEAR(p.boundingRect().height(), 50, 1e-3);
    EXPECT_TRUE(p.contains(QPointF(60, 45)));
    EXPECT_FALSE(p.contains(QPointF(10.5, 20.5))); // cut corner
    EXPECT_TRUE(p.contains(QPointF(12, 45)));      // straight side
}

TEST(SharedProcedures, RectsOverlap)
{
    struct Case {
        LongRect a, b;
        bool overlap;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, true},    // corner inside
        {{0, 0, 10, 10}, {10, 10, 20, 20}, true},  // A's corner on B's top-left edge is inside
        {{10, 10, 20, 20}, {0, 0, 10, 10}, false}, // the reverse: on B's outside edges
        {{0, 0, 10, 10}, {11, 11, 20, 20}, false},
        {{0, 0, 100, 10}, {20, 5, 30, 50}, true},   // B spans A vertically, within horizontally
        {{20, 0, 30, 100}, {0, 40, 100, 50}, true}, // crossing bars
        {{0, 0, 10, 10}, {20, 20, 30, 30}, false},
        {{0, 0, 10, 10}, {0, 10, 10, 20}, true}, // touching edge counts with B within A horizontally
    };
    for (const auto &c : cases)
        EXPECT_EQ(RectsOverlap(c.a, c.b), c.overlap) << c.a.left << "," << c.b.left << "," << c.b.top;
}

TEST(SharedProcedures, PositionNumberFollowsTheRenderingOrder)
{
    // 3 columns x 8 rows: row 2, column 1.
    EXPECT_EQ(PositionNumber(kvRO_ColThenRow, 8, 3, 2, 1), 4);
    EXPECT_EQ(PositionNumber(kvRO_RowThenCol, 8, 3, 2, 1), 2);
    EXPECT_EQ(PositionNumber(kvRO_ColThenRow, 32767, 32767, 32767, 32767), 32767 * 32767);
}

TEST(SharedProcedures, VariantMinMax)
{
    EXPECT_EQ(VariantMax(3, 5).toInt(), 5);
    EXPECT_EQ(VariantMin(3, 5).toInt(), 3);
    EXPECT_EQ(VariantMax(QStringLiteral("b"), QStringLiteral("a")).toString(), "b");
}

TEST(SharedProcedures, SaveGdipImageWritesEveryFormatAndReportsFailures)
{
    QTemporaryDir dir;
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.setDotsPerMeterX(11811); // 300 dpi
    img.setDotsPerMeterY(11811);
    const char *ext[] = {"bmp", "jpg", "gif", "tif", "png"};
    for (int f = kvIF_Bitmap; f <= kvIF_Png; ++f) {
        const QString path = dir.filePath(QStringLiteral("img.") + ext[f - 1]);
        SaveGdipImage(img, path, f);
        const auto r = testsupport::RunTool("identify", {"-format", "%w %h %m", path});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith("40 30")) << r.out.toStdString();
    }
    // A bad format writes nothing.
    const QString bad = dir.filePath("bad.img");
    try {
        SaveGdipImage(img, bad, 6);
        ADD_FAILURE();
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 380);
    }
    EXPECT_FALSE(QFile::exists(bad));
    // A path that cannot be written is an error, not silence.
    try {
        SaveGdipImage(img, dir.filePath("no/such/folder/x.png"), kvIF_Png);
        ADD_FAILURE();
    } catch (const platform::ComError &e) {
        EXPECT_EQ(static_cast<uint32_t>(e.Number()), 0x80040000u + 1009);
    }
}

} // namespace KV_UNITY_ID
