// Data Matrix over arbitrary code texts: the first byte chooses the
// encodation, the second the symbol size, the rest is the text (Latin-1).
// A build either gives no symbol or one whose modules lie inside its frame.
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/pdf417_datamatrix/cBarcodeDataMatrix.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace kvLabelPrinter5;
    if (size < 2)
        return 0;
    cBarcodeDataMatrix dm;
    IBarcode &b = dm;
    b.SetDataMatrixEncodationMode(data[0] % 7);
    b.SetDataMatrixSymbolSize(data[1] % 31);
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));
    BarcodeSymbolCache::Clear();
    const platform::SymbolPtr symbol = b.EmfMake(text);
    if (symbol) {
        for (const auto &r : symbol->Rects())
            if (r.left < 0 || r.right > symbol->FrameWidth() || r.top > 0 || r.bottom < -symbol->FrameHeight())
                std::abort();
    }
    return 0;
}
