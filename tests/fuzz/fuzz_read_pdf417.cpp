// PDF417 through the barcode element (every compaction choice and error
// correction level), read back with zxing-cpp: the reader's bytes are the
// text in Latin-1.
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target()
{
    kvfuzz::RoundTripTarget t;
    t.codeType = kvLabelPrinter5::kvCodePDF417;
    t.formats = ZXing::BarcodeFormat::PDF417;
    t.maxLength = 400;
    t.compareBytes = true;
    t.configure = [](kvLabelPrinter5::Barcode &b, uint8_t opt) {
        b.SetPDF417EncodingMode((opt >> 2) % 3);
        b.SetPDF417ErrorCorrectionLevel((opt >> 4) % 9);
    };
    t.expected = [](const kvLabelPrinter5::Barcode &, const QString &text, uint8_t) { return kvfuzz::Latin1(text); };
    return t;
}

KV_ROUND_TRIP_TARGET(Target())
