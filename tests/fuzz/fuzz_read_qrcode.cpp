// QR Code through the barcode element (any encodation mode and error
// correction level, UTF-8 text), read back with zxing-cpp: the reader's
// bytes are the text in UTF-8.
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target()
{
    kvfuzz::RoundTripTarget t;
    t.codeType = kvLabelPrinter5::kvQRCode;
    t.formats = ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::MicroQRCode;
    t.maxLength = 400;
    t.compareBytes = true;
    t.configure = [](kvLabelPrinter5::Barcode &b, uint8_t opt) {
        b.SetQRCodeStringEncoding(1);
        b.SetQRCodeEncoding((opt >> 2) % 6);
        b.SetQRCodeErrorCorrectionLevel((opt >> 5) % 4);
    };
    t.expected = [](const kvLabelPrinter5::Barcode &, const QString &text, uint8_t) -> std::optional<std::string> {
        return text.toUtf8().toStdString();
    };
    return t;
}

KV_ROUND_TRIP_TARGET(Target())
