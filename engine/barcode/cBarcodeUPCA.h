// UPC-A and UPC-E with optional two- or five-digit add-on (ISO/IEC 15420).
// The first 11 digits of the code are taken and the check digit is always
// computed; with UseUPCEIfPossible a number of system 0 that the zero
// suppression rules compress is drawn as UPC-E.
#pragma once

#include "engine/barcode/LinearBarcode.h"

namespace kvLabelPrinter5 {

class cBarcodeUPCA : public LinearBarcode {
public:
    platform::SymbolPtr BuildSymbol(const QString &code) override;
    // The 12 UPC-A digits or the 8 UPC-E characters, with "-" and the
    // add-on when one is accepted; empty for a rejected code.
    QString AddCheckSum(const QString &code) override;

    // 0..2 (LabelPrinterUPCANumberStyle); anything else raises 380.
    void SetNumberStyle(int32_t value) override;
    int32_t NumberStyle() const { return numberStyle_; }
    void SetUseUPCEIfPossible(bool value) override { useUpce_ = value; }
    bool UseUPCEIfPossible() const { return useUpce_; }

    // The UPC-E form "0" + six digits + check digit of a 12-digit UPC-A
    // number, or "" when it does not compress.
    static QString CompressToUPCE(const QString &upca);

protected:
    int32_t CacheNumber() const override { return 4; }
    void FillCacheKey(BarcodeCacheKey &key, const QString &code) const override;

private:
    struct Prepared {
        bool accepted = false;
        bool upce = false;
        QString main;  // 12 UPC-A digits or 8 UPC-E characters
        QString addOn; // "", 2 or 5 digits
    };
    Prepared ValidateCode(const QString &code);

    int32_t numberStyle_ = 0;
    bool useUpce_ = true;
};

} // namespace kvLabelPrinter5
