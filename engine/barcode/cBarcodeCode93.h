// Code 93: the 43 data characters between start and stop, lower-case
// letters folded to upper case, always followed by the check characters C
// and K (modulo 47). The four shift characters ($), (%), (/), (+) are written
// "£", "&", "\" and "!" in every text the classes handle. Full-ASCII Code 93
// (cBarcodeCode93Ex) shares the tables, the check characters and the layout.
#pragma once

#include "engine/barcode/WidthCodedBarcode.h"

namespace kvLabelPrinter5 {

class cBarcodeCode93 : public WidthCodedBarcode {
public:
    platform::SymbolPtr BuildSymbol(const QString &code) override;

    // 0..46 for the 43 data characters and the four shift writings, 0 for
    // any other.
    static int CharacterValue(QChar c);
    static QChar ValueCharacter(int value);
    // The six element widths in modules of a character or of "*"; "" else.
    static const char *CharacterPattern(QChar c);
    // The text followed by C and K.
    static QString AppendCheckCharacters(const QString &text);

    // What a build draws: the symbol characters between start and stop
    // (check characters included), the text that sizes the symbol, the text
    // line and the description.
    struct Encoded {
        QString symbols;
        QString measured;
        QString shown;
        QString description;
        bool draw = false;
    };
    virtual Encoded Encode(const QString &code);

protected:
    int32_t CacheNumber() const override { return 14; }

private:
    bool ValidateCode(const QString &code);
};

} // namespace kvLabelPrinter5
