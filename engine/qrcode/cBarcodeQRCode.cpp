#include "engine/qrcode/cBarcodeQRCode.h"

#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/EngineErrors.h"
#include "engine/control/LibraryInfo.h"
#include "platform/ComError.h"

namespace kvLabelPrinter5 {

cBarcodeQRCode::cBarcodeQRCode()
{
    InitQRCodeTables();
}

void cBarcodeQRCode::SetForeColor(platform::OleColor color)
{
    foreRgb_ = platform::OleColorToRgb(color);
}

void cBarcodeQRCode::SetQRCodeEncodationMode(int32_t value)
{
    if (value == options_.encodationMode)
        return;
    if (value < kvQRE_Mixed || value > kvQRE_Kanji)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    options_.encodationMode = value;
}

void cBarcodeQRCode::SetQRCodeSymbolSize(int32_t value)
{
    if (value == options_.symbolSize)
        return;
    if (value < kvQRS_Auto || value > kvQRS_Version40)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    options_.symbolSize = value;
}

void cBarcodeQRCode::SetQRCodeErrorCorrectionLevel(int32_t value)
{
    if (value == options_.level)
        return;
    if (value < kvQRL_L || value > kvQRL_H)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    options_.level = value;
}

platform::SymbolPtr cBarcodeQRCode::EmfMake(const QString &code)
{
    BarcodeCacheKey key;
    key.symbology = kvQRCode;
    key.code = code;
    key.color = static_cast<int32_t>(foreRgb_);
    key.options[6] = options_.encodationMode; // place 11
    key.options[7] = options_.symbolSize;     // place 12
    key.options[8] = options_.level;          // place 13
    key.more[2] = options_.stringEncoding;    // place 18
    if (auto hit = BarcodeSymbolCache::Get(key)) {
        if (hit->lastErr != 0) {
            SetLastErr(hit->lastErr);
            SetLastErrDesc(hit->lastErrDesc);
        }
        return hit->symbol;
    }
    QString text = code;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    platform::SymbolPtr symbol = BuildQRSymbol(text);
    // Only symbols are cached, and a build that makes one records no error
    // (an error this object held from an earlier call is not the symbol's).
    if (symbol)
        BarcodeSymbolCache::Put(key, {symbol, 0, QString()});
    return symbol;
}

platform::SymbolPtr cBarcodeQRCode::BuildQRSymbol(const QString &text, int32_t forcedMask)
{
    if (text.isEmpty()) {
        SetBarcodeError(*this, platform::kErrInvalidPropertyValue);
        return nullptr;
    }
    builder_.SetOptions(options_);
    platform::SymbolPtr symbol;
    try {
        builder_.Build(text, forcedMask);
        lastSymbol_ = builder_.Symbol();
        symbol = DrawQRSymbol(builder_, text);
    } catch (...) {
        // A text the symbols cannot hold is the caller's error; any other
        // failure is left for the caller to report as an internal error.
        if (builder_.Refused())
            SetBarcodeError(*this, platform::kErrInvalidPropertyValue);
        symbol = nullptr;
    }
    builder_.Free();
    return symbol;
}

platform::SymbolPtr cBarcodeQRCode::DrawQRSymbol(const QRSymbolBuilder &builder, const QString &text) const
{
    const QRSymbolInfo &symbol = builder.Symbol();
    const bool micro = symbol.IsMicro();
    const int32_t n = symbol.Side;
    const int32_t quiet = (micro ? 2 : 4) * kModulePitch;
    const int32_t size = (n + (micro ? 4 : 8)) * kModulePitch;
    platform::SymbolRecorder recorder(size, size, LibraryTitle(), text);
    const QRgb color = platform::ToQColor(foreRgb_).rgb();
    // The dark modules, column by column from the left, each column from the top.
    thread_local std::vector<uint8_t> darkScratch;
    darkScratch.resize(static_cast<size_t>(n) * n);
    uint8_t *const dark = darkScratch.data();
    size_t count = 0;
    const QRCell *cell = &builder.Cell(0, 0);
    const int shift = builder.MaskIndex() - 1;
    for (int32_t j = 0; j < n; ++j) {
        uint8_t *out = dark + j;
        for (int32_t i = 0; i < n; ++i, ++cell, out += n) {
            // Format information is drawn as placed, everything else masked.
            const uint8_t d =
                cell->Kind == KindFormat ? cell->Module : static_cast<uint8_t>((cell->Masked >> shift) & 1);
            *out = d;
            count += d;
        }
    }
    recorder.ReserveRects(count);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = quiet + kModulePitch * i;
        const uint8_t *column = &dark[static_cast<size_t>(i) * n];
        for (int32_t j = 0; j < n; ++j) {
            if (!column[j])
                continue;
            const int32_t y = -quiet - kModulePitch * j;
            recorder.FillRect(x, y, x + kModuleSquare, y - kModuleSquare, color);
        }
    }
    return recorder.Close();
}

} // namespace kvLabelPrinter5
