// ITF-14: Interleaved 2 of 5 of exactly 14 digits, the last one the check
// digit (given, or computed with a check option), at a 0.90 mm module with
// 15 mm quiet zones, a 41.60 mm bar band and a frame by default.
#pragma once

#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/cBarcodeInterleaved2of5.h"

namespace kvLabelPrinter5 {

class cBarCodeITF14 : public cBarcodeInterleaved2of5 {
public:
    cBarCodeITF14() : cBarcodeInterleaved2of5(kvIBTE_Frame) {}

    // The first 13 digits followed by their check digit, whatever
    // OptionalCheckSum is; empty for a rejected code (380 recorded).
    QString AddCheckSum(const QString &code) override;

protected:
    int32_t CacheNumber() const override { return 3; }
    Geometry FramelessMeasures() const override { return Geometry{90, 1500, 4160, 800}; }
    Prepared ValidateCode(const QString &code) override;
    void AppendBars(const QString &digits, Elements &e) const override;
    int32_t BearerThickness() const override { return 530; }
    int32_t FrameSideThickness() const override { return 480; }
};

} // namespace kvLabelPrinter5
