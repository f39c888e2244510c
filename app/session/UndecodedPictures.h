// Pictures of a job that its file holds but this computer cannot decode
// (another format, damaged bytes, more pixels than it decodes). The job
// keeps their bytes as they are and saves them unchanged; they are not
// drawn. Opening such a job says so; printing it from the command line and
// exporting its labels are refused, naming each picture and why.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/Picture.h"

namespace kvLabelPrinter5 {
class LabelGroup;
class LabelPrinter;
}

namespace Quillmark5 {

// Why a picture does not decode, in the interface language.
QString PictureDecodeFailureText(platform::PictureDecodeFailure why);

// One line for each picture of the job's graphics and page boxes that is
// kept undecoded, naming the element, its group and why. Only the graphics
// of `group` when it is given (its page boxes are the sheet's, not its).
QStringList UndecodedPictureLines(const kvLabelPrinter5::LabelPrinter &control,
                                  const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group = nullptr);

// What opening `file` tells when the job holds such pictures; empty when it
// holds none.
QString UndecodedPicturesOpenedMessage(const QString &file, const QStringList &lines);

// Why an export of the labels or sheets is refused: the pictures named;
// empty when there are none.
QString UndecodedPicturesExportRefusal(const QStringList &lines);
// Why a print is refused: the pictures named; empty when there are none.
QString UndecodedPicturesPrintRefusal(const QStringList &lines);

} // namespace Quillmark5
