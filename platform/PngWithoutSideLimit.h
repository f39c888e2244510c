// Decoding a PNG whose width or height passes the 1,000,000 pixels that
// libpng takes unless told otherwise. Qt's reader leaves libpng at that
// figure, so such a picture (a tall sheet of small pictures, a long
// banner) would be refused however little memory it needs; the sides a
// picture may have are the caller's to bound (PictureDecodeLimits).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace platform {

// The side libpng refuses to pass by default.
constexpr int32_t kPngReaderSideLimit = 1000000;

// The width and height in the header of PNG bytes; an invalid size when
// the bytes hold no header.
QSize PngHeaderSize(const QByteArray &bytes);

// Decodes PNG bytes with libpng and no bound on the sides of its own:
// Format_ARGB32 when the picture has an alpha channel or a transparent
// colour, else Format_RGB32; a null image for damaged or cut-short bytes.
// The caller checks PngHeaderSize against its limits first.
QImage DecodePngWithoutSideLimit(const QByteArray &bytes);

} // namespace platform
