// The symbology class of each barcode type. One fresh object serves one
// build or one check-digit request and is dropped afterwards.
#pragma once

#include "engine/barcode/IBarcode.h"

#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

using SymbologyCreator = std::unique_ptr<IBarcode> (*)();

constexpr int32_t kFirstCodeType = 0; // kvEAN13
constexpr int32_t kLastCodeType = 20; // kvCodePDF417

inline bool IsCodeType(int32_t codeType)
{
    return codeType >= kFirstCodeType && codeType <= kLastCodeType;
}

// A new object of the class that draws `codeType` (LabelPrinterBarcodeType),
// null outside 0..20. The Code 128 class gets IsCode128 here: true for
// kvCode128, false for kvEAN128.
std::unique_ptr<IBarcode> SymbologyByCodeType(int32_t codeType);

// Engine-internal: replaces the creator of one type for the rest of the
// process (null restores the built-in one) and returns the creator that was
// in force. Meant for tests that need a symbology with a given behaviour.
SymbologyCreator ReplaceSymbologyCreator(int32_t codeType, SymbologyCreator creator);

} // namespace kvLabelPrinter5
