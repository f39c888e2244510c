#include "app/export/JpegHeader.h"

namespace Quillmark5 {

namespace {

inline int JpegByteAt(const char *data, int64_t at)
{
    return static_cast<unsigned char>(data[at]);
}

inline int32_t JpegWordAt(const char *data, int64_t at)
{
    return (JpegByteAt(data, at) << 8) | JpegByteAt(data, at + 1);
}

bool IsFrameMarker(int marker)
{
    // Baseline, extended, progressive and lossless frames of Huffman coding;
    // C4 (tables) and the arithmetic-coding frames C9..CF are not taken.
    switch (marker) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC5: case 0xC6: case 0xC7:
        return true;
    default:
        return false;
    }
}

bool IsStandaloneMarker(int marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

} // namespace

JpegVerdict ReadJpegInfo(const char *data, int64_t size, JpegInfo &info)
{
    if (!data || size < kMinJpegBytes)
        return JpegVerdict::TooSmall;
    if (JpegByteAt(data, 0) != 0xFF || JpegByteAt(data, 1) != 0xD8)
        return JpegVerdict::NoStartMarker;
    if (JpegByteAt(data, size - 2) != 0xFF || JpegByteAt(data, size - 1) != 0xD9)
        return JpegVerdict::NoEndMarker;

    JpegInfo found;
    bool haveFrame = false;
    int64_t q = 2;
    // Every read below is checked against the end; the final FF D9 is never
    // part of a header segment.
    const int64_t end = size - 2;
    for (;;) {
        if (q + 1 >= end)
            return JpegVerdict::NoScan;
        if (JpegByteAt(data, q) != 0xFF)
            return JpegVerdict::BadMarker;
        // Fill bytes: any run of FF before the marker code.
        while (JpegByteAt(data, q + 1) == 0xFF) {
            ++q;
            if (q + 1 >= end)
                return JpegVerdict::NoScan;
        }
        const int marker = JpegByteAt(data, q + 1);
        if (marker == 0x00 || marker == 0xD8)
            return JpegVerdict::BadMarker;
        if (marker == 0xD9)
            return JpegVerdict::NoScan;
        if (IsStandaloneMarker(marker)) {
            q += 2;
            continue;
        }
        if (q + 3 >= end)
            return JpegVerdict::SegmentPastEnd;
        const int64_t length = JpegWordAt(data, q + 2);
        if (length < 2)
            return JpegVerdict::BadMarker;
        const int64_t next = q + 2 + length;
        if (next > end)
            return JpegVerdict::SegmentPastEnd;

        if (marker == 0xDA) {
            if (!haveFrame)
                return JpegVerdict::NoFrame;
            info = found;
            return JpegVerdict::Ok;
        }
        if (marker == 0xE0) {
            // The density unit of a JFIF header sits at q + 11.
            if (length < 10 || JpegByteAt(data, q + 11) > 2)
                return JpegVerdict::BadDensityUnit;
        } else if (IsFrameMarker(marker)) {
            if (length < 8)
                return JpegVerdict::SegmentPastEnd;
            const int32_t height = JpegWordAt(data, q + 5);
            const int32_t width = JpegWordAt(data, q + 7);
            const int components = JpegByteAt(data, q + 9);
            if (width == 0 || height == 0)
                return JpegVerdict::BadSize;
            switch (components) {
            case 1: found.colorSpace = QStringLiteral("DeviceGray"); break;
            case 3: found.colorSpace = QStringLiteral("DeviceRGB"); break;
            case 4: found.colorSpace = QStringLiteral("DeviceCMYK"); break;
            default: return JpegVerdict::BadComponents;
            }
            found.width = width;
            found.height = height;
            found.bitsPerComponent = 8;
            haveFrame = true;
        }
        q = next;
    }
}

QString JpegVerdictText(JpegVerdict verdict)
{
    switch (verdict) {
    case JpegVerdict::Ok: return QString();
    case JpegVerdict::TooSmall: return QStringLiteral("the file is too small to be a JPEG image");
    case JpegVerdict::NoStartMarker: return QStringLiteral("the file does not begin as a JPEG image");
    case JpegVerdict::NoEndMarker: return QStringLiteral("the file does not end as a JPEG image");
    case JpegVerdict::BadMarker: return QStringLiteral("the JPEG headers are damaged");
    case JpegVerdict::SegmentPastEnd: return QStringLiteral("a JPEG header runs past the end of the file");
    case JpegVerdict::BadDensityUnit: return QStringLiteral("the JPEG density unit is not known");
    case JpegVerdict::BadComponents: return QStringLiteral("the JPEG colour model is not gray, RGB or CMYK");
    case JpegVerdict::BadSize: return QStringLiteral("the JPEG image has no width or height");
    case JpegVerdict::NoFrame: return QStringLiteral("the JPEG image has no frame header");
    case JpegVerdict::NoScan: return QStringLiteral("the JPEG image has no image data");
    }
    return QString();
}

} // namespace Quillmark5
