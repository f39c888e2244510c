// The PDF417 symbology class (ISO/IEC 15438): plain PDF417 symbols, no Macro
// PDF417 control block, no truncated form, no ECI. Symbols have no
// human-readable text; a module is 0.54 mm wide and every row three modules
// tall (the element may stretch the symbol), with a quiet zone of 2 modules
// on each side.
#pragma once

#include "engine/barcode/IBarcode.h"

#include <cstdint>

namespace kvLabelPrinter5 {

enum LabelPrinterPDF417ErrorCorrectionLevel {
    kv417_0 = 0,
    kv417_1 = 1,
    kv417_2 = 2,
    kv417_3 = 3,
    kv417_4 = 4,
    kv417_5 = 5,
    kv417_6 = 6,
    kv417_7 = 7,
    kv417_8 = 8,
};

enum LabelPrinterPDF417EncodingMode {
    kvPDFE_Mixed = 0,
    kvPDFE_Text = 1,
    kvPDFE_Numeric = 2,
};

class cBarcodePDF417 : public IBarcode {
public:
    static constexpr int32_t kModuleSize = 54; // 0.01 mm
    static constexpr int32_t kRowHeight = 3;   // modules

    void SetForeColor(platform::OleColor color) override { foreColor_ = color; }
    // Null when no symbol can be made: empty or all-space code, a code that
    // does not fit, or one the encoding mode cannot carry; such a code
    // records 380 "Invalid value.".
    platform::SymbolPtr EmfMake(const QString &code) override;
    // 0 to 8; any other value asks for the automatic level.
    void SetPDF417ErrorCorrectionLevel(int32_t level) override { errorCorrectionLevel_ = level; }
    void SetPDF417EncodingMode(int32_t mode) override { encodingMode_ = mode; }

private:
    platform::SymbolPtr DrawPdf417(const QString &text) const;

    platform::OleColor foreColor_ = 0;
    int32_t errorCorrectionLevel_ = 0;
    int32_t encodingMode_ = kvPDFE_Mixed;
};

} // namespace kvLabelPrinter5
