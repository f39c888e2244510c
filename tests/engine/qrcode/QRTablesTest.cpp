#include "engine/qrcode/QRTables.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

std::vector<uint8_t> Hex(const char *text)
{
    const QByteArray b = QByteArray::fromHex(text);
    return std::vector<uint8_t>(b.begin(), b.end());
}

std::string Bits(const std::array<uint8_t, 18> &bits)
{
    std::string s;
    for (uint8_t b : bits)
        s += b ? '1' : '0';
    return s;
}

// A format word, bit 14 first.
std::string FormatWord(const std::vector<uint8_t> &bits)
{
    std::string s;
    for (int i = 14; i >= 0; --i)
        s += bits[static_cast<size_t>(i)] ? '1' : '0';
    return s;
}

} // namespace

TEST(QRTables, CapacityRows)
{
    InitQRCodeTables();
    const auto &t = QRCapacityTable();
    ASSERT_EQ(t.size(), 168u);
    struct Row {
        int index, version, level, bits, codewords;
    };
    const Row rows[] = {
        {0, 1, 0, 20, 3},          {1, 2, 0, 40, 5},          {2, 2, 1, 32, 4},          {3, 3, 0, 84, 11},
        {4, 3, 1, 68, 9},          {5, 4, 0, 128, 16},        {6, 4, 1, 112, 14},        {7, 4, 2, 80, 10},
        {8, 5, 0, 152, 19},        {9, 5, 1, 128, 16},        {10, 5, 2, 104, 13},       {11, 5, 3, 72, 9},
        {164, 44, 0, 23648, 2956}, {165, 44, 1, 18672, 2334}, {166, 44, 2, 13328, 1666}, {167, 44, 3, 10208, 1276},
    };
    for (const Row &r : rows) {
        const QRSymbolInfo &s = t[static_cast<size_t>(r.index)];
        EXPECT_EQ(s.VersionIndex, r.version) << r.index;
        EXPECT_EQ(s.Level, r.level) << r.index;
        EXPECT_EQ(s.DataBits, r.bits) << r.index;
        EXPECT_EQ(s.DataCodewords, r.codewords) << r.index;
    }
}

TEST(QRTables, Geometry)
{
    const auto &t = QRCapacityTable();
    auto row = [&t](int versionIndex) {
        for (const auto &r : t)
            if (r.VersionIndex == versionIndex)
                return r;
        return QRSymbolInfo{};
    };
    struct Geo {
        int version, side, dataModules, infoModules, remainder;
    };
    const Geo geo[] = {
        {1, 11, 36, 15, 0},     {2, 13, 80, 15, 0},      {3, 15, 132, 15, 0},   {4, 17, 192, 15, 0},
        {5, 21, 208, 31, 0},    {6, 25, 359, 31, 7},     {11, 45, 1568, 67, 0}, {18, 73, 4651, 67, 3},
        {25, 101, 9252, 67, 4}, {44, 177, 29648, 67, 0},
    };
    for (const Geo &g : geo) {
        const QRSymbolInfo r = row(g.version);
        EXPECT_EQ(r.Side, g.side) << g.version;
        EXPECT_EQ(r.DataModules, g.dataModules) << g.version;
        EXPECT_EQ(r.InfoModules, g.infoModules) << g.version;
        EXPECT_EQ(r.RemainderBits, g.remainder) << g.version;
    }
    EXPECT_EQ(row(5).AlignmentCount, 0);
    EXPECT_EQ(row(3).AlignmentCount, 0);
    const QRSymbolInfo v2 = row(6), v7 = row(11), v32 = row(36), v40 = row(44);
    EXPECT_EQ(std::vector<int>(v2.AlignmentCenters.begin(), v2.AlignmentCenters.begin() + v2.AlignmentCount),
              (std::vector<int>{6, 18}));
    EXPECT_EQ(std::vector<int>(v7.AlignmentCenters.begin(), v7.AlignmentCenters.begin() + v7.AlignmentCount),
              (std::vector<int>{6, 22, 38}));
    EXPECT_EQ(std::vector<int>(v32.AlignmentCenters.begin(), v32.AlignmentCenters.begin() + v32.AlignmentCount),
              (std::vector<int>{6, 34, 60, 86, 112, 138}));
    EXPECT_EQ(std::vector<int>(v40.AlignmentCenters.begin(), v40.AlignmentCenters.begin() + v40.AlignmentCount),
              (std::vector<int>{6, 30, 58, 86, 114, 142, 170}));
    EXPECT_EQ(Bits(row(10).VersionInfoBits), "000000000000000000");
    EXPECT_EQ(Bits(v7.VersionInfoBits), "000111110010010100");
    EXPECT_EQ(Bits(v40.VersionInfoBits), "101000110001101001");
}

TEST(QRTables, CapacityAndBlocksAgree)
{
    const auto &blocks = QRBlockTable();
    const auto &capacity = QRCapacityTable();
    ASSERT_EQ(blocks.size(), 168u);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto &b = blocks[i];
        EXPECT_EQ(b.VersionIndex, capacity[i].VersionIndex);
        EXPECT_EQ(b.Level, capacity[i].Level);
        int data = 0, total = 0;
        for (const auto &block : b.Blocks) {
            EXPECT_EQ(block.EccCount, b.Blocks.front().EccCount);
            EXPECT_GE(block.DataCount, b.Blocks.front().DataCount);
            EXPECT_LE(block.DataCount, b.Blocks.front().DataCount + 1);
            EXPECT_FALSE(QRGeneratorPolynomial(block.EccCount).empty());
            data += block.DataCount;
            total += block.DataCount + block.EccCount;
        }
        EXPECT_EQ(data, capacity[i].DataCodewords) << i;
        // Every codeword module is used: total codewords x 8 + remainder.
        const int halfCodeword = (b.VersionIndex == 1 || b.VersionIndex == 3) ? 4 : 0;
        EXPECT_EQ(total * 8 - halfCodeword + capacity[i].RemainderBits, capacity[i].DataModules) << i;
    }
}

TEST(QRTables, BlockStructures)
{
    auto shape = [](int version, int level) {
        std::vector<std::pair<int, int>> out;
        for (const auto &b : FindQRBlockStructure(version, level))
            out.emplace_back(b.DataCount, b.EccCount);
        return out;
    };
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(shape(1, 0), (V{{3, 2}}));
    EXPECT_EQ(shape(5, 1), (V{{16, 10}}));
    EXPECT_EQ(shape(9, 2), (V{{15, 18}, {15, 18}, {16, 18}, {16, 18}}));
    EXPECT_EQ(shape(11, 3), (V{{13, 26}, {13, 26}, {13, 26}, {13, 26}, {14, 26}}));
    const V v40 = shape(44, 0);
    ASSERT_EQ(v40.size(), 25u);
    EXPECT_EQ(v40[18], (std::pair<int, int>{118, 30}));
    EXPECT_EQ(v40[19], (std::pair<int, int>{119, 30}));
    EXPECT_EQ(FindQRBlockStructure(44, 1).size(), 49u);
    EXPECT_EQ(FindQRBlockStructure(44, 2).size(), 68u);
    EXPECT_EQ(FindQRBlockStructure(44, 3).size(), 81u);
    for (auto [version, level] : {std::pair{1, 1}, std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 3},
                                  std::pair{0, 0}, std::pair{45, 0}}) {
        try {
            FindQRBlockStructure(version, level);
            ADD_FAILURE() << version << "/" << level;
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), 380);
        }
    }
}

TEST(QRTables, FieldAndGenerators)
{
    const auto &exp = QRExpTable();
    const auto &log = QRLogTable();
    EXPECT_EQ(exp[0], 1);
    EXPECT_EQ(exp[8], 0x1D);
    EXPECT_EQ(exp[255], 1);
    EXPECT_EQ(log[1], 255);
    EXPECT_EQ(log[2], 1);
    EXPECT_EQ(QRGeneratorPolynomial(2), (std::vector<uint8_t>{2, 3}));
    EXPECT_EQ(QRGeneratorPolynomial(5), (std::vector<uint8_t>{116, 147, 63, 198, 31}));
    EXPECT_EQ(QRGeneratorPolynomial(7), (std::vector<uint8_t>{117, 68, 11, 164, 154, 122, 127}));
    EXPECT_TRUE(QRGeneratorPolynomial(9).empty());
}

TEST(QRTables, ReedSolomon)
{
    // Version 1-M, "01234567".
    EXPECT_EQ(ComputeQRErrorCorrection(Hex("10200C56618"
                                           "0EC11EC11EC11EC11EC11"),
                                       10),
              Hex("A524D4C1ED36C7872C55"));
    // A data byte equal to the highest register gives feedback 0: the
    // registers only shift. The remainder of x^n * d(x) then still divides out.
    const std::vector<uint8_t> data = Hex("4020D4C1ED36C787");
    const std::vector<uint8_t> ecc = ComputeQRErrorCorrection(data, 7);
    std::vector<uint8_t> codeword = data;
    codeword.insert(codeword.end(), ecc.begin(), ecc.end());
    // A codeword divides evenly: its syndromes at a^0 .. a^6 are all zero.
    const auto &exp = QRExpTable();
    const auto &log = QRLogTable();
    for (int i = 0; i < 7; ++i) {
        int s = 0;
        for (uint8_t c : codeword)
            s = (s == 0 ? 0 : exp[(log[s] + i) % 255]) ^ c;
        EXPECT_EQ(s, 0) << i;
    }
    try {
        ComputeQRErrorCorrection(data, 9);
        ADD_FAILURE();
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 380);
    }
}

TEST(QRTables, FormatInformation)
{
    EXPECT_EQ(FormatWord(LookupQRFormatInfo(1, 1, 5)), "101010000010010");
    EXPECT_EQ(FormatWord(LookupQRFormatInfo(0, 1, 5)), "111011111000100");
    EXPECT_EQ(FormatWord(LookupQRFormatInfo(3, 1, 44)), "001011010001001");
    EXPECT_EQ(FormatWord(LookupQRFormatInfo(2, 1, 5)), "011010101011111");
    EXPECT_EQ(FormatWord(LookupQRFormatInfo(0, 2, 1)), "100010001000101");
    EXPECT_EQ(FormatWord(LookupQRFormatInfo(2, 8, 4)), "011101110111010");
    EXPECT_EQ(QRFormatTable().size(), 32u);
    EXPECT_EQ(MicroQRFormatTable().size(), 32u);
    EXPECT_EQ(QRFormatTable().front().Level, 1); // rows in indicator order M, L, H, Q
    EXPECT_TRUE(LookupQRFormatInfo(4, 1, 5).empty());
    EXPECT_TRUE(LookupQRFormatInfo(1, 0, 5).empty());
    EXPECT_TRUE(LookupQRFormatInfo(1, 9, 5).empty());
    EXPECT_TRUE(LookupQRFormatInfo(1, 1, 0).empty());
    EXPECT_TRUE(LookupQRFormatInfo(1, 1, 45).empty());
    EXPECT_TRUE(LookupQRFormatInfo(1, 2, 1).empty()); // M1 has no level M
    EXPECT_TRUE(LookupQRFormatInfo(0, 1, 2).empty()); // Micro QR has no mask index 1
}

TEST(QRTables, FindCapacityRow)
{
    QRSymbolInfo row;
    int32_t start = 0;
    ASSERT_TRUE(FindQRCapacityRow(row, 100, 3, 1, start));
    EXPECT_EQ(row.VersionIndex, 6); // level H begins at version 1 (72 bits); version 2 holds 128
    EXPECT_EQ(start, 15);
    start = 0;
    EXPECT_FALSE(FindQRCapacityRow(row, 23649, 0, 1, start));
    start = 168;
    EXPECT_FALSE(FindQRCapacityRow(row, 1, 0, 1, start));
    start = 0;
    EXPECT_FALSE(FindQRCapacityRow(row, 1, 0, 45, start));
}

} // namespace KV_UNITY_ID
