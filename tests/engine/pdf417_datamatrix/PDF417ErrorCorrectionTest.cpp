#include "engine/pdf417_datamatrix/PDF417ErrorCorrection.h"
#include "engine/pdf417_datamatrix/PDF417PatternTable.h"
#include "engine/pdf417_datamatrix/PDF417Symbol.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5::pdf417;

namespace {

int PowMod(int base, int exp)
{
    int r = 1;
    for (int i = 0; i < exp; ++i)
        r = r * base % 929;
    return r;
}

// The codeword sequence read as a polynomial, highest degree first, at x.
int Evaluate(const std::vector<uint16_t> &cw, int x)
{
    int v = 0;
    for (uint16_t c : cw)
        v = (v * x + c) % 929;
    return v;
}

TEST(Pdf417ErrorCorrection, WorkedValues)
{
    struct Case {
        std::vector<uint16_t> data;
        int level;
        std::vector<uint16_t> ecc;
    };
    const Case cases[] = {
        {{2, 29}, 0, {347, 502}},
        {{2, 29}, 2, {478, 509, 903, 637, 74, 490, 760, 21}},
        {{6, 453, 179, 902, 1, 517}, 2, {829, 819, 279, 444, 710, 613, 761, 101}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ComputeEccCodewords(c.data, c.level), c.ecc) << c.level;
}

TEST(Pdf417ErrorCorrection, GeneratorHasThePowersOfThreeAsRoots)
{
    EXPECT_EQ(EccCoefficient(0, 0), 27);
    EXPECT_EQ(EccCoefficient(0, 1), 917);
    const int level1[] = {522, 568, 723, 809};
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(EccCoefficient(1, j), level1[j]);
    for (int level = 0; level <= kMaxEccLevel; ++level) {
        const int k = EccCodewordCount(level);
        for (int i = 1; i <= k; ++i) {
            const int x = PowMod(3, i);
            // g(x) = x^k + a_(k-1) x^(k-1) + ... + a_0, by Horner's rule.
            int v = 1;
            for (int j = k - 1; j >= 0; --j)
                v = (v * x + EccCoefficient(level, j)) % 929;
            ASSERT_EQ(v, 0) << "level " << level << " root 3^" << i;
        }
    }
}

TEST(Pdf417ErrorCorrection, CodewordSequenceIsAMultipleOfTheGenerator)
{
    std::mt19937 rng(417);
    for (int level = 0; level <= kMaxEccLevel; ++level) {
        const int k = EccCodewordCount(level);
        std::vector<uint16_t> data(static_cast<size_t>(std::uniform_int_distribution<int>(1, 928 - k)(rng)));
        for (auto &d : data)
            d = static_cast<uint16_t>(std::uniform_int_distribution<int>(0, 928)(rng));
        std::vector<uint16_t> all = data;
        const auto ecc = ComputeEccCodewords(data, level);
        ASSERT_EQ(static_cast<int>(ecc.size()), k);
        all.insert(all.end(), ecc.begin(), ecc.end());
        for (int i = 1; i <= k; ++i)
            ASSERT_EQ(Evaluate(all, PowMod(3, i)), 0) << "level " << level << " x = 3^" << i;
    }
}

TEST(Pdf417Patterns, EveryPatternHasTheShapeAndClusterOfItsColumn)
{
    std::set<uint32_t> seen;
    for (int column = 0; column < 3; ++column) {
        for (int cw = 0; cw < 929; ++cw) {
            const uint32_t p = kCodewordPatterns[column][cw];
            ASSERT_LT(p, 1u << 17);
            // Runs of equal modules from the left.
            std::vector<int> runs;
            int prev = -1;
            for (int b = 16; b >= 0; --b) {
                const int bit = (p >> b) & 1;
                if (bit == prev)
                    ++runs.back();
                else
                    runs.push_back(1);
                prev = bit;
            }
            ASSERT_EQ((p >> 16) & 1, 1u) << cw; // starts with a bar
            ASSERT_EQ(p & 1, 0u) << cw;         // ends with a space
            ASSERT_EQ(runs.size(), 8u) << column << "/" << cw;
            for (int w : runs)
                ASSERT_TRUE(w >= 1 && w <= 6) << column << "/" << cw;
            const int cluster = (runs[0] - runs[2] + runs[4] - runs[6] + 9) % 9;
            ASSERT_EQ(cluster, 3 * column) << "codeword " << cw;
            seen.insert(p);
        }
    }
    EXPECT_EQ(seen.size(), 3u * 929u);
}

TEST(Pdf417Patterns, FirstAndLastCodeword)
{
    const char *zero[] = {"11101010111000000", "11111010101100000", "11010101111100000"};
    const char *last[] = {"11011111011110100", "10011111100100110", "11100011111101010"};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(PatternBits(CodewordPattern(column, 0)), QLatin1String(zero[column]));
        EXPECT_EQ(PatternBits(CodewordPattern(column, 928)), QLatin1String(last[column]));
    }
}

} // namespace

} // namespace KV_UNITY_ID
