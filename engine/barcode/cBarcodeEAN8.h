// EAN-8 symbology, with optional two- or five-digit add-on.
#pragma once

#include "engine/barcode/EanBarcode.h"

namespace kvLabelPrinter5 {

class cBarcodeEAN8 : public EanBarcode {
public:
    cBarcodeEAN8() : EanBarcode(true) {}
};

} // namespace kvLabelPrinter5
