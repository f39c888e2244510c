#include "engine/barcode/cBarcodePlanet.h"

namespace kvLabelPrinter5 {

const char *cBarcodePlanet::DigitBars(QChar digit) const
{
    static const char *const kBars[10] = {"00111", "11100", "11010", "11001", "10110",
                                          "10101", "10011", "01110", "01101", "01011"};
    const char16_t c = digit.unicode();
    return (c >= u'0' && c <= u'9') ? kBars[c - u'0'] : "";
}

} // namespace kvLabelPrinter5
