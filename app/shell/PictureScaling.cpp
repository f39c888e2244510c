#include "app/shell/PictureScaling.h"

#include <cstdlib>

namespace Quillmark5 {

const QIcon &IconAtSize(const QIcon &icon, int32_t)
{
    return icon;
}

QPixmap StretchIcon(const QIcon &icon, int32_t width, int32_t height)
{
    if (icon.isNull())
        return QPixmap();
    const QList<QSize> sizes = icon.availableSizes();
    const QSize own = sizes.isEmpty() ? QSize(32, 32) : sizes.first();
    const QSize size(width ? std::abs(width) : own.width(), height ? std::abs(height) : own.height());
    return icon.pixmap(size).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap StretchBitmap(const QPixmap &bitmap, int32_t width, int32_t height, int32_t bitDepth, bool smooth)
{
    switch (bitDepth) {
    case 0: case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return QPixmap();
    }
    if (bitmap.isNull())
        return QPixmap();
    const QSize size(width ? std::abs(width) : bitmap.width(), height ? std::abs(height) : bitmap.height());
    if (size == bitmap.size())
        return bitmap.copy();
    return bitmap.scaled(size, Qt::IgnoreAspectRatio, smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
}

} // namespace Quillmark5
