#include "engine/pdf417_datamatrix/PDF417ErrorCorrection.h"

#include <array>
#include <utility>

namespace kvLabelPrinter5::pdf417 {

namespace {
constexpr int kPrime = 929;

// Coefficients of all nine generator polynomials, level 0 first, each level's
// k values lowest degree first: 2 + 4 + ... + 512 = 1022 values.
constexpr int kCoefficientCount = (2 << (kMaxEccLevel + 1)) - 2;

constexpr int LevelOffset(int level)
{
    return (2 << level) - 2;
}

std::array<uint16_t, kCoefficientCount> MakeCoefficients()
{
    std::array<uint16_t, kCoefficientCount> all{};
    for (int level = 0; level <= kMaxEccLevel; ++level) {
        const int k = EccCodewordCount(level);
        // poly[i] is the coefficient of x^i; starts as the constant 1.
        std::array<int, 513> poly{};
        poly[0] = 1;
        int root = 1;
        for (int m = 1; m <= k; ++m) {
            root = root * 3 % kPrime;
            // poly *= (x - root)
            for (int i = m; i >= 1; --i)
                poly[i] = (poly[i - 1] + kPrime - poly[i] * root % kPrime) % kPrime;
            poly[0] = (kPrime - poly[0] * root % kPrime) % kPrime;
        }
        for (int j = 0; j < k; ++j)
            all[LevelOffset(level) + j] = static_cast<uint16_t>(poly[j]);
    }
    return all;
}

// Built once, on first use, and shared by every symbol.
const std::array<uint16_t, kCoefficientCount> &Coefficients()
{
    static const std::array<uint16_t, kCoefficientCount> table = MakeCoefficients();
    return table;
}
} // namespace

int EccCoefficient(int level, int j)
{
    if (level < 0 || level > kMaxEccLevel || j < 0 || j >= EccCodewordCount(level))
        return 0;
    return Coefficients()[LevelOffset(level) + j];
}

std::vector<uint16_t> ComputeEccCodewords(const std::vector<uint16_t> &data, int level)
{
    if (level < 0 || level > kMaxEccLevel)
        return {};
    const int k = EccCodewordCount(level);
    const uint16_t *a = Coefficients().data() + LevelOffset(level);
    // Each data codeword shifts the register: e_j = (e_(j-1) - t * a_j) mod
    // 929, with one reduction per step (adding 929^2 keeps the difference
    // positive and below 2^32). Two buffers keep the loop free of overlap.
    constexpr uint32_t kBias = uint32_t(kPrime) * kPrime;
    std::vector<uint32_t> buffers(2 * static_cast<size_t>(k), 0);
    uint32_t *cur = buffers.data();
    uint32_t *nxt = cur + k;
    for (uint16_t d : data) {
        const uint32_t t = (d + cur[k - 1]) % kPrime;
        nxt[0] = (kBias - t * a[0]) % kPrime;
        for (int j = 1; j < k; ++j)
            nxt[j] = (cur[j - 1] + kBias - t * a[j]) % kPrime;
        std::swap(cur, nxt);
    }
    const uint32_t *e = cur;
    std::vector<uint16_t> out(k);
    for (int j = 0; j < k; ++j) {
        const int v = static_cast<int>(e[k - 1 - j]);
        out[j] = static_cast<uint16_t>(v == 0 ? 0 : kPrime - v);
    }
    return out;
}

} // namespace kvLabelPrinter5::pdf417
