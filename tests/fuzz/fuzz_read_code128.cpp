// Code 128 through the barcode element (each code set choice), read back
// with zxing-cpp: the reader finds the text, byte for byte (Latin-1).
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target()
{
    kvfuzz::RoundTripTarget t;
    t.codeType = kvLabelPrinter5::kvCode128;
    t.formats = ZXing::BarcodeFormat::Code128;
    t.compareBytes = true;
    t.configure = [](kvLabelPrinter5::Barcode &b, uint8_t opt) { b.SetCode128Encoding((opt >> 2) % 4); };
    t.expected = [](const kvLabelPrinter5::Barcode &, const QString &text, uint8_t) { return kvfuzz::Latin1(text); };
    return t;
}

KV_ROUND_TRIP_TARGET(Target())
