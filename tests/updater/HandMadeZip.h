// Writes zip archives byte by byte for the archive tests, so that every field
// a hostile archive could lie in (names, sizes, CRCs, flags, attributes) can
// be set by hand.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

struct HandMadeZipEntry {
    QByteArray name;
    QByteArray data;
    // Deflate the data (else stored).
    bool deflate = false;
    // Unix mode in the external attributes (0: made on MS-DOS, no mode).
    uint32_t unixMode = 0100644;
    // Overrides of what the headers declare; -1 keeps the true value.
    int64_t declaredSize = -1;
    int64_t declaredCrc = -1;
    bool encryptedFlag = false;
};

class HandMadeZip {
public:
    HandMadeZip &Add(HandMadeZipEntry entry)
    {
        entries_.append(std::move(entry));
        return *this;
    }
    HandMadeZip &AddFile(const QByteArray &name, const QByteArray &data, uint32_t mode = 0100644)
    {
        HandMadeZipEntry entry;
        entry.name = name;
        entry.data = data;
        entry.unixMode = mode;
        return Add(entry);
    }

    // A symbolic link named name, pointing at /etc/passwd.
    static HandMadeZipEntry SymbolicLink(const QByteArray &name)
    {
        HandMadeZipEntry entry;
        entry.name = name;
        entry.data = "/etc/passwd";
        entry.unixMode = 0120777;
        return entry;
    }
    // A few deflated bytes that declare 1 GiB.
    static HandMadeZipEntry DeclaredHuge(const QByteArray &name)
    {
        HandMadeZipEntry entry;
        entry.name = name;
        entry.data = QByteArray(100, 'x');
        entry.deflate = true;
        entry.declaredSize = 1LL << 30;
        return entry;
    }

    static QByteArray RawDeflate(const QByteArray &data)
    {
        // qCompress: 4 bytes of size, then a zlib stream (2-byte header,
        // raw deflate, 4-byte Adler-32).
        const QByteArray zlib = qCompress(data, 9);
        return zlib.mid(6, zlib.size() - 10);
    }

    QByteArray Bytes() const
    {
        QByteArray out;
        QByteArray central;
        for (const HandMadeZipEntry &entry : entries_) {
            const QByteArray packed = entry.deflate ? RawDeflate(entry.data) : entry.data;
            const uint32_t crc = entry.declaredCrc >= 0
                                     ? uint32_t(entry.declaredCrc)
                                     : Crc32(entry.data);
            const uint32_t size = entry.declaredSize >= 0 ? uint32_t(entry.declaredSize) : uint32_t(entry.data.size());
            const uint16_t flags = entry.encryptedFlag ? 1 : 0;
            const uint16_t method = entry.deflate ? 8 : 0;
            const uint32_t offset = uint32_t(out.size());
            Put32(out, 0x04034b50);
            Put16(out, 20);
            Put16(out, flags);
            Put16(out, method);
            Put16(out, 0);      // time
            Put16(out, 0x5821); // 1 January 2024
            Put32(out, crc);
            Put32(out, uint32_t(packed.size()));
            Put32(out, size);
            Put16(out, uint16_t(entry.name.size()));
            Put16(out, 0);
            out += entry.name;
            out += packed;

            Put32(central, 0x02014b50);
            Put16(central, entry.unixMode ? uint16_t(0x0314) : uint16_t(20)); // made by: unix 3.0, or MS-DOS
            Put16(central, 20);
            Put16(central, flags);
            Put16(central, method);
            Put16(central, 0);
            Put16(central, 0x5821);
            Put32(central, crc);
            Put32(central, uint32_t(packed.size()));
            Put32(central, size);
            Put16(central, uint16_t(entry.name.size()));
            Put16(central, 0);
            Put16(central, 0);
            Put16(central, 0);
            Put16(central, 0);
            Put32(central, entry.unixMode << 16);
            Put32(central, offset);
            central += entry.name;
        }
        const uint32_t centralOffset = uint32_t(out.size());
        out += central;
        Put32(out, 0x06054b50);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, uint16_t(entries_.size()));
        Put16(out, uint16_t(entries_.size()));
        Put32(out, uint32_t(central.size()));
        Put32(out, centralOffset);
        Put16(out, 0);
        return out;
    }

    bool Write(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes()) >= 0 && file.flush();
    }

    static uint32_t Crc32(const QByteArray &data)
    {
        uint32_t crc = 0xffffffffu;
        for (const char c : data) {
            crc ^= uint8_t(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

private:
    static void Put16(QByteArray &out, uint16_t v)
    {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    }
    static void Put32(QByteArray &out, uint32_t v)
    {
        Put16(out, uint16_t(v & 0xffff));
        Put16(out, uint16_t(v >> 16));
    }
    QVector<HandMadeZipEntry> entries_;
};
