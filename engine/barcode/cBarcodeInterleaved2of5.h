// Interleaved 2 of 5 (ISO/IEC 16390): an even number of digits, a leading 0
// added to an odd count, with an optional modulo-10 check digit, and bearer
// bars or a closed frame on request. ITF-14 and Industrial 2 of 5 derive
// from it and share the code preparation, the digit patterns, the text line
// and the bearer bars.
#pragma once

#include "engine/barcode/WidthCodedBarcode.h"

namespace kvLabelPrinter5 {

class cBarcodeInterleaved2of5 : public WidthCodedBarcode {
public:
    cBarcodeInterleaved2of5() = default;

    platform::SymbolPtr BuildSymbol(const QString &code) override;
    // The code with the check digit when OptionalCheckSum is
    // kvOC_BarcodeAndText, with a leading 0 to an even count; empty for a
    // rejected code (380 recorded).
    QString AddCheckSum(const QString &code) override;

    // 0..2 (LabelPrinterBarcodeFrame); anything else raises 380.
    void SetFrame(int32_t value) override;
    int32_t Frame() const { return frame_; }
    // LabelPrinterOptionalChecksumView, stored unchecked.
    void SetOptionalCheckSum(int32_t value) override { optionalCheckSum_ = value; }
    int32_t OptionalCheckSum() const { return optionalCheckSum_; }

    // The five element widths of a digit: "n" narrow, "w" wide; "" for a
    // character that is not a digit.
    static const char *DigitPattern(QChar digit);

    // The digits the bars carry for `code` (padded, with the check digit);
    // empty for a rejected code (380 recorded).
    QString BarDigits(const QString &code);

protected:
    // A derived symbology with another Frame at creation.
    explicit cBarcodeInterleaved2of5(int32_t frame) : frame_(frame) {}

    struct Prepared {
        bool accepted = false;
        QString digits; // what the bars carry (for a rejected code: what sizes it)
    };
    // Validation, check digit and leading 0.
    virtual Prepared ValidateCode(const QString &code);
    // The element widths of the digits with start and stop, and b.
    virtual void AppendBars(const QString &digits, Elements &e) const;
    // Bearer bar thickness (top and bottom) and frame side thickness.
    virtual int32_t BearerThickness() const { return 116; }
    virtual int32_t FrameSideThickness() const { return 66; }
    // The symbology's own measures, before the closed frame widens them.
    virtual Geometry FramelessMeasures() const { return Geometry{}; }
    // With the closed frame, each quiet zone grows so that at least 10
    // narrow elements stay light between the frame's side and the bars.
    Geometry Measures() const final;

    int32_t CacheNumber() const override { return 8; }
    void FillCacheKey(BarcodeCacheKey &key, const QString &code) const override;
    void DrawAfterBars(const Layout &f) override;

    int32_t frame_ = 0;
    int32_t optionalCheckSum_ = 0;
};

} // namespace kvLabelPrinter5
