#include "engine/control/ErrorTable.h"

#include <array>

namespace kvLabelPrinter5 {

namespace {
// English column; the other languages are added with the translations.
constexpr std::array<const char16_t *, 19> kEnglish = {
    u"Wrong number of elements",
    u"Code must be numeric",
    u"Wrong number of characters",
    u"Incorrect Checksum",
    u"Invalid ISO 3166 code",
    u"Invalid decimal position",
    u"Non-compliant ISO 646 character found",
    u"Value must be zero",
    u"Invalid date/time",
    u"Invalid ISO 4217 code",
    u"Invalid AI",
    u"Invalid element",
    u"AI |1 is incompatible with AI |2",
    u"AI |1 requires one of the following AI(s):^|2",
    u"Unrecognized AI: |1",
    u" in AI |1",
    u"Data length must be |1 characters including control character",
    u"Data length must be |1 characters",
    u"Data length cannot exceed |1 characters",
};
}  // namespace

QString ErrorTableText(int n, int language)
{
    if (n < 1 || n > 19 || language < 1 || language > 18)
        return QString();
    return QString::fromUtf16(kEnglish[n - 1]);
}

}  // namespace kvLabelPrinter5
