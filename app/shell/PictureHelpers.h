// Small picture helpers of the windows and controls: icons and bitmaps at
// another size, one colour of a picture replaced, an icon drawn on a
// background colour, gradient pictures of one and three bands, the desktop's
// icon of a file or folder, and the program's icon on its windows.
//
// Off-screen drawing needs no helper: a QImage owned by its user is the
// drawing surface, and the frames drawn while dragging are an overlay.
#pragma once

#include "platform/OleColor.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstdint>

class QWidget;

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

// The desktop's icon of a file or folder (32 pixels when large, else 16)
// over backColor; null for a path that does not exist. open asks for the
// open form of a folder where the icon theme has one.
QImage GetShellIconPicture(const QString &path, bool large, bool open, platform::OleColor backColor);

// The program's icon (an "ICONS" resource) on window and as the
// application's icon, so that the title bar and the task bar show it.
void SetAppIcon(QWidget *window, const QString &resourceName = QStringLiteral("AAA"));

} // namespace Quillmark5
