// Bytes of the active-text box's private clipboard format to the chunks a
// paste would insert: any input ends in a list of valid chunks.
#include "app/editors/activetext/ActiveTextChunks.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto chunks = Quillmark5::ReadActiveTextChunks(bytes);
    for (const auto &chunk : *chunks) {
        if (chunk->ExStringType() < 0 || chunk->ExStringType() > 3)
            __builtin_trap();
        (void)chunk->Caption();
    }
    return 0;
}
