#include "engine/pdf417_datamatrix/PDF417Compaction.h"
#include "engine/pdf417_datamatrix/PDF417Symbol.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5::pdf417;

namespace {

TEST(Pdf417Symbol, ErrorCorrectionLevelChoice)
{
    struct Case {
        int n;
        int requested;
        int level;
    };
    const Case cases[] = {
        // A requested level holds while its codewords fit.
        {1, 8, 8},
        {415, 8, 8},
        {416, 8, 7},
        {925, 8, 0},
        {925, 0, 0},
        {10, 0, 0},
        {10, 5, 5},
        // Any other value asks for the automatic level.
        {1, 9, 2},
        {40, -1, 2},
        {41, 9, 3},
        {160, 9, 3},
        {161, 9, 4},
        {320, 9, 4},
        {321, 9, 5},
        {863, 9, 5},
        {864, 9, 4},
        {920, 9, 1},
        {924, 9, 0},
        {925, 100, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChooseEccLevel(c.n, c.requested), c.level) << "n " << c.n << " requested " << c.requested;
}

TEST(Pdf417Symbol, RowsColumnsAndPadding)
{
    struct Case {
        int n;
        int requested;
        int level, columns, rows, pads;
    };
    const Case cases[] = {
        {1, 2, 2, 1, 10, 0},                        // the text A
        {1, 8, 8, 12, 43, 2},   {1, 0, 0, 1, 4, 0}, // the narrowest symbol
        {925, 5, 0, 16, 58, 0},                     // the largest: 928 cells
        {415, 8, 8, 16, 58, 0},
    };
    for (const Case &c : cases) {
        const auto sym = LayOutSymbol(std::vector<uint16_t>(static_cast<size_t>(c.n), 29), c.requested);
        ASSERT_TRUE(sym.has_value()) << c.n;
        EXPECT_EQ(sym->level, c.level) << c.n;
        EXPECT_EQ(sym->columns, c.columns) << c.n;
        EXPECT_EQ(sym->rows, c.rows) << c.n;
        EXPECT_EQ(sym->padCodewords, c.pads) << c.n;
        ASSERT_EQ(static_cast<int>(sym->codewords.size()), c.rows * c.columns);
        // Length descriptor = everything before the error correction.
        EXPECT_EQ(sym->codewords[0], c.n + 1 + c.pads);
        for (int p = 0; p < c.pads; ++p)
            EXPECT_EQ(sym->codewords[static_cast<size_t>(c.n + 1 + p)], kLatchText);
    }
    EXPECT_FALSE(LayOutSymbol(std::vector<uint16_t>(926, 29), 0).has_value());
}

TEST(Pdf417Symbol, CodewordsOfPdf417AtLevel2)
{
    const auto sym = BuildSymbol(QStringLiteral("PDF417"), 0, 2);
    ASSERT_TRUE(sym.has_value());
    EXPECT_EQ(sym->columns, 1);
    EXPECT_EQ(sym->rows, 14);
    const std::vector<uint16_t> expected = {6, 453, 179, 902, 1, 517, 829, 819, 279, 444, 710, 613, 761, 101};
    EXPECT_EQ(sym->codewords, expected);
}

TEST(Pdf417Symbol, ModuleMatrixRowsHoldStartIndicatorsCodewordsAndStop)
{
    const auto sym = BuildSymbol(QStringLiteral("Row check 0123456789 abc"), 0, 3);
    ASSERT_TRUE(sym.has_value());
    const int c = sym->columns;
    ASSERT_EQ(sym->matrixColumns, 2 * kQuietZone + 17 * c + 69);
    ASSERT_EQ(sym->matrixRows, sym->rows + 2 * kQuietZone);
    auto bits = [&](int row, int col, int width) {
        QString s;
        for (int i = 0; i < width; ++i)
            s += sym->Dark(col + i, row) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    const QString light(sym->matrixColumns, QLatin1Char('0'));
    for (int r = 0; r < kQuietZone; ++r) {
        EXPECT_EQ(bits(r, 0, sym->matrixColumns), light);
        EXPECT_EQ(bits(sym->matrixRows - 1 - r, 0, sym->matrixColumns), light);
    }
    for (int i = 0; i < sym->rows; ++i) {
        const int row = kQuietZone + i;
        const QString line = bits(row, 0, sym->matrixColumns);
        EXPECT_TRUE(line.startsWith(QStringLiteral("0011111111010101000"))) << i;
        EXPECT_TRUE(line.endsWith(QStringLiteral("11111110100010100100"))) << i;
        for (int j = 0; j < c; ++j) {
            const int cw = sym->codewords[static_cast<size_t>(i * c + j)];
            EXPECT_EQ(bits(row, kQuietZone + 17 + 17 * (j + 1), 17), PatternBits(CodewordPattern(i % 3, cw)))
                << "row " << i << " column " << j;
        }
    }
}

TEST(Pdf417Symbol, EmptyOrAllSpaceTextMakesNoSymbol)
{
    EXPECT_FALSE(BuildSymbol(QString(), 0, 2).has_value());
    EXPECT_FALSE(BuildSymbol(QStringLiteral("    "), 1, 2).has_value());
    // Spaces around other characters are encoded.
    const auto spaced = BuildSymbol(QStringLiteral(" A "), 0, 2);
    const auto plain = BuildSymbol(QStringLiteral("A"), 0, 2);
    ASSERT_TRUE(spaced && plain);
    EXPECT_GT(spaced->dataCodewords, plain->dataCodewords);
}

} // namespace

} // namespace KV_UNITY_ID
