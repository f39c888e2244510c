// Read-only access to the entries of a ZIP archive (libzip) with the sizes
// capped before anything is inflated: an entry may not inflate to more than
// a set size, nor to more than the size it declares, nor all entries read
// together to more than a total.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <memory>

struct zip;

namespace Quillmark5::readers {

struct ZipFunctions;

class ZipArchive {
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Opens the archive held in bytes (kept alive by the archive), read
    // from the file `path` (named when a part is refused for its size).
    // False with a description when they are no ZIP archive or libzip
    // cannot be loaded.
    bool OpenBytes(const QByteArray &bytes, QString &description, const QString &path = QString());
    bool IsOpen() const { return zip_ != nullptr; }

    // True when the archive has the entry (exact name first, then without
    // regard to letter case).
    bool Has(const QString &name) const;
    // The size an entry declares it inflates to; -1 when it is missing.
    int64_t DeclaredSize(const QString &name) const;
    // The inflated bytes of an entry; raises a reader error when it is
    // missing, damaged, larger than maxEntryBytes or than what is left of
    // the total.
    QByteArray Read(const QString &name, int64_t maxEntryBytes);
    // The same entry as a device that inflates as it is read, so that a
    // reader parses it without holding it whole. What Read raises at once
    // it raises here too; what is only found while inflating (more bytes
    // than declared or allowed, damaged data) ends the device's data with
    // an error: EntryFailure tells it. The device may not outlive the
    // archive.
    std::unique_ptr<QIODevice> OpenEntry(const QString &name, int64_t maxEntryBytes);
    // Why the device of OpenEntry stopped early; empty when it did not.
    static QString EntryFailure(const QIODevice &device);

    void SetTotalLimit(int64_t bytes) { totalLeft_ = bytes; }

private:
    friend class ZipEntryDevice;
    int64_t Locate(const QString &name) const;
    // The refusal of a part that inflates to `bytes` where `limit` are
    // allowed: the caps come from the memory budget.
    QString TooLargeText(const QString &name, int64_t bytes, int64_t limit) const;
    const ZipFunctions *lib_ = nullptr; // libzip, opened on first use
    struct zip *zip_ = nullptr;
    QByteArray bytes_;
    QString path_;
    int64_t totalLeft_ = INT64_MAX;
};

} // namespace Quillmark5::readers
