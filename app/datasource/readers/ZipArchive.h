// Read-only access to the entries of a ZIP archive (libzip) with the sizes
// capped before anything is inflated: an entry may not inflate to more than
// a set size, nor all entries read together to more than a total.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

struct zip;

namespace Quillmark5::readers {

struct ZipFunctions;

class ZipArchive {
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Opens the archive held in bytes (kept alive by the archive). False
    // with a description when they are no ZIP archive or libzip cannot be
    // loaded.
    bool OpenBytes(const QByteArray &bytes, QString &description);
    bool IsOpen() const { return zip_ != nullptr; }

    // True when the archive has the entry (exact name first, then without
    // regard to letter case).
    bool Has(const QString &name) const;
    // The inflated bytes of an entry; raises a reader error when it is
    // missing, damaged, larger than maxEntryBytes or than what is left of
    // the total.
    QByteArray Read(const QString &name, int64_t maxEntryBytes);

    void SetTotalLimit(int64_t bytes) { totalLeft_ = bytes; }

private:
    int64_t Locate(const QString &name) const;
    const ZipFunctions *lib_ = nullptr; // libzip, opened on first use
    struct zip *zip_ = nullptr;
    QByteArray bytes_;
    int64_t totalLeft_ = int64_t(1) << 30;
};

} // namespace Quillmark5::readers
