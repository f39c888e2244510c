// Data Matrix through the barcode element (every encodation mode), read
// back with zxing-cpp: the reader's bytes are the text in Latin-1.
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target()
{
    kvfuzz::RoundTripTarget t;
    t.codeType = kvLabelPrinter5::kvDataMatrix;
    t.formats = ZXing::BarcodeFormat::DataMatrix;
    t.maxLength = 400;
    t.compareBytes = true;
    t.configure = [](kvLabelPrinter5::Barcode &b, uint8_t opt) { b.SetDataMatrixEncoding((opt >> 2) % 7); };
    t.expected = [](const kvLabelPrinter5::Barcode &, const QString &text, uint8_t) { return kvfuzz::Latin1(text); };
    return t;
}

KV_ROUND_TRIP_TARGET(Target())
