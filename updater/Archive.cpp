#include "updater/Archive.h"

#include "platform/MemoryBudget.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QStorageInfo>
#include <limits>
#include <sys/stat.h>
#include <zip.h>

namespace OrvoUpdate {

struct Archive::Handle {
    zip_t *archive = nullptr;
    ~Handle()
    {
        if (archive)
            zip_discard(archive);
    }
};

namespace {

// Bytes read per step while extracting.
constexpr qint64 kArchiveReadChunk = 64 * 1024;

QString ZipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString ArchiveMethodName(uint16_t method)
{
    switch (method) {
    case ZIP_CM_STORE: return QStringLiteral("Stored");
    case ZIP_CM_DEFLATE: return QStringLiteral("Deflated");
    case ZIP_CM_DEFLATE64: return QStringLiteral("Deflate64");
    case ZIP_CM_BZIP2: return QStringLiteral("BZip2");
    case ZIP_CM_LZMA: return QStringLiteral("LZMA");
    case ZIP_CM_XZ: return QStringLiteral("XZ");
    default: return QStringLiteral("Method %1").arg(method);
    }
}

// True when the stored name leaves its folder: "..", an absolute path or a
// drive letter, with either separator.
bool ArchiveNameEscapes(const QString &stored)
{
    QString name = stored;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')))
        return true;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return true;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return true;
    }
    return name.contains(QChar(0));
}

void SplitArchiveName(const QString &stored, ArchiveEntry &entry)
{
    QString name = stored;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    entry.EntryName = name.mid(slash + 1);
    entry.EntryFolder = slash > 0 ? name.left(slash) : QString();
    while (entry.EntryFolder.endsWith(QLatin1Char('/')))
        entry.EntryFolder.chop(1);
    entry.Folder = entry.EntryName.isEmpty();
}

} // namespace

Archive::Archive() = default;
Archive::~Archive() = default;

qint64 Archive::MaxEntries()
{
    return platform::MemoryBudget() / kListedEntryBytes;
}

qint64 Archive::MaxEntryBytesInMemory()
{
    return platform::MemoryBudget();
}

qint64 Archive::MaxEntryBytesIn(const QString &folder)
{
    const QStorageInfo storage(folder);
    const qint64 room = storage.isValid() ? storage.bytesAvailable() : -1;
    return room >= 0 ? room : std::numeric_limits<qint64>::max();
}

void Archive::Close()
{
    handle_.reset();
    data_.clear();
    entries_.clear();
}

ArchiveResult Archive::Open(const QString &path)
{
    Close();
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = ZipErrorText(&error);
        zip_error_fini(&error);
        return ArchiveResult::Failure(text);
    }
    handle_ = std::make_unique<Handle>();
    handle_->archive = archive;
    return ReadListing();
}

ArchiveResult Archive::OpenData(const QByteArray &bytes)
{
    Close();
    data_ = bytes;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(data_.constData(), zip_uint64_t(data_.size()), 0, &error);
    if (!source) {
        const QString text = ZipErrorText(&error);
        zip_error_fini(&error);
        return ArchiveResult::Failure(text);
    }
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_source_free(source);
        const QString text = ZipErrorText(&error);
        zip_error_fini(&error);
        return ArchiveResult::Failure(text);
    }
    zip_error_fini(&error);
    handle_ = std::make_unique<Handle>();
    handle_->archive = archive;
    return ReadListing();
}

ArchiveResult Archive::ReadListing()
{
    zip_t *archive = handle_->archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || count > MaxEntries()) {
        Close();
        return ArchiveResult::Failure(QStringLiteral("The archive has too many entries"));
    }
    entries_.reserve(qsizetype(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            const QString text = ZipErrorText(zip_get_error(archive));
            Close();
            return ArchiveResult::Failure(text);
        }
        ArchiveEntry entry;
        entry.StoredName = QString::fromUtf8(stat.name);
        SplitArchiveName(entry.StoredName, entry);
        entry.Size = (stat.valid & ZIP_STAT_SIZE) && stat.size <= zip_uint64_t(INT64_MAX) ? qint64(stat.size) : -1;
        entry.PackedSize = (stat.valid & ZIP_STAT_COMP_SIZE) && stat.comp_size <= zip_uint64_t(INT64_MAX)
                               ? qint64(stat.comp_size)
                               : -1;
        if (entry.Size > 0 && entry.PackedSize >= 0)
            entry.CompressionRatio = int32_t(std::min<qint64>(entry.PackedSize * 100 / entry.Size, INT32_MAX));
        entry.Method = ArchiveMethodName((stat.valid & ZIP_STAT_COMP_METHOD) ? stat.comp_method : 0);
        if (stat.valid & ZIP_STAT_MTIME)
            entry.Date = QDateTime::fromSecsSinceEpoch(qint64(stat.mtime));
        entry.CRC = (stat.valid & ZIP_STAT_CRC) ? stat.crc : 0;
        entry.Encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &system, &attributes) == 0
            && system == ZIP_OPSYS_UNIX) {
            const mode_t mode = mode_t(attributes >> 16);
            entry.SymbolicLink = S_ISLNK(mode);
            entry.Executable = S_ISREG(mode) && (mode & 0111) != 0;
            if (S_ISDIR(mode) && !entry.Folder) {
                entry.Folder = true;
                entry.EntryName.clear();
            }
        }
        entries_.append(entry);
    }
    return ArchiveResult::Success();
}

int32_t Archive::FileCount() const
{
    int32_t files = 0;
    for (const ArchiveEntry &entry : entries_)
        files += entry.Folder ? 0 : 1;
    return files;
}

ArchiveResult Archive::CheckFor(const QString &declaredName, qsizetype *index, qint64 maxEntryBytes) const
{
    if (!handle_)
        return ArchiveResult::Failure(QStringLiteral("No archive is open"));
    qsizetype found = -1;
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const ArchiveEntry &entry = entries_.at(i);
        if (ArchiveNameEscapes(entry.StoredName))
            return ArchiveResult::Failure(QStringLiteral("Entry outside the archive's folder: ") + entry.StoredName);
        if (entry.SymbolicLink)
            return ArchiveResult::Failure(QStringLiteral("Symbolic link in the archive: ") + entry.StoredName);
        if (entry.Encrypted)
            return ArchiveResult::Failure(QStringLiteral("Encrypted entry in the archive: ") + entry.StoredName);
        if (entry.Size < 0 || entry.PackedSize < 0)
            return ArchiveResult::Failure(QStringLiteral("Entry of no known size: ") + entry.StoredName);
        if (entry.Size > kRatioFloor && entry.Size / std::max<qint64>(entry.PackedSize, 1) > kMaxRatio)
            return ArchiveResult::Failure(QStringLiteral("Entry compressed beyond the allowed ratio: ")
                                          + entry.StoredName);
        if (!entry.Folder && entry.EntryName.compare(declaredName, Qt::CaseInsensitive) == 0) {
            if (found >= 0)
                return ArchiveResult::Failure(QStringLiteral("The archive holds the file twice: ") + declaredName);
            found = i;
        }
    }
    if (found < 0)
        return ArchiveResult::Failure(QStringLiteral("The archive does not hold the file: ") + declaredName);
    if (entries_.at(found).Size > maxEntryBytes)
        return ArchiveResult::LocalFailure(QStringLiteral("Entry too large: %1 (%2 bytes, room for %3)")
                                          .arg(entries_.at(found).StoredName)
                                          .arg(entries_.at(found).Size)
                                          .arg(maxEntryBytes));
    if (index)
        *index = found;
    return ArchiveResult::Success();
}

ArchiveResult Archive::ExtractEntry(const QString &declaredName, QIODevice &output) const
{
    const auto *file = qobject_cast<const QFileDevice *>(&output);
    const qint64 room = file && !file->fileName().isEmpty()
                            ? MaxEntryBytesIn(QFileInfo(file->fileName()).absolutePath())
                            : MaxEntryBytesInMemory();
    qsizetype index = -1;
    const ArchiveResult checked = CheckFor(declaredName, &index, room);
    if (!checked.ok)
        return checked;
    return ExtractIndex(index, output);
}

ArchiveResult Archive::ExtractIndex(qsizetype index, QIODevice &output) const
{
    const ArchiveEntry &entry = entries_.at(index);
    zip_file_t *file = zip_fopen_index(handle_->archive, zip_uint64_t(index), 0);
    if (!file)
        return ArchiveResult::Failure(ZipErrorText(zip_get_error(handle_->archive)));
    QByteArray buffer(kArchiveReadChunk, Qt::Uninitialized);
    qint64 total = 0;
    ArchiveResult result = ArchiveResult::Success();
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer.data(), zip_uint64_t(buffer.size()));
        if (got < 0) {
            result = ArchiveResult::Failure(ZipErrorText(zip_file_get_error(file)));
            break;
        }
        if (got == 0)
            break;
        total += got;
        if (total > entry.Size) {
            result = ArchiveResult::Failure(QStringLiteral("The entry is longer than it declares: ")
                                            + entry.StoredName);
            break;
        }
        if (output.write(buffer.constData(), got) != got) {
            result = ArchiveResult::LocalFailure(QStringLiteral("Write failed: ") + output.errorString());
            break;
        }
    }
    zip_fclose(file);
    if (result.ok && total != entry.Size)
        result = ArchiveResult::Failure(QStringLiteral("The entry is shorter than it declares: ") + entry.StoredName);
    return result;
}

ArchiveResult Archive::ExtractEntryToFile(const QString &declaredName, const QString &target) const
{
    qsizetype index = -1;
    const ArchiveResult checked = CheckFor(declaredName, &index, MaxEntryBytesIn(QFileInfo(target).absolutePath()));
    if (!checked.ok)
        return checked;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return ArchiveResult::LocalFailure(file.errorString() + QStringLiteral(": ") + target);
    ArchiveResult result = ExtractIndex(index, file);
    if (result.ok && !file.flush())
        result = ArchiveResult::LocalFailure(file.errorString());
    file.close();
    if (!result.ok)
        file.remove();
    return result;
}

} // namespace OrvoUpdate
