#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <gtest/gtest.h>
#include <limits>

namespace KV_UNITY_ID {

using namespace platform;

TEST(VbMath, RoundsHalvesToEven)
{
    struct Case {
        double in;
        int32_t out;
    } cases[] = {
        {0.5, 0},   {1.5, 2},     {2.5, 2},     {3.5, 4},    {-0.5, 0},   {-1.5, -2},
        {-2.5, -2}, {412.5, 412}, {413.5, 414}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
        EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
    }
}

TEST(VbMath, FixedWidthConversionsRaiseOverflow)
{
    struct Case {
        double in;
        bool intOk;
        bool longOk;
    } cases[] = {
        {32767.4, true, true},
        {32767.5, false, true},
        {-32768.5, true, true},
        {-32768.6, false, true},
        {2147483647.0, false, true},
        {2147483647.6, false, false},
        {std::numeric_limits<double>::infinity(), false, false},
        {std::numeric_limits<double>::quiet_NaN(), false, false},
    };
    for (const auto &c : cases) {
        if (c.intOk)
            EXPECT_NO_THROW(CInt(c.in)) << c.in;
        else {
            try {
                CInt(c.in);
                ADD_FAILURE() << c.in;
            } catch (const ComError &e) {
                EXPECT_EQ(e.Number(), 6);
            }
        }
        if (c.longOk)
            EXPECT_NO_THROW(CLng(c.in)) << c.in;
        else
            EXPECT_THROW(CLng(c.in), ComError) << c.in;
    }
    EXPECT_EQ(RoundToInt(1e12), std::numeric_limits<int32_t>::max());
}

TEST(VbMath, MulDiv)
{
    EXPECT_EQ(MulDiv(10, 10, 3), 33);
    EXPECT_EQ(MulDiv(10, 10, 6), 17); // 16.67
    EXPECT_EQ(MulDiv(-10, 10, 6), -17);
    EXPECT_EQ(MulDiv(1, 1, 2), 1); // halves away from zero
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(2000000000, 2000000000, 2), -1);                  // overflow
    EXPECT_EQ(MulDiv(2000000000, 2000000000, 2000000000), 2000000000); // 64-bit product
}

TEST(VbMath, Val)
{
    struct Case {
        const char *in;
        double out;
    } cases[] = {
        {"", 0},        {"abc", 0},   {"12abc", 12}, {"  1 2 3", 123}, {"-3.5e2x", -350}, {"1.5.6", 1.5}, {"&H10", 16},
        {"&HFFFF", -1}, {"&O17", 15}, {"1e", 1},     {"+.5", 0.5},     {"1,5", 1},        {"2D3", 2000},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;
}

TEST(VbMath, ValWidthOfHexAndOctalAndOverflow)
{
    struct Case {
        const char *in;
        double out;
    } cases[] = {
        {"&H7FFF", 32767},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&H7FFFFFFF", 2147483647},
        {"&H80000000", -2147483648.0},
        {"&HFFFFFFFF", -1},
        {"&O177777", -1},
        {"&h1f", 31},
        {"&H", 0},
        {"&HG", 0},
        {"1e308", 1e308},
        {"-1e-400", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;
    for (const char *overflow : {"&H100000000", "&O77777777777", "1e400", "-1e309"}) {
        try {
            Val(QString::fromUtf8(overflow));
            ADD_FAILURE() << overflow;
        } catch (const ComError &e) {
            EXPECT_EQ(e.Number(), 6) << overflow;
        }
    }
}

TEST(VbMath, MulDivEdges)
{
    EXPECT_EQ(MulDiv(-2147483647 - 1, 1, -1), -1); // 2^31 does not fit
    EXPECT_EQ(MulDiv(-2147483647 - 1, 1, 1), -2147483647 - 1);
    EXPECT_EQ(MulDiv(-1, 1, 2), -1); // halves away from zero
    EXPECT_EQ(MulDiv(3, 5, -2), -8);
    EXPECT_EQ(MulDiv(-3, -5, -2), -8);
    EXPECT_EQ(MulDiv(46341, 46341, 1), -1); // 2147488281 overflows
    EXPECT_EQ(MulDiv(0, 0, 5), 0);
}

} // namespace KV_UNITY_ID
