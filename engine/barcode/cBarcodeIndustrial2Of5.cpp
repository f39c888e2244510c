#include "engine/barcode/cBarcodeIndustrial2Of5.h"

namespace kvLabelPrinter5 {

void cBarcodeIndustrial2Of5::AppendBars(const QString &digits, Elements &e) const
{
    AppendPattern(e.widths, "212111");
    for (const QChar d : digits) {
        const char *bars = DigitPattern(d);
        for (int k = 0; bars[k]; ++k) {
            e.widths.push_back(bars[k] == 'w' ? 3 : 1);
            e.widths.push_back(1);
        }
    }
    AppendPattern(e.widths, "21112");
    e.barWidth = 462.0 * digits.size() + 264 + 231;
}

} // namespace kvLabelPrinter5
