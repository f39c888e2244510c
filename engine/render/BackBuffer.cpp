#include "engine/render/BackBuffer.h"

#include <QPainter>

namespace kvLabelPrinter5 {

void MemBuffer::Create(int32_t width, int32_t height)
{
    image_ = QImage();
    width_ = height_ = 0;
    if (width <= 0 || height <= 0)
        return;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return;
    image_ = image;
    width_ = width;
    height_ = height;
}

void MemBuffer::SetWidth(int32_t width)
{
    if (width > width_)
        Create(width, height_);
}

void MemBuffer::SetHeight(int32_t height)
{
    if (height > height_)
        Create(width_, height);
}

void MemBuffer::Resize(int32_t width, int32_t height)
{
    if (width == width_ && height == height_)
        return;
    Create(width, height);
}

void MemBuffer::Draw(QPainter &target, int32_t srcLeft, int32_t srcTop, int32_t width, int32_t height, int32_t dstLeft,
                     int32_t dstTop) const
{
    if (image_.isNull())
        return;
    const int32_t w = width <= 0 ? width_ : width;
    const int32_t h = height <= 0 ? height_ : height;
    const auto mode = target.compositionMode();
    target.setCompositionMode(QPainter::CompositionMode_Source);
    target.drawImage(QPoint(dstLeft, dstTop), image_, QRect(srcLeft, srcTop, w, h));
    target.setCompositionMode(mode);
}

void MemBuffer::CreateFromPicture(const platform::PicturePtr &picture)
{
    if (!picture || picture->Image().isNull())
        return;
    const QImage &source = picture->Image();
    SetWidth(source.width());
    SetHeight(source.height());
    if (image_.isNull())
        return;
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), source);
}

} // namespace kvLabelPrinter5
