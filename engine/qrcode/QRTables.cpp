#include "engine/qrcode/QRTables.h"

#include "engine/control/EngineErrors.h"
#include "platform/ComError.h"

namespace kvLabelPrinter5 {

namespace {

// GF(256) with the QR polynomial x^8 + x^4 + x^3 + x^2 + 1.
constexpr std::array<int32_t, 256> MakeExpTable()
{
    std::array<int32_t, 256> t{};
    t[0] = 1;
    for (int i = 1; i < 256; ++i) {
        int v = t[i - 1] * 2;
        if (v >= 256)
            v ^= 0x11D;
        t[i] = v;
    }
    return t;
}

constexpr std::array<int32_t, 256> kExp = MakeExpTable();

constexpr std::array<int32_t, 256> MakeLogTable()
{
    std::array<int32_t, 256> t{};
    // log 1 is stored as 255: every product reduces modulo 255.
    for (int i = 1; i < 256; ++i)
        t[kExp[i]] = i;
    return t;
}

constexpr std::array<int32_t, 256> kLog = MakeLogTable();

// The exponent table over two periods, so that a sum of two logarithms
// needs no reduction modulo 255.
constexpr std::array<uint8_t, 512> MakeExp2Table()
{
    std::array<uint8_t, 512> t{};
    for (int i = 0; i < 512; ++i)
        t[i] = static_cast<uint8_t>(kExp[i % 255]);
    return t;
}

constexpr std::array<uint8_t, 512> kExp2 = MakeExp2Table();

constexpr int kEccCounts[18] = {2, 5, 6, 7, 8, 10, 13, 14, 15, 16, 17, 18, 20, 22, 24, 26, 28, 30};

constexpr int GfMul(int a, int b)
{
    if (a == 0 || b == 0)
        return 0;
    return kExp[(kLog[a] + kLog[b]) % 255];
}

// The generator polynomials (x - a^0)(x - a^1)...(x - a^(n-1)), coefficients
// of x^0 .. x^(n-1) as field values, fixed when the library is compiled.
constexpr std::array<std::array<uint8_t, 30>, 18> MakeGenerators()
{
    std::array<std::array<uint8_t, 30>, 18> out{};
    for (int g = 0; g < 18; ++g) {
        const int n = kEccCounts[g];
        int p[31] = {};
        p[0] = 1;
        for (int i = 0; i < n; ++i) {
            const int root = kExp[i];
            // Multiply by (x + a^i); degree i becomes i + 1.
            for (int k = i + 1; k >= 0; --k) {
                const int shifted = k > 0 ? p[k - 1] : 0;
                p[k] = shifted ^ GfMul(root, p[k]);
            }
        }
        for (int k = 0; k < n; ++k)
            out[g][k] = static_cast<uint8_t>(p[k]);
    }
    return out;
}

constexpr std::array<std::array<uint8_t, 30>, 18> kGenerators = MakeGenerators();
static_assert(kGenerators[0][0] == 2 && kGenerators[0][1] == 3, "x^2 + 3x + 2");
static_assert(kGenerators[1][0] == 116 && kGenerators[1][4] == 31, "n = 5");

// Error correction characteristics of versions 1 to 40 by level L, M, Q, H:
// codewords per block and number of blocks.
constexpr int8_t kEccPerBlock[4][40] = {
    {7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};
constexpr int8_t kBlockCount[4][40] = {
    {1, 1, 1, 1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};

// Micro QR: (version index, level, data codewords, error correction codewords).
constexpr int kMicroRows[8][4] = {
    {1, 0, 3, 2}, {2, 0, 5, 5},  {2, 1, 4, 6},   {3, 0, 11, 6},
    {3, 1, 9, 8}, {4, 0, 16, 8}, {4, 1, 14, 10}, {4, 2, 10, 14},
};

// Modules of a QR version that carry codewords, remainder bits included.
int RawDataModules(int v)
{
    int result = (16 * v + 128) * v + 64;
    if (v >= 2) {
        const int numAlign = v / 7 + 2;
        result -= (25 * numAlign - 10) * numAlign - 55;
        if (v >= 7)
            result -= 36;
    }
    return result;
}

uint32_t Bch(uint32_t data, int dataBits, uint32_t generator, int checkBits)
{
    uint32_t rem = data << checkBits;
    for (int i = dataBits + checkBits - 1; i >= checkBits; --i) {
        if (rem & (1u << i))
            rem ^= generator << (i - checkBits);
    }
    return (data << checkBits) | rem;
}

struct Tables {
    std::vector<QRSymbolInfo> capacity;
    std::vector<QRBlockRow> blocks;
    std::vector<std::vector<uint8_t>> generators; // by count 0..30
    std::vector<QRFormatInfo> format;
    std::vector<QRFormatInfo> microFormat;

    Tables();
    void BuildCapacityAndBlocks();
    void BuildGeometry();
    void BuildFormatTables();
};

Tables::Tables()
{
    BuildCapacityAndBlocks();
    BuildGeometry();
    generators.resize(31);
    for (int g = 0; g < 18; ++g)
        generators[kEccCounts[g]].assign(kGenerators[g].begin(), kGenerators[g].begin() + kEccCounts[g]);
    BuildFormatTables();
}

void Tables::BuildCapacityAndBlocks()
{
    for (const auto &m : kMicroRows) {
        QRSymbolInfo row;
        row.VersionIndex = m[0];
        row.Level = m[1];
        row.DataCodewords = m[2];
        row.DataBits = m[2] * 8 - ((m[0] == 1 || m[0] == 3) ? 4 : 0);
        capacity.push_back(row);
        QRBlockRow b;
        b.VersionIndex = m[0];
        b.Level = m[1];
        QRBlock block;
        block.DataCount = m[2];
        block.EccCount = m[3];
        b.Blocks.push_back(block);
        blocks.push_back(std::move(b));
    }
    for (int v = 1; v <= 40; ++v) {
        const int total = RawDataModules(v) / 8;
        for (int level = 0; level < 4; ++level) {
            const int ecc = kEccPerBlock[level][v - 1];
            const int count = kBlockCount[level][v - 1];
            const int shortTotal = total / count;
            const int longBlocks = total % count;
            QRBlockRow b;
            b.VersionIndex = v + 4;
            b.Level = level;
            int data = 0;
            for (int i = 0; i < count; ++i) {
                QRBlock block;
                block.DataCount = shortTotal - ecc + (i >= count - longBlocks ? 1 : 0);
                block.EccCount = ecc;
                data += block.DataCount;
                b.Blocks.push_back(block);
            }
            blocks.push_back(std::move(b));
            QRSymbolInfo row;
            row.VersionIndex = v + 4;
            row.Level = level;
            row.DataCodewords = data;
            row.DataBits = data * 8;
            capacity.push_back(row);
        }
    }
}

void Tables::BuildGeometry()
{
    static constexpr int kMicroDataModules[4] = {36, 80, 132, 192};
    for (auto &row : capacity) {
        if (row.VersionIndex <= 4) {
            const int n = row.VersionIndex;
            row.Side = 9 + 2 * n;
            row.AlignmentCount = 0;
            row.DataModules = kMicroDataModules[n - 1];
            row.InfoModules = 15;
            row.RemainderBits = 0;
            continue;
        }
        const int v = row.VersionIndex - 4;
        row.Side = 17 + 4 * v;
        row.DataModules = RawDataModules(v);
        row.RemainderBits = row.DataModules % 8;
        row.InfoModules = v >= 7 ? 67 : 31;
        if (v >= 2) {
            const int numAlign = v / 7 + 2;
            const int step = (v == 32) ? 26 : (v * 4 + numAlign * 2 + 1) / (numAlign * 2 - 2) * 2;
            row.AlignmentCount = numAlign;
            row.AlignmentCenters[0] = 6;
            int pos = row.Side - 7;
            for (int i = numAlign - 1; i >= 1; --i, pos -= step)
                row.AlignmentCenters[i] = pos;
        }
        if (v >= 7) {
            const uint32_t word = Bch(static_cast<uint32_t>(v), 6, 0x1F25, 12);
            for (int i = 0; i < 18; ++i)
                row.VersionInfoBits[i] = (word >> (17 - i)) & 1;
        }
    }
}

void Tables::BuildFormatTables()
{
    // Level indicators: L 01, M 00, Q 11, H 10; rows in indicator order.
    static constexpr int kLevelsByIndicator[4] = {1, 0, 3, 2};
    static constexpr int kIndicator[4] = {1, 0, 3, 2}; // by level L, M, Q, H
    for (int level : kLevelsByIndicator) {
        for (int mask = 1; mask <= 8; ++mask) {
            QRFormatInfo f;
            f.Level = level;
            f.Mask = mask;
            const uint32_t data = static_cast<uint32_t>(kIndicator[level] << 3 | (mask - 1));
            const uint32_t word = Bch(data, 5, 0x537, 10) ^ 0x5412;
            for (int i = 0; i < 15; ++i)
                f.Bits[i] = (word >> i) & 1;
            format.push_back(f);
        }
    }
    static constexpr int kMicroMasks[4] = {2, 5, 7, 8};
    for (int symbolNumber = 0; symbolNumber < 8; ++symbolNumber) {
        for (int m = 0; m < 4; ++m) {
            QRFormatInfo f;
            f.VersionIndex = kMicroRows[symbolNumber][0];
            f.Level = kMicroRows[symbolNumber][1];
            f.Mask = kMicroMasks[m];
            const uint32_t data = static_cast<uint32_t>(symbolNumber << 2 | m);
            const uint32_t word = Bch(data, 5, 0x537, 10) ^ 0x4445;
            for (int i = 0; i < 15; ++i)
                f.Bits[i] = (word >> i) & 1;
            microFormat.push_back(f);
        }
    }
}

const Tables &GetTables()
{
    static const Tables tables;
    return tables;
}

} // namespace

void InitQRCodeTables()
{
    GetTables();
}

const std::vector<QRSymbolInfo> &QRCapacityTable()
{
    return GetTables().capacity;
}
const std::vector<QRBlockRow> &QRBlockTable()
{
    return GetTables().blocks;
}
const std::array<int32_t, 256> &QRExpTable()
{
    return kExp;
}
const std::array<int32_t, 256> &QRLogTable()
{
    return kLog;
}
const std::vector<QRFormatInfo> &QRFormatTable()
{
    return GetTables().format;
}
const std::vector<QRFormatInfo> &MicroQRFormatTable()
{
    return GetTables().microFormat;
}

const std::vector<uint8_t> &QRGeneratorPolynomial(int32_t n)
{
    static const std::vector<uint8_t> none;
    const auto &g = GetTables().generators;
    if (n < 0 || n >= static_cast<int32_t>(g.size()))
        return none;
    return g[n];
}

bool FindQRCapacityRow(QRSymbolInfo &row, int32_t bits, int32_t level, int32_t minVersionIndex, int32_t &start)
{
    if (start < 0 || start >= kQRTableRows || minVersionIndex < 1 || minVersionIndex > 44)
        return false;
    const auto &table = QRCapacityTable();
    for (int32_t i = start; i < kQRTableRows; ++i) {
        const QRSymbolInfo &r = table[i];
        if (r.Level == level && r.VersionIndex >= minVersionIndex && r.DataBits >= bits) {
            row = r;
            start = i;
            return true;
        }
    }
    return false;
}

std::vector<uint8_t> ComputeQRErrorCorrection(const uint8_t *data, int32_t count, int32_t eccCount)
{
    const std::vector<uint8_t> &g = QRGeneratorPolynomial(eccCount);
    if (g.empty())
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    const int n = eccCount;
    int logG[30];
    for (int k = 0; k < n; ++k)
        logG[k] = kLog[g[k]];
    uint8_t r[30] = {};
    for (int32_t i = 0; i < count; ++i) {
        const int f = data[i] ^ r[n - 1];
        if (f == 0) {
            for (int k = n - 1; k > 0; --k)
                r[k] = r[k - 1];
            r[0] = 0;
            continue;
        }
        const uint8_t *exp = kExp2.data() + kLog[f];
        for (int k = n - 1; k > 0; --k)
            r[k] = static_cast<uint8_t>(r[k - 1] ^ exp[logG[k]]);
        r[0] = exp[logG[0]];
    }
    std::vector<uint8_t> out(n);
    for (int i = 0; i < n; ++i)
        out[i] = r[n - 1 - i];
    return out;
}

std::vector<QRBlock> FindQRBlockStructure(int32_t versionIndex, int32_t level)
{
    for (const auto &row : QRBlockTable()) {
        if (row.Level == level && row.VersionIndex == versionIndex)
            return row.Blocks;
    }
    RaiseLibraryError(platform::kErrInvalidPropertyValue);
    return {};
}

std::vector<uint8_t> LookupQRFormatInfo(int32_t level, int32_t maskIndex, int32_t versionIndex)
{
    if (level < 0 || level > 3 || maskIndex < 1 || maskIndex > 8 || versionIndex < 1 || versionIndex > 44)
        return {};
    if (versionIndex >= 5) {
        for (const auto &f : QRFormatTable())
            if (f.Level == level && f.Mask == maskIndex)
                return std::vector<uint8_t>(f.Bits.begin(), f.Bits.end());
    } else {
        for (const auto &f : MicroQRFormatTable())
            if (f.Level == level && f.Mask == maskIndex && f.VersionIndex == versionIndex)
                return std::vector<uint8_t>(f.Bits.begin(), f.Bits.end());
    }
    return {};
}

} // namespace kvLabelPrinter5
