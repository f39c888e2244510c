#include "engine/pdf417_datamatrix/DataMatrixEncoder.h"

#include "engine/pdf417_datamatrix/DataMatrixTypes.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace kvLabelPrinter5::modDataMatrix;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Encode(const QByteArray &text, int mode, int size = kvDMSS_Auto)
{
    DataMatrixEncoder e(mode, size);
    e.EncodeData(text);
    return e.DataStream();
}

QString SymbolOf(const QByteArray &text, int mode, int size = kvDMSS_Auto)
{
    const auto cw = BuildDataMatrixCodewords(text, mode, size);
    return QString::number(cw.attributes.SymbolRows) + QLatin1Char('x') + QString::number(cw.attributes.SymbolColumns);
}

} // namespace

TEST(DataMatrixEncoder, CodewordsOfEachEncodation)
{
    struct Case {
        const char *name;
        QByteArray text;
        int mode;
        Bytes expected;
    };
    const Case cases[] = {
        {"ascii letters", "Hello", kvDME_Mixed, {73, 102, 109, 109, 112}},
        {"digit pair then digit", "123", kvDME_Asc, {142, 52}},
        {"upper shift", QByteArray(1, char(233)), kvDME_Mixed, {235, 106}},
        {"c40 full symbol, no unlatch", "AIM", kvDME_C40, {230, 91, 11}},
        // After the triple A B C: D in ASCII, and E, alone, in ASCII as well
        // (a triple of one value would read back as E and a NUL).
        {"c40 lone last value", "ABCDE", kvDME_C40, {230, 89, 233, 254, 69, 70}},
        {"c40 two digits after a run", "ABC12", kvDME_C40, {230, 89, 233, 254, 142}},
        // J in ASCII, then "a" (Shift 3, 1) as a triple ending in the pad
        // Shift 1, which readers drop; 16x16 is full, so no unlatch.
        {"c40 two values padded", "ABCDEFGHIJa", kvDME_C40, {230, 89, 233, 109, 36, 128, 95, 254, 75, 230, 12, 169}},
        // A B and "a" (Shift 3, 1) end the text: "a" goes to ASCII after A B.
        {"c40 back-off to two values", "ABCABa", kvDME_C40, {230, 89, 233, 89, 217, 254, 98}},
        // A and two 3-value characters never fill triples evenly: all ASCII.
        {"c40 back-off of a whole run", "ABCA\xC1\xC1", kvDME_C40, {230, 89, 233, 254, 66, 235, 66, 235, 66}},
        {"text lower case", "aim", kvDME_Txt, {239, 91, 11}},
        // X12 has no pad value: what does not fill a triple goes to ASCII.
        {"x12 short text", "AB", kvDME_X12, {66, 67}},
        {"x12 triple and rest", "ABCDE", kvDME_X12, {238, 89, 233, 254, 69, 70}},
        {"x12 two triples fill 12x12", "ABC*>\r", kvDME_X12, {238, 89, 233, 6, 145}},
        {"x12 triples then unlatch", "ABC*>\rABC", kvDME_X12, {238, 89, 233, 6, 145, 89, 233, 254}},
        {"edifact alone in ascii", "A", kvDME_EDF, {66}},
        // One group; one codeword left in 12x12: readers go to ASCII by themselves.
        {"edifact one group", "ABCD", kvDME_EDF, {240, 0x04, 0x20, 0xC4}},
        {"edifact group, last in ascii", "ABCDE", kvDME_EDF, {240, 0x04, 0x20, 0xC4, 70}},
        // Enough room after the groups: the unlatch value in its own codeword.
        {"edifact unlatch codeword",
         "ABCDEFGHIJKLMNOP",
         kvDME_EDF,
         {240, 0x04, 0x20, 0xC4, 0x14, 0x61, 0xC8, 0x24, 0xA2, 0xCC, 0x34, 0xE3, 0xD0, 0x7C}},
        // Unlatch in the group, only the codewords that carry its bits.
        {"edifact partial group",
         "ABCDEFGHIJKLMNOPQ",
         kvDME_EDF,
         {240, 0x04, 0x20, 0xC4, 0x14, 0x61, 0xC8, 0x24, 0xA2, 0xCC, 0x34, 0xE3, 0xD0, 0x45, 0xF0}},
        // Explicit length 2 at position 2, then the bytes at 3 and 4.
        {"base256 with length", "41 42", kvDME_256, {231, 46, 2, 153}},
        {"base256 three-digit groups",
         "A1B2C3",
         kvDME_256,
         {231, static_cast<uint8_t>(Randomize255(2, 2)), static_cast<uint8_t>(Randomize255(27, 3)),
          static_cast<uint8_t>(Randomize255(195, 4))}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Encode(c.text, c.mode), c.expected) << c.name;
    EXPECT_EQ(Encode("Hello", kvDME_Asc), Encode("Hello", kvDME_Mixed));
}

TEST(DataMatrixEncoder, RefusedInput)
{
    const std::pair<QByteArray, int> cases[] = {
        {"ab", kvDME_X12}, {"A\x7F", kvDME_EDF}, {"a", kvDME_EDF},    {"4", kvDME_256},
        {"4G", kvDME_256}, {"41-42", kvDME_256}, {"41 4", kvDME_256}, {"a1", kvDME_256},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        DataMatrixEncoder e(cases[i].second, kvDMSS_Auto);
        try {
            e.EncodeData(cases[i].first);
            FAIL() << "accepted case " << i;
        } catch (const platform::ComError &err) {
            EXPECT_EQ(err.Number(), 380) << i;
        }
    }
    EXPECT_NO_THROW(BuildDataMatrixCodewords(QByteArray(1558, 'x'), kvDME_Mixed, kvDMSS_Auto));
    EXPECT_THROW(BuildDataMatrixCodewords(QByteArray(1559, 'x'), kvDME_Mixed, kvDMSS_Auto), platform::ComError);
    EXPECT_THROW(BuildDataMatrixCodewords(QByteArray(3118, '1'), kvDME_Mixed, kvDMSS_Auto), platform::ComError);
    // Base 256 of 1555 bytes fills 144x144 with its two-codeword length.
    QByteArray hex;
    for (int i = 0; i < 1555; ++i)
        hex += "7F ";
    EXPECT_EQ(BuildDataMatrixCodewords(hex, kvDME_256, kvDMSS_Auto).attributes.SizeNumber, kvDMSS_144x144);
    EXPECT_THROW(BuildDataMatrixCodewords(hex + "7F", kvDME_256, kvDMSS_Auto), platform::ComError);
}

TEST(DataMatrixEncoder, WorkedSymbolAndPads)
{
    const auto cw = BuildDataMatrixCodewords("123456", kvDME_Mixed, kvDMSS_Auto);
    EXPECT_EQ(cw.data, (Bytes{142, 164, 186}));
    EXPECT_EQ(cw.ecc, (Bytes{114, 25, 5, 88, 102}));
    EXPECT_EQ(cw.attributes.SymbolRows, 10);
    EXPECT_EQ(cw.codewords.size(), 8u);

    EXPECT_EQ(BuildDataMatrixCodewords("A", kvDME_Mixed, kvDMSS_Auto).data, (Bytes{66, 129, 70}));
    // Pads of a longer symbol: 129, then 129 randomised at positions 3, 4, 5.
    EXPECT_EQ(
        BuildDataMatrixCodewords("ab", kvDME_Mixed, kvDMSS_012x012).data,
        (Bytes{98, 99, 129, static_cast<uint8_t>(Randomize253(129, 4)), static_cast<uint8_t>(Randomize253(129, 5))}));
    EXPECT_EQ(Randomize253(129, 3), 70);
    EXPECT_EQ(Randomize255(0, 2), 44);
}

TEST(DataMatrixEncoder, SizeChoice)
{
    struct Case {
        QByteArray text;
        int size;
        const char *symbol;
    };
    const Case cases[] = {
        {"12345678", kvDMSS_008x018, "8x18"},    // 4 codewords
        {"1234567890", kvDMSS_008x018, "12x12"}, // exactly 5: the automatic choice
        {QByteArray(21, 'a'), kvDMSS_012x036, "12x36"},
        {QByteArray(22, 'a'), kvDMSS_012x036, "20x20"},
        {"abc", kvDMSS_144x144, "144x144"},
        {"abcdefgh", kvDMSS_010x010, "14x14"}, // does not fit: smallest that holds it
        {QByteArray(204, 'a'), kvDMSS_Auto, "52x52"},
        {QByteArray(205, 'a'), kvDMSS_Auto, "64x64"},
        {QByteArray(10, 'a'), kvDMSS_Auto, "8x32"},
        {QByteArray(49, 'a'), kvDMSS_Auto, "16x48"},
        {QByteArray(50, 'a'), kvDMSS_Auto, "32x32"},
        // C40 ABCDE: six codewords, a 14x14 symbol.
        {"", kvDMSS_Auto, nullptr},
    };
    for (const Case &c : cases) {
        if (!c.symbol)
            break;
        EXPECT_EQ(SymbolOf(c.text, kvDME_Mixed, c.size), QString::fromLatin1(c.symbol)) << c.text.left(12).constData();
    }
    EXPECT_EQ(SymbolOf("ABCDE", kvDME_C40), QStringLiteral("14x14"));
}

TEST(DataMatrixEncoder, InterleavedBlocks)
{
    for (int size : {kvDMSS_056x056, kvDMSS_104x104, kvDMSS_144x144}) {
        QByteArray text;
        for (int i = 0; i < 3000; ++i)
            text += char('a' + (i * 7) % 26);
        const auto a0 = BuildDataMatrixCodewords("x", kvDME_Mixed, size).attributes;
        text.truncate(a0.DataCodewords);
        const auto cw = BuildDataMatrixCodewords(text, kvDME_Mixed, size);
        const auto &a = cw.attributes;
        ASSERT_EQ(a.SizeNumber, size);
        const int B = a.BlockCount;
        for (int b = 0; b < B; ++b) {
            Bytes block;
            for (size_t i = b; i < cw.data.size(); i += B)
                block.push_back(cw.data[i]);
            if (size == kvDMSS_144x144) {
                EXPECT_EQ(block.size(), b < 8 ? 156u : 155u);
            }
            const Bytes ecc = EncodeReedSolomon(a.Generator, block, a.EccPerBlock);
            // 144x144 starts its error-correction stream with the blocks 8 and 9.
            const int slot = size == kvDMSS_144x144 ? (b + 2) % B : b;
            for (int j = 0; j < a.EccPerBlock; ++j)
                ASSERT_EQ(cw.ecc[j * B + slot], ecc[j]) << "size " << size << " block " << b << " j " << j;
        }
    }
}

} // namespace KV_UNITY_ID
