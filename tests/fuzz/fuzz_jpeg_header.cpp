// Feeds arbitrary bytes to the JPEG header walk of the PDF writer. The walk
// must end on every input without reading outside the data (the sanitizers
// watch that), and whatever it accepts must carry a usable size, a colour
// model a PDF reader knows and bits per component of 8.
#include <cstdint>
#include <cstdlib>

#include "app/export/JpegHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An exact-size copy, so that a read one byte past the end is caught.
    char *copy = static_cast<char *>(std::malloc(size ? size : 1));
    if (size)
        __builtin_memcpy(copy, data, size);
    Quillmark5::JpegInfo info;
    const Quillmark5::JpegVerdict verdict = Quillmark5::ReadJpegInfo(copy, int64_t(size), info);
    if (verdict == Quillmark5::JpegVerdict::Ok) {
        if (size < 250 || info.width <= 0 || info.height <= 0 || info.width > 65535 || info.height > 65535)
            std::abort();
        if (info.colorSpace != QLatin1String("DeviceGray") && info.colorSpace != QLatin1String("DeviceRGB") &&
            info.colorSpace != QLatin1String("DeviceCMYK"))
            std::abort();
        if (info.bitsPerComponent != 8)
            std::abort();
        if (static_cast<unsigned char>(copy[size - 2]) != 0xFF || static_cast<unsigned char>(copy[size - 1]) != 0xD9)
            std::abort();
    }
    (void)Quillmark5::JpegVerdictText(verdict);
    std::free(copy);
    return 0;
}
