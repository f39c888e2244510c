// Interleaved 2 of 5 and ITF-14 (bit 5 of the option byte) through the
// barcode element, read back with zxing-cpp: the digits in the bars, check
// digit included, with a leading zero for an odd count (ITF-14 without the
// check option: its first 14 digits as given).
#include "ZXingRoundTrip.h"

static kvfuzz::RoundTripTarget Target(bool itf14)
{
    kvfuzz::RoundTripTarget t;
    t.codeType = itf14 ? kvLabelPrinter5::kvITF14 : kvLabelPrinter5::kvInterleave2of5;
    t.formats = ZXing::BarcodeFormat::ITF;
    t.maxLength = 40;
    t.configure = [](kvLabelPrinter5::Barcode &b, uint8_t opt) {
        b.SetOptionalCheckSum((opt >> 2) % 3);
        b.SetFrame((opt >> 4) % 3); // none, bearer bars, closed frame
    };
    t.expected = [itf14](const kvLabelPrinter5::Barcode &b, const QString &text,
                         uint8_t) -> std::optional<std::string> {
        QString bars = text;
        if (itf14 && b.OptionalCheckSum() == 0) {
            // Without the check option ITF-14 draws the first 14 digits as given.
            bars = text.left(14);
        } else if (itf14 || b.OptionalCheckSum() != 0) {
            auto probe = kvLabelPrinter5::Barcode::Create();
            bars = probe->AddCheckSum(itf14 ? kvLabelPrinter5::kvITF14 : kvLabelPrinter5::kvInterleave2of5, text, 1);
        }
        if (bars.isEmpty())
            return std::nullopt;
        if (bars.size() % 2)
            bars.prepend(QLatin1Char('0'));
        if (bars.size() < 6) // the reader wants six digits or more
            return std::nullopt;
        return bars.toStdString();
    };
    return t;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const kvfuzz::RoundTripTarget i25 = Target(false);
    static const kvfuzz::RoundTripTarget itf14 = Target(true);
    if (size < 1)
        return 0;
    return kvfuzz::RunRoundTrip((data[0] & 0x20) ? itf14 : i25, data, size);
}
