// POSTNET: the height-modulated postal code for a 5-digit ZIP code, a
// ZIP+4 code (9 digits) or a delivery point code (11 digits), followed by
// its check digit and framed by two full bars. No text, no font: the only
// option is the bar colour. PLANET (cBarcodePlanet) shares the drawing.
#pragma once

#include "engine/barcode/LinearBarcode.h"

namespace kvLabelPrinter5 {

class cBarcodePostnet : public LinearBarcode {
public:
    platform::SymbolPtr BuildSymbol(const QString &code) override;

    // The digit making the digit sum a multiple of 10.
    static QChar CheckDigit(const QString &digits);
    // The five bars of a digit, "1" full and "0" half; "" for a non-digit.
    virtual const char *DigitBars(QChar digit) const;

protected:
    int32_t CacheNumber() const override { return 12; }
    // Only the code and the colour make the symbol.
    void FillCacheKey(BarcodeCacheKey &key, const QString &code) const override;
    virtual bool ValidLength(qsizetype n) const { return n == 5 || n == 9 || n == 11; }

private:
    bool ValidateCode(const QString &code);
};

} // namespace kvLabelPrinter5
