// The process-wide cache of barcode symbols. A symbol is stored under the
// 19-place key of its symbology, code and options; the cache keeps at most
// 64 symbols and drops the oldest. Symbols are shared: eviction only drops
// the cache's reference, never a symbol a caller still draws with.
//
// A rejected code's bar-less symbol is stored together with the error the
// build recorded, and a hit hands that error back, so that checking the same
// bad code twice fails twice.
#pragma once

#include "platform/SymbolRecord.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kvLabelPrinter5 {

struct BarcodeCacheKey {
    int32_t symbology = 0;   // place 1
    QString code;            // place 2, exactly as passed to EmfMake
    int32_t color = 0;       // place 3
    QString fontName;        // place 4
    int32_t options[9] = {}; // places 5..13 (place 5 = human-readable position)
    bool flag = false;       // place 14
    float fontSize = 0;      // place 15
    int32_t more[4] = {};    // places 16..19

    // "bcd" followed by the 19 values, each behind a "|".
    QString ToText() const;
};

struct CachedBarcodeSymbol {
    platform::SymbolPtr symbol;
    int32_t lastErr = 0;
    QString lastErrDesc;
};

class BarcodeSymbolCache {
public:
    static constexpr int kCapacity = 64;

    static std::optional<CachedBarcodeSymbol> Get(const BarcodeCacheKey &key);
    // A key already stored leaves the cache unchanged.
    static void Put(const BarcodeCacheKey &key, const CachedBarcodeSymbol &entry);
    static void Clear();
    static int Count();
};

} // namespace kvLabelPrinter5
