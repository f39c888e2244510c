// Full-ASCII Code 93: every character 0..127 written as one data character
// or as a shift character and a letter. Characters outside 0..127 are left
// out of the symbol and of its text line; nothing is rejected.
#pragma once

#include "engine/barcode/cBarcodeCode93.h"

namespace kvLabelPrinter5 {

class cBarcodeCode93Ex : public cBarcodeCode93 {
public:
    Encoded Encode(const QString &code) override;

    // The Code 93 characters of the code (shift characters in their
    // writings); `kept` receives the characters they carry (those with an
    // ANSI code of 0..127).
    static QString EncodeFullAscii(const QString &code, QString *kept = nullptr);

protected:
    int32_t CacheNumber() const override { return 15; }
};

} // namespace kvLabelPrinter5
