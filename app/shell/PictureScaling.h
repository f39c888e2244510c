// Icons and bitmaps at another size.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <cstdint>

namespace Quillmark5 {

// The icon it is given, whatever the size (a QIcon serves every size).
const QIcon &IconAtSize(const QIcon &icon, int32_t size);
// The icon drawn at width x height (the absolute values; 0 takes the icon's
// own size); a null pixmap for a null icon.
QPixmap StretchIcon(const QIcon &icon, int32_t width, int32_t height);
// The bitmap at width x height (the absolute values; 0 keeps the side); a
// plain copy at the same size. Bit depths other than 0, 1, 4, 8, 16, 24 and
// 32 give a null pixmap. smooth chooses smooth scaling over plain copying of
// pixels.
QPixmap StretchBitmap(const QPixmap &bitmap, int32_t width, int32_t height, int32_t bitDepth, bool smooth = false);

} // namespace Quillmark5
