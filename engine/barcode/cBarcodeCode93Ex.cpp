#include "engine/barcode/cBarcodeCode93Ex.h"

#include "engine/barcode/cBarcodeCode39.h"
#include "platform/Cp1252.h"

namespace kvLabelPrinter5 {

QString cBarcodeCode93Ex::EncodeFullAscii(const QString &code, QString *kept)
{
    QString out;
    for (const QChar c : code) {
        const auto ansi = platform::UnicodeToCp1252(c.unicode());
        if (!ansi || *ansi > 127)
            continue;
        // The Code 39 full-ASCII table with the shift characters in place of
        // "$", "%", "/" and "+" at the head of a pair.
        QString seq = cBarcodeCode39::FullAsciiSequence(*ansi);
        if (seq.size() == 2) {
            switch (seq[0].unicode()) {
            case u'$': seq[0] = QChar(0x00A3); break;
            case u'%': seq[0] = QLatin1Char('&'); break;
            case u'/': seq[0] = QLatin1Char('\\'); break;
            case u'+': seq[0] = QLatin1Char('!'); break;
            default: break;
            }
        }
        out += seq;
        if (kept)
            *kept += c;
    }
    return out;
}

cBarcodeCode93::Encoded cBarcodeCode93Ex::Encode(const QString &code)
{
    Encoded e;
    QString kept;
    e.symbols = AppendCheckCharacters(EncodeFullAscii(code, &kept));
    e.measured = kept;
    e.shown = kept;
    e.description = QLatin1Char('*') + e.symbols + QLatin1Char('*');
    e.draw = true;
    return e;
}

} // namespace kvLabelPrinter5
