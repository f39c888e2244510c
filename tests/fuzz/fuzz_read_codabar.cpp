// Codabar through the barcode element, read back with zxing-cpp: the text
// between the start and stop characters.
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target()
{
    kvfuzz::RoundTripTarget t;
    t.codeType = kvLabelPrinter5::kvCodabar;
    t.formats = ZXing::BarcodeFormat::Codabar;
    t.expected = [](const kvLabelPrinter5::Barcode &, const QString &text, uint8_t) -> std::optional<std::string> {
        if (text.size() < 4) // the reader wants more characters
            return std::nullopt;
        return text.mid(1, text.size() - 2).toStdString();
    };
    return t;
}

KV_ROUND_TRIP_TARGET(Target())
