// The picture file the user picks and loads: the folder and filter the
// picture dialog remembers, the dialog itself, and reading the file.
#pragma once

#include "platform/Picture.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace Quillmark5 {

// The folder the picture dialog starts in and the filter it shows first;
// the dialog writes both back when the user picks a file.
QString &PictureFolder();
int32_t &PictureFilterIndex();
// The engine's open-file dialog for pictures (filter text 110081, or 110082
// when file-name extensions are hidden; title 110085): the chosen path, or
// "" when cancelled.
QString ChoosePictureFile(QWidget *owner);
// The picture of an image file; null for a file that is missing, too large,
// cut short or no picture. Never raises.
platform::PicturePtr LoadPictureFile(const QString &path);

} // namespace Quillmark5
