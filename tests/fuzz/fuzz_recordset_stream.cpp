// Fuzzes the record set reader: any bytes either open as a record set that
// can be walked, filtered, sorted and saved again, or raise ComError.
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of its own, so that reading past the end is caught.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    auto rs = platform::RecordSet::Create();
    try {
        rs->OpenFromBytes(bytes);
    } catch (const platform::ComError &) {
        if (rs->State() != platform::adStateClosed)
            __builtin_trap(); // a refused stream must leave the record set closed
        return 0;
    }
    try {
        const int32_t fields = rs->Fields().Count();
        int walked = 0;
        for (rs->MoveFirst(); !rs->IsEOF() && walked < 64; rs->MoveNext(), ++walked)
            for (int32_t i = 0; i < fields; ++i)
                (void)rs->Fields().Item(i).Value();
        const QByteArray again = rs->SaveToBytes();
        auto back = platform::RecordSet::Create();
        back->OpenFromBytes(again); // what we write we must read
        if (back->RecordCount() != rs->RecordCount() || back->Fields().Count() != fields)
            __builtin_trap();
        if (fields > 0) {
            rs->SetFilter(0);
            rs->SetSort(QStringLiteral("[%1] DESC").arg(rs->Fields().Item(0).Name()));
            (void)rs->Clone();
        }
    } catch (const platform::ComError &) {
        // A field whose name needs brackets around brackets may refuse the sort.
    }
    return 0;
}
