// Codabar with a wide-to-narrow ratio of 3 to 1. The code holds its own
// start and stop characters (A, B, C or D); there is no check character.
#pragma once

#include "engine/barcode/WidthCodedBarcode.h"

namespace kvLabelPrinter5 {

class cBarcodeCodabar : public WidthCodedBarcode {
public:
    platform::SymbolPtr BuildSymbol(const QString &code) override;

    // The seven elements of a character: capital letters bars, small ones
    // spaces, "n" narrow and "w" wide; "" for a character without one.
    static const char *CharacterPattern(QChar c);

protected:
    int32_t CacheNumber() const override { return 9; }

private:
    bool ValidateCode(const QString &code);
};

} // namespace kvLabelPrinter5
