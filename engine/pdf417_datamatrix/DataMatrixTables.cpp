#include "engine/pdf417_datamatrix/DataMatrixTables.h"

#include "engine/control/EngineErrors.h"

#include <algorithm>
#include <iterator>
#include <vector>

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

namespace {

int32_t GfMultiply(const Tables &t, int a, int b)
{
    return a == 0 || b == 0 ? 0 : t.gfAntilog[(t.gfLog[a] + t.gfLog[b]) % 255];
}

// For every generator of the symbol sizes: row f holds f times each
// coefficient, highest first, so that one step of the division is a shift and
// one row xor-ed in (no logarithms, no modulo). Built on the first symbol,
// some 118 KB for all sixteen.
struct ProductTables {
    std::vector<uint8_t> rows[std::size(datamatrix_generated::kGenerators)];

    ProductTables()
    {
        const Tables &t = T();
        for (size_t g = 0; g < std::size(datamatrix_generated::kGenerators); ++g) {
            const DataMatrixGeneratorRow &gen = datamatrix_generated::kGenerators[g];
            const int n = gen.n;
            rows[g].resize(static_cast<size_t>(256 * n));
            for (int f = 0; f < 256; ++f)
                for (int i = 0; i < n; ++i)
                    rows[g][static_cast<size_t>(f * n + i)] =
                        static_cast<uint8_t>(GfMultiply(t, f, gen.coefficients[n - 1 - i]));
        }
    }
};

// The product rows of a generator of the table, or null for any other.
const uint8_t *ProductRowsOf(std::span<const uint8_t> generator, int32_t n)
{
    for (size_t g = 0; g < std::size(datamatrix_generated::kGenerators); ++g) {
        const DataMatrixGeneratorRow &gen = datamatrix_generated::kGenerators[g];
        if (gen.coefficients == generator.data() && gen.n == n) {
            static const ProductTables tables;
            return tables.rows[g].data();
        }
    }
    return nullptr;
}

} // namespace

void EncodeReedSolomonInto(std::span<const uint8_t> generator, std::span<const uint8_t> data, int32_t n, uint8_t *out)
{
    const Tables &t = T();
    if (n <= 0 || n > 255 || static_cast<int32_t>(generator.size()) < n)
        return;
    if (const uint8_t *products = ProductRowsOf(generator, n)) {
        // s[i] holds the coefficient of x^(n-1-i) of the running remainder.
        uint8_t s[256] = {};
        for (uint8_t d : data) {
            const uint8_t *row = products + static_cast<size_t>(d ^ s[0]) * static_cast<size_t>(n);
            for (int i = 0; i < n - 1; ++i)
                s[i] = static_cast<uint8_t>(s[i + 1] ^ row[i]);
            s[n - 1] = row[n - 1];
        }
        std::copy(s, s + n, out);
        return;
    }
    // r[k] holds the coefficient of x^k of the running remainder.
    uint8_t r[256] = {};
    for (uint8_t d : data) {
        const int f = d ^ r[n - 1];
        for (int k = n - 1; k > 0; --k)
            r[k] = static_cast<uint8_t>(r[k - 1] ^ GfMultiply(t, f, generator[k]));
        r[0] = static_cast<uint8_t>(GfMultiply(t, f, generator[0]));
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
