// The Data Matrix ECC 200 symbology. Draws the symbol as filled modules of
// 0.53 mm with a quiet zone of four modules; no human-readable text.
//
// The code text is taken in Windows-1252. A text with a character that code
// page does not have (Greek, Cyrillic, CJK, symbols outside it) is refused
// with error 380 rather than drawn with that character lost or replaced.
#pragma once

#include "engine/barcode/IBarcode.h"

#include <QString>
#include <cstdint>

namespace kvLabelPrinter5 {

class cBarcodeDataMatrix : public IBarcode {
public:
    cBarcodeDataMatrix();

    void SetForeColor(platform::OleColor color) override;
    // The symbol of `code`, or null with 380 "Invalid value." recorded for
    // every text it cannot carry: an empty or unrepresentable text, a
    // character the fixed encodation cannot take, malformed Base 256 input,
    // more data than the symbol size (or the largest symbol) holds.
    platform::SymbolPtr EmfMake(const QString &code) override;
    QString AddCheckSum(const QString &) override { return QString(); }
    // 0..6 (LabelPrinterDataMatrixEncodationMode), else 380.
    void SetDataMatrixEncodationMode(int32_t mode) override;
    // 0..30 (LabelPrinterDataMatrixSymbolSize), else 380.
    void SetDataMatrixSymbolSize(int32_t size) override;

private:
    platform::SymbolPtr BuildSymbol(const QString &text);

    platform::OleColor foreColor_ = 0; // resolved, 0x00BBGGRR
    int32_t encodationMode_ = 0;
    int32_t symbolSize_ = 0;
};

} // namespace kvLabelPrinter5
