// QR Code symbols from arbitrary text and options: every input either gives
// a symbol whose modules lie inside its frame or is refused with 380.
#include "engine/qrcode/cBarcodeQRCode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kvLabelPrinter5;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    cBarcodeQRCode qr;
    qr.SetQRCodeEncodationMode(data[0] % 6);
    qr.SetQRCodeErrorCorrectionLevel((data[0] / 6) % 4);
    qr.SetQRCodeSymbolSize(data[1] % 45);
    qr.SetQRCodeStringEncoding(data[1] & 0x80 ? 1 : 0);
    QString text;
    for (size_t i = 2; i + 1 < size && text.size() < 4000; i += 2)
        text += QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const platform::SymbolPtr symbol = qr.BuildQRSymbol(text);
    if (!symbol) {
        if (qr.LastErr() != 380)
            std::abort();
        return 0;
    }
    for (const auto &r : symbol->Rects()) {
        if (r.left < 0 || r.right > symbol->FrameWidth() || r.top > 0 || r.bottom < -symbol->FrameHeight())
            std::abort();
    }
    return 0;
}
