#include "engine/barcode/cBarcodeCode39Ex.h"

#include "engine/barcode/BarcodeTypes.h"
#include "platform/Cp1252.h"

namespace kvLabelPrinter5 {

QString cBarcodeCode39Ex::EncodeFullAscii(const QString &code, QString *kept)
{
    QString out;
    for (const QChar c : code) {
        const auto ansi = platform::UnicodeToCp1252(c.unicode());
        if (!ansi || *ansi > 127)
            continue;
        out += FullAsciiSequence(*ansi);
        if (kept)
            *kept += c;
    }
    return out;
}

cBarcodeCode39::Encoded cBarcodeCode39Ex::Encode(const QString &code)
{
    Encoded e;
    e.symbols = EncodeFullAscii(code, &e.text);
    if (HasCheckCharacter()) {
        const QChar check = CheckCharacter(e.symbols);
        e.symbols += check;
        e.text += check;
    }
    e.draw = true;
    return e;
}

QString cBarcodeCode39Ex::AddCheckSum(const QString &code)
{
    if (optionalCheckSum_ != kvOC_BarcodeAndText)
        return code;
    return code + CheckCharacter(EncodeFullAscii(code));
}

} // namespace kvLabelPrinter5
