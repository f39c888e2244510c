#include "engine/pdf417_datamatrix/PDF417Symbol.h"

#include "engine/pdf417_datamatrix/PDF417Compaction.h"
#include "engine/pdf417_datamatrix/PDF417ErrorCorrection.h"
#include "engine/pdf417_datamatrix/PDF417PatternTable.h"
#include "platform/VbMath.h"

#include <algorithm>
#include <cmath>

namespace kvLabelPrinter5::pdf417 {

namespace {
constexpr int kMaxCells = 928;
constexpr uint32_t kStartPattern = 0x1FEA8; // 11111111010101000
constexpr int kStartWidth = 17;
constexpr uint32_t kStopPattern = 0x3FA29; // 111111101000101001
constexpr int kStopWidth = 18;

void PutBits(uint8_t *row, int &col, uint32_t bits, int width)
{
    uint8_t *out = row + col;
    for (int i = 0; i < width; ++i)
        out[i] = static_cast<uint8_t>((bits >> (width - 1 - i)) & 1u);
    col += width;
}
} // namespace

int ChooseEccLevel(int n, int32_t requestedLevel)
{
    int highest = 0;
    for (int level = kMaxEccLevel; level >= 1; --level) {
        if (n + 1 + EccCodewordCount(level) <= kMaxCells) {
            highest = level;
            break;
        }
    }
    int wanted;
    if (requestedLevel >= 0 && requestedLevel <= kMaxEccLevel)
        wanted = requestedLevel;
    else if (n <= 40)
        wanted = 2;
    else if (n <= 160)
        wanted = 3;
    else if (n <= 320)
        wanted = 4;
    else if (n <= 863)
        wanted = 5;
    else
        wanted = highest;
    return std::min(wanted, highest);
}

uint32_t CodewordPattern(int clusterColumn, int codeword)
{
    if (clusterColumn < 0 || clusterColumn > 2 || codeword < 0 || codeword > 928)
        return 0;
    return kCodewordPatterns[clusterColumn][codeword];
}

QString PatternBits(uint32_t pattern)
{
    QString s(17, QLatin1Char('0'));
    for (int i = 0; i < 17; ++i)
        if (pattern & (1u << (16 - i)))
            s[i] = QLatin1Char('1');
    return s;
}

std::optional<Pdf417Symbol> LayOutSymbol(const std::vector<uint16_t> &data, int32_t requestedLevel)
{
    const int n = static_cast<int>(data.size());
    if (n > kMaxDataCodewords)
        return std::nullopt;
    Pdf417Symbol sym;
    sym.dataCodewords = n;
    sym.level = ChooseEccLevel(n, requestedLevel);
    const int k = EccCodewordCount(sym.level);
    const int total = n + 1 + k;
    const double c = (std::sqrt(408.0 * total + 4761.0) - 69.0) / 34.0;
    sym.columns = std::clamp(static_cast<int>(platform::RoundHalfEven(c)), 1, kMaxColumns);
    sym.rows = (total + sym.columns - 1) / sym.columns;
    const int cells = sym.rows * sym.columns;
    sym.padCodewords = cells - total;

    sym.codewords.reserve(static_cast<size_t>(cells));
    sym.codewords.push_back(static_cast<uint16_t>(cells - k));
    sym.codewords.insert(sym.codewords.end(), data.begin(), data.end());
    sym.codewords.insert(sym.codewords.end(), static_cast<size_t>(sym.padCodewords), kLatchText);
    const std::vector<uint16_t> ecc = ComputeEccCodewords(sym.codewords, sym.level);
    sym.codewords.insert(sym.codewords.end(), ecc.begin(), ecc.end());

    sym.matrixColumns = 2 * kQuietZone + 17 * sym.columns + 69;
    sym.matrixRows = sym.rows + 2 * kQuietZone;
    sym.modules.assign(static_cast<size_t>(sym.matrixColumns) * sym.matrixRows, 0);

    const int r = sym.rows;
    const int cols = sym.columns;
    const int L = sym.level;
    size_t next = 0;
    for (int i = 0; i < r; ++i) {
        const int cluster = i % 3;
        const int q = 30 * (i / 3);
        int left, right;
        switch (cluster) {
        case 0:
            left = q + (r - 1) / 3;
            right = q + (cols - 1);
            break;
        case 1:
            left = q + 3 * L + (r - 1) % 3;
            right = q + (r - 1) / 3;
            break;
        default:
            left = q + (cols - 1);
            right = q + 3 * L + (r - 1) % 3;
            break;
        }
        uint8_t *row = sym.modules.data() + static_cast<size_t>(kQuietZone + i) * sym.matrixColumns;
        int col = kQuietZone;
        PutBits(row, col, kStartPattern, kStartWidth);
        PutBits(row, col, kCodewordPatterns[cluster][left], 17);
        for (int j = 0; j < cols; ++j)
            PutBits(row, col, kCodewordPatterns[cluster][sym.codewords[next++]], 17);
        PutBits(row, col, kCodewordPatterns[cluster][right], 17);
        PutBits(row, col, kStopPattern, kStopWidth);
    }
    return sym;
}

std::optional<Pdf417Symbol> BuildSymbol(const QString &text, int32_t encodingMode, int32_t requestedLevel)
{
    bool allSpaces = true;
    for (QChar ch : text) {
        if (ch != QLatin1Char(' ')) {
            allSpaces = false;
            break;
        }
    }
    if (allSpaces)
        return std::nullopt;
    const auto data = CompactText(text, encodingMode);
    if (!data)
        return std::nullopt;
    return LayOutSymbol(*data, requestedLevel);
}

} // namespace kvLabelPrinter5::pdf417
