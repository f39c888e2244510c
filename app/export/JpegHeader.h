// The few facts the PDF writer needs from a JPEG file, taken from its
// header segments without decoding the image: pixel size, colour model and
// bits per component. The walk stops at the start of scan, checks every
// segment against the end of the data, and refuses what a PDF reader could
// not show as a DCT image.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace Quillmark5 {

struct JpegInfo {
    int32_t width = 0;
    int32_t height = 0;
    QString colorSpace; // "DeviceGray", "DeviceRGB" or "DeviceCMYK"
    int32_t bitsPerComponent = 8;
};

enum class JpegVerdict {
    Ok,
    TooSmall,        // fewer than 250 bytes
    NoStartMarker,   // does not begin FF D8
    NoEndMarker,     // does not end FF D9 (bytes after it included)
    BadMarker,       // something else where a marker belongs
    SegmentPastEnd,  // a segment that runs past the end of the data
    BadDensityUnit,  // an application-0 segment with a density unit above 2
    BadComponents,   // a frame with other than 1, 3 or 4 components
    BadSize,         // a frame of zero width or height
    NoFrame,         // a scan before any frame header
    NoScan,          // no start of scan
};

// The smallest file the writer takes.
inline constexpr int64_t kMinJpegBytes = 250;

// Walks the header segments from the start-of-image marker to the first
// start of scan. Fills info only with Ok.
JpegVerdict ReadJpegInfo(const char *data, int64_t size, JpegInfo &info);
inline JpegVerdict ReadJpegInfo(const QByteArray &bytes, JpegInfo &info)
{
    return ReadJpegInfo(bytes.constData(), bytes.size(), info);
}

// A short English description of a verdict, for error descriptions.
QString JpegVerdictText(JpegVerdict verdict);

} // namespace Quillmark5
