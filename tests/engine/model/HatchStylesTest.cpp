#include "engine/model/HatchStyles.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <map>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

int PixelCount(const HatchTileRows &rows)
{
    int n = 0;
    for (uint8_t r : rows)
        n += std::popcount(r);
    return n;
}

// The tile moved by (dx, dy) pixels with wrap-around: the same hatch drawn
// from another brush origin.
HatchTileRows Shifted(const HatchTileRows &rows, int dx, int dy)
{
    HatchTileRows out{};
    for (int y = 0; y < 8; ++y) {
        const auto r = rows[static_cast<size_t>((y + dy) % 8)];
        out[static_cast<size_t>(y)] = static_cast<uint8_t>((r << dx) | (r >> (8 - dx)));
    }
    return out;
}

// Whether a row of pixels runs the whole tile width (and a column its height).
bool HasFullRow(const HatchTileRows &rows)
{
    for (uint8_t r : rows)
        if (r == 0xFF)
            return true;
    return false;
}
bool HasFullColumn(const HatchTileRows &rows)
{
    uint8_t all = 0xFF;
    for (uint8_t r : rows)
        all &= r;
    return all != 0;
}
// Whether a diagonal line falling to the right ("\") or rising ("/") runs
// through the whole tile.
bool HasDiagonal(const HatchTileRows &rows, bool falling)
{
    for (int start = 0; start < 8; ++start) {
        bool full = true;
        for (int y = 0; y < 8 && full; ++y) {
            const int x = falling ? (start + y) % 8 : (start - y + 8) % 8;
            full = rows[static_cast<size_t>(y)] & (0x80 >> x);
        }
        if (full)
            return true;
    }
    return false;
}

TEST(HatchStyles, EveryPatternIsDrawnAndNoTwoLookAlike)
{
    for (int32_t a = 0; a < kHatchPatternCount; ++a) {
        const auto &rows = HatchPatternRows(a);
        EXPECT_GT(PixelCount(rows), 0) << HatchPatternName(a).toStdString();
        EXPECT_LT(PixelCount(rows), 64) << HatchPatternName(a).toStdString();
        for (int32_t b = a + 1; b < kHatchPatternCount; ++b)
            for (int dx = 0; dx < 8; ++dx)
                for (int dy = 0; dy < 8; ++dy)
                    ASSERT_NE(Shifted(rows, dx, dy), HatchPatternRows(b))
                        << HatchPatternName(a).toStdString() << " looks like " << HatchPatternName(b).toStdString();
    }
}

TEST(HatchStyles, NamesFollowTheValues)
{
    EXPECT_EQ(HatchPatternName(kvHS_HatchStyleHorizontal), QStringLiteral("Horizontal"));
    EXPECT_EQ(HatchPatternName(kvHS_HatchStyle05Percent), QStringLiteral("05Percent"));
    EXPECT_EQ(HatchPatternName(kvHS_HatchStyleWave), QStringLiteral("Wave"));
    EXPECT_EQ(HatchPatternName(kvHS_HatchStyleSolidDiamond), QStringLiteral("SolidDiamond"));
    for (int32_t bad : {-1, 53}) {
        try {
            HatchPatternRows(bad);
            ADD_FAILURE() << bad;
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), 380);
        }
    }
}

TEST(HatchStyles, PercentageFillsCoverTheirShare)
{
    const std::pair<int32_t, int> fills[] = {
        {kvHS_HatchStyle05Percent, 5},  {kvHS_HatchStyle10Percent, 10}, {kvHS_HatchStyle20Percent, 20},
        {kvHS_HatchStyle25Percent, 25}, {kvHS_HatchStyle30Percent, 30}, {kvHS_HatchStyle40Percent, 40},
        {kvHS_HatchStyle50Percent, 50}, {kvHS_HatchStyle60Percent, 60}, {kvHS_HatchStyle70Percent, 70},
        {kvHS_HatchStyle75Percent, 75}, {kvHS_HatchStyle80Percent, 80}, {kvHS_HatchStyle90Percent, 90},
    };
    int previous = 0;
    for (const auto &[pattern, percent] : fills) {
        const int pixels = PixelCount(HatchPatternRows(pattern));
        EXPECT_NEAR(pixels * 100.0 / 64.0, percent, 2.0) << percent;
        EXPECT_GT(pixels, previous) << percent;
        previous = pixels;
    }
}

TEST(HatchStyles, LinePatternsRunTheWayTheirNamesSay)
{
    struct Shape {
        int32_t pattern;
        bool row, column, falling, rising;
    };
    const Shape shapes[] = {
        {kvHS_HatchStyleHorizontal, true, false, false, false},
        {kvHS_HatchStyleVertical, false, true, false, false},
        {kvHS_HatchStyleForwardDiagonal, false, false, true, false},
        {kvHS_HatchStyleBackwardDiagonal, false, false, false, true},
        {kvHS_HatchStyleCross, true, true, false, false},
        {kvHS_HatchStyleDiagonalCross, false, false, true, true},
        {kvHS_HatchStyleLightDownwardDiagonal, false, false, true, false},
        {kvHS_HatchStyleLightUpwardDiagonal, false, false, false, true},
        {kvHS_HatchStyleDarkDownwardDiagonal, false, false, true, false},
        {kvHS_HatchStyleDarkUpwardDiagonal, false, false, false, true},
        {kvHS_HatchStyleWideDownwardDiagonal, false, false, true, false},
        {kvHS_HatchStyleWideUpwardDiagonal, false, false, false, true},
        {kvHS_HatchStyleLightVertical, false, true, false, false},
        {kvHS_HatchStyleLightHorizontal, true, false, false, false},
        {kvHS_HatchStyleNarrowVertical, false, true, false, false},
        {kvHS_HatchStyleNarrowHorizontal, true, false, false, false},
        {kvHS_HatchStyleDarkVertical, false, true, false, false},
        {kvHS_HatchStyleDarkHorizontal, true, false, false, false},
        {kvHS_HatchStyleSmallGrid, true, true, false, false},
        // Dashed styles break their lines.
        {kvHS_HatchStyleDashedHorizontal, false, false, false, false},
        {kvHS_HatchStyleDashedVertical, false, false, false, false},
        {kvHS_HatchStyleDashedDownwardDiagonal, false, false, false, false},
        {kvHS_HatchStyleDashedUpwardDiagonal, false, false, false, false},
    };
    for (const auto &s : shapes) {
        const auto &rows = HatchPatternRows(s.pattern);
        SCOPED_TRACE(HatchPatternName(s.pattern).toStdString());
        EXPECT_EQ(HasFullRow(rows), s.row);
        EXPECT_EQ(HasFullColumn(rows), s.column);
        EXPECT_EQ(HasDiagonal(rows, true), s.falling);
        EXPECT_EQ(HasDiagonal(rows, false), s.rising);
    }
    // Light, dark and wide diagonals differ in spacing and weight.
    EXPECT_LT(PixelCount(HatchPatternRows(kvHS_HatchStyleForwardDiagonal)),
              PixelCount(HatchPatternRows(kvHS_HatchStyleLightDownwardDiagonal)));
    EXPECT_LT(PixelCount(HatchPatternRows(kvHS_HatchStyleLightDownwardDiagonal)),
              PixelCount(HatchPatternRows(kvHS_HatchStyleDarkDownwardDiagonal)));
}

TEST(HatchStyles, ReverseSwapsPatternAndGaps)
{
    const QColor fore(Qt::red);
    const QImage plain = HatchTile(kvHS_HatchStyleHorizontal, fore, Qt::white);
    const QImage reversed = HatchTile(kvHS_HatchStyleHorizontal, fore, Qt::white, true);
    EXPECT_EQ(plain.pixel(3, 0), fore.rgba());
    EXPECT_EQ(plain.pixel(3, 1), QColor(Qt::white).rgba());
    EXPECT_EQ(reversed.pixel(3, 0), QColor(Qt::white).rgba());
    EXPECT_EQ(reversed.pixel(3, 1), fore.rgba());

    // The brush leaves the gaps clear, so the shape's fill shows through.
    QImage canvas(16, 16, QImage::Format_ARGB32);
    canvas.fill(Qt::blue);
    QPainter p(&canvas);
    p.fillRect(canvas.rect(), HatchBrush(kvHS_HatchStyleVertical, Qt::black));
    p.end();
    EXPECT_EQ(canvas.pixel(8, 5), QColor(Qt::black).rgba());
    EXPECT_EQ(canvas.pixel(9, 5), QColor(Qt::blue).rgba());
}

// A sheet of all 53 samples, for looking at: kv_hatch_styles.png in the
// folder QM_SHOT_DIR names (else in a scratch folder of this run alone).
TEST(HatchStyles, SampleSheet)
{
    const int cell = 48, label = 14, cols = 6;
    const int rows = (kHatchPatternCount + cols - 1) / cols;
    QImage sheet(cols * (cell * 3 + 8), rows * (cell + label + 8), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    for (int32_t i = 0; i < kHatchPatternCount; ++i) {
        const int x = (i % cols) * (cell * 3 + 8) + 4;
        const int y = (i / cols) * (cell + label + 8) + 4;
        const QImage sample = HatchSample(i, QSize(cell * 3, cell), Qt::black, Qt::white);
        EXPECT_EQ(sample.size(), QSize(cell * 3, cell));
        p.drawImage(x, y + label, sample);
        p.setPen(Qt::darkBlue);
        p.drawText(x, y + label - 3, QStringLiteral("%1 %2").arg(i).arg(HatchPatternName(i)));
    }
    p.end();
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariableIsSet("QM_SHOT_DIR") ? qEnvironmentVariable("QM_SHOT_DIR") : scratch.path();
    EXPECT_TRUE(sheet.save(QDir(folder).filePath(QStringLiteral("kv_hatch_styles.png"))));
}

} // namespace

} // namespace KV_UNITY_ID
