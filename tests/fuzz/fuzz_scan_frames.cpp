// The scanner's picture builder over any frames a device might announce and
// send: the input is a list of frames, each 13 bytes of parameters and a
// length followed by that much data. Every frame is refused or taken, and a
// complete picture has the announced width and no more lines than allowed.
#include "FuzzTexts.h"
#include "app/shell/ScanImageBuilder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

int32_t Read16(const uint8_t *p)
{
    return int16_t(uint16_t(p[0] | p[1] << 8));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LoadProgramTexts();
    using namespace Quillmark5;
    const ScanLimits limits{512, 65536, 64};
    ScanImageBuilder builder(limits);
    size_t pos = 0;
    int32_t width = -1;
    while (pos + 13 <= size) {
        const uint8_t *p = data + pos;
        ScanFrameParameters frame;
        frame.format = p[0] % 6;
        frame.lastFrame = p[1] & 1;
        frame.bytesPerLine = Read16(p + 2);
        frame.pixelsPerLine = Read16(p + 4);
        frame.lines = Read16(p + 6);
        frame.depth = p[8];
        const size_t length = size_t(p[9] | p[10] << 8 | p[11] << 16);
        const bool endIt = p[12] & 1;
        pos += 13;
        const size_t take = length < size - pos ? length : size - pos;
        if (!builder.BeginFrame(frame)) {
            Check(!builder.Error().isEmpty());
            break;
        }
        width = frame.pixelsPerLine;
        // In three pieces, so that lines are split across calls.
        const size_t third = take / 3;
        builder.Append(reinterpret_cast<const char *>(data + pos), int64_t(third));
        builder.Append(reinterpret_cast<const char *>(data + pos + third), int64_t(take - third));
        pos += take;
        if (endIt && !builder.EndFrame())
            break;
    }
    if (builder.Complete()) {
        const QImage image = builder.Image();
        Check(!image.isNull());
        Check(image.width() == width);
        Check(image.height() >= 1 && image.height() <= limits.maxSide);
        Check(int64_t(image.width()) * image.height() <= limits.maxPixels);
    }
    return 0;
}
