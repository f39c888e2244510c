// EAN-128 and GS1-128 through the barcode element: every symbol made must be
// found by zxing-cpp as a GS1 Code 128 symbol (the reader reports the
// element strings in its own form, so the contents are checked by the GS1
// tests, not here).
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target(int32_t type)
{
    kvfuzz::RoundTripTarget t;
    t.codeType = type;
    t.formats = ZXing::BarcodeFormat::Code128;
    t.readOnly = true;
    t.configure = [](kvLabelPrinter5::Barcode &b, uint8_t opt) {
        b.SetCode128Encoding((opt >> 2) % 4);
        b.SetGS1128CheckAISequence(opt & 0x40);
    };
    // A text of which no character is left (only 32..127 carry data) gives
    // a symbol without data, which the reader does not report.
    t.expected = [](const kvLabelPrinter5::Barcode &, const QString &text, uint8_t) -> std::optional<std::string> {
        for (const QChar ch : text)
            if (ch.unicode() >= 32 && ch.unicode() <= 127 && ch != QLatin1Char('|'))
                return std::string();
        return std::nullopt;
    };
    return t;
}

// Bit 5 of the option byte picks GS1-128 instead of EAN-128.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const kvfuzz::RoundTripTarget ean = Target(kvLabelPrinter5::kvEAN128);
    static const kvfuzz::RoundTripTarget gs1 = Target(kvLabelPrinter5::kvGS1128);
    if (size < 1)
        return 0;
    return kvfuzz::RunRoundTrip((data[0] & 0x20) ? gs1 : ean, data, size);
}
