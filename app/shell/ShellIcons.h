// The desktop's icon of a file or folder as a picture.
#pragma once

#include "platform/OleColor.h"

#include <QImage>
#include <QString>

namespace Quillmark5 {

// The desktop's icon of a file or folder (32 pixels when large, else 16)
// over backColor; null for a path that does not exist. open asks for the
// open form of a folder where the icon theme has one.
QImage GetShellIconPicture(const QString &path, bool large, bool open, platform::OleColor backColor);

} // namespace Quillmark5
