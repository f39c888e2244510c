// Text from a fill's Tag or the copied colour to the colour picker's
// settings and older marker records: any input is either refused or gives
// values within their ranges that write back to a text read the same way.
#include "app/widgets/ColorPickerSettings.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool Marker(float v)
{
    return v >= Quillmark5::kPickerMarkerMin && v <= Quillmark5::kPickerMarkerMax;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Quillmark5;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    if (const auto s = ParseColorPickerSettings(text)) {
        for (size_t k = 0; k < 3; ++k) {
            const PickerSettingsColor &c = s->pickers[k];
            Check(Marker(c.tintLeft) && Marker(c.tintTop) && Marker(c.brightTop));
            Check(c.red >= 0 && c.red <= 255 && c.green >= 0 && c.green <= 255 && c.blue >= 0 && c.blue <= 255);
            if (k < 2)
                Check(Marker(c.alphaTop) && c.alpha >= 0 && c.alpha <= 255);
        }
        Check(s->slider >= 0 && s->slider <= 359 && s->angle >= 0 && s->angle <= 360);
        const QString written = FormatColorPickerSettings(*s);
        const auto again = ParseColorPickerSettings(written);
        Check(again.has_value());
        Check(FormatColorPickerSettings(*again) == written);
    }

    if (const auto r = ParsePickerMarkerRecord(text)) {
        for (const auto &markers : r->markers)
            for (float v : markers)
                Check(v == 0.0f || Marker(v));
    }
    return 0;
}
