// The symbology class of QR Code (model 2, versions 1 to 40) and Micro QR
// (M1 to M4). The symbol has no human-readable text; its natural size is 0.53
// mm per module with a quiet zone of 4 modules (Micro QR: 2).
#pragma once

#include "engine/barcode/IBarcode.h"
#include "engine/qrcode/QRSymbolBuilder.h"

namespace kvLabelPrinter5 {

enum LabelPrinterQRCodeEncodationMode {
    kvQRE_Mixed = 0,
    kvQRE_Numeric = 1,
    kvQRE_AlphaNumeric = 2,
    kvQRE_ByteString = 3,
    kvQRE_ByteHex = 4,
    kvQRE_Kanji = 5,
};

enum LabelPrinterQRCodeErrorCorrectionLevel {
    kvQRL_L = 0,
    kvQRL_M = 1,
    kvQRL_Q = 2,
    kvQRL_H = 3,
};

enum LabelPrinterQRCodeSymbolSize {
    kvQRS_Auto = 0,
    kvQRS_VersionM1 = 1,
    kvQRS_VersionM4 = 4,
    kvQRS_Version01 = 5,
    kvQRS_Version40 = 44,
};

enum LabelPrinterQRCodeStringEncoding {
    kvQRStr_Unicode = 0,
    kvQRStr_UTF8 = 1,
};

class cBarcodeQRCode : public IBarcode {
public:
    static constexpr int32_t kModulePitch = 53;  // 0.01 mm
    static constexpr int32_t kModuleSquare = 54; // neighbours overlap by one unit

    cBarcodeQRCode();
    ~cBarcodeQRCode() override = default;

    void SetForeColor(platform::OleColor color) override;
    // Out-of-range values raise 380 and keep the stored value.
    void SetQRCodeEncodationMode(int32_t value) override;
    void SetQRCodeSymbolSize(int32_t value) override;
    void SetQRCodeErrorCorrectionLevel(int32_t value) override;
    void SetQRCodeStringEncoding(int32_t value) override { options_.stringEncoding = value; }

    int32_t QRCodeEncodationMode() const { return options_.encodationMode; }
    int32_t QRCodeSymbolSize() const { return options_.symbolSize; }
    int32_t QRCodeErrorCorrectionLevel() const { return options_.level; }
    int32_t QRCodeStringEncoding() const { return options_.stringEncoding; }

    // The symbol from the barcode symbol cache, or built (CR LF read as CR)
    // and cached. Null for an empty code or one the symbol cannot hold; the
    // error is then 380 "Invalid value.".
    platform::SymbolPtr EmfMake(const QString &code) override;

    // The symbol of an already CR LF-normalised text, without the cache.
    // forcedMask 0 lets the penalty choose the mask.
    platform::SymbolPtr BuildQRSymbol(const QString &text, int32_t forcedMask = 0);

    // The symbol chosen by the last build (kept until the next one).
    const QRSymbolInfo &Symbol() const { return lastSymbol_; }

private:
    platform::SymbolPtr DrawQRSymbol(const QRSymbolBuilder &builder, const QString &text) const;

    QROptions options_;
    platform::OleColor foreRgb_ = 0;
    QRSymbolInfo lastSymbol_;
    QRSymbolBuilder builder_; // its buffers serve every build of this object
};

} // namespace kvLabelPrinter5
