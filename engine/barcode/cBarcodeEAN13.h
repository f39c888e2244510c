// EAN-13 symbology, with optional two- or five-digit add-on.
#pragma once

#include "engine/barcode/EanBarcode.h"

namespace kvLabelPrinter5 {

class cBarcodeEAN13 : public EanBarcode {
public:
    cBarcodeEAN13() : EanBarcode(false) {}
};

} // namespace kvLabelPrinter5
