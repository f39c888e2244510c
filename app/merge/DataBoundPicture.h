// Graphics whose picture comes from a data field of their label group: a
// binary field holding the picture (a picture file's bytes or an OLE object,
// see OleObjectPicture.h) or a text field naming a picture file. Before such
// a graphic is drawn for a label, the picture of the group's current record
// is loaded into it.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace kvLabelPrinter5 {
class Graphic;
class LabelGroup;
}

namespace Quillmark5 {

// The handler of the engine's RenderBeforeGraphic. A graphic that is not
// bound to a field (DataMode other than 2), or whose group has no record
// set, is left alone. Without a field name or a current record, cancel
// becomes true (the graphic is not drawn on this label). Otherwise the
// picture is loaded; a picture that is missing, too large or cannot be
// decoded leaves the graphic without one for this label. Never throws.
// The result says why the label got no picture where its record named one:
// the field is not in the data, the file named cannot be read, the picture
// cannot be decoded, or it would pass the memory budget together with the
// pictures the label's other such graphics hold (named with the memory it
// needs); empty otherwise.
QString LoadDataBoundPicture(const std::shared_ptr<kvLabelPrinter5::Graphic> &graphic, bool &cancel);

// When a label of the group begins: the pictures the job's data-bound
// graphics hold for the label before go, quietly (nothing is redrawn for
// it and the record sets stay where they are), so that what is held while
// a label is drawn is its own pictures, which LoadDataBoundPicture counts
// together. Never throws.
void ReleaseDataBoundPictures(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group);

// The bytes of a picture file named by a field: a regular file (no folder,
// FIFO or device) of 1 byte to MaxFieldPictureBytes, read once. False,
// with bytes empty, for anything else.
// A path holding a NUL is refused before any file is asked about: the system
// ends a name at its first NUL, so such a path names no file.
bool ReadFieldPictureFile(const QString &path, QByteArray &bytes);

// The text with each NUL shown as the sign for it (U+2400), for a message or
// a report line that must be read whole: a NUL would end it on the way out.
QString WithVisibleNuls(QString text);

} // namespace Quillmark5
