// Fixed knowledge of Data Matrix ECC 200: the GF(256) arithmetic, the
// Reed-Solomon generator polynomials and encoder, the bit patterns of bytes
// and EDIFACT values, and the attributes of the 30 symbol sizes with their
// lookup by data capacity. Everything is built once per process, then only
// read.
#pragma once

#include "engine/pdf417_datamatrix/DataMatrixPlacement.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kvLabelPrinter5 {

// One row of the generated size table (see tools/gen_datamatrix_sizes.py).
struct DataMatrixSizeRow {
    int16_t rows, columns, regionRows, regionColumns, regionsVertical, regionsHorizontal;
    int16_t dataCodewords, eccCodewords, dataPerBlock, eccPerBlock, blocks;
};

struct DataMatrixGeneratorRow {
    int n;
    const uint8_t *coefficients; // n entries, lowest order first
};

namespace datamatrix_generated {
extern const DataMatrixSizeRow kSizeRows[30]; // size number 1..30 at 0..29
extern const DataMatrixGeneratorRow kGenerators[16];
} // namespace datamatrix_generated

// The attributes of one symbol size. A default record is empty (all 0).
struct DataMatrixSymbolAttributes {
    int32_t SizeNumber = 0; // 1..30, as LabelPrinterDataMatrixSymbolSize
    int32_t DataCodewords = 0;
    int32_t EccCodewords = 0;
    int32_t DataPerBlock = 0; // 156 for 144 x 144, whose last two blocks hold 155
    int32_t EccPerBlock = 0;
    int32_t BlockCount = 0;
    int32_t SymbolRows = 0; // modules, finder and clock included
    int32_t SymbolColumns = 0;
    int32_t RegionRows = 0; // one data region, modules
    int32_t RegionColumns = 0;
    int32_t RegionsVertical = 0;
    int32_t RegionsHorizontal = 0;
    QString MappingName; // "8x8", "6x16", "132x132"
    DataMatrixPlacementGrid PlacementGrid;
    std::span<const uint8_t> Generator; // the polynomial of EccPerBlock codewords

    bool IsEmpty() const { return SizeNumber == 0; }
};

namespace modDataMatrix {

constexpr int32_t kMaxDataCodewords = 1558;

// Builds the shared tables the first time; later calls return at once.
void InitDataMatrixTables();

// GF(256), field polynomial 0x12D, primitive element 2.
// GfLog(0) = -255 and GfLog(1) = 255; GfAntilog(0) = GfAntilog(255) = 1.
int32_t GfLog(int32_t x);
int32_t GfAntilog(int32_t k);

// The generator polynomial of n error-correction codewords, lowest order
// first, without the leading 1; empty for a length no symbol uses.
std::span<const uint8_t> GeneratorPolynomial(int32_t n);

// Bits of a byte, element 0 the most significant.
std::array<bool, 8> ByteBits(uint8_t byte);
// The six bits of an EDIFACT value of the character code 32..95, most
// significant first (95 is the unlatch value 31).
std::array<bool, 6> EdifactBits(int16_t code);

// The data capacity of a size number 1..30; 380 for any other number.
int32_t CapacityOfSize(int32_t sizeNumber);

// Fills `attributes` with the smallest size that holds `count` data
// codewords (the rectangle of a shared capacity when `rectangular`), its
// placement grid and its generator polynomial. Above 1558 codewords it
// raises 380 and leaves the record as it was.
void LookupSymbolAttributes(int32_t count, DataMatrixSymbolAttributes &attributes, bool rectangular);

// The error-correction codewords of one block, in the order in which they
// follow the data.
std::vector<uint8_t> EncodeReedSolomon(std::span<const uint8_t> generator, std::span<const uint8_t> data, int32_t n);
// The same, written to out[0..n).
void EncodeReedSolomonInto(std::span<const uint8_t> generator, std::span<const uint8_t> data, int32_t n, uint8_t *out);

} // namespace modDataMatrix
} // namespace kvLabelPrinter5
