#include "engine/barcode/cBarcodeStandIn.h"

#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/modBarcode.h"
#include "engine/control/EngineErrors.h"
#include "platform/ComError.h"

namespace kvLabelPrinter5 {

platform::SymbolPtr cBarcodeStandIn::EmfMake(const QString &code)
{
    BarcodeCacheKey key;
    key.symbology = codeType_;
    key.code = code;
    key.color = static_cast<int32_t>(foreColor_);
    if (auto hit = BarcodeSymbolCache::Get(key)) {
        SetLastErr(hit->lastErr);
        SetLastErrDesc(hit->lastErrDesc);
        return hit->symbol;
    }
    SetBarcodeError(*this, platform::kErrInvalidPropertyValue);
    auto emf = CreateBarcodeEmfDC(kFrameWidth, kFrameHeight, code);
    if (!emf)
        return nullptr;
    platform::SymbolPtr symbol = emf->Close();
    BarcodeSymbolCache::Put(key, {symbol, LastErr(), LastErrDesc()});
    return symbol;
}

} // namespace kvLabelPrinter5
