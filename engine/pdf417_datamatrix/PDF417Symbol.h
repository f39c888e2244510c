// The PDF417 symbol of a code text: compaction, error-correction level, rows
// and columns, pad codewords, row indicators and the module matrix with its
// quiet zone.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvLabelPrinter5::pdf417 {

constexpr int kQuietZone = 2;          // light modules on each of the four sides
constexpr int kMaxDataCodewords = 925; // with the length descriptor and 2 ecc: 928
constexpr int kMaxColumns = 30;

struct Pdf417Symbol {
    int level = 0;         // error-correction level used
    int columns = 0;       // data columns
    int rows = 0;          // symbol rows
    int dataCodewords = 0; // compacted data, without length descriptor and pads
    int padCodewords = 0;
    // Length descriptor, data, pads, then the error-correction codewords.
    std::vector<uint16_t> codewords;
    int matrixColumns = 0; // 2 * quiet zone + 17 * columns + 69
    int matrixRows = 0;    // rows + 2 * quiet zone
    // matrixColumns x matrixRows, row 0 at the top; 1 = dark module.
    std::vector<uint8_t> modules;

    bool Dark(int column, int row) const { return modules[static_cast<size_t>(row) * matrixColumns + column] != 0; }
};

// The error-correction level for n data codewords: the requested level (0 to
// 8), or for any other value the automatic level for n, but never more than
// the highest level whose codewords still fit in the symbol.
int ChooseEccLevel(int dataCodewords, int32_t requestedLevel);

// The 17-bit bar/space pattern of a codeword in the cluster column of a row
// (row mod 3: 0, 1, 2 for the clusters 0, 3, 6).
uint32_t CodewordPattern(int clusterColumn, int codeword);

// A pattern as 17 characters "0"/"1", leftmost module first.
QString PatternBits(uint32_t pattern);

// Lays out a symbol for given data codewords. Nothing when there are more
// than kMaxDataCodewords.
std::optional<Pdf417Symbol> LayOutSymbol(const std::vector<uint16_t> &data, int32_t requestedLevel);

// Compacts the text in the encoding mode (0 mixed, 1 text, 2 numeric) and lays
// out its symbol. Nothing for an empty or all-space text or when the text
// cannot be encoded or does not fit.
std::optional<Pdf417Symbol> BuildSymbol(const QString &text, int32_t encodingMode, int32_t requestedLevel);

} // namespace kvLabelPrinter5::pdf417
