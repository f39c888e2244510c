#include "engine/qrcode/ShiftJis.h"

#include <algorithm>

namespace kvLabelPrinter5 {

uint16_t UnicodeToShiftJis(char16_t unit)
{
    // The lowest key is U+005C and the highest U+FFE5.
    if (unit < 0x5C)
        return 0;
    const ShiftJisPair *end = kShiftJisTable + kShiftJisTableSize;
    const ShiftJisPair *it =
        std::lower_bound(kShiftJisTable, end, unit, [](const ShiftJisPair &p, char16_t u) { return p.unit < u; });
    if (it == end || it->unit != unit)
        return 0;
    return it->code;
}

} // namespace kvLabelPrinter5
