// PLANET: the height-modulated postal code of 11 or 13 digits and their
// check digit, drawn like POSTNET with the tall and short bars swapped.
#pragma once

#include "engine/barcode/cBarcodePostnet.h"

namespace kvLabelPrinter5 {

class cBarcodePlanet : public cBarcodePostnet {
public:
    const char *DigitBars(QChar digit) const override;

protected:
    int32_t CacheNumber() const override { return 17; }
    bool ValidLength(qsizetype n) const override { return n == 11 || n == 13; }
};

} // namespace kvLabelPrinter5
