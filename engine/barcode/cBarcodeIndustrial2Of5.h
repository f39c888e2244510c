// Industrial 2 of 5: every digit five bars (two wide, three narrow), all
// spaces narrow, with the code preparation, text line and bearer bars of
// Interleaved 2 of 5. The wide bars of the start and stop characters are
// two units wide, those of the digits three.
#pragma once

#include "engine/barcode/cBarcodeInterleaved2of5.h"

namespace kvLabelPrinter5 {

class cBarcodeIndustrial2Of5 : public cBarcodeInterleaved2of5 {
protected:
    int32_t CacheNumber() const override { return 13; }
    void AppendBars(const QString &digits, Elements &e) const override;
};

} // namespace kvLabelPrinter5
