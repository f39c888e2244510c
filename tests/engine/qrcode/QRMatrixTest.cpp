#include "QRTestUtil.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

QRSymbolBuilder Built(const QString &text, int32_t level, int32_t size, int32_t mask = 0)
{
    QROptions o;
    o.level = level;
    o.symbolSize = size;
    QRSymbolBuilder b(o);
    b.Build(text, mask);
    return b;
}

// Modules as drawn along a line of cells.
std::string Line(const QRSymbolBuilder &b, std::initializer_list<std::pair<int, int>> cells)
{
    std::string s;
    for (auto [r, c] : cells)
        s += b.IsDark(r, c) ? '1' : '0';
    return s;
}

std::vector<uint8_t> Modules(const char *pattern)
{
    std::vector<uint8_t> v;
    for (const char *p = pattern; *p; ++p)
        if (*p == '0' || *p == '1')
            v.push_back(static_cast<uint8_t>(*p - '0'));
    return v;
}

// Every module of the matrix set to `dark(row, column)` under every mask.
template <typename F> void Paint(QRSymbolBuilder &b, F dark)
{
    for (int r = 0; r < b.Side(); ++r)
        for (int c = 0; c < b.Side(); ++c)
            b.Cell(r, c).Masked = dark(r, c) ? 0xFF : 0;
}

} // namespace

TEST(QRMatrix, EverySymbolHasItsDataModules)
{
    for (int32_t v = 1; v <= 44; ++v) {
        const QRSymbolBuilder b = Built(QStringLiteral("1"), kvQRL_L, v);
        ASSERT_EQ(b.Symbol().VersionIndex, v);
        int data = 0, filled = 0, format = 0;
        for (int r = 0; r < b.Side(); ++r) {
            for (int c = 0; c < b.Side(); ++c) {
                data += b.Cell(r, c).Kind == KindData;
                filled += b.Cell(r, c).Filled;
                format += b.Cell(r, c).Kind == KindFormat;
            }
        }
        EXPECT_EQ(data, b.Symbol().DataModules) << v;
        EXPECT_EQ(filled, b.Symbol().DataModules) << v; // remainder bits included
        if (v >= 5) {
            const int n = b.Side();
            EXPECT_EQ(b.Cell(n - 8, 8).Kind, KindFormat) << v;
            EXPECT_TRUE(b.IsDark(n - 8, 8)) << "dark module " << v;
            EXPECT_EQ(format, 31) << v; // (6, 8) and (8, 6) are timing
        } else {
            EXPECT_EQ(format, 15) << v;
        }
    }
}

TEST(QRMatrix, PlacementWalk)
{
    // Where entries of the final codeword bit sequence land, as (row,
    // column). Each symbol is built from several texts: the module of the
    // cell must carry the entry's bit in every one of them.
    struct Case {
        const char *name;
        int32_t level, size;
        int digits; // the longest numeric text; the entries must be data bits
        std::vector<std::pair<int, std::pair<int, int>>> entries;
    };
    const Case cases[] = {
        {"M1",
         kvQRL_L,
         1,
         5,
         {{0, {10, 10}}, {1, {10, 9}}, {2, {9, 10}}, {3, {9, 9}}, {33, {10, 1}}, {34, {9, 2}}, {35, {9, 1}}}},
        {"version 1", kvQRL_M, 5, 20, {{205, {11, 0}}, {206, {12, 1}}, {207, {12, 0}}}},
        // The column pair 34/33 runs down past the version information and
        // the timing row: only column 33 in rows 0 to 5.
        {"version 7",
         kvQRL_L,
         11,
         300,
         {{312, {7, 36}},
          {313, {7, 35}},
          {314, {0, 33}},
          {315, {1, 33}},
          {316, {2, 33}},
          {317, {3, 33}},
          {318, {4, 33}},
          {319, {5, 33}},
          {320, {7, 34}},
          {321, {7, 33}}}},
    };
    uint32_t seed = 2024;
    auto texts = [&seed](int digits) {
        std::vector<QString> out;
        for (int t = 0; t < 16; ++t) {
            QString s;
            for (int i = 0; i < digits - t % digits; ++i) {
                seed = seed * 1103515245u + 12345u;
                s += QChar(u'0' + (seed >> 16) % 10);
            }
            out.push_back(s);
        }
        return out;
    };
    for (const Case &c : cases) {
        std::vector<std::string> bits(c.entries.size()), modules(c.entries.size());
        for (const QString &text : texts(c.digits)) {
            QROptions o;
            o.level = c.level;
            o.symbolSize = c.size;
            QRSymbolBuilder b(o);
            b.SegmentQRData(text);
            b.ChooseQRVersion();
            ASSERT_EQ(b.Symbol().VersionIndex, c.size) << c.name;
            b.BuildQRBitStream();
            b.BuildQRCodewords();
            const std::vector<uint8_t> sequence = b.BitStream();
            b.BuildQRMatrix();
            for (size_t i = 0; i < c.entries.size(); ++i) {
                const auto [entry, cell] = c.entries[i];
                ASSERT_EQ(b.Cell(cell.first, cell.second).Kind, KindData) << c.name << " entry " << entry;
                bits[i] += char('0' + sequence[static_cast<size_t>(entry)]);
                modules[i] += char('0' + b.Cell(cell.first, cell.second).Module);
            }
        }
        for (size_t i = 0; i < c.entries.size(); ++i) {
            // A constant column would prove nothing: the texts must differ there.
            EXPECT_NE(bits[i].find('0'), std::string::npos) << c.name << " entry " << c.entries[i].first;
            EXPECT_NE(bits[i].find('1'), std::string::npos) << c.name << " entry " << c.entries[i].first;
            EXPECT_EQ(modules[i], bits[i]) << c.name << " entry " << c.entries[i].first;
        }
    }
}

TEST(QRMatrix, FunctionPatterns)
{
    const QRSymbolBuilder m1 = Built(QStringLiteral("1"), kvQRL_L, 1);
    EXPECT_EQ(Line(m1, {{0, 7}, {0, 8}, {0, 9}, {0, 10}}), "0101");
    EXPECT_EQ(Line(m1, {{7, 0}, {8, 0}, {9, 0}, {10, 0}}), "0101");

    // Version 7: six alignment patterns, version information top right.
    const QRSymbolBuilder v7 = Built(QStringLiteral("1"), kvQRL_L, 11);
    for (auto [r, c] : {std::pair{6, 22}, {22, 6}, {22, 22}, {22, 38}, {38, 22}, {38, 38}}) {
        EXPECT_EQ(v7.Cell(r, c).Kind, KindAlignment) << r << "," << c;
        EXPECT_TRUE(v7.IsDark(r, c));
    }
    EXPECT_EQ(v7.Cell(6, 30).Kind, KindTiming);
    EXPECT_TRUE(v7.IsDark(6, 30));
    const char *rows[] = {"001", "010", "010", "011", "111", "000"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(Line(v7, {{r, 34}, {r, 35}, {r, 36}}), rows[r]) << r;
        EXPECT_EQ(Line(v7, {{34, r}, {35, r}, {36, r}}), rows[r]) << r;
    }
}

TEST(QRMatrix, FormatInformation)
{
    // Level M, mask index 1: word 101010000010010.
    const QRSymbolBuilder v1 = Built(QStringLiteral("1"), kvQRL_M, 5, 1);
    const int n = v1.Side();
    EXPECT_EQ(Line(v1, {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {7, 8}, {8, 8}, {8, 7}}), "010010000");
    EXPECT_EQ(Line(v1, {{8, 5}, {8, 4}, {8, 3}, {8, 2}, {8, 1}, {8, 0}}), "010101");
    EXPECT_EQ(
        Line(v1, {{8, n - 1}, {8, n - 2}, {8, n - 3}, {8, n - 4}, {8, n - 5}, {8, n - 6}, {8, n - 7}, {8, n - 8}}),
        "01001000");
    EXPECT_EQ(Line(v1, {{n - 7, 8}, {n - 6, 8}, {n - 5, 8}, {n - 4, 8}, {n - 3, 8}, {n - 2, 8}, {n - 1, 8}}),
              "0010101");
    // M1, mask index 2: word 100010001000101.
    const QRSymbolBuilder m1 = Built(QStringLiteral("1"), kvQRL_L, 1, 2);
    EXPECT_EQ(Line(m1, {{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 8}}), "10100010");
    EXPECT_EQ(Line(m1, {{8, 7}, {8, 6}, {8, 5}, {8, 4}, {8, 3}, {8, 2}, {8, 1}}), "0010001");
}

TEST(QRMatrix, MasksInvertOnlyDataModules)
{
    const QRSymbolBuilder b = Built(QStringLiteral("1"), kvQRL_M, 5);
    auto inverted = [&b](int r, int c) {
        std::string s;
        for (int m = 1; m <= 8; ++m)
            if (b.Cell(r, c).MaskedValue(m) != b.Cell(r, c).Module)
                s += char('0' + m);
        return s;
    };
    EXPECT_EQ(inverted(9, 9), "1348");
    EXPECT_EQ(inverted(9, 10), "67");
    EXPECT_EQ(inverted(10, 9), "23567");
    EXPECT_EQ(inverted(0, 0), "");  // finder
    EXPECT_EQ(inverted(6, 10), ""); // timing
}

TEST(QRMaskScore, LineRules)
{
    struct Case {
        const char *line;
        int runs, patterns;
    };
    const Case cases[] = {
        {"00 11111111 00 101010101", 4, 0}, // eight equal modules
        {"00 1111111 00 1010101010", 0, 0}, // seven
        {"00 111111111 00 10101010", 5, 0}, // nine
        {"000000000000000000000", 17, 0},   // a whole line: counter 19
        {"0101 0000 1011101 010101", 0, 40},
        {"0101010101 0000 1011101", 0, 0}, // the pattern ends on the last module
        {"0101 0000 1011101 0 10101", 0, 40},
        {"1011101 0000 1010101010", 0, 40}, // at the start: four light modules after it
        {"1011101 0100 1010101010", 0, 0},
    };
    for (const Case &c : cases) {
        const std::vector<uint8_t> v = Modules(c.line);
        ASSERT_EQ(v.size(), 21u) << c.line;
        EXPECT_EQ(QRSymbolBuilder::ScoreQRRuns(v.data(), 21), c.runs) << c.line;
        EXPECT_EQ(QRSymbolBuilder::ScoreQRPatterns(v.data(), 21), c.patterns) << c.line;
    }
}

TEST(QRMaskScore, DarkProportion)
{
    const int n = 21; // 441 modules
    struct Case {
        int dark, score;
    };
    // 220.5 dark modules would be 50 %; 221 is 50.1 % and 227 is 51.5 %.
    const Case cases[] = {{0, 0}, {221, 50}, {225, 0}, {238, 0}, {243, 50}, {260, 50}, {265, 100}, {441, 500}};
    for (const Case &c : cases)
        EXPECT_EQ(QRSymbolBuilder::ScoreQRDarkProportion(c.dark, n), c.score) << c.dark;
    EXPECT_EQ(QRSymbolBuilder::ScoreQRDarkProportion(227, n), 0); // 51.47 % rounds to 51
    EXPECT_EQ(QRSymbolBuilder::ScoreQRDarkProportion(223, n), 0); // 50.57 % rounds to 51
    // Halves go to the even neighbour: 50.5 % is 50, 51.5 % is 52 (20 x 20).
    EXPECT_EQ(QRSymbolBuilder::ScoreQRDarkProportion(202, 20), 50);
    EXPECT_EQ(QRSymbolBuilder::ScoreQRDarkProportion(206, 20), 0);
}

TEST(QRMaskScore, WholeMatrix)
{
    QRSymbolBuilder b = Built(QStringLiteral("1"), kvQRL_M, 5);
    int32_t total = 0;
    // Checkerboard: no runs, tiles or patterns; 221 of 441 dark.
    Paint(b, [](int r, int c) { return (r + c) % 2 == 0; });
    ASSERT_TRUE(b.ScoreQRMask(1, 16777215, total));
    EXPECT_EQ(total, 50);
    // All light: 17 per line in both directions, 100 even tiles of 3.
    Paint(b, [](int, int) { return false; });
    ASSERT_TRUE(b.ScoreQRMask(1, 16777215, total));
    EXPECT_EQ(total, 2 * 21 * 17 + 100 * 3);
    EXPECT_TRUE(b.ScoreQRMask(1, 1014, total));
    EXPECT_FALSE(b.ScoreQRMask(1, 1013, total));
    // A checkerboard of 2 x 2 tiles: each of the 100 tiles at even rows and
    // columns counts; lines alternate in pairs (no runs); 11 x 11 + 10 x 10
    // modules are dark.
    Paint(b, [](int r, int c) { return ((r / 2) + (c / 2)) % 2 == 0; });
    ASSERT_TRUE(b.ScoreQRMask(1, 16777215, total));
    EXPECT_EQ(total, 100 * 3 + 50);

    // The one-pass scoring of all eight masks agrees with the rules, here
    // with finder-like patterns along every row and columns of one colour.
    const std::vector<uint8_t> line = Modules("0101 0000 1011101 0 10101");
    Paint(b, [&line](int, int c) { return line[static_cast<size_t>(c)] != 0; });
    ASSERT_TRUE(b.ScoreQRMask(3, 16777215, total));
    int32_t all[8];
    b.ScoreAllQRMasks(all);
    for (int32_t t : all)
        EXPECT_EQ(t, total);
    EXPECT_GE(total, 21 * 40);
}

TEST(QRMaskScore, OnePassAgreesWithTheRulesOnRandomMatrices)
{
    // Random modules with long runs now and then, in symbols of both
    // parities of line count; every mask sees its own modules.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    for (int32_t version : {5, 6, 13, 44}) {
        QRSymbolBuilder b = Built(QStringLiteral("1"), kvQRL_L, version);
        for (int round = 0; round < 3; ++round) {
            uint8_t last = 0;
            for (int r = 0; r < b.Side(); ++r) {
                for (int c = 0; c < b.Side(); ++c) {
                    if (next() % 4 == 0) // mostly keep the last value: long runs
                        last = static_cast<uint8_t>(next());
                    b.Cell(r, c).Masked = last;
                }
            }
            int32_t all[8];
            b.ScoreAllQRMasks(all);
            for (int m = 1; m <= 8; ++m) {
                int32_t total = 0;
                ASSERT_TRUE(b.ScoreQRMask(m, 16777215, total));
                EXPECT_EQ(all[m - 1], total) << version << " mask " << m;
            }
        }
    }
}

TEST(QRMaskScore, ChosenMasks)
{
    const QString texts[] = {QStringLiteral("01234567"), QStringLiteral("HELLO WORLD"),
                             QStringLiteral("https://www.example.com/labels?id=12345"), QString(900, QLatin1Char('7')),
                             QString(300, QLatin1Char('x'))};
    for (const QString &text : texts) {
        const QRSymbolBuilder b = Built(text, kvQRL_M, kvQRS_Version01);
        int best = 0, bestTotal = 1 << 30;
        int32_t all[8];
        b.ScoreAllQRMasks(all);
        for (int m = 1; m <= 8; ++m) {
            int32_t total = 0;
            ASSERT_TRUE(b.ScoreQRMask(m, 16777215, total));
            EXPECT_EQ(all[m - 1], total) << m;
            if (total <= bestTotal) { // the higher index wins a tie
                best = m;
                bestTotal = total;
            }
        }
        EXPECT_EQ(b.MaskIndex(), best) << text.toStdString();
    }
    // Micro QR: the highest score wins, the first mask a tie.
    for (const QString &text : {QStringLiteral("12345"), QStringLiteral("ABCDE"), QStringLiteral("hello")}) {
        const QRSymbolBuilder b = Built(text, kvQRL_L, 0);
        ASSERT_TRUE(b.Symbol().IsMicro());
        int best = 0, bestScore = -1;
        for (int m : {2, 5, 7, 8}) {
            if (b.ScoreMicroQRMask(m) > bestScore) {
                best = m;
                bestScore = b.ScoreMicroQRMask(m);
            }
        }
        EXPECT_EQ(b.MaskIndex(), best) << text.toStdString();
    }
}

TEST(QRMaskScore, MicroEdges)
{
    QRSymbolBuilder b = Built(QStringLiteral("1"), kvQRL_L, 1);
    const int n = b.Side();
    // 3 dark modules on the right edge, 5 on the bottom edge (corner in both).
    Paint(b, [n](int r, int c) {
        if (c == n - 1 && r >= 1)
            return r == 2 || r == 4 || r == n - 1;
        if (r == n - 1 && c >= 1)
            return c == 1 || c == 3 || c == 5 || c == 7;
        return r == 0 || c == 0; // the timing row and column are not counted
    });
    EXPECT_EQ(b.ScoreMicroQRMask(2), 3 * 5 * 16);
    Paint(b, [n](int r, int c) { return r == n - 1 && c < n - 1; });
    EXPECT_EQ(b.ScoreMicroQRMask(5), 0);
}

} // namespace KV_UNITY_ID
