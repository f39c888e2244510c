#include "engine/pdf417_datamatrix/PDF417Compaction.h"

#include <gtest/gtest.h>

#include <string>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5::pdf417;

namespace {

// A text from Windows-1252 bytes.
QString Ansi(const std::string &bytes)
{
    QString s;
    for (unsigned char b : bytes)
        s += QChar(b < 0x80 ? char16_t(b) : QString::fromLatin1(QByteArray(1, char(b))).at(0).unicode());
    return s;
}

std::vector<uint16_t> Cw(std::initializer_list<int> values)
{
    return std::vector<uint16_t>(values.begin(), values.end());
}

struct CompactCase {
    const char *name;
    QString text;
    int mode;
    std::vector<uint16_t> expected;
};

void PrintTo(const CompactCase &c, std::ostream *os)
{
    *os << c.name;
}

class CompactionCases : public ::testing::TestWithParam<CompactCase> {};

TEST_P(CompactionCases, GivesTheDataCodewords)
{
    const CompactCase &c = GetParam();
    const auto data = CompactText(c.text, c.mode);
    ASSERT_TRUE(data.has_value()) << c.name;
    EXPECT_EQ(*data, c.expected) << c.name;
}

QString Digits(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + (i * 7 + 3) % 10);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Pdf417, CompactionCases,
    ::testing::Values(
        CompactCase{"text then numeric", QStringLiteral("PDF417"), 0, Cw({453, 179, 902, 1, 517})},
        CompactCase{"punctuation shift at the end", QStringLiteral("Hello, World!"), 0,
                    Cw({237, 131, 344, 853, 808, 687, 437, 333, 880})},
        CompactCase{"leading digits keep their latch", QStringLiteral("123456"), 0, Cw({902, 1, 348, 256})},
        CompactCase{"single digit is numeric", QStringLiteral("A1B"), 0, Cw({29, 902, 11, 900, 59})},
        CompactCase{"space in upper", QStringLiteral("AB CD"), 0, Cw({1, 782, 119})},
        CompactCase{"upper shift from lower", QStringLiteral("aBc"), 0, Cw({810, 811, 89})},
        CompactCase{"punctuation shift", QStringLiteral("A;B"), 0, Cw({29, 1})},
        CompactCase{"punctuation latch and back", QStringLiteral("A;;B"), 0, Cw({28, 750, 29, 59})},
        CompactCase{"double quote", QStringLiteral("a\"b"), 0, Cw({810, 890, 59})},
        CompactCase{"six bytes", Ansi("\xC4\xD6\xDC\xE4\xF6\xFC"), 0, Cw({924, 329, 782, 160, 487, 96})},
        CompactCase{"seven bytes", Ansi("\xC4\xD6\xDC\xE4\xF6\xFC\xDF"), 0, Cw({901, 329, 782, 160, 487, 96, 223})},
        CompactCase{"delete is a byte",
                    Ansi("ab\x7F"
                         "cd"),
                    0, Cw({810, 59, 901, 127, 900, 812, 119})},
        CompactCase{"text mode takes digits as text", QStringLiteral("A1"), 1, Cw({28, 59})},
        CompactCase{"numeric mode", QStringLiteral("123456"), 2, Cw({902, 1, 348, 256})},
        // Characters without a text table value travel as bytes inside text:
        // a single one by the byte shift, a run by a byte latch and back.
        CompactCase{"text mode shifts a single byte", Ansi("caf\xE9"), 1, Cw({812, 5, 913, 0xE9})},
        CompactCase{"odd values closed by a latch before the shift",
                    Ansi("ca\xE9"
                         "f"),
                    1, Cw({812, 28, 913, 0xE9, 815})},
        CompactCase{"byte run inside text",
                    Ansi("ab\xE9\xE8"
                         "cd"),
                    1, Cw({810, 59, 901, 0xE9, 0xE8, 900, 812, 119})},
        CompactCase{"text mode of bytes only", Ansi("\xE9"), 1, Cw({913, 0xE9})}));

TEST(Pdf417Compaction, NumericGroupsOf44Digits)
{
    // 45 digits: one group of 44 then one of 1; each group is "1" + digits
    // in base 900.
    const QString digits = Digits(45);
    const auto data = CompactText(digits, 0);
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->front(), kLatchNumeric);
    // 10^44 < 1 followed by 44 digits < 2 * 10^44 needs 15 base-900 digits.
    ASSERT_EQ(data->size(), 1u + 15u + 1u);
    EXPECT_EQ(data->back(), 10 + (digits.back().unicode() - u'0'));
    // Rebuild the 44-digit group's number from its base-900 digits by long
    // multiplication on a decimal string.
    std::vector<int> dec{0};
    for (size_t i = 1; i <= 15; ++i) {
        int carry = (*data)[i];
        for (int &d : dec) {
            const int v = d * 900 + carry;
            d = v % 10;
            carry = v / 10;
        }
        while (carry) {
            dec.push_back(carry % 10);
            carry /= 10;
        }
    }
    QString rebuilt;
    for (auto it = dec.rbegin(); it != dec.rend(); ++it)
        rebuilt += QChar(u'0' + *it);
    EXPECT_EQ(rebuilt, QStringLiteral("1") + digits.left(44));
}

TEST(Pdf417Compaction, SegmentsCoverTheTextWithoutGaps)
{
    const auto codes = CharacterCodes(Ansi("ab12\x01\x02"
                                           "cd\xE9"
                                           "3"));
    ASSERT_TRUE(codes.has_value());
    const auto segs = SplitIntoSegments(*codes);
    const std::vector<std::tuple<int, int, int>> expected = {{kLatchText, 0, 2}, {kLatchNumeric, 2, 2},
                                                             {kLatchByte, 4, 2}, {kLatchText, 6, 2},
                                                             {kLatchByte, 8, 1}, {kLatchNumeric, 9, 1}};
    ASSERT_EQ(segs.size(), expected.size());
    for (size_t i = 0; i < segs.size(); ++i)
        EXPECT_EQ(std::make_tuple(int(segs[i].mode), segs[i].start, segs[i].length), expected[i]) << i;
}

TEST(Pdf417Compaction, RefusesWhatItCannotCarry)
{
    // A non-digit in numeric mode, an unknown mode, and characters outside
    // Windows-1252, which would otherwise be dropped and the symbol read back
    // as a different text.
    EXPECT_FALSE(CompactText(QStringLiteral("12a"), 2).has_value());
    EXPECT_FALSE(CompactText(QStringLiteral("ABC"), 3).has_value());
    EXPECT_FALSE(CompactText(QStringLiteral("ABC"), -1).has_value());
    for (int mode : {0, 1})
        EXPECT_FALSE(CompactText(QString::fromUtf8("A\u0416B"), mode).has_value()) << mode;
    EXPECT_FALSE(CompactText(QString(), 0).has_value());
}

TEST(Pdf417Compaction, EveryTableCharacterHasOneHome)
{
    // The text tables hold every printable ASCII character plus tab, line
    // feed and carriage return, so mixed mode never leaves one out.
    for (int c = 0; c < 128; ++c) {
        bool held = false;
        for (int m = kUpper; m <= kPunctuation; ++m)
            held = held || TextValue(m, uint8_t(c)) >= 0;
        const bool printable = (c >= 32 && c <= 126) || c == 9 || c == 10 || c == 13;
        EXPECT_EQ(held, printable) << c;
    }
    EXPECT_EQ(TextValue(kUpper, ' '), 26);
    EXPECT_EQ(TextValue(kLower, ' '), 26);
    EXPECT_EQ(TextValue(kMixed, ' '), 26);
    EXPECT_EQ(TextValue(kPunctuation, '"'), 20);
    for (char c : std::string("\r\t,:-.$/*"))
        EXPECT_TRUE(TextValue(kMixed, uint8_t(c)) >= 0 && TextValue(kPunctuation, uint8_t(c)) >= 0) << c;
}

} // namespace

} // namespace KV_UNITY_ID
