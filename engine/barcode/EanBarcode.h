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

    // The encoded main symbol: its digits and the widths, in modules, of its
    // elements from the left guard to the right guard, a bar first (59 for
    // EAN-13, 43 for EAN-8). A rejected code records 380 and has none.
    struct Encoding {
        bool accepted = false;
        QString main;  // 13 (8) digits
        QString addOn; // "", 2 or 5 digits
        static constexpr int kMaxElements = 59;
        uint8_t widths[kMaxElements] = {};
        int count = 0;
    };
    Encoding Encode(const QString &code);

protected:
    explicit EanBarcode(bool ean8) : ean8_(ean8) {}
    int32_t CacheNumber() const override { return ean8_ ? 1 : 0; }

private:
    // Validation and check digit; no widths yet.
    Encoding ValidateCode(const QString &code);

    bool ean8_;
};

} // namespace kvLabelPrinter5
