// The common road of the linear symbologies. A class derives from
// LinearBarcode, names its cache number, adds its own options to the cache
// key and builds the symbol in BuildSymbol; EmfMake does the rest:
//
//   EmfMake(code)
//     1. look the symbol up in the symbol cache (a hit also restores the
//        error the build recorded, so a rejected code fails every time);
//     2. BuildSymbol(code): validate (a rejected code records its error and
//        still yields the bar-less picture of the nominal frame), make the
//        font, lay out, record bars and text;
//     3. store the symbol with the error state and return it.
//
// A null symbol (no font, no frame) is returned without being stored.
#pragma once

#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/IBarcode.h"
#include "engine/barcode/modBarcode.h"

namespace kvLabelPrinter5 {

class LinearBarcode : public IBarcode {
public:
    void SetFontName(const QString &value) override { fontName_ = value; }
    void SetFontSize(float value) override { fontSize_ = value; }
    // Translated at once: a system colour keeps the value it has now.
    void SetForeColor(platform::OleColor value) override { foreColor_ = platform::OleColorToRgb(value); }
    void SetHumanReadable(int32_t value) override { humanReadable_ = value; }

    platform::SymbolPtr EmfMake(const QString &code) override;

    // Steps 2 and 3 of EmfMake without the cache.
    virtual platform::SymbolPtr BuildSymbol(const QString &code) = 0;

    const QString &FontName() const { return fontName_; }
    float FontSize() const { return fontSize_; }
    platform::OleColor ForeColor() const { return foreColor_; } // 0x00BBGGRR
    int32_t HumanReadable() const { return humanReadable_; }

protected:
    // Place 1 of the cache key.
    virtual int32_t CacheNumber() const = 0;
    // Places 1 to 5 and 15 (cache number, code, colour, font, text position,
    // size); classes with more options add theirs.
    virtual void FillCacheKey(BarcodeCacheKey &key, const QString &code) const;

    // Setters of range-checked options (Frame, NumberStyle): a value outside
    // lo..hi raises 380 to the caller and the option keeps its old value.
    static void RequireOptionRange(int32_t value, int32_t lo, int32_t hi);

    // The state DrawBarOrSpace and DrawPostnetBar read, for this object's
    // colour and text position.
    LinearDrawState DrawState(platform::SymbolRecorder &emf, double symbolHeight, int32_t textHeight,
                              double moduleScale) const
    {
        return LinearDrawState{&emf, BarColor(), humanReadable_, symbolHeight, textHeight, moduleScale};
    }

    // The bar colour as the recorder takes it.
    QRgb BarColor() const { return BarcodeColorToRgb(foreColor_); }
    // The barcode font of `factor` x FontSize (0.01 mm), rounded. A size no
    // symbol can be drawn with (not finite, negative, beyond 10 m) records
    // 380 and gives no font.
    std::optional<BarcodeFont> MakeFont(int32_t factor);
    // Records 380 "Invalid value." unless an error is already recorded.
    void RejectCode();
    // The recorder of a symbol of width x height (CreateBarcodeEmfDC). A size
    // no symbol can have (the text or the font made it too large) records
    // 380 and gives none.
    std::unique_ptr<platform::SymbolRecorder> NewSymbol(double width, double height, const QString &text);

    QString fontName_ = QStringLiteral("Arial");
    float fontSize_ = 0.0f;
    platform::OleColor foreColor_ = 0;
    int32_t humanReadable_ = 0;
};

} // namespace kvLabelPrinter5
