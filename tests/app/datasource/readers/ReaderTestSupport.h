// Helpers of the file-reader tests: the committed fixtures, ZIP archives
// written part by part, and the load of a link through the reader family.
#pragma once

#include "app/datasource/ProviderReader.h"
#include "platform/ComError.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include <zip.h>

namespace readertest {

inline QString FixturePath(const QString &name)
{
    return QStringLiteral(KV_SOURCE_DIR "/tests/app/datasource/readers/fixtures/") + name;
}

inline QByteArray FixtureBytes(const QString &name)
{
    QFile f(FixturePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

using ZipParts = std::vector<std::pair<QString, QByteArray>>;

// The parts of a ZIP archive (all of them, in order).
inline ZipParts ReadZipParts(const QByteArray &bytes)
{
    ZipParts parts;
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t *src = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &err);
    zip_t *z = zip_open_from_source(src, ZIP_RDONLY, &err);
    if (!z) {
        zip_source_free(src);
        return parts;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, i, 0, &st);
        QByteArray data(static_cast<qsizetype>(st.size), '\0');
        zip_file_t *f = zip_fopen_index(z, i, 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        parts.emplace_back(QString::fromUtf8(st.name), data);
    }
    zip_discard(z);
    return parts;
}

// A ZIP archive of the parts, deflated.
inline QByteArray WriteZip(const ZipParts &parts)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("a.zip")));
    int error = 0;
    zip_t *z = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    std::vector<QByteArray> keep;
    keep.reserve(parts.size());
    for (const auto &[name, data] : parts) {
        keep.push_back(data);
        zip_source_t *src = zip_source_buffer(z, keep.back().constData(), keep.back().size(), 0);
        zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    QFile f(QString::fromLocal8Bit(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The parts with one replaced (or added), or removed when data is null.
inline ZipParts WithPart(ZipParts parts, const QString &name, const QByteArray &data)
{
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        if (it->first == name) {
            if (data.isNull())
                parts.erase(it);
            else
                it->second = data;
            return parts;
        }
    }
    if (!data.isNull())
        parts.emplace_back(name, data);
    return parts;
}

inline QString WriteTempFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// What a load through a reader gave: the record set, or where it failed.
struct ReaderOutcome {
    std::shared_ptr<platform::RecordSet> rs;
    bool opened = false;
    QString description; // of the failure to open, or of the read's error
};

inline ReaderOutcome LoadThroughReader(const Quillmark5::ProviderLink &link)
{
    ReaderOutcome out;
    auto reader = Quillmark5::MakeProviderReader(link.type);
    if (!reader) {
        out.description = QStringLiteral("no reader");
        return out;
    }
    out.opened = reader->Open(link, out.description);
    if (!out.opened)
        return out;
    try {
        out.rs = reader->Read(link);
    } catch (const platform::ComError &e) {
        out.description = e.Description();
    }
    return out;
}

inline std::shared_ptr<platform::RecordSet> TablesThroughReader(const Quillmark5::ProviderLink &link,
                                                                QString *description = nullptr)
{
    auto reader = Quillmark5::MakeProviderReader(link.type);
    QString why;
    if (!reader || !reader->Open(link, why)) {
        if (description)
            *description = why;
        return nullptr;
    }
    return reader->Tables(link);
}

inline QStringList FieldNames(platform::RecordSet &rs)
{
    QStringList names;
    for (int i = 0; i < rs.Fields().Count(); ++i)
        names.append(rs.Fields().Item(i).Name());
    return names;
}

inline std::vector<int> FieldTypes(platform::RecordSet &rs)
{
    std::vector<int> types;
    for (int i = 0; i < rs.Fields().Count(); ++i)
        types.push_back(rs.Fields().Item(i).Type());
    return types;
}

// Every record's values, in field order.
inline std::vector<QVariantList> AllRows(platform::RecordSet &rs)
{
    std::vector<QVariantList> rows;
    if (rs.RecordCount() == 0)
        return rows;
    rs.MoveFirst();
    while (!rs.IsEOF()) {
        QVariantList row;
        for (int i = 0; i < rs.Fields().Count(); ++i)
            row.append(rs.Fields().Item(i).Value());
        rows.push_back(row);
        rs.MoveNext();
    }
    return rows;
}

} // namespace readertest
