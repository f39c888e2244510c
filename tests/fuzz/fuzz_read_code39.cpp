// Code 39 and Code 39 full ASCII through the barcode element, read back with
// zxing-cpp. Plain: the text in capitals, with the check character when the
// option draws it. Full ASCII (bit 5 of the option byte): the ASCII text.
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target(bool full)
{
    kvfuzz::RoundTripTarget t;
    t.codeType = full ? kvLabelPrinter5::kvCode39Extended : kvLabelPrinter5::kvCode39;
    t.formats = ZXing::BarcodeFormat::Code39;
    t.configure = [full](kvLabelPrinter5::Barcode &b, uint8_t opt) {
        b.SetOptionalCheckSum(full ? 0 : (opt >> 2) % 3);
    };
    t.expected = [full](const kvLabelPrinter5::Barcode &b, const QString &text, uint8_t) -> std::optional<std::string> {
        if (!kvfuzz::AllAscii(text))
            return std::nullopt;
        if (full)
            return text.toStdString();
        QString bars = text;
        if (b.OptionalCheckSum() != 0) {
            auto probe = kvLabelPrinter5::Barcode::Create();
            bars = probe->AddCheckSum(kvLabelPrinter5::kvCode39, text, 1);
            if (bars.isEmpty())
                return std::nullopt;
        }
        return bars.toUpper().toStdString();
    };
    if (full)
        t.hints = [](ZXing::DecodeHints &h) { h.setTryCode39ExtendedMode(true); };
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
