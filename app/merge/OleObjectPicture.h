// The picture inside a binary data field. Desktop databases store pictures
// in OLE-object columns: either the picture file's bytes as they are, or an
// OLE 1.0 embedded object after the database's own header, whose class is
// "PBrush" (a Paintbrush bitmap: the native data is a BMP file) or "Package"
// (a packaged file: label, source path, temporary path, then the file).
//
// The field's bytes come from outside: every offset, length and terminator
// is checked against what is there, and no length read from the bytes is
// trusted before it is; nothing larger than MaxFieldPictureBytes is copied.
#pragma once

#include "engine/model/ImagePlus.h"

#include <QByteArray>
#include <cstdint>

namespace Quillmark5 {

// The largest field value, picture file or embedded picture that is read:
// as large as a graphic's own picture file may be (a tenth of what one
// piece of work may hold).
int64_t MaxFieldPictureBytes();
// The memory a picture of data takes for each of its bytes at the most.
constexpr int64_t kFieldPictureBytesPerByte = kvLabelPrinter5::ImagePlus::kMemoryPerFileByte;

enum class FieldPictureKind {
    // No OLE object recognised: the value itself is offered as a picture.
    PlainBytes,
    // The bitmap of a "PBrush" object, or the file of a "Package" object.
    PBrush,
    Package,
    // An object whose header or sizes do not hold together: no picture.
    Unreadable,
};

struct FieldPicture {
    FieldPictureKind kind = FieldPictureKind::Unreadable;
    // The bytes to load as a picture (empty for Unreadable).
    QByteArray bytes;
};

// Finds the picture in a binary field's value. An empty value or one larger
// than MaxFieldPictureBytes is Unreadable.
FieldPicture ExtractFieldPicture(const QByteArray &value);

} // namespace Quillmark5
