// A component archive (zip, read through libzip): its listing, and the
// extraction of the one file a component declares.
//
// Archives come from the network and are untrusted. Before anything is
// written, the whole listing is checked; the archive is refused when any
// entry names a path outside its folder ("..", an absolute path, a drive
// letter), is a symbolic link, is encrypted or declares a compression ratio
// above kMaxRatio, when two entries carry the declared name, when the
// declared name is missing, or when the declared file is larger than where
// it goes can hold (the room left in the folder of a file, the memory
// budget otherwise). A listing of more entries than MaxEntries is refused.
// Folder names inside the archive are dropped: the declared file may sit in
// a folder. A CRC or size mismatch while reading fails the extraction.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

class QIODevice;

namespace OrvoUpdate {

struct ArchiveEntry {
    // The entry's file name without its folder; "" for a folder entry.
    QString EntryName;
    // The folder inside the archive, "/" between levels, no trailing "/".
    QString EntryFolder;
    // The name as stored.
    QString StoredName;
    qint64 Size = 0;
    qint64 PackedSize = 0;
    // Packed size as a percentage of the size (100 for an empty entry).
    int32_t CompressionRatio = 100;
    QString Method;
    QDateTime Date;
    uint32_t CRC = 0;
    bool Encrypted = false;
    // Unix permission bits of the entry mark it executable.
    bool Executable = false;
    bool SymbolicLink = false;
    bool Folder = false;
};

// The outcome of an operation: success, or the error's text.
struct ArchiveResult {
    bool ok = false;
    QString error;
    // The failure lies on this machine (no room, a file that cannot be
    // written), not in the archive: another try may pass.
    bool local = false;
    static ArchiveResult Success() { return {true, {}, false}; }
    static ArchiveResult Failure(const QString &text) { return {false, text, false}; }
    static ArchiveResult LocalFailure(const QString &text) { return {false, text, true}; }
};

class Archive {
public:
    // Larger than this, an entry's size may be at most kMaxRatio times its
    // packed size: deflate cannot pack better than about 1032:1, and no
    // real file comes near that with any method.
    static constexpr qint64 kRatioFloor = 1024 * 1024;
    static constexpr qint64 kMaxRatio = 1032;
    // What one listed entry holds in memory, libzip's record and ours,
    // with a name of an ordinary length.
    static constexpr qint64 kListedEntryBytes = 1024;

    // The most entries a listing takes: as many as the memory budget holds.
    static qint64 MaxEntries();
    // The largest file extracted into memory: the memory budget.
    static qint64 MaxEntryBytesInMemory();
    // The largest file extracted into folder: the room left there (no
    // bound when the file system does not tell; a write that fails removes
    // what was written).
    static qint64 MaxEntryBytesIn(const QString &folder);

    Archive();
    ~Archive();
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    // Opens and lists the archive at path (or held in bytes).
    ArchiveResult Open(const QString &path);
    ArchiveResult OpenData(const QByteArray &bytes);
    void Close();

    // Every entry, folder entries included, in the archive's order.
    const QVector<ArchiveEntry> &Entries() const { return entries_; }
    // The file entries only (what a listing shows).
    int32_t FileCount() const;

    // Checks the archive for the refusals above, the declared file against
    // maxEntryBytes; on success *index is the declared file's entry.
    ArchiveResult CheckFor(const QString &declaredName, qsizetype *index = nullptr,
                           qint64 maxEntryBytes = MaxEntryBytesInMemory()) const;

    // Checks, then writes the declared file's bytes to output (a file is
    // bounded by the room left in its folder, anything else by the memory
    // budget).
    ArchiveResult ExtractEntry(const QString &declaredName, QIODevice &output) const;
    // Checks, then writes the declared file into a new file at target (which
    // must not exist yet; a failure removes what was written).
    ArchiveResult ExtractEntryToFile(const QString &declaredName, const QString &target) const;

private:
    ArchiveResult ReadListing();
    ArchiveResult ExtractIndex(qsizetype index, QIODevice &output) const;

    struct Handle;
    std::unique_ptr<Handle> handle_;
    QByteArray data_;
    QVector<ArchiveEntry> entries_;
};

} // namespace OrvoUpdate
