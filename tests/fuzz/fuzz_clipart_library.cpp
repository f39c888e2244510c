// The clip-art picker's model over any record set: the bytes either are
// refused with ComError, or give categories that each hold pictures, whose
// sheets decode within their limits or not at all, whose hit test names
// only items that exist, and whose pictures are handed over unchanged or
// refused with ComError.
#include "app/dialogs/clipart/ClipArtLibrary.h"
#include "platform/ComError.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <set>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Quillmark5;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ClipArtLibrary library;
    try {
        library = ClipArtLibrary::ReadBytes(bytes, [](int32_t id) { return id % 2 ? QString::number(id) : QString(); });
    } catch (const platform::ComError &e) {
        Check(e.Number() == 321);
        return 0;
    }
    std::set<int32_t> ids;
    for (const ClipArtCategory &category : library.Categories()) {
        Check(ids.insert(category.id).second);
        Check(!category.items.empty());
        const int32_t count = static_cast<int32_t>(category.items.size());
        const QImage sheet = ClipArtSheetImage(category);
        if (!sheet.isNull())
            Check(int64_t(sheet.width()) * sheet.height() <= ClipArtSheetPixels(category));
        for (int32_t y = -8; y < 320; y += 13) {
            for (int32_t x = -8; x < 560; x += 11) {
                const int32_t item = ClipArtHitTest(QPointF(x, y), count);
                Check(item >= 0 && item <= count);
                if (item > 0)
                    Check(ClipArtBox(item).adjusted(0, 0, 1, 1).contains(x, y));
            }
        }
        for (int32_t item = 1; item <= count && item <= 16; ++item) {
            try {
                Check(ClipArtPictureBytes(category, item) == category.items[size_t(item - 1)].image);
            } catch (const platform::ComError &e) {
                Check(e.Number() == 321);
            }
        }
    }
    return 0;
}
