// EAN-13 and EAN-8 with two- or five-digit add-ons (ISO/IEC 15420). The
// code is "digits" or "digits-addon"; the first 12 (7) digits are taken and
// the check digit is always computed, a given one being replaced.
#pragma once

#include "engine/barcode/LinearBarcode.h"

namespace kvLabelPrinter5 {

class EanBarcode : public LinearBarcode {
public:
    platform::SymbolPtr BuildSymbol(const QString &code) override;
    // The 13 (8) digits the symbol carries, with "-" and the add-on when one
    // is accepted; empty for a rejected code.
    QString AddCheckSum(const QString &code) override;

protected:
    explicit EanBarcode(bool ean8) : ean8_(ean8) {}
    int32_t CacheNumber() const override { return ean8_ ? 1 : 0; }

private:
    struct Prepared {
        bool accepted = false;
        QString main;  // 13 (8) digits
        QString addOn; // "", 2 or 5 digits
    };
    Prepared ValidateCode(const QString &code);

    bool ean8_;
};

} // namespace kvLabelPrinter5
