// Our .xlsx reader over any bytes: the workbook is refused with a
// description, or each sheet reads into a record set or is refused with a
// reader error (321), with and without a header row.
#include "app/datasource/readers/XlsxWorkbook.h"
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
    using namespace Quillmark5::readers;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    XlsxWorkbook book;
    QString why;
    if (!book.Open(bytes, why)) {
        Check(!why.isEmpty());
        return 0;
    }
    const int sheets = static_cast<int>(book.SheetNames().size());
    for (int i = 0; i < sheets && i < 4; ++i) {
        for (bool header : {true, false}) {
            try {
                SheetGrid grid = book.ReadSheet(i);
                const auto rs = SheetToRecordSet(grid, header, false);
                Check(rs->Fields().Count() >= 1);
            } catch (const platform::ComError &e) {
                Check(e.Number() == 321 && !e.Description().isEmpty());
            }
        }
    }
    return 0;
}
