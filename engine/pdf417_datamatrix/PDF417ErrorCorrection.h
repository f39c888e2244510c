// PDF417 error correction: Reed-Solomon over the prime field GF(929) with the
// generator polynomial (x - 3)(x - 3^2)...(x - 3^k), k = 2^(level + 1).
#pragma once

#include <cstdint>
#include <vector>

namespace kvLabelPrinter5::pdf417 {

constexpr int kMaxEccLevel = 8;

// Number of error-correction codewords of a level (0 to 8): 2^(level + 1).
constexpr int EccCodewordCount(int level)
{
    return 2 << level;
}

// Coefficient a_j (0 <= j < k) of the monic generator polynomial of a level,
// lowest degree first: g(x) = x^k + a_(k-1) x^(k-1) + ... + a_1 x + a_0.
int EccCoefficient(int level, int j);

// The error-correction codewords of the data part (length descriptor, data
// and pad codewords), in the order they follow the data in the symbol.
std::vector<uint16_t> ComputeEccCodewords(const std::vector<uint16_t> &data, int level);

} // namespace kvLabelPrinter5::pdf417
