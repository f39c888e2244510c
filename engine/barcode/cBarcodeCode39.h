// Code 39 (ISO/IEC 16388): the 43 data characters between the start and
// stop character "*", lower-case letters folded to upper case, with an
// optional modulo-43 check character. Full-ASCII Code 39 (cBarcodeCode39Ex)
// shares the tables and the layout.
#pragma once

#include "engine/barcode/WidthCodedBarcode.h"

namespace kvLabelPrinter5 {

class cBarcodeCode39 : public WidthCodedBarcode {
public:
    platform::SymbolPtr BuildSymbol(const QString &code) override;
    // The upper-cased code, followed by its check character when
    // OptionalCheckSum is kvOC_BarcodeAndText; empty for a rejected code.
    QString AddCheckSum(const QString &code) override;

    // LabelPrinterOptionalChecksumView, stored unchecked.
    void SetOptionalCheckSum(int32_t value) override { optionalCheckSum_ = value; }
    int32_t OptionalCheckSum() const { return optionalCheckSum_; }

    // 0..42 for the 43 data characters, 0 for any other.
    static int CharacterValue(QChar c);
    static QChar ValueCharacter(int value);
    // The nine elements ("n"/"w") of a data character or of "*"; "" else.
    static const char *CharacterPattern(QChar c);
    // The modulo-43 check character of the characters' values.
    static QChar CheckCharacter(const QString &text);
    // The one or two Code 39 characters of the full-ASCII table for the
    // code 0..127; "" for any other code.
    static QString FullAsciiSequence(int code);

    // What a build draws: the symbol characters between start and stop and
    // the text of the text line before a check character is hidden.
    struct Encoded {
        QString symbols;
        QString text;
        bool draw = false;
    };
    virtual Encoded Encode(const QString &code);

protected:
    int32_t CacheNumber() const override { return 6; }
    void FillCacheKey(BarcodeCacheKey &key, const QString &code) const override;
    bool HasCheckCharacter() const { return optionalCheckSum_ != 0; }

    int32_t optionalCheckSum_ = 0;

private:
    bool ValidateCode(const QString &code);
};

} // namespace kvLabelPrinter5
