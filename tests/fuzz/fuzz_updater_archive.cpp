// Component archives come from the network: any bytes open or fail with a
// text, a refused archive writes nothing, and an extracted file is exactly
// as long as its entry declares and never above the memory budget.
#include "updater/Archive.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace OrvoUpdate;

namespace {

void RequireArchive(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Archive archive;
    const ArchiveResult opened = archive.OpenData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!opened.ok) {
        RequireArchive(!opened.error.isEmpty());
        return 0;
    }
    RequireArchive(archive.FileCount() <= archive.Entries().size());
    QStringList names{QStringLiteral("comp.bin")};
    for (const ArchiveEntry &entry : archive.Entries()) {
        if (!entry.Folder && names.size() < 4)
            names << entry.EntryName;
    }
    for (const QString &name : names) {
        qsizetype index = -1;
        const ArchiveResult checked = archive.CheckFor(name, &index);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const ArchiveResult extracted = archive.ExtractEntry(name, out);
        if (!checked.ok) {
            RequireArchive(!extracted.ok && out.size() == 0);
            continue;
        }
        const ArchiveEntry &entry = archive.Entries().at(index);
        RequireArchive(!entry.SymbolicLink && !entry.Encrypted && entry.Size <= Archive::MaxEntryBytesInMemory());
        QString stored = entry.StoredName;
        stored.replace(QLatin1Char('\\'), QLatin1Char('/'));
        RequireArchive(!stored.startsWith(QLatin1Char('/')) && !stored.split(QLatin1Char('/')).contains(QLatin1String("..")));
        if (extracted.ok)
            RequireArchive(out.size() == entry.Size);
        else
            RequireArchive(!extracted.error.isEmpty());
    }
    return 0;
}
