#include "app/shell/ScanImageBuilder.h"
#include "app/shell/TextTable.h"

#include <QRgba64>
#include <algorithm>
#include <cstring>

namespace Quillmark5 {

bool ScanImageBuilder::Fail(const QString &reason)
{
    failed_ = true;
    inFrame_ = false;
    if (error_.isEmpty())
        error_ = reason;
    data_.clear();
    return false;
}

int64_t ScanImageBuilder::SampleBytesPerLine() const
{
    const int64_t channels = current_.format == kScanFrameRgb ? 3 : 1;
    // 1-bit colour comes in groups of eight pixels: a byte of red, one of
    // green, one of blue.
    if (current_.depth == 1)
        return (int64_t(current_.pixelsPerLine) + 7) / 8 * channels;
    return int64_t(current_.pixelsPerLine) * channels * current_.depth / 8;
}

bool ScanImageBuilder::BeginFrame(const ScanFrameParameters &p)
{
    if (failed_)
        return false;
    if (complete_ || inFrame_)
        return Fail(GetText(120130));
    if (p.format < kScanFrameGray || p.format > kScanFrameBlue)
        return Fail(GetText(120131));
    if (p.depth != 1 && p.depth != 8 && p.depth != 16)
        return Fail(GetFilledText(120132, {QString::number(p.depth)}));
    if (p.pixelsPerLine < 1 || p.pixelsPerLine > limits_.maxSide || p.lines == 0 || p.lines < -1 ||
        p.lines > limits_.maxSide ||
        (p.lines > 0 && int64_t(p.pixelsPerLine) * p.lines > limits_.maxPixels))
        return Fail(GetText(120133));
    current_ = p;
    const int64_t samples = SampleBytesPerLine();
    if (p.bytesPerLine < samples || p.bytesPerLine > samples + limits_.maxLinePadding)
        return Fail(GetText(120134));

    const bool single = p.format == kScanFrameGray || p.format == kScanFrameRgb;
    if (single) {
        if (framesBegun_ > 0 || !p.lastFrame)
            return Fail(GetText(120135));
    } else {
        const Plane &plane = planes_[static_cast<size_t>(p.format - kScanFrameRed)];
        const Plane *first = nullptr;
        for (const Plane &other : planes_)
            if (other.present && !first)
                first = &other;
        if (plane.present || (framesBegun_ > 0 && !threePass_))
            return Fail(GetText(120135));
        if (first && (first->parameters.pixelsPerLine != p.pixelsPerLine || first->parameters.depth != p.depth))
            return Fail(GetText(120136));
        threePass_ = true;
    }
    ++framesBegun_;
    inFrame_ = true;
    received_ = 0;
    data_.clear();
    if (p.lines > 0)
        data_.reserve(static_cast<qsizetype>(int64_t(p.bytesPerLine) * p.lines));
    return true;
}

int64_t ScanImageBuilder::FrameBytesExpected() const
{
    if (!inFrame_ || current_.lines < 0)
        return -1;
    return int64_t(current_.bytesPerLine) * current_.lines;
}

bool ScanImageBuilder::Append(const char *data, int64_t size)
{
    if (!inFrame_ || failed_ || size < 0)
        return false;
    if (current_.lines > 0) {
        // Past the announced lines: dropped.
        size = std::min(size, int64_t(current_.bytesPerLine) * current_.lines - received_);
    } else {
        const int64_t lines = (received_ + size + current_.bytesPerLine - 1) / current_.bytesPerLine;
        if (lines > limits_.maxSide || lines * current_.pixelsPerLine > limits_.maxPixels)
            return Fail(GetText(120137));
    }
    if (size > 0) {
        data_.append(data, static_cast<qsizetype>(size));
        received_ += size;
    }
    return true;
}

bool ScanImageBuilder::EndFrame()
{
    if (!inFrame_ || failed_)
        return false;
    inFrame_ = false;
    const int32_t lines = static_cast<int32_t>(received_ / current_.bytesPerLine);
    if (lines < 1)
        return Fail(GetText(120138));
    const size_t index = current_.format <= kScanFrameRgb ? 0 : static_cast<size_t>(current_.format - kScanFrameRed);
    Plane &plane = planes_[index];
    data_.truncate(static_cast<qsizetype>(int64_t(lines) * current_.bytesPerLine));
    plane.data = std::move(data_);
    data_ = QByteArray();
    plane.lines = lines;
    plane.parameters = current_;
    plane.present = true;
    if (current_.lastFrame) {
        if (threePass_ && !std::all_of(planes_.begin(), planes_.end(), [](const Plane &p) { return p.present; }))
            return Fail(GetText(120139));
        complete_ = true;
    }
    return true;
}

namespace {

// Channel c of pixel x of a line with `channels` channels as a 16-bit
// value; 1-bit samples are 0 or full, or inverted.
inline uint16_t Sample(const uchar *line, int64_t x, int64_t c, int64_t channels, int32_t depth, bool setIsDark)
{
    switch (depth) {
    case 1: {
        const bool set = (line[(x / 8) * channels + c] >> (7 - x % 8)) & 1;
        return set != setIsDark ? 0xFFFF : 0;
    }
    case 8:
        return static_cast<uint16_t>(line[x * channels + c] * 257);
    default: {
        uint16_t v;
        std::memcpy(&v, line + 2 * (x * channels + c), 2);
        return v;
    }
    }
}

} // namespace

QImage ScanImageBuilder::Image() const
{
    if (!complete_ || failed_)
        return {};
    const ScanFrameParameters &p = planes_[0].parameters;
    const int32_t width = p.pixelsPerLine;
    const bool deep = p.depth == 16;

    if (!threePass_ && p.format == kScanFrameGray) {
        const Plane &plane = planes_[0];
        QImage image(width, plane.lines, deep ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
        if (image.isNull())
            return {};
        for (int32_t y = 0; y < plane.lines; ++y) {
            const auto *line = reinterpret_cast<const uchar *>(plane.data.constData()) + int64_t(y) * p.bytesPerLine;
            if (deep) {
                auto *out = reinterpret_cast<uint16_t *>(image.scanLine(y));
                for (int32_t x = 0; x < width; ++x)
                    out[x] = Sample(line, x, 0, 1, 16, false);
            } else {
                uchar *out = image.scanLine(y);
                for (int32_t x = 0; x < width; ++x)
                    out[x] = static_cast<uchar>(Sample(line, x, 0, 1, p.depth, true) >> 8);
            }
        }
        return image;
    }

    // Colour: one RGB plane, or three planes of one channel each.
    int32_t height = planes_[0].lines;
    if (threePass_)
        for (const Plane &plane : planes_)
            height = std::min(height, plane.lines);
    QImage image(width, height, deep ? QImage::Format_RGBX64 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int32_t y = 0; y < height; ++y) {
        const uchar *lines[3];
        for (size_t c = 0; c < 3; ++c) {
            const Plane &plane = threePass_ ? planes_[c] : planes_[0];
            lines[c] = reinterpret_cast<const uchar *>(plane.data.constData()) +
                       int64_t(y) * plane.parameters.bytesPerLine;
        }
        for (int32_t x = 0; x < width; ++x) {
            uint16_t rgb[3];
            for (size_t c = 0; c < 3; ++c)
                rgb[c] = threePass_ ? Sample(lines[c], x, 0, 1, p.depth, false)
                                    : Sample(lines[0], x, static_cast<int64_t>(c), 3, p.depth, false);
            if (deep)
                reinterpret_cast<QRgba64 *>(image.scanLine(y))[x] = QRgba64::fromRgba64(rgb[0], rgb[1], rgb[2], 0xFFFF);
            else
                reinterpret_cast<QRgb *>(image.scanLine(y))[x] = qRgb(rgb[0] >> 8, rgb[1] >> 8, rgb[2] >> 8);
        }
    }
    return image;
}

} // namespace Quillmark5
