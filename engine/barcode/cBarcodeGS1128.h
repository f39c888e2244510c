// GS1-128: a code written as element strings, each an Application
// Identifier in parentheses followed by its data ("(01)09501101530003(10)AB"),
// is parsed, each element's data validated by its AI's rule (check digits
// are computed, never refused), optionally checked for AI combinations, and
// drawn by the Code 128 class in EAN-128 form with the text line "(AI)data".
// A refused code gives no symbol; the reason stays in LastErr/LastErrDesc.
#pragma once

#include "engine/barcode/GS1ElementStrings.h"
#include "engine/barcode/IBarcode.h"

namespace kvLabelPrinter5 {

class cBarcodeGS1128 : public IBarcode {
public:
    cBarcodeGS1128() : elements_(*this) {}

    void SetFontName(const QString &value) override { fontName_ = value; }
    void SetFontSize(float value) override { fontSize_ = value; }
    // Kept as given; the Code 128 class resolves system colours.
    void SetForeColor(platform::OleColor value) override { foreColor_ = value; }
    void SetHumanReadable(int32_t value) override { humanReadable_ = value; }
    void SetGS1128CheckAISequence(bool value) override { checkAISequence_ = value; }

    const QString &FontName() const { return fontName_; }
    float FontSize() const { return fontSize_; }
    platform::OleColor ForeColor() const { return foreColor_; }
    int32_t HumanReadable() const { return humanReadable_; }
    bool GS1128CheckAISequence() const { return checkAISequence_; }

    // The symbol of `code` from the symbol cache or newly drawn; null when
    // the code is refused (error recorded) or cannot be drawn.
    platform::SymbolPtr EmfMake(const QString &code) override;

    // Parses and validates `code` into Elements() (and runs the combination
    // check when it is on) without drawing; false with the error recorded.
    bool CheckCode(const QString &code);
    // The element strings of the last parse.
    const GS1ElementStrings &Elements() const { return elements_; }

private:
    platform::SymbolPtr Build(const QString &code);
    bool Parse(const QString &code);
    bool CheckCombinations();

    GS1ElementStrings elements_;
    QString fontName_ = QStringLiteral("Arial");
    float fontSize_ = 0.0f;
    platform::OleColor foreColor_ = 0;
    int32_t humanReadable_ = 0;
    bool checkAISequence_ = false;
};

} // namespace kvLabelPrinter5
