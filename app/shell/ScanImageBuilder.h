// Builds one picture from the frames a scanner sends: a gray or RGB frame,
// or the red, green and blue frames of a three-pass device, at 1, 8 or 16
// bits per sample, with a known line count or none (hand scanners send
// lines until the end of the frame). The frame parameters and data come
// from the device and are checked: bytes per line against pixels and depth,
// sizes within the limits, three-pass frames that agree with each other.
// Gray at 1 bit: a set bit is black; RGB at 1 bit: a set bit is full
// intensity of its channel, and each group of eight pixels is a byte of red,
// one of green and one of blue. 16-bit samples are in the machine's byte
// order.
#pragma once

#include "platform/MemoryBudget.h"
#include "platform/Picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

namespace Quillmark5 {

// The frame kinds, numbered as the scanner library numbers them.
enum ScanFrameFormat : int32_t {
    kScanFrameGray = 0,
    kScanFrameRgb = 1,
    kScanFrameRed = 2,
    kScanFrameGreen = 3,
    kScanFrameBlue = 4,
};

struct ScanFrameParameters {
    int32_t format = kScanFrameGray;
    bool lastFrame = true;
    int32_t bytesPerLine = 0;
    int32_t pixelsPerLine = 0;
    int32_t lines = 0; // -1: not known before the frame ends
    int32_t depth = 8;
};

// The largest scan: a side as long as a picture's may be, and the pixels
// that the memory budget holds at up to six bytes a pixel as the device
// sends them and four in the picture made of them.
struct ScanLimits {
    int32_t maxSide = platform::kMaxPictureSide;        // pixels, each of width and height
    int64_t maxPixels = platform::MemoryBudget() / 10; // width x height
    int32_t maxLinePadding = 65536;               // bytes per line past the samples
};

class ScanImageBuilder {
public:
    explicit ScanImageBuilder(const ScanLimits &limits = {}) : limits_(limits) {}

    // Starts the next frame; false with the reason when its parameters
    // cannot be taken (the builder then takes nothing more).
    bool BeginFrame(const ScanFrameParameters &parameters);
    // Takes data of the frame in any pieces; false when it runs past the
    // frame's line count or the limits.
    bool Append(const char *data, int64_t size);
    // Ends the frame; the lines received count (a last partial line is
    // dropped). False when the frame holds no whole line.
    bool EndFrame();
    // True once the last frame has ended (for three passes: all three
    // colours have come) and nothing has been refused since.
    bool Complete() const { return complete_ && !failed_; }
    // The picture once complete: Grayscale8 or Grayscale16 for gray,
    // RGB32 or RGBX64 for colour.
    QImage Image() const;

    // Progress of the frame: bytes received and expected (-1: unknown).
    int64_t FrameBytesReceived() const { return received_; }
    int64_t FrameBytesExpected() const;
    // Frames begun so far.
    int32_t FramesBegun() const { return framesBegun_; }
    // Why the picture was refused, in the interface language (the text
    // table is only read, so the scan's worker thread may build it).
    const QString &Error() const { return error_; }

private:
    bool Fail(const QString &reason);
    int64_t SampleBytesPerLine() const;

    ScanLimits limits_;
    ScanFrameParameters current_;
    bool inFrame_ = false;
    bool failed_ = false;
    bool complete_ = false;
    int32_t framesBegun_ = 0;
    int64_t received_ = 0;
    QByteArray data_;
    QString error_;

    // The ended frames: one plane for gray or RGB, three for three passes.
    struct Plane {
        QByteArray data;
        int32_t lines = 0;
        ScanFrameParameters parameters;
        bool present = false;
    };
    std::array<Plane, 3> planes_;
    bool threePass_ = false;
};

} // namespace Quillmark5
