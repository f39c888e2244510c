// The number rule of the number filter, which window-free code shares
// (cLimitEdit itself is in the engine's widgets library).
#include "engine/control/cLimitEdit.h"

namespace kvLabelPrinter5 {

bool cLimitEdit::IsNumberText(const QString &text, int32_t numberType, QChar separator)
{
    const int32_t kind = numberType & 0xFF;
    if (kind != kvNT_Decimal && kind != kvNT_Integer)
        return true;
    int i = 0;
    if ((numberType & kvNT_Negative) && text.startsWith(u'-'))
        i = 1;
    bool sepSeen = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            continue;
        if (kind == kvNT_Decimal && c == separator && !sepSeen) {
            sepSeen = true;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace kvLabelPrinter5
