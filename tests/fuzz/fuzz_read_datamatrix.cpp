// Data Matrix through the barcode element (every encodation mode), read
// back with zxing-cpp: the reader's bytes are the text in Latin-1, with
// CR LF pairs as single CRs. In Base 256 mode the text lists the bytes in
// hexadecimal, in groups of three characters (two digits and a space, or a
// third digit that becomes part of the number; the byte is its low 8 bits).
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target()
{
    kvfuzz::RoundTripTarget t;
    t.codeType = kvLabelPrinter5::kvDataMatrix;
    t.formats = ZXing::BarcodeFormat::DataMatrix;
    t.maxLength = 400;
    t.compareBytes = true;
    t.configure = [](kvLabelPrinter5::Barcode &b, uint8_t opt) { b.SetDataMatrixEncoding((opt >> 2) % 7); };
    t.expected = [](const kvLabelPrinter5::Barcode &b, const QString &text, uint8_t) -> std::optional<std::string> {
        if (b.DataMatrixEncoding() != kvLabelPrinter5::kvDME_256) {
            QString t = text;
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
            return kvfuzz::Latin1(t);
        }
        std::string bytes;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype g = text.size() - i >= 3 ? 3 : 2;
            bool ok = false;
            const uint v = text.mid(i, g).trimmed().toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            bytes += static_cast<char>(v & 0xFF);
            i += g;
        }
        return bytes;
    };
    return t;
}

KV_ROUND_TRIP_TARGET(Target())
