// Code 93 and Code 93 full ASCII through the barcode element, read back with
// zxing-cpp (which drops the two check characters). Plain: the text in
// capitals; full ASCII (bit 5 of the option byte): the ASCII text.
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target(bool full)
{
    kvfuzz::RoundTripTarget t;
    t.codeType = full ? kvLabelPrinter5::kvCode93Extended : kvLabelPrinter5::kvCode93;
    t.formats = ZXing::BarcodeFormat::Code93;
    t.expected = [full](const kvLabelPrinter5::Barcode &, const QString &text, uint8_t) -> std::optional<std::string> {
        if (!kvfuzz::AllAscii(text))
            return std::nullopt;
        return (full ? text : text.toUpper()).toStdString();
    };
    return t;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const kvfuzz::RoundTripTarget plain = Target(false);
    static const kvfuzz::RoundTripTarget full = Target(true);
    if (size < 1)
        return 0;
    return kvfuzz::RunRoundTrip((data[0] & 0x20) ? full : plain, data, size);
}
