// The preview's back buffer and short-lived overlay buffers: an image the
// size of the control's client area that the owner paints whole and then
// copies to the window.
#pragma once

#include "platform/OleColor.h"
#include "platform/Picture.h"

#include <QImage>
#include <cstdint>

class QPainter;

namespace kvLabelPrinter5 {

class MemBuffer {
public:
    MemBuffer() = default;

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // Grow only: a larger value re-creates the buffer with the other side
    // kept; any other value does nothing.
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    // Re-creates the buffer at exactly this size unless it has it already.
    void Resize(int32_t width, int32_t height);
    // The image to draw into; null while the buffer has no size.
    QImage &Image() { return image_; }
    bool IsValid() const { return !image_.isNull(); }
    // Copies a block of the buffer to the target: width or height 0 or less
    // mean the buffer's own.
    void Draw(QPainter &target, int32_t srcLeft, int32_t srcTop, int32_t width, int32_t height, int32_t dstLeft,
              int32_t dstTop) const;
    // Makes the buffer at least as large as the picture and copies the
    // picture, at its own size, to its top left corner.
    void CreateFromPicture(const platform::PicturePtr &picture);

private:
    void Create(int32_t width, int32_t height);

    QImage image_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

} // namespace kvLabelPrinter5
