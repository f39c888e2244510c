#include "platform/JpegScans.h"

#include <algorithm>

namespace platform {

namespace {

int Byte(QByteArrayView bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes[at]);
}

int Word(QByteArrayView bytes, qsizetype at)
{
    return Byte(bytes, at) << 8 | Byte(bytes, at + 1);
}

// Frame headers: SOF0 to SOF15 but DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameMarker(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

JpegScans CountJpegScans(QByteArrayView bytes, int64_t stopAfter)
{
    JpegScans found;
    if (bytes.size() < 4 || Byte(bytes, 0) != 0xFF || Byte(bytes, 1) != 0xD8)
        return found;
    found.jpeg = true;
    qsizetype at = 2;
    const qsizetype end = bytes.size();
    while (at + 1 < end) {
        if (Byte(bytes, at) != 0xFF) {
            ++at; // stray bytes between segments: passed over, as decoders do
            continue;
        }
        const int marker = Byte(bytes, at + 1);
        if (marker == 0xFF) { // fill bytes
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0xD9) // end of image
            break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0xD8)
            continue; // markers without a segment
        if (at + 2 > end)
            break;
        const int length = Word(bytes, at);
        if (length < 2)
            break;
        if (IsFrameMarker(marker) && at + 7 <= end)
            found.pixels = int64_t(Word(bytes, at + 3)) * Word(bytes, at + 5);
        at += length;
        if (marker != 0xDA)
            continue;
        if (++found.scans > stopAfter)
            break;
        // The scan's coded data runs to the next marker that is neither a
        // stuffed zero nor a restart marker.
        while (at + 1 < end) {
            if (Byte(bytes, at) == 0xFF) {
                const int next = Byte(bytes, at + 1);
                if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF)
                    break;
            }
            ++at;
        }
    }
    return found;
}

int64_t MaxJpegScans(int64_t pixels)
{
    // A scan goes over every block: 2^32 pixel-scans take a decoder about
    // as long as two thousand scans of a 2 megapixel picture. Real files
    // have ten or a few dozen scans, however large.
    constexpr int64_t kPixelScans = int64_t(1) << 32;
    constexpr int64_t kAlwaysAllowed = 256;
    return std::max(kAlwaysAllowed, pixels > 0 ? kPixelScans / pixels : kPixelScans);
}

} // namespace platform
