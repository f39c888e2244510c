#include "app/datasource/readers/ZipArchive.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "app/shell/TextTable.h"

#include "platform/LazyLibrary.h"

#include <zip.h>

namespace Quillmark5::readers {

#define KV_ZIP_FUNCTIONS(F)                                                                                            \
    F(zip_discard)                                                                                                     \
    F(zip_error_init) F(zip_error_fini) F(zip_error_strerror) F(zip_source_buffer_create) F(zip_open_from_source)      \
        F(zip_source_free) F(zip_name_locate) F(zip_stat_init) F(zip_stat_index) F(zip_fopen_index) F(zip_strerror)    \
            F(zip_fread) F(zip_fclose) F(zip_file_get_error)

struct ZipFunctions {
    KV_ZIP_FUNCTIONS(KV_LAZY_FUNCTION)
    KV_LAZY_BINDER(ZipFunctions, KV_ZIP_FUNCTIONS)
};

ZipArchive::~ZipArchive()
{
    if (zip_)
        lib_->zip_discard(zip_);
}

bool ZipArchive::OpenBytes(const QByteArray &bytes, QString &description, const QString &path)
{
    path_ = path;
    if (zip_) {
        lib_->zip_discard(zip_);
        zip_ = nullptr;
    }
    lib_ = platform::LoadFunctions<ZipFunctions>(KV_SONAME_ZIP, &description);
    if (!lib_)
        return false;
    const ZipFunctions &z = *lib_;
    bytes_ = bytes;
    zip_error_t error;
    z.zip_error_init(&error);
    zip_source_t *source =
        z.zip_source_buffer_create(bytes_.constData(), static_cast<zip_uint64_t>(bytes_.size()), 0, &error);
    if (!source) {
        description = QString::fromUtf8(z.zip_error_strerror(&error));
        z.zip_error_fini(&error);
        return false;
    }
    zip_ = z.zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!zip_) {
        z.zip_source_free(source);
        description = QStringLiteral("The file is no valid ZIP archive (%1).")
                          .arg(QString::fromUtf8(z.zip_error_strerror(&error)));
        z.zip_error_fini(&error);
        return false;
    }
    z.zip_error_fini(&error);
    return true;
}

int64_t ZipArchive::Locate(const QString &name) const
{
    if (!zip_)
        return -1;
    const ZipFunctions &z = *lib_;
    const QByteArray utf8 = name.toUtf8();
    zip_int64_t index = z.zip_name_locate(zip_, utf8.constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        index = z.zip_name_locate(zip_, utf8.constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
    return index;
}

// text-ids: 300512
QString ZipArchive::TooLargeText(const QString &name, int64_t bytes, int64_t limit) const
{
    return LoadOverBudgetText(PartOfFileLoadSubject(GetText(300512).arg(name), path_), bytes, limit);
}

bool ZipArchive::Has(const QString &name) const
{
    return Locate(name) >= 0;
}

int64_t ZipArchive::DeclaredSize(const QString &name) const
{
    const int64_t index = Locate(name);
    if (index < 0)
        return -1;
    zip_stat_t st;
    lib_->zip_stat_init(&st);
    if (lib_->zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return -1;
    return static_cast<int64_t>(std::min<zip_uint64_t>(st.size, INT64_MAX));
}

// An entry inflated as it is read. The bytes are counted against the
// entry's declared size, the cap and what is left of the archive's total;
// past any of them, or on damaged data, the data ends and failure() says
// why (the parser on top sees a document cut short and asks).
class ZipEntryDevice : public QIODevice {
public:
    ZipEntryDevice(ZipArchive &archive, zip_file_t *file, const QString &name, int64_t declared, int64_t limit)
        : archive_(archive), file_(file), name_(name), declared_(declared), limit_(limit)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~ZipEntryDevice() override { Close(); }
    bool isSequential() const override { return true; }
    const QString &failure() const { return failure_; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (!file_)
            return failure_.isEmpty() ? 0 : -1;
        if (maxSize <= 0)
            return 0;
        // One byte more than is allowed tells a part that goes on.
        const int64_t allowed = std::min(declared_, limit_) - read_;
        const qint64 want = std::min<qint64>(maxSize, allowed + 1);
        const zip_int64_t n = archive_.lib_->zip_fread(file_, data, static_cast<zip_uint64_t>(want));
        if (n < 0) {
            Fail(QStringLiteral("The part %1 is damaged (%2).")
                     .arg(name_, QString::fromUtf8(archive_.lib_->zip_error_strerror(
                                     archive_.lib_->zip_file_get_error(file_)))));
            return -1;
        }
        if (n > allowed) {
            if (read_ + n > declared_)
                Fail(QStringLiteral("The part %1 inflates to more than the %2 bytes it declares.")
                         .arg(name_)
                         .arg(declared_));
            else
                Fail(archive_.TooLargeText(name_, read_ + n, limit_));
            return -1;
        }
        read_ += n;
        archive_.totalLeft_ -= n;
        if (n == 0)
            Close();
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void Fail(const QString &why)
    {
        failure_ = why;
        Close();
    }
    void Close()
    {
        if (file_)
            archive_.lib_->zip_fclose(file_);
        file_ = nullptr;
    }
    ZipArchive &archive_;
    zip_file_t *file_;
    QString name_;
    int64_t declared_;
    int64_t limit_;
    int64_t read_ = 0;
    QString failure_;
};

std::unique_ptr<QIODevice> ZipArchive::OpenEntry(const QString &name, int64_t maxEntryBytes)
{
    const int64_t index = Locate(name);
    if (index < 0)
        RaiseReaderError(QStringLiteral("The part %1 is missing.").arg(name));
    const ZipFunctions &z = *lib_;
    zip_stat_t st;
    z.zip_stat_init(&st);
    if (z.zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        RaiseReaderError(QStringLiteral("The part %1 is damaged.").arg(name));
    const int64_t limit = std::max<int64_t>(0, std::min(maxEntryBytes, totalLeft_));
    if (st.size > static_cast<zip_uint64_t>(limit))
        RaiseReaderError(TooLargeText(name, int64_t(std::min<zip_uint64_t>(st.size, INT64_MAX)), limit));
    zip_file_t *file = z.zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        RaiseReaderError(
            QStringLiteral("The part %1 cannot be read (%2).").arg(name, QString::fromUtf8(z.zip_strerror(zip_))));
    return std::make_unique<ZipEntryDevice>(*this, file, name, static_cast<int64_t>(st.size), limit);
}

QString ZipArchive::EntryFailure(const QIODevice &device)
{
    const auto *entry = dynamic_cast<const ZipEntryDevice *>(&device);
    return entry ? entry->failure() : QString();
}

QByteArray ZipArchive::Read(const QString &name, int64_t maxEntryBytes)
{
    const auto device = OpenEntry(name, maxEntryBytes);
    QByteArray out;
    char buffer[65536];
    for (;;) {
        const qint64 n = device->read(buffer, sizeof buffer);
        if (n < 0)
            RaiseReaderError(EntryFailure(*device));
        if (n == 0)
            break;
        out.append(buffer, static_cast<qsizetype>(n));
    }
    return out;
}

} // namespace Quillmark5::readers
