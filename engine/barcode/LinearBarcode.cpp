#include "engine/barcode/LinearBarcode.h"

#include "engine/control/EngineErrors.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <cmath>

namespace kvLabelPrinter5 {

platform::SymbolPtr LinearBarcode::EmfMake(const QString &code)
{
    BarcodeCacheKey key;
    FillCacheKey(key, code);
    if (auto hit = BarcodeSymbolCache::Get(key)) {
        SetLastErr(hit->lastErr);
        SetLastErrDesc(hit->lastErrDesc);
        return hit->symbol;
    }
    platform::SymbolPtr symbol = BuildSymbol(code);
    if (symbol)
        BarcodeSymbolCache::Put(key, {symbol, LastErr(), LastErrDesc()});
    return symbol;
}

void LinearBarcode::FillCacheKey(BarcodeCacheKey &key, const QString &code) const
{
    key.symbology = CacheNumber();
    key.code = code;
    key.color = static_cast<int32_t>(foreColor_);
    key.fontName = fontName_;
    key.options[0] = humanReadable_;
    key.fontSize = fontSize_;
}

std::optional<BarcodeFont> LinearBarcode::MakeFont(int32_t factor)
{
    const double height = static_cast<double>(fontSize_) * factor;
    if (!std::isfinite(height) || height < 0 || height > 1.0e6) {
        RejectCode();
        return std::nullopt;
    }
    return CreateBarcodeFont(RoundUnits(height), fontName_);
}

std::unique_ptr<platform::SymbolRecorder> LinearBarcode::NewSymbol(double width, double height, const QString &text)
{
    auto emf = CreateBarcodeEmfDC(width, height, text);
    if (!emf)
        RejectCode();
    return emf;
}

void LinearBarcode::RequireOptionRange(int32_t value, int32_t lo, int32_t hi)
{
    if (value < lo || value > hi)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
}

void LinearBarcode::RejectCode()
{
    SetBarcodeError(*this, platform::kErrInvalidPropertyValue);
}

} // namespace kvLabelPrinter5
