// Full-ASCII Code 39: every character 0..127 written as one or two Code 39
// characters. Characters outside 0..127 are left out of the symbol and of
// its text line; nothing is rejected.
#pragma once

#include "engine/barcode/cBarcodeCode39.h"

namespace kvLabelPrinter5 {

class cBarcodeCode39Ex : public cBarcodeCode39 {
public:
    // The code followed by its check character when OptionalCheckSum is
    // kvOC_BarcodeAndText; the code unchanged otherwise.
    QString AddCheckSum(const QString &code) override;
    Encoded Encode(const QString &code) override;

    // The Code 39 characters of the code; `kept` receives the characters
    // they carry (those with an ANSI code of 0..127).
    static QString EncodeFullAscii(const QString &code, QString *kept = nullptr);

protected:
    int32_t CacheNumber() const override { return 7; }
};

} // namespace kvLabelPrinter5
