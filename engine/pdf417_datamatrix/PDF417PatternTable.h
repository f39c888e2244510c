// The bar/space patterns of the PDF417 symbol characters (generated table).
#pragma once

#include <cstdint>

namespace kvLabelPrinter5::pdf417 {

// 17-bit patterns, most significant bit = leftmost module, 1 = bar.
// Index [cluster column][codeword]: cluster columns 0, 1, 2 are the
// clusters 0, 3 and 6; codewords 0 to 928.
extern const uint32_t kCodewordPatterns[3][929];

} // namespace kvLabelPrinter5::pdf417
