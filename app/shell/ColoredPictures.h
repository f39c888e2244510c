// Pictures drawn in OLE colours: a blank picture to draw on, one colour of a
// picture replaced, an icon drawn on a background colour, and gradient
// pictures of one and three bands.
//
// Off-screen drawing needs no helper: a QImage owned by its user is the
// drawing surface, and the frames drawn while dragging are an overlay.
#pragma once

#include "platform/OleColor.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <cstdint>

namespace Quillmark5 {

// The RGB colour of an OLE colour (system colours resolved).
QColor PictureColor(platform::OleColor color);
// A white opaque picture of width x height pixels; null when a side is not
// positive or the picture would pass 64 M pixels.
QImage NewPicture(int32_t width, int32_t height);

// A copy of picture in which every pixel of oldColor has newColor (system
// colours resolved; transparency kept); null for a null picture.
QImage ReplacePictureColor(const QImage &picture, platform::OleColor oldColor, platform::OleColor newColor);
// The icon drawn over backColor at size x size pixels (an opaque picture).
QImage IconOnBackground(const QIcon &icon, int32_t size, platform::OleColor backColor);

// Gradient pictures of width x height pixels: colour 1 to colour 2 from
// left to right (horizontal) or from top to bottom.
QImage MakeFadePicture(platform::OleColor color1, platform::OleColor color2, int32_t width, int32_t height,
                       bool horizontal);
// Three bands: colour 1 to 2 up to separator 1, 2 to 3 up to separator 2,
// 3 to 4 to the end.
QImage MakeDblFadePicture(platform::OleColor color1, platform::OleColor color2, platform::OleColor color3,
                          platform::OleColor color4, int32_t width, int32_t height, int32_t separator1,
                          int32_t separator2, bool horizontal);

} // namespace Quillmark5
