// dBase tables through shapelib behind our header checks: the first input
// byte chooses a .cpg text (none, "UTF-8", "1251") and a memo file (bits 2-3:
// none, .dbt, .fpt, none), the rest is the .dbf, and the memo file follows
// the records the header claims.
// A table reads into a record set with the fields shapelib reports, or is
// refused with a reader error (321).
#include "FuzzTexts.h"
#include "app/datasource/readers/DbaseTable.h"
#include "platform/ComError.h"

#include <QByteArray>
#include <QtEndian>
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
    if (size < 1)
        return 0;
    static const QByteArray cpgs[] = {QByteArray(), QByteArray("UTF-8"), QByteArray("1251")};
    const QByteArray cpg = cpgs[data[0] % 3];
    const QByteArray dbf(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    DbaseMemoFile memo;
    static const DbaseMemoFile::Kind kinds[] = {DbaseMemoFile::Kind::None, DbaseMemoFile::Kind::Dbt,
                                                DbaseMemoFile::Kind::Fpt, DbaseMemoFile::Kind::None};
    memo.kind = kinds[(data[0] >> 2) & 3];
    if (memo.kind != DbaseMemoFile::Kind::None && dbf.size() >= 12) {
        const int64_t records = qFromLittleEndian<uint32_t>(dbf.constData() + 4);
        const int64_t end = int64_t(qFromLittleEndian<uint16_t>(dbf.constData() + 8))
            + records * qFromLittleEndian<uint16_t>(dbf.constData() + 10);
        memo.bytes = end < dbf.size() ? dbf.mid(qsizetype(end)) : QByteArray("");
    }
    try {
        const DbaseTable table = ReadDbaseTable(dbf, cpg, data[0] & 0x80, memo);
        Check(table.rs->Fields().Count() >= 1);
        Check(table.unreadFields.size() <= table.rs->Fields().Count());
    } catch (const platform::ComError &e) {
        Check(e.Number() == 321 && !e.Description().isEmpty());
    }
    return 0;
}
