#include "engine/pdf417_datamatrix/DataMatrixTables.h"

#include "platform/ComError.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace kvLabelPrinter5::modDataMatrix;

namespace {

int GfMul(int a, int b)
{
    if (a == 0 || b == 0)
        return 0;
    return GfAntilog((GfLog(a) + GfLog(b)) % 255);
}

DataMatrixSymbolAttributes Lookup(int32_t count, bool rectangular)
{
    DataMatrixSymbolAttributes a;
    LookupSymbolAttributes(count, a, rectangular);
    return a;
}

QString SymbolName(const DataMatrixSymbolAttributes &a)
{
    return QString::number(a.SymbolRows) + QLatin1Char('x') + QString::number(a.SymbolColumns);
}

// "k.b" of every cell of a grid row or column.
QStringList Cells(const DataMatrixSymbolAttributes &a, bool row, int index, int from, int to)
{
    const int cols = a.RegionColumns * a.RegionsHorizontal;
    QStringList out;
    for (int i = from; i < to; ++i) {
        const auto &cell = (*a.PlacementGrid)[row ? index * cols + i : i * cols + index];
        out << QString::number(cell.ByteData()) + QLatin1Char('.') + QString::number(cell.BitData());
    }
    return out;
}

} // namespace

TEST(DataMatrixTables, FieldTablesAndBitPatterns)
{
    InitDataMatrixTables();
    EXPECT_EQ(GfLog(0), -255);
    EXPECT_EQ(GfLog(1), 255);
    EXPECT_EQ(GfAntilog(0), 1);
    EXPECT_EQ(GfAntilog(255), 1);
    EXPECT_EQ(GfAntilog(8), 0x2D); // 2^8 reduced by 0x12D
    std::set<int> seen;
    for (int k = 1; k <= 255; ++k) {
        seen.insert(GfAntilog(k));
        EXPECT_EQ(GfAntilog(GfLog(GfAntilog(k)) % 255), GfAntilog(k));
    }
    EXPECT_EQ(seen.size(), 255u);
    EXPECT_EQ(GfMul(1, 0x53), 0x53); // the factor 1 goes through the mod 255

    const auto b = ByteBits(0x80);
    EXPECT_TRUE(b[0]);
    for (int i = 1; i < 8; ++i)
        EXPECT_FALSE(b[i]);
    EXPECT_EQ(EdifactBits(95), (std::array<bool, 6>{false, true, true, true, true, true}));
    EXPECT_EQ(EdifactBits(65), (std::array<bool, 6>{false, false, false, false, false, true}));
}

TEST(DataMatrixTables, GeneratorPolynomialsAreTheProductsOverTheField)
{
    const std::vector<uint8_t> five(GeneratorPolynomial(5).begin(), GeneratorPolynomial(5).end());
    EXPECT_EQ(five, (std::vector<uint8_t>{228, 48, 15, 111, 62}));
    for (int n : {5, 7, 10, 11, 12, 14, 18, 20, 24, 28, 36, 42, 48, 56, 62, 68}) {
        std::vector<int> poly{1}; // lowest order first
        for (int i = 1; i <= n; ++i) {
            std::vector<int> next(poly.size() + 1, 0);
            for (size_t k = 0; k < poly.size(); ++k) {
                next[k + 1] ^= poly[k];
                next[k] ^= GfMul(poly[k], GfAntilog(i));
            }
            poly = next;
        }
        const auto stored = GeneratorPolynomial(n);
        ASSERT_EQ(static_cast<int>(stored.size()), n) << n;
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(stored[k], poly[k]) << "n=" << n << " k=" << k;
    }
    EXPECT_TRUE(GeneratorPolynomial(6).empty());
}

TEST(DataMatrixTables, ReedSolomonOfTheWorkedExample)
{
    const std::vector<uint8_t> data{142, 164, 186};
    EXPECT_EQ(EncodeReedSolomon(GeneratorPolynomial(5), data, 5), (std::vector<uint8_t>{114, 25, 5, 88, 102}));
    // The codeword polynomial data * x^n + ecc is a multiple of the generator:
    // it vanishes at 2^1 .. 2^n. Checked on a longer block.
    std::vector<uint8_t> block;
    for (int i = 0; i < 156; ++i)
        block.push_back(static_cast<uint8_t>((i * 37 + 11) & 0xFF));
    const auto ecc = EncodeReedSolomon(GeneratorPolynomial(62), block, 62);
    std::vector<uint8_t> all = block;
    all.insert(all.end(), ecc.begin(), ecc.end());
    for (int root = 1; root <= 62; ++root) {
        int acc = 0;
        for (uint8_t c : all)
            acc = GfMul(acc, GfAntilog(root)) ^ c;
        EXPECT_EQ(acc, 0) << root;
    }
}

// Every generator of the symbol sizes, on blocks that start with zeros, hold
// 255s and runs that cancel the remainder: the codeword polynomial vanishes at
// 2^1 .. 2^n, and a copy of the generator (not the table's own) gives the
// same codewords.
TEST(DataMatrixTables, ReedSolomonOfEveryGeneratorVanishesAtItsRoots)
{
    int generators = 0;
    for (int n = 1; n <= 255; ++n) {
        const auto generator = GeneratorPolynomial(n);
        if (generator.empty())
            continue;
        ++generators;
        const std::vector<uint8_t> copy(generator.begin(), generator.end());
        for (const int length : {1, n, 3 * n + 7}) {
            std::vector<uint8_t> block;
            for (int i = 0; i < length; ++i)
                block.push_back(static_cast<uint8_t>(i < 3 ? 0 : i % 5 == 0 ? 255 : (i * 73 + n) & 0xFF));
            const auto ecc = EncodeReedSolomon(generator, block, n);
            ASSERT_EQ(ecc.size(), static_cast<size_t>(n));
            EXPECT_EQ(EncodeReedSolomon(copy, block, n), ecc) << "n=" << n << " length=" << length;
            std::vector<uint8_t> all = block;
            all.insert(all.end(), ecc.begin(), ecc.end());
            for (int root = 1; root <= n; ++root) {
                int acc = 0;
                for (uint8_t c : all)
                    acc = GfMul(acc, GfAntilog(root)) ^ c;
                EXPECT_EQ(acc, 0) << "n=" << n << " length=" << length << " root=" << root;
            }
        }
    }
    EXPECT_EQ(generators, 16);
}

TEST(DataMatrixTables, LookupBySizeAndCapacity)
{
    struct Case {
        int32_t count;
        bool rect;
        const char *symbol;
        int size;
    };
    const Case cases[] = {
        {-1, false, "10x10", 1},   {0, false, "10x10", 1},    {3, false, "10x10", 1},       {4, false, "12x12", 2},
        {5, false, "12x12", 2},    {4, true, "8x18", 3},      {5, true, "8x18", 3},         {6, false, "14x14", 4},
        {9, false, "8x32", 5},     {10, true, "8x32", 5},     {19, false, "20x20", 9},      {22, false, "20x20", 9},
        {19, true, "12x36", 10},   {22, true, "12x36", 10},   {45, false, "16x48", 15},     {49, false, "16x48", 15},
        {175, false, "52x52", 21}, {204, false, "52x52", 21}, {1558, false, "144x144", 30},
    };
    for (const Case &c : cases) {
        const auto a = Lookup(c.count, c.rect);
        EXPECT_EQ(SymbolName(a), QString::fromLatin1(c.symbol)) << c.count << " " << c.rect;
        EXPECT_EQ(a.SizeNumber, c.size) << c.count;
        EXPECT_GE(a.DataCodewords, c.count);
        EXPECT_EQ(static_cast<int>(a.Generator.size()), a.EccPerBlock);
    }
    const auto r = Lookup(22, true);
    EXPECT_EQ(r.MappingName, QStringLiteral("10x32"));
    EXPECT_EQ(r.EccCodewords, 18);
    const auto big = Lookup(1558, false);
    EXPECT_EQ(big.BlockCount, 10);
    EXPECT_EQ(big.DataPerBlock, 156);
    EXPECT_EQ(big.EccPerBlock, 62);
    EXPECT_EQ(Lookup(204, false).MappingName, QStringLiteral("48x48"));

    DataMatrixSymbolAttributes untouched;
    try {
        LookupSymbolAttributes(1559, untouched, false);
        FAIL() << "no error above 1558";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 380);
    }
    EXPECT_TRUE(untouched.IsEmpty());
    // Data codewords by size number 1 to 30; 21 (kvDMSS_056x056) is the
    // 52x52 symbol.
    const int32_t capacity[30] = {3,  5,  5,   8,   10,  12,  16,  18,  22,  22,  30,  32,  36,   44,   49,
                                  62, 86, 114, 144, 174, 204, 280, 368, 456, 576, 696, 816, 1050, 1304, 1558};
    for (int size = 1; size <= 30; ++size)
        EXPECT_EQ(CapacityOfSize(size), capacity[size - 1]) << size;
    for (int size : {0, 31, -1})
        EXPECT_THROW(CapacityOfSize(size), platform::ComError) << size;
}

TEST(DataMatrixPlacement, SmallGridsAsInTheStandard)
{
    const auto a = Lookup(3, false); // 10x10, mapping 8x8
    EXPECT_EQ(Cells(a, true, 0, 0, 8).join(' '), QStringLiteral("2.1 2.2 3.6 3.7 3.8 4.3 4.4 4.5"));
    EXPECT_EQ(Cells(a, false, 0, 0, 8).join(' '), QStringLiteral("2.1 2.3 2.6 1.5 1.8 7.2 7.4 7.7"));

    const auto b = Lookup(5, false); // 12x12, mapping 10x10 with the fixed corner
    EXPECT_EQ(Cells(b, true, 8, 8, 10).join(' '), QStringLiteral("-1.-1 -2.-2"));
    EXPECT_EQ(Cells(b, true, 9, 8, 10).join(' '), QStringLiteral("-2.-2 -1.-1"));

    const auto c = Lookup(5, true); // 8x18, mapping 6x16
    const QStringList top = Cells(c, true, 0, 0, 16);
    EXPECT_EQ(top.mid(0, 3).join(' '), QStringLiteral("2.1 2.2 3.6"));
    EXPECT_EQ(top.mid(13, 3).join(' '), QStringLiteral("7.3 7.4 7.5"));
}

TEST(DataMatrixPlacement, EverySizePlacesEachCodewordBitOnce)
{
    std::set<QString> names;
    for (int size = 1; size <= 30; ++size) {
        DataMatrixSymbolAttributes a;
        LookupSymbolAttributes(CapacityOfSize(size), a, size == 3 || size == 10);
        ASSERT_EQ(a.SizeNumber, size);
        names.insert(a.MappingName);
        const int total = a.DataCodewords + a.EccCodewords;
        std::vector<int> bits(static_cast<size_t>(total) + 1, 0);
        int fixed = 0;
        for (const auto &cell : *a.PlacementGrid) {
            if (cell.ByteData() < 0) {
                EXPECT_EQ(cell.BitData(), cell.ByteData());
                ++fixed;
                continue;
            }
            ASSERT_GE(cell.ByteData(), 1) << a.MappingName.toStdString();
            ASSERT_LE(cell.ByteData(), total) << a.MappingName.toStdString();
            ASSERT_GE(cell.BitData(), 1);
            ASSERT_LE(cell.BitData(), 8);
            const int mask = 1 << (cell.BitData() - 1);
            EXPECT_EQ(bits[cell.ByteData()] & mask, 0) << a.MappingName.toStdString();
            bits[cell.ByteData()] |= mask;
        }
        for (int k = 1; k <= total; ++k)
            EXPECT_EQ(bits[k], 0xFF) << a.MappingName.toStdString() << " codeword " << k;
        const bool corner = a.MappingName == "10x10" || a.MappingName == "14x14" || a.MappingName == "18x18" ||
                            a.MappingName == "22x22";
        EXPECT_EQ(fixed, corner ? 4 : 0) << a.MappingName.toStdString();
    }
    EXPECT_EQ(names.size(), 30u);
}

TEST(DataMatrixPlacement, CornerCasesAndOneGridPerSize)
{
    // Which corner shape the sweep used: the one whose eight cells hold one
    // codeword with the bits 1 to 8 in shape order.
    const auto cornerOf = [](const char *name) {
        const auto g = PlacementGridFor(QString::fromLatin1(name));
        const QStringList rc = QString::fromLatin1(name).split('x');
        const int nr = rc[0].toInt();
        const int nc = rc[1].toInt();
        const std::vector<std::vector<std::pair<int, int>>> shapes = {
            {{nr - 1, 0}, {nr - 1, 1}, {nr - 1, 2}, {0, nc - 2}, {0, nc - 1}, {1, nc - 1}, {2, nc - 1}, {3, nc - 1}},
            {{nr - 3, 0}, {nr - 2, 0}, {nr - 1, 0}, {0, nc - 4}, {0, nc - 3}, {0, nc - 2}, {0, nc - 1}, {1, nc - 1}},
            {{nr - 3, 0}, {nr - 2, 0}, {nr - 1, 0}, {0, nc - 2}, {0, nc - 1}, {1, nc - 1}, {2, nc - 1}, {3, nc - 1}},
            {{nr - 1, 0},
             {nr - 1, nc - 1},
             {0, nc - 3},
             {0, nc - 2},
             {0, nc - 1},
             {1, nc - 3},
             {1, nc - 2},
             {1, nc - 1}},
        };
        for (size_t s = 0; s < shapes.size(); ++s) {
            const int k = (*g)[shapes[s][0].first * nc + shapes[s][0].second].ByteData();
            bool match = k > 0;
            for (int p = 0; p < 8 && match; ++p) {
                const auto &cell = (*g)[shapes[s][p].first * nc + shapes[s][p].second];
                match = cell.ByteData() == k && cell.BitData() == p + 1;
            }
            if (match)
                return static_cast<int>(s) + 1;
        }
        return 0;
    };
    for (const char *n : {"12x12", "20x20", "28x28", "36x36", "44x44", "108x108", "132x132"})
        EXPECT_EQ(cornerOf(n), 1) << n;
    for (const char *n : {"14x14", "22x22"})
        EXPECT_EQ(cornerOf(n), 2) << n;
    for (const char *n : {"6x28", "14x44"})
        EXPECT_EQ(cornerOf(n), 3) << n;
    for (const char *n : {"6x16", "14x32"})
        EXPECT_EQ(cornerOf(n), 4) << n;
    for (const char *n : {"8x8", "16x16", "24x24", "10x24", "64x64", "96x96"})
        EXPECT_EQ(cornerOf(n), 0) << n;

    const auto first = Lookup(12, false); // 16x16 symbol, mapping 14x14
    const int before = PlacementGridCacheCount();
    const auto second = Lookup(11, false);
    EXPECT_EQ(first.PlacementGrid.get(), second.PlacementGrid.get());
    EXPECT_EQ(PlacementGridCacheCount(), before);
    EXPECT_EQ(PlacementGridFor(QStringLiteral("16x16")).get(), PlacementGridFor(QStringLiteral("16x16")).get());
    EXPECT_EQ(PlacementGridFor(QStringLiteral("x")), nullptr);
}

} // namespace KV_UNITY_ID
