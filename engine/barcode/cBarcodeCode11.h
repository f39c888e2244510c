// Code 11: digits and "-" between start and stop, with one or two check
// digits (C, K); wide elements are twice the narrow ones.
#pragma once

#include "engine/barcode/WidthCodedBarcode.h"

namespace kvLabelPrinter5 {

class cBarcodeCode11 : public WidthCodedBarcode {
public:
    platform::SymbolPtr BuildSymbol(const QString &code) override;

    // LabelPrinterCode11CheckDigits, stored unchecked: kv11_Default gives
    // two check digits to codes of 10 or more characters and one to shorter
    // ones; a value other than 0..2 gives none.
    void SetCode11CheckDigits(int32_t value) override { checkDigits_ = value; }
    int32_t Code11CheckDigits() const { return checkDigits_; }

    // The five element widths (1 narrow, 2 wide) of "0".."9", "-" and "*";
    // "" for any other character.
    static const char *CharacterPattern(QChar c);
    // The code followed by C, and by K when `two`.
    static QString AppendCheckDigits(const QString &code, bool two);

protected:
    int32_t CacheNumber() const override { return 16; }
    void FillCacheKey(BarcodeCacheKey &key, const QString &code) const override;

private:
    bool ValidateCode(const QString &code);

    int32_t checkDigits_ = 0;
};

} // namespace kvLabelPrinter5
