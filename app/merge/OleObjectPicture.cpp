#include "app/merge/OleObjectPicture.h"

#include "platform/MemoryBudget.h"

namespace Quillmark5 {

namespace {

// The OLE header is looked for in the first bytes only, after the
// database's own header.
constexpr qsizetype kHeaderWindow = 512;
constexpr qsizetype kSearchFrom = 31;

// A 32-bit little-endian value at offset `at` of the header window; false
// when it does not lie wholly inside it.
bool ReadUInt32(const QByteArray &head, qsizetype at, uint32_t &value)
{
    if (at < 0 || at > head.size() - 4)
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(head.constData() + at);
    value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return true;
}

// `length` bytes of the value from offset `at`, when they are there and
// within the size limit.
FieldPicture Slice(const QByteArray &value, qsizetype at, uint32_t length, FieldPictureKind kind)
{
    if (length == 0 || int64_t(length) > MaxFieldPictureBytes() || at < 0 || at > value.size() ||
        int64_t(length) > int64_t(value.size() - at))
        return {};
    return {kind, value.mid(at, qsizetype(length))};
}

} // namespace

int64_t MaxFieldPictureBytes()
{
    return kvLabelPrinter5::ImagePlus::MaxPictureFileBytes();
}

FieldPicture ExtractFieldPicture(const QByteArray &value)
{
    if (value.isEmpty() || value.size() > MaxFieldPictureBytes())
        return {};
    const QByteArray head = value.left(kHeaderWindow);

    // "PBrush", its terminating zero, the empty topic and item names (a
    // 32-bit length each), the native data's length, the bitmap.
    const qsizetype brush = head.indexOf("PBrush", kSearchFrom);
    if (brush >= 0) {
        uint32_t length = 0;
        if (!ReadUInt32(head, brush + 15, length))
            return {};
        return Slice(value, brush + 19, length, FieldPictureKind::PBrush);
    }

    // "Package" and its header (terminator, topic and item names, native
    // length, a 16-bit signature), then the label, the source path, 8 bytes,
    // the temporary path (each ending in a zero), the file's length and the
    // file.
    const qsizetype package = head.indexOf("Package", kSearchFrom);
    if (package < 0)
        return {FieldPictureKind::PlainBytes, value};
    const qsizetype labelEnd = head.indexOf('\0', package + 22);
    if (labelEnd < 0)
        return {};
    const qsizetype sourceEnd = head.indexOf('\0', labelEnd + 1);
    if (sourceEnd < 0)
        return {};
    const qsizetype tempEnd = head.indexOf('\0', sourceEnd + 9);
    if (tempEnd < 0)
        return {};
    uint32_t length = 0;
    if (!ReadUInt32(head, tempEnd + 1, length))
        return {};
    return Slice(value, tempEnd + 5, length, FieldPictureKind::Package);
}

} // namespace Quillmark5
