// .xls workbooks through FreeXL behind our wrapper: the bytes go to a file
// (FreeXL reads files only); the workbook is refused with a description or
// each sheet reads into a record set or gives a reader error.
#include "FuzzTexts.h"
#include "app/datasource/readers/XlsWorkbook.h"
#include "platform/ComError.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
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
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.xls"));
    {
        QFile f(path);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    XlsWorkbook book;
    QString why;
    if (!book.OpenFile(path, why)) {
        Check(!why.isEmpty());
        return 0;
    }
    const int sheets = static_cast<int>(book.SheetNames().size());
    for (int i = 0; i < sheets && i < 4; ++i) {
        try {
            SheetGrid grid = book.ReadSheet(i);
            const auto rs = SheetToRecordSet(grid, true, false, FixedSheetMemoryBudget(int64_t(1) << 30));
            Check(rs->Fields().Count() >= 1);
        } catch (const platform::ComError &e) {
            Check(e.Number() == 321 && !e.Description().isEmpty());
        }
    }
    return 0;
}
