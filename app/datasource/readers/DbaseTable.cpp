#include "app/datasource/readers/DbaseTable.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "platform/ComError.h"
#include "platform/Cp1252.h"
#include "platform/LazyLibrary.h"

#include <QDate>
#include <QSet>
#include <QStringDecoder>
#include <cstring>
#include <limits>
#include <shapefil.h>

namespace Quillmark5 {

namespace readers {

namespace {

// shapelib reads through hooks; ours serve the table and its .cpg from
// memory. The hooks carry no context, so the bytes for the open in progress
// are named by a thread-local pointer; afterwards each open file carries its
// own.
struct DbaseMemoryFile {
    const QByteArray *bytes;
    SAOffset pos;
};
struct DbaseOpenFiles {
    const QByteArray *dbf;
    const QByteArray *cpg;
};
thread_local const DbaseOpenFiles *tDbaseOpening = nullptr;

SAFile DbaseHookOpen(const char *name, const char *access)
{
    if (!tDbaseOpening || !name || !access || access[0] != 'r' || std::strchr(access, '+'))
        return nullptr;
    const QByteArray lower = QByteArray(name).toLower();
    const QByteArray *bytes = nullptr;
    if (lower.endsWith(".dbf"))
        bytes = tDbaseOpening->dbf;
    else if (lower.endsWith(".cpg"))
        bytes = tDbaseOpening->cpg;
    if (!bytes || bytes->isNull())
        return nullptr;
    return reinterpret_cast<SAFile>(new DbaseMemoryFile{bytes, 0});
}

SAOffset DbaseHookRead(void *p, SAOffset size, SAOffset count, SAFile file)
{
    auto *f = reinterpret_cast<DbaseMemoryFile *>(file);
    if (size == 0 || count == 0)
        return 0;
    const SAOffset total = static_cast<SAOffset>(f->bytes->size());
    const SAOffset left = f->pos < total ? total - f->pos : 0;
    // Like fread, a partial last item is copied too (shapelib reads the
    // .cpg file as one item of its buffer's size).
    const SAOffset wanted = count > std::numeric_limits<SAOffset>::max() / size ? std::numeric_limits<SAOffset>::max()
                                                                              : size * count;
    const SAOffset bytes = std::min(wanted, left);
    if (bytes > 0)
        std::memcpy(p, f->bytes->constData() + f->pos, bytes);
    f->pos += bytes;
    return bytes / size;
}

SAOffset DbaseHookWrite(void *, SAOffset, SAOffset, SAFile)
{
    return 0;
}

SAOffset DbaseHookSeek(SAFile file, SAOffset offset, int whence)
{
    auto *f = reinterpret_cast<DbaseMemoryFile *>(file);
    const SAOffset total = static_cast<SAOffset>(f->bytes->size());
    SAOffset base = 0;
    if (whence == SEEK_CUR)
        base = f->pos;
    else if (whence == SEEK_END)
        base = total;
    f->pos = base + offset;
    return 0;
}

SAOffset DbaseHookTell(SAFile file)
{
    return reinterpret_cast<DbaseMemoryFile *>(file)->pos;
}

int DbaseHookFlush(SAFile)
{
    return 0;
}

int DbaseHookClose(SAFile file)
{
    delete reinterpret_cast<DbaseMemoryFile *>(file);
    return 0;
}

int DbaseHookRemove(const char *)
{
    return -1;
}

void DbaseHookError(const char *) {}

double DbaseHookAtof(const char *text)
{
    return QByteArray(text).trimmed().toDouble();
}

#define KV_SHAPELIB_FUNCTIONS(F)                                                                                       \
    F(SASetupDefaultHooks)                                                                                             \
    F(DBFOpenLL) F(DBFClose) F(DBFGetCodePage) F(DBFGetFieldCount) F(DBFGetFieldInfo) F(DBFGetNativeFieldType)         \
        F(DBFGetRecordCount) F(DBFIsRecordDeleted) F(DBFIsAttributeNULL) F(DBFReadStringAttribute) F(DBFReadTuple)

struct ShapelibFunctions {
    KV_SHAPELIB_FUNCTIONS(KV_LAZY_FUNCTION)
    KV_LAZY_BINDER(ShapelibFunctions, KV_SHAPELIB_FUNCTIONS)
};

struct DbaseHandleCloser {
    const ShapelibFunctions *shp;
    void operator()(DBFInfo *h) const
    {
        if (h)
            shp->DBFClose(h);
    }
};

uint16_t DbaseU16(const QByteArray &b, int at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

// The header as shapelib will read it, checked against the file's size:
// header length, field descriptors inside it, record length covering the
// fields, and all records inside the file.
void CheckDbaseHeader(const QByteArray &dbf)
{
    if (dbf.size() < 32)
        RaiseReaderError(QStringLiteral("The file is too short for a dBase table."));
    const uint32_t records = static_cast<uint8_t>(dbf[4]) | (static_cast<uint8_t>(dbf[5]) << 8)
        | (static_cast<uint8_t>(dbf[6]) << 16) | (uint32_t(static_cast<uint8_t>(dbf[7])) << 24);
    const int headerLength = DbaseU16(dbf, 8);
    const int recordLength = DbaseU16(dbf, 10);
    if (headerLength < 32 + 32 || headerLength > dbf.size())
        RaiseReaderError(QStringLiteral("The dBase header is damaged (header length %1).").arg(headerLength));
    if (recordLength < 1)
        RaiseReaderError(QStringLiteral("The dBase header is damaged (record length %1).").arg(recordLength));
    const int fieldSlots = (headerLength - 32) / 32;
    int fields = 0;
    int64_t width = 1;
    for (int i = 0; i < fieldSlots; ++i) {
        const int at = 32 + 32 * i;
        if (static_cast<uint8_t>(dbf[at]) == 0x0D)
            break;
        // shapelib takes every width from its one byte; the next byte is
        // the decimal count, which some writers fill for text fields too.
        width += static_cast<uint8_t>(dbf[at + 16]);
        ++fields;
    }
    if (fields == 0)
        RaiseReaderError(QStringLiteral("The dBase table has no fields."));
    if (width > recordLength)
        RaiseReaderError(QStringLiteral("The dBase fields (%1 bytes) do not fit the record length (%2).")
                             .arg(width)
                             .arg(recordLength));
    if (int64_t(headerLength) + int64_t(records) * recordLength > dbf.size())
        RaiseReaderError(QStringLiteral("The dBase table is truncated: %1 records of %2 bytes do not fit the file.")
                             .arg(records)
                             .arg(recordLength));
}

} // namespace

QByteArray DbaseCodecName(const QString &codePage)
{
    const QString cp = codePage.trimmed().toUpper();
    if (cp.startsWith(QLatin1StringView("LDID/"))) {
        // The language drivers of dBase and FoxPro: the DOS drivers of
        // each country, then the Windows and Macintosh ones.
        switch (cp.mid(5).toInt()) {
        case 0x01: case 0x09: case 0x0B: case 0x0D: case 0x0F: case 0x11: case 0x15: case 0x18: case 0x19:
        case 0x1B:
            return "IBM437";
        case 0x02: case 0x0A: case 0x0E: case 0x10: case 0x12: case 0x14: case 0x16: case 0x1A: case 0x1D:
        case 0x25: case 0x37:
            return "IBM850";
        case 0x1F: case 0x22: case 0x23: case 0x40: case 0x64: case 0x87: return "IBM852";
        case 0x08: case 0x17: case 0x66: return "IBM865";
        case 0x1C: case 0x6C: return "IBM863";
        case 0x24: return "IBM860";
        case 0x26: case 0x65: return "IBM866";
        case 0x67: return "IBM861";
        case 0x6A: case 0x86: return "IBM737";
        case 0x6B: case 0x88: return "IBM857";
        case 0x03: case 0x57: case 0x58: case 0x59: return "windows-1252";
        case 0x04: return "macintosh";
        case 0x13: case 0x7B: return "Shift_JIS";
        case 0x4D: case 0x7A: return "GBK";
        case 0x4E: case 0x79: return "windows-949";
        case 0x4F: case 0x78: return "Big5";
        case 0x50: case 0x7C: return "windows-874";
        case 0x7D: return "windows-1255";
        case 0x7E: return "windows-1256";
        case 0x96: return "x-mac-cyrillic";
        case 0xC8: return "windows-1250";
        case 0xC9: return "windows-1251";
        case 0xCA: return "windows-1254";
        case 0xCB: return "windows-1253";
        case 0xCC: return "windows-1257";
        default: return "windows-1252";
        }
    }
    if (cp.startsWith(QLatin1StringView("UTF-8")) || cp.startsWith(QLatin1StringView("UTF8")))
        return "UTF-8";
    QString digits = cp;
    for (const char *prefix : {"ANSI ", "CP", "OEM ", "WINDOWS-", "IBM"})
        if (digits.startsWith(QLatin1StringView(prefix)))
            digits = digits.mid(static_cast<qsizetype>(std::strlen(prefix))).trimmed();
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (ok) {
        if (n >= 1250 && n <= 1258)
            return "windows-" + QByteArray::number(n);
        if (n >= 88591 && n <= 885916)
            return "ISO-8859-" + QByteArray::number(n - 88590);
        if (n == 65001)
            return "UTF-8";
        if (n == 932)
            return "Shift_JIS";
        if (n == 936)
            return "GBK";
        if (n == 949)
            return "windows-949";
        if (n == 950)
            return "Big5";
        if (n == 874)
            return "windows-874";
        if (n >= 437 && n <= 869)
            return "IBM" + QByteArray::number(n);
    }
    if (cp.startsWith(QLatin1StringView("ISO")) || cp.startsWith(QLatin1StringView("KOI8")))
        return cp.toLatin1();
    return "windows-1252";
}

DbaseTable ReadDbaseTable(const QByteArray &dbf, const QByteArray &cpg, bool fieldsOnly)
{
    CheckDbaseHeader(dbf);
    const auto &shp = ReaderLibrary<ShapelibFunctions>(KV_SONAME_SHP);
    SAHooks hooks;
    shp.SASetupDefaultHooks(&hooks);
    hooks.FOpen = DbaseHookOpen;
    hooks.FRead = DbaseHookRead;
    hooks.FWrite = DbaseHookWrite;
    hooks.FSeek = DbaseHookSeek;
    hooks.FTell = DbaseHookTell;
    hooks.FFlush = DbaseHookFlush;
    hooks.FClose = DbaseHookClose;
    hooks.Remove = DbaseHookRemove;
    hooks.Error = DbaseHookError;
    hooks.Atof = DbaseHookAtof;
    const DbaseOpenFiles files{&dbf, &cpg};
    tDbaseOpening = &files;
    std::unique_ptr<DBFInfo, DbaseHandleCloser> handle(shp.DBFOpenLL("table.dbf", "rb", &hooks),
                                                       DbaseHandleCloser{&shp});
    tDbaseOpening = nullptr;
    if (!handle)
        RaiseReaderError(QStringLiteral("The file is no dBase table."));
    DBFHandle h = handle.get();

    const char *codePage = shp.DBFGetCodePage(h);
    QStringDecoder decoder(DbaseCodecName(codePage ? QString::fromLatin1(codePage) : QString()).constData());
    const auto decode = [&decoder](const char *text) {
        const QByteArray raw(text ? text : "");
        if (decoder.isValid())
            return QString(decoder.decode(raw));
        return platform::FromCp1252(raw);
    };

    DbaseTable table;
    table.rs = platform::RecordSet::Create();
    auto &fields = table.rs->Fields();
    const int fieldCount = shp.DBFGetFieldCount(h);
    std::vector<char> types(fieldCount);
    // Where each field lies in a record, as shapelib lays them out: the
    // deletion flag, then the fields one after the other.
    std::vector<int> offsets(fieldCount);
    std::vector<int> widths(fieldCount);
    int offset = 1;
    QSet<QString> used;
    for (int i = 0; i < fieldCount; ++i) {
        char rawName[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        shp.DBFGetFieldInfo(h, i, rawName, &width, &decimals);
        offsets[i] = offset;
        widths[i] = width;
        offset += width;
        QString name = decode(rawName).trimmed();
        if (name.isEmpty() || used.contains(name.toLower()))
            name = QStringLiteral("F%1").arg(i + 1);
        used.insert(name.toLower());
        types[i] = shp.DBFGetNativeFieldType(h, i);
        switch (types[i]) {
        case 'C':
            fields.Append(name, platform::adVarWChar, std::max(width, 1));
            break;
        case 'N':
        case 'F':
            fields.Append(name, platform::adDouble);
            break;
        case 'D':
            fields.Append(name, platform::adDate);
            break;
        case 'L':
            fields.Append(name, platform::adBoolean);
            break;
        default:
            // Memo and binary fields live in other files or formats that
            // shapelib does not read; they come through empty.
            fields.Append(name, platform::adLongVarWChar, 536870910);
            table.unreadFields.append(name);
            types[i] = 0;
            break;
        }
    }
    table.rs->Open();
    const int records = shp.DBFGetRecordCount(h);
    QVariantList values;
    for (int r = 0; r < records; ++r) {
        if (shp.DBFIsRecordDeleted(h, r))
            continue;
        values.clear();
        for (int i = 0; i < fieldCount; ++i) {
            QVariant v;
            if (types[i] != 0 && !shp.DBFIsAttributeNULL(h, r, i)) {
                const char *text = shp.DBFReadStringAttribute(h, r, i);
                const QByteArray raw = QByteArray(text ? text : "").trimmed();
                switch (types[i]) {
                case 'C': {
                    // shapelib trims both ends; leading blanks are part of
                    // the value (codes aligned right), only the padding goes.
                    const char *record = shp.DBFReadTuple(h, r);
                    QByteArray value = record ? QByteArray(record + offsets[i], widths[i]) : QByteArray();
                    const qsizetype nul = value.indexOf('\0');
                    if (nul >= 0)
                        value.truncate(nul);
                    QString decoded = decode(value.constData());
                    while (!decoded.isEmpty() && decoded.back().isSpace())
                        decoded.chop(1);
                    if (!decoded.trimmed().isEmpty())
                        v = decoded;
                    break;
                }
                case 'N':
                case 'F': {
                    bool ok = false;
                    const double d = raw.toDouble(&ok);
                    if (ok)
                        v = d;
                    break;
                }
                case 'D': {
                    const QDate date = QDate::fromString(QString::fromLatin1(raw), QStringLiteral("yyyyMMdd"));
                    // A date before the year 100 is one the record set cannot
                    // hold: Null, like a date that does not read.
                    if (date.isValid() && date.year() >= 100)
                        v = QDateTime(date, QTime(0, 0), Qt::UTC);
                    break;
                }
                case 'L':
                    if (!raw.isEmpty()) {
                        const char c = raw[0];
                        if (c == 'T' || c == 't' || c == 'Y' || c == 'y')
                            v = true;
                        else if (c == 'F' || c == 'f' || c == 'N' || c == 'n')
                            v = false;
                    }
                    break;
                default:
                    break;
                }
            }
            values.append(v);
        }
        table.rs->AddNew(values);
        if (fieldsOnly)
            break;
    }
    if (table.rs->RecordCount() > 0)
        table.rs->MoveFirst();
    return table;
}

} // namespace readers

} // namespace Quillmark5
