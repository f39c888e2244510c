// The picture file the user picks and loads: the folder and filter the
// picture dialog remembers, the dialog itself, and reading the file.
#pragma once

#include "platform/Picture.h"

#include <QByteArray>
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
// Reads the picture file the user picked, whole: raises the run-time error
// of a file that could not be opened (53) or read (57), with the system's
// words, and invalid file format for one too large or empty.
void ReadPickedPictureFile(const QString &path, QByteArray &bytes);
// The message for a picture the user picked that could not be taken (text
// 110874), the file's path on a line of its own where there is one, then
// the reason in the interface language where it is ours to give: bytes that
// are no picture, and a file that could not be opened or read (the
// system's own words for these are English).
QString PictureLoadFailureText(int32_t number, const QString &description, const QString &path);
// The picture of an image file; null for a file that is missing, too large,
// cut short or no picture. Never raises.
platform::PicturePtr LoadPictureFile(const QString &path);

} // namespace Quillmark5
