// Fuzzes the record set file reader: the bytes are written to a file and
// opened by path (read straight from the file), and read again from a
// sequential device (read whole, then parsed in memory). Both ways must
// agree: the same record set, or ComError and a closed record set.
#include "platform/ComError.h"
#include "platform/RecordSet.h"
#include "tests/platform/SequentialDevice.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

// Opens with `open`; the record count, or -1 when refused.
template <typename OpenFn> int64_t Outcome(platform::RecordSet &rs, OpenFn open)
{
    try {
        open();
    } catch (const platform::ComError &) {
        if (rs.State() != platform::adStateClosed)
            __builtin_trap(); // a refused file must leave the record set closed
        return -1;
    }
    return rs.RecordCount();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.rst"));
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            __builtin_trap();
    }
    auto fromFile = platform::RecordSet::Create();
    const int64_t a = Outcome(*fromFile, [&] { fromFile->Open(path); });
    rstest::SequentialDevice device(bytes);
    auto fromDevice = platform::RecordSet::Create();
    const int64_t b = Outcome(*fromDevice, [&] { fromDevice->Open(device); });
    if (a != b)
        __builtin_trap();
    if (a >= 0) {
        if (fromFile->Fields().Count() != fromDevice->Fields().Count())
            __builtin_trap();
        fromFile->SetFilter(0);
        fromDevice->SetFilter(0);
        fromFile->SetSort(QString());
        fromDevice->SetSort(QString());
        if (fromFile->SaveToBytes() != fromDevice->SaveToBytes())
            __builtin_trap();
    }
    return 0;
}
