// Barcode text into the PDF417 encoder: any text, mode and level must give
// either no symbol or a well-formed one, never a crash or an out-of-range
// read.
#include "engine/pdf417_datamatrix/PDF417Symbol.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int mode = (data[0] & 3);            // 3 is an unknown mode
    const int level = (data[0] >> 2) % 11 - 1; // -1..9: 8 levels and automatic
    // The rest as UTF-16, so characters outside Windows-1252 occur too.
    QString text;
    for (size_t i = 1; i + 1 < size; i += 2)
        text += QChar(char16_t(data[i] | (data[i + 1] << 8)));
    const auto sym = kvLabelPrinter5::pdf417::BuildSymbol(text, mode, level);
    if (!sym)
        return 0;
    using namespace kvLabelPrinter5::pdf417;
    if (sym->columns < 1 || sym->columns > kMaxColumns || sym->rows < 3 || sym->rows > 90 ||
        static_cast<int>(sym->codewords.size()) != sym->rows * sym->columns ||
        sym->modules.size() != static_cast<size_t>(sym->matrixColumns) * sym->matrixRows)
        std::abort();
    for (uint16_t cw : sym->codewords)
        if (cw > 928)
            std::abort();
    return 0;
}
