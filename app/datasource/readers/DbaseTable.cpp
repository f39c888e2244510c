#include "app/datasource/readers/DbaseTable.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "app/shell/TextTable.h"
#include "platform/ComError.h"
#include "platform/Cp1252.h"
#include "platform/LazyLibrary.h"
#include "platform/MemoryBudget.h"

#include <QDate>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>
#include <shapefil.h>

namespace Quillmark5 {

namespace readers {

int64_t DbaseMaxFileBytes()
{
    return platform::MemoryBudget();
}

int64_t DbaseMaxMemoBytes()
{
    return platform::MemoryBudget() / 2;
}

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
// The header of a table of fileSize bytes, of which dbf holds the first
// (at least the header, or the whole file where it is shorter).
void CheckDbaseHeader(const QByteArray &dbf, int64_t fileSize)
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
    // dBase 7 (level 4 in the low bits) has a longer header and 48-byte
    // field descriptors that shapelib does not know: read as dBase III they
    // would give columns of nonsense.
    if ((static_cast<uint8_t>(dbf[0]) & 0x07) == 4)
        RaiseReaderError(QStringLiteral("The table is a dBase 7 table, which cannot be read on this system; "
                                        "save it as a dBase IV table."));
    const int fieldSlots = (headerLength - 32) / 32;
    int fields = 0;
    int64_t width = 1;
    for (int i = 0; i < fieldSlots; ++i) {
        const int at = 32 + 32 * i;
        if (static_cast<uint8_t>(dbf[at]) == 0x0D)
            break;
        // shapelib takes every width from its one byte; the next byte is
        // the decimal count, which some writers fill for text fields too.
        // A field takes at least one byte of each record, so that the
        // values read stay fewer than the bytes of the file.
        const int fieldWidth = static_cast<uint8_t>(dbf[at + 16]);
        if (fieldWidth == 0)
            RaiseReaderError(QStringLiteral("The dBase header is damaged (field %1 has width 0).").arg(i + 1));
        width += fieldWidth;
        ++fields;
    }
    if (fields == 0)
        RaiseReaderError(QStringLiteral("The dBase table has no fields."));
    if (width > recordLength)
        RaiseReaderError(QStringLiteral("The dBase fields (%1 bytes) do not fit the record length (%2).")
                             .arg(width)
                             .arg(recordLength));
    if (int64_t(headerLength) + int64_t(records) * recordLength > fileSize)
        RaiseReaderError(QStringLiteral("The dBase table is truncated: %1 records of %2 bytes do not fit the file.")
                             .arg(records)
                             .arg(recordLength));
}

bool IsVisualFoxProVersion(uint8_t version)
{
    return version == 0x30 || version == 0x31 || version == 0x32;
}

bool IsFoxProVersion(uint8_t version)
{
    return IsVisualFoxProVersion(version) || version == 0xF5 || version == 0xFB;
}

// How a field's bytes are read.
enum class DbaseValue {
    Text,
    VarText,
    Number,
    Integer,
    Double,
    Currency,
    Date,
    DateTime,
    Logical,
    Memo,
    NullFlags,
    Unread
};

struct DbaseField {
    DbaseValue type = DbaseValue::Unread;
    int offset = 0; // in the record, after the deletion flag
    int width = 0;
    int nullBit = -1;   // in the null flags: the value is Null
    int lengthBit = -1; // in the null flags: the varchar is shorter than the field
};

DbaseValue DbaseValueType(char type, int width, bool visualFoxPro)
{
    switch (type) {
    case 'C': return DbaseValue::Text;
    case 'N':
    case 'F': return DbaseValue::Number;
    case 'D': return DbaseValue::Date;
    case 'L': return DbaseValue::Logical;
    case 'M': return DbaseValue::Memo;
    case '0': return DbaseValue::NullFlags;
    // The binary fields of Visual FoxPro, each of a fixed width; a 'B' of
    // dBase is a binary memo.
    case 'I': return width == 4 ? DbaseValue::Integer : DbaseValue::Unread;
    case 'Y': return width == 8 ? DbaseValue::Currency : DbaseValue::Unread;
    case 'T': return width == 8 ? DbaseValue::DateTime : DbaseValue::Unread;
    case 'B': return visualFoxPro && width == 8 ? DbaseValue::Double : DbaseValue::Unread;
    case 'V': return visualFoxPro ? DbaseValue::VarText : DbaseValue::Unread;
    default: return DbaseValue::Unread;
    }
}

// The record set's type of a field.
platform::DataTypeEnum DbaseFieldType(DbaseValue value)
{
    switch (value) {
    case DbaseValue::Text:
    case DbaseValue::VarText: return platform::adVarWChar;
    case DbaseValue::Number:
    case DbaseValue::Double: return platform::adDouble;
    case DbaseValue::Integer: return platform::adInteger;
    case DbaseValue::Currency: return platform::adCurrency;
    case DbaseValue::Date:
    case DbaseValue::DateTime: return platform::adDate;
    case DbaseValue::Logical: return platform::adBoolean;
    case DbaseValue::Memo:
    case DbaseValue::NullFlags:
    case DbaseValue::Unread: return platform::adLongVarWChar;
    }
    return platform::adLongVarWChar;
}

// The most ten-thousandths an amount may have for the record set to hold it.
constexpr int64_t kDbaseMaxCurrencyUnits = int64_t(9'000'000'000'000'000'000);

// A date and time of Visual FoxPro: the Julian day number, then the
// milliseconds since midnight. All zero or blank is an empty value.
QVariant DbaseDateTime(const QByteArray &bytes)
{
    const int32_t day = qFromLittleEndian<int32_t>(bytes.constData());
    const int32_t ms = qFromLittleEndian<int32_t>(bytes.constData() + 4);
    if ((day == 0 && ms == 0) || bytes == QByteArray(8, ' ') || ms < 0 || ms >= 86'400'000)
        return QVariant();
    const QDate date = QDate::fromJulianDay(day);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return QVariant();
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(ms), Qt::UTC);
}

// The block a memo field names: a 32-bit integer in a field of width 4
// (Visual FoxPro), else digits. 0 for none, and for a field that is no
// number.
uint64_t DbaseMemoBlock(const QByteArray &bytes)
{
    if (bytes.size() == 4)
        return qFromLittleEndian<uint32_t>(bytes.constData());
    bool ok = false;
    const qulonglong block = bytes.trimmed().toULongLong(&ok);
    return ok ? block : 0;
}

// The memos of a .dbt or .fpt file. Every block and length is checked
// against the file before anything is copied, and the memo text delivered
// in all is bounded.
class DbaseMemoReader {
public:
    DbaseMemoReader(const DbaseMemoFile &file, uint8_t version) : bytes_(file.bytes), path_(file.path)
    {
        if (file.kind == DbaseMemoFile::Kind::Fpt) {
            format_ = Format::FoxPro;
            if (bytes_.size() < 8)
                RaiseReaderError(QStringLiteral("The memo file is too short for its header."));
            blockSize_ = qFromBigEndian<uint16_t>(bytes_.constData() + 6);
        } else if (version & 0x08) {
            format_ = Format::Dbase4;
            if (bytes_.size() < 22)
                RaiseReaderError(QStringLiteral("The memo file is too short for its header."));
            blockSize_ = qFromLittleEndian<uint16_t>(bytes_.constData() + 20);
        } else {
            format_ = Format::Dbase3;
            blockSize_ = 512;
        }
        if (blockSize_ == 0)
            RaiseReaderError(QStringLiteral("The memo file is damaged (block size 0)."));
    }

    // The memo's bytes; empty for block 0 (no memo).
    QByteArray Memo(uint64_t block)
    {
        if (block == 0)
            return QByteArray();
        const int64_t size = bytes_.size();
        if (size == 0 || block > uint64_t(size - 1) / blockSize_)
            Damaged(QStringLiteral("block %1 lies outside it").arg(block));
        const int64_t at = int64_t(block * blockSize_);
        const char *p = bytes_.constData() + at;
        int64_t start = at;
        int64_t length = 0;
        // A dBase IV block starts FF FF 08 00; without that mark it is read
        // the dBase III way.
        const bool dbase4Block =
            format_ == Format::Dbase4 && size - at >= 4 && std::memcmp(p, "\xff\xff\x08\x00", 4) == 0;
        if (format_ == Format::FoxPro || dbase4Block) {
            if (size - at < 8)
                Damaged(QStringLiteral("the memo in block %1 runs past its end").arg(block));
            start = at + 8;
            if (format_ == Format::FoxPro) {
                length = qFromBigEndian<uint32_t>(p + 4);
            } else {
                // dBase IV counts the block's own 8 bytes in the length.
                length = int64_t(qFromLittleEndian<uint32_t>(p + 4)) - 8;
                if (length < 0)
                    Damaged(QStringLiteral("the memo in block %1 has a length of %2").arg(block).arg(length + 8));
            }
            if (length > size - start)
                Damaged(QStringLiteral("the memo in block %1 runs past its end").arg(block));
            Spend(length);
        } else {
            // dBase III: the text runs to the first end-of-file byte, looked
            // for no further than the text still allowed.
            const int64_t window = std::min(size - start, DbaseMaxMemoBytes() - used_ + 1);
            const void *end = std::memchr(p, 0x1A, size_t(window));
            length = end ? static_cast<const char *>(end) - p : window;
            if (!end && length > DbaseMaxMemoBytes() - used_) {
                // Refused: its whole length, to say what it needs.
                end = std::memchr(p, 0x1A, size_t(size - start));
                length = end ? static_cast<const char *>(end) - p : size - start;
            }
            Spend(length);
        }
        return QByteArray(bytes_.constData() + start, qsizetype(length));
    }

private:
    enum class Format { Dbase3, Dbase4, FoxPro };

    [[noreturn]] static void Damaged(const QString &what)
    {
        RaiseReaderError(QStringLiteral("The memo file is damaged: %1.").arg(what));
    }

    // text-ids: 300560
    void Spend(int64_t length)
    {
        // A memo's text takes up to two bytes a character once decoded.
        if (length > DbaseMaxMemoBytes() - used_)
            RaiseReaderError(LoadOverBudgetText(PartOfFileLoadSubject(GetText(300560), path_),
                                                2 * (used_ + length), platform::MemoryBudget()));
        used_ += length;
    }

    const QByteArray &bytes_;
    QString path_;
    Format format_ = Format::Dbase3;
    uint32_t blockSize_ = 512;
    int64_t used_ = 0;
};

} // namespace

int64_t DbaseLoadBytes(const QByteArray &head, int64_t fileSize)
{
    CheckDbaseHeader(head, fileSize);
    const int64_t records = int64_t(qFromLittleEndian<uint32_t>(head.constData() + 4));
    const int64_t headerLength = qFromLittleEndian<uint16_t>(head.constData() + 8);
    const int64_t recordLength = qFromLittleEndian<uint16_t>(head.constData() + 10);
    const int64_t fields = std::max<int64_t>((headerLength - 32) / 32, 1);
    // A record holds its characters (a byte each, as a text of Latin-1 is
    // held), and for every value its end, its Null mark and the number or
    // date it may be read as; the print mark and the view besides.
    const int64_t perRecord = recordLength + fields * 8 + 16;
    const int64_t held = records * perRecord;
    return held + std::max<int64_t>(fileSize, held);
}

DbaseRecordPlaces DbaseRecordsOf(const QByteArray &head)
{
    return {qFromLittleEndian<uint16_t>(head.constData() + 8), qFromLittleEndian<uint16_t>(head.constData() + 10)};
}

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

bool DbaseHasMemoFields(const QByteArray &dbf)
{
    if (dbf.size() < 32)
        return false;
    const qsizetype headerEnd = std::min<qsizetype>(dbf.size(), DbaseU16(dbf, 8));
    for (qsizetype at = 32; at + 32 <= headerEnd && static_cast<uint8_t>(dbf[at]) != 0x0D; at += 32)
        if (dbf[at + 11] == 'M')
            return true;
    return false;
}

QString DbaseMemoSuffix(const QByteArray &dbf)
{
    return !dbf.isEmpty() && IsFoxProVersion(static_cast<uint8_t>(dbf[0])) ? QStringLiteral("fpt")
                                                                            : QStringLiteral("dbt");
}

DbaseTable ReadDbaseTable(const QByteArray &dbf, const QByteArray &cpg, bool fieldsOnly, const DbaseMemoFile &memo,
                          int64_t fileSize)
{
    CheckDbaseHeader(dbf, fileSize >= 0 ? fileSize : dbf.size());
    const uint8_t version = static_cast<uint8_t>(dbf[0]);
    const bool visualFoxPro = IsVisualFoxProVersion(version);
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
    // Every value decodes on its own: a character cut by the field's width
    // must not carry over into the next value.
    QStringDecoder decoder(DbaseCodecName(codePage ? QString::fromLatin1(codePage) : QString()).constData(),
                           QStringConverter::Flag::Stateless);
    const auto decode = [&decoder](const QByteArray &raw) {
        if (decoder.isValid()) {
            decoder.resetState();
            return QString(decoder.decode(raw));
        }
        return platform::FromCp1252(raw);
    };
    const auto untilNul = [](const QByteArray &raw) {
        const qsizetype nul = raw.indexOf('\0');
        return nul >= 0 ? raw.left(nul) : raw;
    };

    DbaseTable table;
    table.rs = platform::RecordSet::Create();
    auto &fields = table.rs->Fields();
    const int fieldCount = shp.DBFGetFieldCount(h);
    std::vector<DbaseField> layout(fieldCount);
    std::vector<uint8_t> flags(fieldCount);
    std::vector<QByteArray> rawNames(fieldCount);
    int offset = 1;
    int nullFlagsField = -1;
    bool hasMemo = false;
    for (int i = 0; i < fieldCount; ++i) {
        char rawName[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        shp.DBFGetFieldInfo(h, i, rawName, &width, &decimals);
        rawNames[i] = QByteArray(rawName);
        layout[i].offset = offset;
        layout[i].width = width;
        offset += width;
        // The descriptor's flags byte (Visual FoxPro: system, nullable, binary).
        const qsizetype flagsAt = 32 + 32 * qsizetype(i) + 18;
        flags[i] = flagsAt < dbf.size() ? static_cast<uint8_t>(dbf[flagsAt]) : 0;
        layout[i].type = DbaseValueType(shp.DBFGetNativeFieldType(h, i), width, visualFoxPro);
        if (layout[i].type == DbaseValue::NullFlags && nullFlagsField < 0)
            nullFlagsField = i;
        hasMemo = hasMemo || layout[i].type == DbaseValue::Memo;
    }
    // The null flags hold a bit for each field that may be Null, and for each
    // varchar or varbinary one before it that says its value is shorter than
    // the field (its length then in the field's last byte).
    if (nullFlagsField >= 0) {
        int bit = 0;
        for (int i = 0; i < fieldCount; ++i) {
            const char type = shp.DBFGetNativeFieldType(h, i);
            if (i == nullFlagsField)
                continue;
            if (visualFoxPro && (type == 'V' || type == 'Q'))
                layout[i].lengthBit = bit++;
            if (flags[i] & 0x02)
                layout[i].nullBit = bit++;
        }
    }
    std::unique_ptr<DbaseMemoReader> memos;
    if (hasMemo && memo.kind != DbaseMemoFile::Kind::None)
        memos = std::make_unique<DbaseMemoReader>(memo, version);

    QSet<QString> used;
    for (int i = 0; i < fieldCount; ++i) {
        if (layout[i].type == DbaseValue::NullFlags)
            continue;
        QString name = decode(rawNames[i]).trimmed();
        if (name.isEmpty() || used.contains(name.toLower()))
            name = QStringLiteral("F%1").arg(i + 1);
        used.insert(name.toLower());
        // Memos without their file, pictures, OLE objects and other binary
        // data, and fields of kinds this reader does not know come through
        // empty.
        if (layout[i].type == DbaseValue::Memo && !memos) {
            layout[i].type = DbaseValue::Unread;
            table.memoFieldsWithoutFile.append(name);
        } else if (layout[i].type == DbaseValue::Unread) {
            table.unreadFields.append(name);
        }
        const platform::DataTypeEnum type = DbaseFieldType(layout[i].type);
        if (type == platform::adVarWChar)
            fields.Append(name, type, std::max(layout[i].width, 1));
        else if (type == platform::adLongVarWChar)
            fields.Append(name, type, 536870910);
        else
            fields.Append(name, type);
    }
    // A header whose only field is Visual FoxPro's null flags, or whose
    // fields shapelib did not take, describes no value: read as an empty
    // table, a job bound to it would print blank fields without a word.
    if (fields.Count() == 0)
        RaiseReaderError(QStringLiteral("The dBase table has no fields."));
    table.rs->Open();
    const int records = shp.DBFGetRecordCount(h);
    QVariantList values;
    for (int r = 0; r < records; ++r) {
        if (shp.DBFIsRecordDeleted(h, r))
            continue;
        const char *tuple = shp.DBFReadTuple(h, r);
        if (!tuple)
            RaiseReaderError(QStringLiteral("Record %1 of the dBase table cannot be read.").arg(r + 1));
        const QByteArray record(tuple, offset);
        const auto bitSet = [&](int bit) {
            if (bit < 0 || nullFlagsField < 0 || bit / 8 >= layout[nullFlagsField].width)
                return false;
            return ((static_cast<uint8_t>(record[layout[nullFlagsField].offset + bit / 8]) >> (bit % 8)) & 1) != 0;
        };
        values.clear();
        for (int i = 0; i < fieldCount; ++i) {
            const DbaseField &f = layout[i];
            if (f.type == DbaseValue::NullFlags)
                continue;
            QVariant v;
            const QByteArray bytes = record.mid(f.offset, f.width);
            if (f.type == DbaseValue::Unread || bitSet(f.nullBit)) {
                values.append(v);
                continue;
            }
            const QByteArray raw = bytes.trimmed();
            switch (f.type) {
            case DbaseValue::Text: {
                // Leading blanks are part of the value (codes aligned
                // right), only the padding goes.
                QString decoded = decode(untilNul(bytes));
                while (!decoded.isEmpty() && decoded.back().isSpace())
                    decoded.chop(1);
                if (!decoded.trimmed().isEmpty())
                    v = decoded;
                break;
            }
            case DbaseValue::VarText: {
                QByteArray value = bytes;
                if (bitSet(f.lengthBit))
                    value.truncate(static_cast<uint8_t>(bytes.back()));
                value = untilNul(value);
                if (!value.isEmpty())
                    v = decode(value);
                break;
            }
            case DbaseValue::Number: {
                bool ok = false;
                const double d = raw.toDouble(&ok);
                // A number the record set cannot hold (NaN, infinite) is
                // Null, like one that does not read.
                if (ok && std::isfinite(d))
                    v = d;
                break;
            }
            case DbaseValue::Integer:
                v = qFromLittleEndian<int32_t>(bytes.constData());
                break;
            case DbaseValue::Double: {
                const double d = qFromLittleEndian<double>(bytes.constData());
                if (std::isfinite(d))
                    v = d;
                break;
            }
            case DbaseValue::Currency: {
                // Ten-thousandths; the record set holds amounts up to about
                // 9.2E14, the rest is Null.
                const int64_t amount = qFromLittleEndian<int64_t>(bytes.constData());
                if (amount > -kDbaseMaxCurrencyUnits && amount < kDbaseMaxCurrencyUnits)
                    v = double(amount) / 10000.0;
                break;
            }
            case DbaseValue::Date: {
                const QDate date = QDate::fromString(QString::fromLatin1(raw), QStringLiteral("yyyyMMdd"));
                // A date before the year 100 is one the record set cannot
                // hold: Null, like a date that does not read.
                if (date.isValid() && date.year() >= 100)
                    v = QDateTime(date, QTime(0, 0), Qt::UTC);
                break;
            }
            case DbaseValue::DateTime:
                v = DbaseDateTime(bytes);
                break;
            case DbaseValue::Logical:
                if (!raw.isEmpty()) {
                    const char c = raw[0];
                    if (c == 'T' || c == 't' || c == 'Y' || c == 'y')
                        v = true;
                    else if (c == 'F' || c == 'f' || c == 'N' || c == 'n')
                        v = false;
                }
                break;
            case DbaseValue::Memo: {
                const QByteArray text = memos->Memo(DbaseMemoBlock(bytes));
                if (!text.isEmpty())
                    v = decode(text);
                break;
            }
            case DbaseValue::NullFlags:
            case DbaseValue::Unread:
                break;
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
