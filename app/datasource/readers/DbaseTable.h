// dBase tables (.dbf) through shapelib, read from memory: the header is
// checked against the file size before shapelib sees it, the code page comes
// from a .cpg file or the header's language-driver byte.
#pragma once

#include "app/datasource/ProviderReader.h"

#include <QByteArray>
#include <QString>

namespace Quillmark5::readers {

inline constexpr int64_t kDbaseMaxFileBytes = int64_t(1) << 30;

struct DbaseTable {
    std::shared_ptr<platform::RecordSet> rs;
    QStringList unreadFields; // memo and binary fields, delivered as Null
};

// Reads a table from its bytes and those of its .cpg file (null when there
// is none). Raises a reader error for a damaged or truncated file.
DbaseTable ReadDbaseTable(const QByteArray &dbf, const QByteArray &cpg, bool fieldsOnly);

// The codec name (for QStringDecoder) of a code page as shapelib reports it:
// "LDID/<n>" from the header, or the text of a .cpg file; windows-1252 when
// it says nothing known.
QByteArray DbaseCodecName(const QString &codePage);

} // namespace Quillmark5::readers
