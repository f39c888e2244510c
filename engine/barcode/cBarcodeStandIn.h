// A placeholder symbology for the barcode types whose own class is not part
// of the engine yet. It refuses every code with 380 "Invalid value." and, as
// a linear class does for a refused code, returns a symbol of a fixed frame
// without bars or text; the symbol is cached together with that error, so a
// cache hit refuses the code again.
#pragma once

#include "engine/barcode/IBarcode.h"

#include <cstdint>

namespace kvLabelPrinter5 {

class cBarcodeStandIn : public IBarcode {
public:
    // Frame of the bar-less symbol, 0.01 mm.
    static constexpr int32_t kFrameWidth = 3000;
    static constexpr int32_t kFrameHeight = 1500;

    // codeType: the LabelPrinterBarcodeType this object stands in for (the
    // symbology number of its cache key).
    explicit cBarcodeStandIn(int32_t codeType) : codeType_(codeType) {}

    void SetForeColor(platform::OleColor value) override { foreColor_ = value; }
    platform::SymbolPtr EmfMake(const QString &code) override;

    int32_t CodeType() const { return codeType_; }

private:
    int32_t codeType_;
    platform::OleColor foreColor_ = 0;
};

} // namespace kvLabelPrinter5
