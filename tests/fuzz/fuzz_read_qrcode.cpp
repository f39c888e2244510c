// QR Code through the barcode element (any encodation mode and error
// correction level, UTF-8 text), read back with zxing-cpp: the reader's text
// is the element's text (byte segments are Latin-1 when that holds them,
// else UTF-8 behind ECI 26). In hexadecimal byte mode the text names the
// bytes ("41 42"); those of ASCII are compared.
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target()
{
    kvfuzz::RoundTripTarget t;
    t.codeType = kvLabelPrinter5::kvQRCode;
    t.formats = ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::MicroQRCode;
    t.maxLength = 400;
    t.configure = [](kvLabelPrinter5::Barcode &b, uint8_t opt) {
        b.SetQRCodeStringEncoding(1);
        b.SetQRCodeEncoding((opt >> 2) % 6);
        b.SetQRCodeErrorCorrectionLevel((opt >> 5) % 4);
    };
    t.expected = [](const kvLabelPrinter5::Barcode &b, const QString &text, uint8_t) -> std::optional<std::string> {
        if (b.QRCodeEncoding() != 4) {
            QString t = text;
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\r")); // the symbol keeps CR LF as CR
            return t.toUtf8().toStdString();
        }
        std::string bytes;
        for (const QString &hex : text.split(QLatin1Char(' '))) {
            bool ok = false;
            const uint v = hex.toUInt(&ok, 16);
            if (!ok || v == 0 || v >= 0x80)
                return std::nullopt;
            bytes += static_cast<char>(v);
        }
        return bytes;
    };
    // Without an ECI the reader guesses the character set of byte segments
    // (Shift JIS for some Latin-1 bytes); the bytes themselves must then be
    // the text in Latin-1.
    t.alsoMatches = [](const ZXing::Result &r, const QString &text) {
        QString x = text;
        x.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        const std::optional<std::string> latin1 = kvfuzz::Latin1(x);
        return latin1 && std::string(r.bytes().begin(), r.bytes().end()) == *latin1;
    };
    return t;
}

KV_ROUND_TRIP_TARGET(Target())
