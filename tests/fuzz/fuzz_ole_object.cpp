// Feeds arbitrary bytes to the reader of pictures in binary data fields (a
// picture file as it is, or an OLE 1.0 "PBrush" or "Package" object after a
// database header). Whatever it finds must be a part of the value, at most
// 1 MiB, and the value itself when no object was recognised; nothing may be
// read outside the value (the sanitizers watch) and no length from the
// bytes may make it allocate more than the value holds.
#include "app/merge/OleObjectPicture.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

using Quillmark5::FieldPictureKind;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray value(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Quillmark5::FieldPicture found = Quillmark5::ExtractFieldPicture(value);
    switch (found.kind) {
    case FieldPictureKind::PlainBytes:
        if (found.bytes != value)
            std::abort();
        break;
    case FieldPictureKind::PBrush:
    case FieldPictureKind::Package:
        if (found.bytes.isEmpty() || found.bytes.size() > Quillmark5::MaxFieldPictureBytes() ||
            found.bytes.size() > value.size() || !value.contains(found.bytes))
            std::abort();
        break;
    case FieldPictureKind::Unreadable:
        if (!found.bytes.isEmpty())
            std::abort();
        break;
    }
    return 0;
}
