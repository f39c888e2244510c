#include "engine/qrcode/ShiftJis.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

TEST(ShiftJis, CodesOfJisX0208AndNothingElse)
{
    struct Case {
        char16_t unit;
        uint16_t code;
    };
    const Case cases[] = {
        {0x3000, 0x8140}, {0x7199, 0xEAA4}, {0x51DC, 0xEAA3}, // smallest, largest
        {0x4E9C, 0x889F}, {0x8155, 0x9872}, {0x5F0C, 0x989F}, {0x9FA0, 0xEA9E},
        {0x005C, 0x815F}, {0xFF3C, 0}, // reverse solidus is the ASCII one
        {0x0041, 0},      {0xFF21, 0x8260}, {0xFF10, 0x824F}, {0x30AB, 0x834A},
        {0xFF76, 0}, // half-width katakana is one byte
        {0x301C, 0x8160}, {0xFF5E, 0},      {0x2016, 0x8161}, {0x2225, 0},
        {0x2212, 0x817C}, {0xFF0D, 0},      {0x00A2, 0x8191}, {0x00A3, 0x8192},
        {0x00AC, 0x81CA}, {0xFFE0, 0},      {0xFFE1, 0},      {0xFFE2, 0},
        {0x2015, 0x815C}, {0x2014, 0},      {0x00A5, 0},      {0x203E, 0},
        {0x2460, 0},      {0x2160, 0}, // one-byte and code page 932 only
        {0x7FFB, 0x967C}, {0x7FFC, 0x9783}, {0x7FFF, 0},      {0x8000, 0x9773},
        {0x7E41, 0x94C9}, {0x8017, 0x96D5}, {0xFFE5, 0x818F}, {0xFFE6, 0},
        {0xFFFF, 0},      {0x0000, 0},      {0xD800, 0},      {0xDFFF, 0},
        {0xE000, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UnicodeToShiftJis(c.unit), c.code) << std::hex << "U+" << int(c.unit);
}

TEST(ShiftJis, TableIsSortedUniqueAndInsideTheKanjiModeRanges)
{
    int above8000 = 0;
    for (int i = 0; i < kShiftJisTableSize; ++i) {
        const ShiftJisPair &p = kShiftJisTable[i];
        if (i > 0) {
            ASSERT_LT(kShiftJisTable[i - 1].unit, p.unit);
        }
        const bool inRange = (p.code >= 0x8140 && p.code <= 0x9FFC) || (p.code >= 0xE040 && p.code <= 0xEBBF);
        EXPECT_TRUE(inRange) << std::hex << p.code;
        EXPECT_EQ(UnicodeToShiftJis(p.unit), p.code);
        if (p.unit >= 0x8000)
            ++above8000;
    }
    EXPECT_EQ(kShiftJisTable[0].unit, 0x005C);
    EXPECT_EQ(kShiftJisTable[kShiftJisTableSize - 1].unit, 0xFFE5);
    EXPECT_EQ(above8000, 2272);
}

} // namespace KV_UNITY_ID
