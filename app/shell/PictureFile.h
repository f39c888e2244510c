// The picture file the user picks and loads: the folder and filter the
// picture dialog remembers, the dialog itself, and reading the file.
#pragma once

#include "platform/Picture.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class QWidget;

namespace kvLabelPrinter5 {
class ImagePlus;
class LabelPrinter;
}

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
// words, invalid file format for an empty one, and out of memory (7) with
// what the file would take for one larger than a picture file may be.
void ReadPickedPictureFile(const QString &path, QByteArray &bytes);
// Loads picture bytes the user picked (a file, a scan, clip art) into
// image, within what the memory budget leaves beside the pictures held
// already, the picture image holds now not counted (it is the one being
// replaced). Raises, with image as it was: out of memory (7) with what the
// picture and those held would take, invalid picture (481) with the reason
// for bytes that decode to no picture on this machine for their size or
// damage, invalid file format (321) for bytes that are no picture.
// With job given, what is held is counted as a load of the job's file
// counts it (each distinct picture's pixels, and what the file's bytes
// make: the job is written to memory to measure them), the picture of
// `replaced` left out, so that a job saved with the new picture opens
// again; without one, the pictures held decoded now.
void TakePickedPicture(kvLabelPrinter5::ImagePlus &image, const QByteArray &bytes,
                       kvLabelPrinter5::LabelPrinter *job = nullptr,
                       const kvLabelPrinter5::ImagePlus *replaced = nullptr);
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
