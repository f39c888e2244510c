#include "engine/pdf417_datamatrix/cBarcodePDF417.h"

#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/EngineErrors.h"
#include "engine/control/LibraryInfo.h"
#include "platform/ComError.h"
#include "engine/pdf417_datamatrix/PDF417Symbol.h"

namespace kvLabelPrinter5 {

platform::SymbolPtr cBarcodePDF417::EmfMake(const QString &code)
{
    BarcodeCacheKey key;
    key.symbology = kvCodePDF417;
    key.code = code;
    key.color = static_cast<int32_t>(foreColor_);
    key.more[0] = errorCorrectionLevel_;
    key.more[1] = encodingMode_;
    if (auto hit = BarcodeSymbolCache::Get(key)) {
        SetLastErr(hit->lastErr);
        SetLastErrDesc(hit->lastErrDesc);
        return hit->symbol;
    }
    platform::SymbolPtr symbol = DrawPdf417(code);
    if (!symbol)
        SetBarcodeError(*this, platform::kErrInvalidPropertyValue);
    else
        BarcodeSymbolCache::Put(key, {symbol, LastErr(), LastErrDesc()});
    return symbol;
}

platform::SymbolPtr cBarcodePDF417::DrawPdf417(const QString &text) const
{
    const auto sym = pdf417::BuildSymbol(text, encodingMode_, errorCorrectionLevel_);
    if (!sym)
        return nullptr;
    // Every row is kRowHeight modules tall; the quiet zone is kQuietZone
    // modules on all four sides.
    const int32_t rowHeight = kRowHeight * kModuleSize;
    const int32_t quiet = pdf417::kQuietZone * kModuleSize;
    platform::SymbolRecorder rec(double(sym->matrixColumns) * kModuleSize, double(2 * quiet + sym->rows * rowHeight),
                                 LibraryTitle(), text);
    const QRgb color = platform::ToQColor(platform::OleColorToRgb(foreColor_)).rgb();
    // One rectangle per run of dark modules in a row: the same picture as a
    // square per module, with fewer records and no seams between the
    // modules of a bar where a viewer smooths edges. y grows upwards, so rows
    // go down from the top edge at 0.
    for (int r = 0; r < sym->rows; ++r) {
        const uint8_t *row = sym->modules.data() + static_cast<size_t>(pdf417::kQuietZone + r) * sym->matrixColumns;
        const int32_t top = -(quiet + r * rowHeight);
        for (int c = 0; c < sym->matrixColumns;) {
            if (!row[c]) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < sym->matrixColumns && row[end])
                ++end;
            rec.FillRect(c * kModuleSize, top, end * kModuleSize, top - rowHeight, color);
            c = end;
        }
    }
    return rec.Close();
}

} // namespace kvLabelPrinter5
