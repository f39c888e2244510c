#include "app/datasource/readers/ZipArchive.h"

#include "app/datasource/readers/ReaderCommon.h"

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

bool ZipArchive::OpenBytes(const QByteArray &bytes, QString &description)
{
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

bool ZipArchive::Has(const QString &name) const
{
    return Locate(name) >= 0;
}

QByteArray ZipArchive::Read(const QString &name, int64_t maxEntryBytes)
{
    const int64_t index = Locate(name);
    if (index < 0)
        RaiseReaderError(QStringLiteral("The part %1 is missing.").arg(name));
    const ZipFunctions &z = *lib_;
    zip_stat_t st;
    z.zip_stat_init(&st);
    if (z.zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) != 0)
        RaiseReaderError(QStringLiteral("The part %1 is damaged.").arg(name));
    const int64_t limit = std::min(maxEntryBytes, totalLeft_);
    if ((st.valid & ZIP_STAT_SIZE) && st.size > static_cast<zip_uint64_t>(limit))
        RaiseReaderError(QStringLiteral("The part %1 is too large (%2 bytes).").arg(name).arg(st.size));
    zip_file_t *file = z.zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        RaiseReaderError(
            QStringLiteral("The part %1 cannot be read (%2).").arg(name, QString::fromUtf8(z.zip_strerror(zip_))));
    QByteArray out;
    // The stated size is only a hint: the real bytes are counted as they come.
    out.reserve(static_cast<qsizetype>(std::min<int64_t>((st.valid & ZIP_STAT_SIZE) ? int64_t(st.size) : 0, 64 << 20)));
    char buffer[65536];
    for (;;) {
        const zip_int64_t n = z.zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            const QString why = QString::fromUtf8(z.zip_error_strerror(z.zip_file_get_error(file)));
            z.zip_fclose(file);
            RaiseReaderError(QStringLiteral("The part %1 is damaged (%2).").arg(name, why));
        }
        if (n == 0)
            break;
        if (out.size() + n > limit) {
            z.zip_fclose(file);
            RaiseReaderError(QStringLiteral("The part %1 inflates to more than %2 bytes.").arg(name).arg(limit));
        }
        out.append(buffer, static_cast<qsizetype>(n));
    }
    z.zip_fclose(file);
    totalLeft_ -= out.size();
    return out;
}

} // namespace Quillmark5::readers
