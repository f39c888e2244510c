// The process-wide QR Code and Micro QR tables: symbol capacities and
// geometry, Reed-Solomon field and blocks, format information. Built once on
// first use and only read afterwards.
//
// Numbering used throughout: version index 1 to 4 = M1 to M4, 5 to 44 =
// versions 1 to 40; level 0 to 3 = L, M, Q, H (M1 carries 0); mask index 1 to
// 8 = the mask pattern reference plus 1 (Micro QR uses 2, 5, 7 and 8).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {

// One symbol at one error correction level.
struct QRSymbolInfo {
    int32_t VersionIndex = 0;
    int32_t Level = 0;
    int32_t DataBits = 0;                      // data capacity in bits
    int32_t DataCodewords = 0;                 // the last one of M1 and M3 has 4 bits
    int32_t Side = 0;                          // modules per side
    std::array<int32_t, 7> AlignmentCenters{}; // row/column coordinates
    int32_t AlignmentCount = 0;                // 0 when the symbol has none
    int32_t DataModules = 0;                   // codeword modules, remainder bits included
    int32_t InfoModules = 0;                   // format and version information modules
    int32_t RemainderBits = 0;
    std::array<uint8_t, 18> VersionInfoBits{}; // most significant first; 0 below version 7

    bool IsMicro() const { return VersionIndex <= 4; }
};

struct QRBlock {
    int32_t DataCount = 0;
    int32_t EccCount = 0;
    std::vector<uint8_t> Data;
    std::vector<uint8_t> Ecc;
};

struct QRBlockRow {
    int32_t VersionIndex = 0;
    int32_t Level = 0;
    std::vector<QRBlock> Blocks; // the group with fewer data codewords first
};

struct QRFormatInfo {
    int32_t Level = 0;
    int32_t Mask = 0;
    int32_t VersionIndex = 0;       // Micro QR rows only
    std::array<uint8_t, 15> Bits{}; // bit 0 (least significant) first
};

constexpr int kQRTableRows = 168;

// Builds every table once per process; later calls return at once.
void InitQRCodeTables();

const std::vector<QRSymbolInfo> &QRCapacityTable();
const std::vector<QRBlockRow> &QRBlockTable();
const std::array<int32_t, 256> &QRExpTable();
const std::array<int32_t, 256> &QRLogTable();
const std::vector<QRFormatInfo> &QRFormatTable();      // 32 rows: M, L, H, Q x masks 1-8
const std::vector<QRFormatInfo> &MicroQRFormatTable(); // 32 rows: M1 .. M4-Q x masks 2, 5, 7, 8

// The generator polynomial of n error-correction codewords: n field values,
// element k the coefficient of x^k (the leading 1 left out); empty for a
// count the symbols never use.
const std::vector<uint8_t> &QRGeneratorPolynomial(int32_t n);

// The first row at or after `start` with this level, a version index of at
// least `minVersionIndex` and at least `bits` data bits. On success `row` and
// `start` receive the row and its index.
bool FindQRCapacityRow(QRSymbolInfo &row, int32_t bits, int32_t level, int32_t minVersionIndex, int32_t &start);

// The Reed-Solomon codewords of `data` for `eccCount` codewords, highest
// power first. 380 for a count without a generator polynomial.
std::vector<uint8_t> ComputeQRErrorCorrection(const uint8_t *data, int32_t count, int32_t eccCount);
inline std::vector<uint8_t> ComputeQRErrorCorrection(const std::vector<uint8_t> &data, int32_t eccCount)
{
    return ComputeQRErrorCorrection(data.data(), static_cast<int32_t>(data.size()), eccCount);
}

// A copy of the blocks of a symbol and level; 380 when there is none.
std::vector<QRBlock> FindQRBlockStructure(int32_t versionIndex, int32_t level);

// The 15 format bits (bit 0 first) of a level, mask and symbol; empty when
// any argument is out of range or no row matches.
std::vector<uint8_t> LookupQRFormatInfo(int32_t level, int32_t maskIndex, int32_t versionIndex);

} // namespace kvLabelPrinter5
