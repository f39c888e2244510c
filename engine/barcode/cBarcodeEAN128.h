// Code 128 (ISO/IEC 15417) and EAN-128, which puts FNC1 right after the
// start character. Code sets B and C are chosen automatically, or one code
// set is forced (Code128Encoding, which also makes the symbol plain Code
// 128). An EAN-128 code may hold several elements separated by "|", each
// closed by FNC1. CreateEAN128ByChunks draws GS1 element strings.
#pragma once

#include "engine/barcode/AIChunks.h"
#include "engine/barcode/LinearBarcode.h"

#include <QByteArray>
#include <vector>

namespace kvLabelPrinter5 {

class cBarcodeEAN128 : public LinearBarcode {
public:
    // Symbol character values of ISO/IEC 15417.
    enum : int {
        kCodeC = 99,
        kCodeB = 100,
        kFnc1 = 102,
        kStartA = 103,
        kStartB = 104,
        kStartC = 105,
    };
    // Most symbol characters before the check character.
    static constexpr int kMaxSymbolCharacters = 51;

    // False also sets Code128Encoding back to automatic.
    void SetIsCode128(bool value) override;
    bool IsCode128() const { return isCode128_; }
    // A forced code set (not kvCode128_Auto) also sets IsCode128.
    void SetCode128Encoding(int32_t value) override;
    int32_t Code128Encoding() const { return encoding_; }

    platform::SymbolPtr BuildSymbol(const QString &code) override;

    // GS1 element strings: every chunk's PrintBarcode with automatic code
    // sets, FNC1 after each variable-length element but the last, the text
    // line of every PrintAI and PrintCodes. Not cached. Null when no symbol
    // can be drawn; a list that does not fit in one symbol (or an empty
    // list) records 380 on this object, which the caller must pass on.
    platform::SymbolPtr CreateEAN128ByChunks(const cAIChunks &chunks);

    // The symbol characters (start to check character) EmfMake would draw
    // for `code`; empty when the code is rejected (error recorded).
    std::vector<int> SymbolCharacters(const QString &code);
    // The element widths in modules, a bar first, of the bars EmfMake draws
    // for `code`: six per symbol character and seven for the stop; empty
    // for a rejected code (error recorded).
    std::vector<uint8_t> ElementWidths(const QString &code);
    // The text line EmfMake would show for `code`.
    QString HumanReadableText(const QString &code) const;

    // The six element widths of symbol character v (0..105), "" outside.
    static QString Pattern(int value);

protected:
    int32_t CacheNumber() const override { return isCode128_ ? 18 : 2; }
    void FillCacheKey(BarcodeCacheKey &key, const QString &code) const override;

private:
    struct Element {
        std::vector<int> values; // switch character first, then the data
        int startSet = 0;        // kCodeB or kCodeC
        int endSet = 0;
    };
    struct Encoded {
        bool drawn = false;      // the symbol gets bars (false: rejected)
        std::vector<int> values; // start to check character
        QString text;            // text line before display conversion
    };

    QByteArray FilterCharacters(const QString &text) const;
    bool EncodeText(const QByteArray &codes, std::vector<int> &values);
    static Element EncodeElement(const QByteArray &codes);
    bool JoinElements(const std::vector<Element> &elements, std::vector<int> &values);
    static void AppendCheckCharacter(std::vector<int> &values);
    static void AppendElementWidths(const std::vector<int> &values, std::vector<uint8_t> &widths);
    Encoded Encode(const QString &code);
    QString DisplayText(const QByteArray &codes) const;
    platform::SymbolPtr CreateSymbol(const QString &text, const QString &shown, bool draw,
                                     const std::vector<int> &values);

    bool isCode128_ = false;
    int32_t encoding_ = 0;
};

} // namespace kvLabelPrinter5
