// Format expressions, Like patterns and date texts come from label files and
// data sources: none of them may crash or hang the formatter.
#include "platform/ComError.h"
#include "platform/VbFormat.h"
#include "platform/VbLike.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Long inputs are allowed on purpose: a pattern or format that is slow
    // only when long must show up here.
    if (size < 1 || size > (size_t(1) << 20))
        return 0;
    // First byte picks the value, the rest is split into format and text.
    const uint8_t pick = data[0];
    const QString rest = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const qsizetype cut = rest.indexOf(u'\x01');
    const QString format = cut < 0 ? rest : rest.left(cut);
    const QString text = cut < 0 ? QString() : rest.mid(cut + 1);
    QVariant value;
    switch (pick % 6) {
    case 0: value = text; break;
    case 1: value = static_cast<double>(static_cast<int8_t>(pick)) * 1234.5678; break;
    case 2: value = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); break;
    case 3: value = static_cast<qlonglong>(pick) * 1000000007LL; break;
    case 4: value = 1e300 / (pick + 1); break;
    default: break; // Null
    }
    (void)platform::Format(value, format);
    (void)platform::FormatDateSerial(static_cast<double>(pick) * 400.25 - 1000.0, format);
    double d = 0;
    (void)platform::ParseLocaleDate(text, &d);
    (void)platform::ParseLocaleNumber(text, &d);
    try {
        (void)platform::Like(text, format, pick & 1);
    } catch (const platform::ComError &) {
    }
    return 0;
}
