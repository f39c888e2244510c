// The EAN/UPC read-back targets: the reader finds what AddCheckSum gives,
// with the add-on after a space instead of "-".
#pragma once

#include "ZXingRoundTrip.h"

namespace kvfuzz {

inline RoundTripTarget EanUpcTarget(int32_t codeType, ZXing::BarcodeFormats format)
{
    RoundTripTarget t;
    t.codeType = codeType;
    t.formats = format;
    t.maxLength = 24;
    t.configure = [](Barcode &b, uint8_t opt) { b.SetUPCAStyle((opt >> 2) % 3); };
    t.expected = [codeType](const Barcode &, const QString &text, uint8_t) -> std::optional<std::string> {
        auto probe = Barcode::Create();
        QString full = probe->AddCheckSum(codeType, text, 0);
        if (full.isEmpty())
            return std::nullopt;
        full.replace(QLatin1Char('-'), QLatin1Char(' '));
        return full.toStdString();
    };
    t.hints = [](ZXing::DecodeHints &h) { h.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read); };
    return t;
}

} // namespace kvfuzz
