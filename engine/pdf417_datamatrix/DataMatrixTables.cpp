#include "engine/pdf417_datamatrix/DataMatrixTables.h"

#include "engine/control/EngineErrors.h"

#include <algorithm>

namespace kvLabelPrinter5::modDataMatrix {

namespace {

struct Tables {
    int32_t gfLog[256];
    int32_t gfAntilog[256];
    std::array<bool, 8> byteBits[256];
    std::array<bool, 6> edifactBits[64]; // codes 32..95

    Tables()
    {
        for (int b = 0; b < 256; ++b)
            for (int j = 0; j < 8; ++j)
                byteBits[b][7 - j] = ((b >> j) & 1) != 0;
        gfLog[0] = -255;
        gfAntilog[0] = 1;
        for (int i = 1; i < 256; ++i) {
            int v = gfAntilog[i - 1] * 2;
            if (v >= 256)
                v ^= 0x12D;
            gfAntilog[i] = v;
            gfLog[v] = i; // i = 255 gives GfLog(1) = 255
        }
        for (int c = 32; c <= 95; ++c)
            for (int j = 0; j < 6; ++j)
                edifactBits[c - 32][5 - j] = ((c >> j) & 1) != 0;
    }
};

const Tables &T()
{
    static const Tables tables;
    return tables;
}

} // namespace

void InitDataMatrixTables()
{
    (void)T();
}

int32_t GfLog(int32_t x)
{
    return T().gfLog[x & 0xFF];
}

int32_t GfAntilog(int32_t k)
{
    return T().gfAntilog[k & 0xFF];
}

std::span<const uint8_t> GeneratorPolynomial(int32_t n)
{
    for (const auto &g : datamatrix_generated::kGenerators)
        if (g.n == n)
            return {g.coefficients, static_cast<size_t>(n)};
    return {};
}

std::array<bool, 8> ByteBits(uint8_t byte)
{
    return T().byteBits[byte];
}

std::array<bool, 6> EdifactBits(int16_t code)
{
    if (code < 32 || code > 95)
        return {};
    return T().edifactBits[code - 32];
}

int32_t CapacityOfSize(int32_t sizeNumber)
{
    if (sizeNumber < 1 || sizeNumber > 30)
        RaiseLibraryError(380);
    return datamatrix_generated::kSizeRows[sizeNumber - 1].dataCodewords;
}

void LookupSymbolAttributes(int32_t count, DataMatrixSymbolAttributes &attributes, bool rectangular)
{
    if (count > kMaxDataCodewords)
        RaiseLibraryError(380);
    int index = 0;
    for (; index < 30; ++index) {
        const DataMatrixSizeRow &r = datamatrix_generated::kSizeRows[index];
        if (r.dataCodewords < count)
            continue;
        // 8 x 18 and 12 x 36 share their capacity with the square before
        // them and are taken only when a rectangle is asked for.
        const bool isTieRectangle =
            index > 0 && datamatrix_generated::kSizeRows[index - 1].dataCodewords == r.dataCodewords;
        const bool hasTieRectangle =
            index < 29 && datamatrix_generated::kSizeRows[index + 1].dataCodewords == r.dataCodewords;
        if (hasTieRectangle && rectangular)
            continue;
        if (isTieRectangle && !rectangular)
            continue; // never reached: the square before it was taken
        break;
    }
    const DataMatrixSizeRow &r = datamatrix_generated::kSizeRows[index];
    attributes.SizeNumber = index + 1;
    attributes.DataCodewords = r.dataCodewords;
    attributes.EccCodewords = r.eccCodewords;
    attributes.DataPerBlock = r.dataPerBlock;
    attributes.EccPerBlock = r.eccPerBlock;
    attributes.BlockCount = r.blocks;
    attributes.SymbolRows = r.rows;
    attributes.SymbolColumns = r.columns;
    attributes.RegionRows = r.regionRows;
    attributes.RegionColumns = r.regionColumns;
    attributes.RegionsVertical = r.regionsVertical;
    attributes.RegionsHorizontal = r.regionsHorizontal;
    attributes.MappingName = QString::number(r.regionRows * r.regionsVertical) + QLatin1Char('x') +
                             QString::number(r.regionColumns * r.regionsHorizontal);
    attributes.PlacementGrid = PlacementGridFor(attributes.MappingName);
    attributes.Generator = GeneratorPolynomial(r.eccPerBlock);
}

void EncodeReedSolomonInto(std::span<const uint8_t> generator, std::span<const uint8_t> data, int32_t n, uint8_t *out)
{
    const Tables &t = T();
    // r[k] holds the coefficient of x^k of the running remainder.
    uint8_t r[256] = {};
    if (n <= 0 || n > 255 || static_cast<int32_t>(generator.size()) < n)
        return;
    int32_t genLog[256];
    for (int k = 0; k < n; ++k)
        genLog[k] = t.gfLog[generator[k]];
    for (uint8_t d : data) {
        const int f = d ^ r[n - 1];
        if (f == 0) {
            for (int k = n - 1; k > 0; --k)
                r[k] = r[k - 1];
            r[0] = 0;
            continue;
        }
        const int32_t logF = t.gfLog[f];
        for (int k = n - 1; k > 0; --k)
            r[k] = static_cast<uint8_t>(r[k - 1] ^ t.gfAntilog[(genLog[k] + logF) % 255]);
        r[0] = static_cast<uint8_t>(t.gfAntilog[(genLog[0] + logF) % 255]);
    }
    for (int i = 0; i < n; ++i)
        out[i] = r[n - 1 - i];
}

std::vector<uint8_t> EncodeReedSolomon(std::span<const uint8_t> generator, std::span<const uint8_t> data, int32_t n)
{
    std::vector<uint8_t> out(static_cast<size_t>(std::max(n, 0)));
    EncodeReedSolomonInto(generator, data, n, out.data());
    return out;
}

} // namespace kvLabelPrinter5::modDataMatrix
