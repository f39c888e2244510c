// Bytes the update program's tests serve: update-information files with a
// correct length line, and small ZIP archives (stored entries) with any entry
// names, "../" included.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <array>

// The information file of lines (the details line first, then the records),
// each ended by CR LF, with line 0 the length of the whole file; extra is
// added to the length written (+1 or -1 for a wrong length line).
inline QByteArray InformationFileBytes(const QStringList &lines, int extra = 0, bool finalLineBreak = true)
{
    QByteArray rest;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        rest += "\r\n" + lines[i].toLatin1();
    }
    if (finalLineBreak)
        rest += "\r\n";
    qint64 total = rest.size() + 1;
    while (QByteArray::number(total).size() + rest.size() != total)
        total = QByteArray::number(total).size() + rest.size();
    return QByteArray::number(total + extra) + rest;
}

inline QString Sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// One component line: display name, file name, folder kind, date, hash,
// size, address, register flag.
inline QString ComponentLine(const QString &name, const QString &file, const QString &date, const QByteArray &archive,
                             const QString &address, const QString &kind = QStringLiteral("app"))
{
    return QStringList{name, file, kind, date, Sha256Hex(archive), QString::number(archive.size()), address,
                       QStringLiteral("0")}
        .join(QLatin1Char(','));
}

namespace UpdateFileBytesDetail {
inline quint32 Crc32(const QByteArray &data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data)
        crc = table[(crc ^ quint8(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
inline void Put16(QByteArray &out, quint16 v) { out += char(v & 0xFF); out += char(v >> 8); }
inline void Put32(QByteArray &out, quint32 v)
{
    Put16(out, quint16(v & 0xFFFF));
    Put16(out, quint16(v >> 16));
}
} // namespace UpdateFileBytesDetail

// A ZIP archive of stored (uncompressed) entries, names as given.
inline QByteArray StoredZipBytes(const QList<QPair<QByteArray, QByteArray>> &entries)
{
    using namespace UpdateFileBytesDetail;
    QByteArray zip;
    QByteArray central;
    for (const auto &[name, data] : entries) {
        const quint32 offset = quint32(zip.size());
        const quint32 crc = Crc32(data);
        Put32(zip, 0x04034b50); Put16(zip, 20); Put16(zip, 0); Put16(zip, 0);
        Put16(zip, 0); Put16(zip, 0x21);  // 1980-01-01 00:00
        Put32(zip, crc); Put32(zip, quint32(data.size())); Put32(zip, quint32(data.size()));
        Put16(zip, quint16(name.size())); Put16(zip, 0);
        zip += name;
        zip += data;
        Put32(central, 0x02014b50); Put16(central, 20); Put16(central, 20); Put16(central, 0); Put16(central, 0);
        Put16(central, 0); Put16(central, 0x21);
        Put32(central, crc); Put32(central, quint32(data.size())); Put32(central, quint32(data.size()));
        Put16(central, quint16(name.size())); Put16(central, 0); Put16(central, 0); Put16(central, 0);
        Put16(central, 0); Put32(central, 0); Put32(central, offset);
        central += name;
    }
    const quint32 centralOffset = quint32(zip.size());
    zip += central;
    Put32(zip, 0x06054b50); Put16(zip, 0); Put16(zip, 0);
    Put16(zip, quint16(entries.size())); Put16(zip, quint16(entries.size()));
    Put32(zip, quint32(central.size())); Put32(zip, centralOffset); Put16(zip, 0);
    return zip;
}
