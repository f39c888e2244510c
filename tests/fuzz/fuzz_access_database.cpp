// Access databases through libmdb behind our first-page checks: the bytes
// are refused with a description, or every user table reads into a record
// set or gives a reader error (321).
#include "FuzzTexts.h"
#include "app/datasource/readers/AccessDatabase.h"
#include "platform/ComError.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LoadProgramTexts();
    using namespace Quillmark5::readers;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    AccessDatabase db;
    QString why;
    if (!db.OpenBytes(bytes, why)) {
        Check(!why.isEmpty());
        return 0;
    }
    const QStringList tables = db.UserTables();
    for (qsizetype i = 0; i < tables.size() && i < 4; ++i) {
        try {
            db.ReadTable(tables[i], false);
        } catch (const platform::ComError &e) {
            Check(e.Number() == 321);
        }
    }
    return 0;
}
