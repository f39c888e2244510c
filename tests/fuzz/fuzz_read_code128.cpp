// Code 128 through the barcode element (each code set choice), read back
// with zxing-cpp. Characters outside the code page's 32..127 (32..131 with
// code set C) carry nothing; code set A draws 96..127 as the control
// characters 0..31, code set C every character as the two digits of its
// value. A text of which nothing is left is refused (no symbol to read).
#include "ZXingRoundTrip.h"

#include "platform/Cp1252.h"

static std::optional<std::string> Code128Expected(const QString &text, int32_t encoding)
{
    const int upper = encoding == kvLabelPrinter5::kvCode128_C ? 131 : 127;
    std::string out;
    for (const QChar ch : text) {
        const auto b = platform::UnicodeToCp1252(ch.unicode());
        if (!b || *b < 32 || *b > upper)
            continue;
        const int c = *b;
        if (encoding == kvLabelPrinter5::kvCode128_C) {
            char two[3];
            std::snprintf(two, sizeof two, "%02d", c - 32);
            out += two;
        } else if (encoding == kvLabelPrinter5::kvCode128_A && c >= 96) {
            out += static_cast<char>(c - 96);
        } else {
            out += static_cast<char>(c);
        }
    }
    if (out.empty())
        return std::nullopt;
    return out;
}

static kvfuzz::RoundTripTarget Target()
{
    kvfuzz::RoundTripTarget t;
    t.codeType = kvLabelPrinter5::kvCode128;
    t.formats = ZXing::BarcodeFormat::Code128;
    t.compareBytes = true;
    t.configure = [](kvLabelPrinter5::Barcode &b, uint8_t opt) { b.SetCode128Encoding((opt >> 2) % 4); };
    t.expected = [](const kvLabelPrinter5::Barcode &b, const QString &text, uint8_t) {
        return Code128Expected(text, b.Code128Encoding());
    };
    return t;
}

KV_ROUND_TRIP_TARGET(Target())
