// The saved form of a record set (label files, undo snapshots, the text
// table and plain files). All numbers are little-endian.
//
//   magic      8 bytes  "RSET" 0D 0A 1A 0A
//   version    u32      1
//   fields     u32      F
//   records    u64      N, below 2^31; 0 when there are no fields
//   F times:   name (str), type i32, definedSize i32, attributes i32,
//              precision u8, scale u8
//   filter     str      the filter in force ("" for none)
//   sort       str      the sort in force ("" for none)
//   F columns, each:
//              kind u8  (must be the storage kind of the field's type:
//                        1 int32, 2 int64, 3 double, 4 bool, 5 date,
//                        6 text, 7 bytes, 8 variant)
//              nulls    ceil(N/8) bytes, bit i%8 of byte i/8 set = Null
//              values:  int32: N x i32; int64 and date: N x i64 (dates in
//                       milliseconds since the start of Julian day 0,
//                       currency in 1/10,000); double: N x f64; bool:
//                       ceil(N/8) bytes of bits; text: N x u32 lengths in
//                       UTF-16 units (0 for Null), u64 total, total x u16;
//                       bytes: N x u32 lengths, u64 total, the bytes;
//                       variant: N x (tag u8 + value): 0 Null, 1 bool u8,
//                       2 i64, 3 f64, 4 str, 5 u32 length + bytes,
//                       6 date i64
//   end        4 bytes  "END."
//   str = u32 count of UTF-16 units, then the units.
//
// The reader checks every count and length against the bytes that are left
// before it allocates or copies, checks values against their field's type,
// and refuses anything after the end mark.
#include "platform/RecordSetData.h"
#include "platform/DateSerial.h"

#include <QDateTime>
#include <QIODevice>
#include <QSet>
#include <QtEndian>
#include <limits>
#include <memory>
#include <string>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the column blocks are copied as little-endian memory");

namespace platform {
namespace rs {

namespace {

constexpr uint8_t kMagic[8] = {'R', 'S', 'E', 'T', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr uint8_t kEnd[4] = {'E', 'N', 'D', '.'};
constexpr uint32_t kVersion = 1;
// The fewest bytes a field takes: its definition with a one-unit name and
// its column's kind byte. Field counts and names are bounded by the bytes
// there are, as the writer puts no bound on them.
constexpr size_t kMinFieldBytes = 4 + 2 + 4 + 4 + 4 + 1 + 1 + 1;

enum VariantTag : uint8_t {
    kTagNull = 0,
    kTagBool = 1,
    kTagInt = 2,
    kTagDouble = 3,
    kTagText = 4,
    kTagBytes = 5,
    kTagDate = 6
};

[[noreturn]] void Bad(const QString &why)
{
    RaiseRecordSetError(kRsErrInvalidFormat, QStringLiteral("Invalid file format. The record set data %1.").arg(why));
}

// Reads from bytes in memory or straight from a device of known size, so a
// file is copied once, into the columns, and never whole into a buffer.
class Reader {
public:
    Reader(const uint8_t *data, size_t size) : p_(data), size_(size) {}
    Reader(QIODevice *device, size_t size) : dev_(device), size_(size) {}

    size_t Left() const { return size_ - at_; }
    size_t At() const { return at_; }

    void Need(size_t n, const char *what) const
    {
        if (n > Left())
            Bad(QStringLiteral("is truncated: %1 needs %2 bytes at offset %3, %4 are left")
                    .arg(QLatin1String(what))
                    .arg(n)
                    .arg(at_)
                    .arg(Left()));
    }
    // Checks count * unit against what is left, without overflow.
    void NeedArray(uint64_t count, size_t unit, const char *what) const
    {
        if (count > Left() / unit)
            Bad(QStringLiteral("is truncated: %1 needs %2 x %3 bytes at offset %4, %5 are left")
                    .arg(QLatin1String(what))
                    .arg(count)
                    .arg(unit)
                    .arg(at_)
                    .arg(Left()));
    }
    void Copy(void *dst, size_t n, const char *what)
    {
        Need(n, what);
        if (n == 0)
            return;
        if (p_) {
            std::memcpy(dst, p_ + at_, n);
        } else {
            char *out = static_cast<char *>(dst);
            size_t done = 0;
            while (done < n) {
                const qint64 got = dev_->read(out + done, qint64(n - done));
                if (got <= 0)
                    Bad(QStringLiteral("could not be read at offset %1: %2").arg(at_ + done).arg(dev_->errorString()));
                done += size_t(got);
            }
        }
        at_ += n;
    }
    uint8_t U8(const char *what)
    {
        uint8_t v;
        Copy(&v, 1, what);
        return v;
    }
    uint32_t U32(const char *what)
    {
        quint32 v;
        Copy(&v, 4, what);
        return qFromLittleEndian(v);
    }
    int32_t I32(const char *what)
    {
        qint32 v;
        Copy(&v, 4, what);
        return qFromLittleEndian(v);
    }
    uint64_t U64(const char *what)
    {
        quint64 v;
        Copy(&v, 8, what);
        return qFromLittleEndian(v);
    }
    int64_t I64(const char *what)
    {
        qint64 v;
        Copy(&v, 8, what);
        return qFromLittleEndian(v);
    }
    double F64(const char *what)
    {
        double d;
        Copy(&d, 8, what);
        return d;
    }
    QString Str(uint32_t maxUnits, const char *what)
    {
        const uint32_t n = U32(what);
        if (n > maxUnits)
            Bad(QStringLiteral("has a %1 of %2 characters, more than the %3 allowed")
                    .arg(QLatin1String(what))
                    .arg(n)
                    .arg(maxUnits));
        NeedArray(n, 2, what);
        QString s(qsizetype(n), Qt::Uninitialized);
        Copy(s.data(), size_t(n) * 2, what);
        return s;
    }

private:
    const uint8_t *p_ = nullptr;
    QIODevice *dev_ = nullptr;
    size_t size_;
    size_t at_ = 0;
};

void ReadBits(Reader &r, BitVector &bits, size_t n, const char *what)
{
    r.Need((n + 7) / 8, what);
    bits.resize(n);
    r.Copy(bits.bytes(), bits.byteCount(), what);
    bits.MaskTail();
}

// The UTF-16 units of a text column, read in blocks and handed out a block
// or a value at a time.
class TextUnits {
public:
    TextUnits(Reader &r, size_t total, const char *what) : r_(r), left_(total), what_(what) {}
    // The units left in the block, or the next block whole (none at the
    // end); Unread gives the last `count` back.
    size_t NextBlock(const char16_t *&units)
    {
        if (at_ == have_)
            Refill();
        units = block_ + at_;
        const size_t count = have_ - at_;
        at_ = have_;
        return count;
    }
    void Unread(size_t count) { at_ -= count; }
    // The next `n` units, valid until the next call.
    const char16_t *Take(size_t n)
    {
        if (n <= have_ - at_) {
            at_ += n;
            return block_ + at_ - n;
        }
        if (have_ == at_ && n <= kUnits) {
            Refill();
            at_ = n;
            return block_;
        }
        // Across blocks, or longer than one.
        spill_.resize(n);
        const size_t kept = have_ - at_;
        std::memcpy(spill_.data(), block_ + at_, kept * 2);
        r_.Copy(spill_.data() + kept, (n - kept) * 2, what_);
        left_ -= n - kept;
        have_ = at_ = 0;
        return spill_.data();
    }

private:
    static constexpr size_t kUnits = 16384;
    void Refill()
    {
        have_ = std::min(kUnits, left_);
        r_.Copy(block_, have_ * 2, what_);
        left_ -= have_;
        at_ = 0;
    }

    Reader &r_;
    size_t left_;
    const char *what_;
    char16_t block_[kUnits];
    size_t have_ = 0, at_ = 0;
    std::u16string spill_;
};

void PutLatin1(uint8_t *to, const char16_t *units, size_t length)
{
    for (size_t k = 0; k < length; ++k)
        to[k] = uint8_t(units[k]);
}

// Reads the units of a text column whose ends in UTF-16 units are in
// `c.ends`: each text of Latin-1 one byte a character, each other one in its
// coded form (the ends then follow the bytes held).
void ReadTexts(Reader &r, Column &c, size_t n, size_t total, const char *what)
{
    // Room for every text one byte a character.
    ResizeForRead(c.bytes, total);
    auto units = std::make_unique<TextUnits>(r, total, what);
    // Blocks of Latin-1 alone go whole to their place, a byte a unit, up to
    // the first block with a character beyond Latin-1.
    size_t done = 0;
    for (;;) {
        const char16_t *block = nullptr;
        const size_t count = units->NextBlock(block);
        if (count == 0)
            return;
        if (!FitsLatin1(block, count)) {
            units->Unread(count);
            break;
        }
        PutLatin1(c.bytes.data() + done, block, count);
        done += count;
    }
    // From there on a text may be coded, so the texts' places in the
    // buffer move: `at` is where the text `row` begins in it, its units
    // from `unitStart` to `done` already there, a byte a unit.
    size_t row = 0;
    for (size_t step = size_t(1) << 62; step > 0; step >>= 1)
        if (row + step <= n && c.ends[row + step - 1] <= done)
            row += step;
    uint32_t unitStart = row == 0 ? 0 : c.ends[row - 1];
    size_t at = unitStart;
    // Coded texts take a little more room than their units, so the room
    // grows, by what is left and a little, when they outgrow it.
    const auto room = [&c, total](size_t from, size_t need, size_t unitsLeft) {
        if (from + need <= c.bytes.size())
            return;
        if (from + need > std::numeric_limits<uint32_t>::max())
            Bad(QStringLiteral("holds a column longer than the record set can keep"));
        if (from + need > c.bytes.capacity())
            c.bytes.reserve(from + need + unitsLeft + total / 32);
        c.bytes.resize(from + need);
    };
    Ends held; // once a text is coded
    bool anyCoded = false;
    const auto ended = [&](size_t bytes, bool isCoded) {
        if (isCoded && !anyCoded) {
            anyCoded = true;
            c.coded.resize(row);
            held.reserve(n);
            for (size_t k = 0; k < row; ++k)
                held.push_back(c.ends[k]);
        }
        at += bytes;
        unitStart = c.ends[row];
        if (anyCoded) {
            c.coded.push_back(isCoded);
            held.push_back(uint32_t(at));
        }
        ++row;
    };
    std::u16string joined;
    while (row < n) {
        const char16_t *block = nullptr;
        const size_t count = units->NextBlock(block);
        const size_t blockEnd = done + count;
        if (FitsLatin1(block, count)) {
            // Latin-1 alone: the block goes whole after what is in place,
            // and the texts that end in it are texts of Latin-1.
            room(at + (done - unitStart), count, total - blockEnd);
            PutLatin1(c.bytes.data() + at + (done - unitStart), block, count);
            done = blockEnd;
            while (row < n && c.ends[row] <= done)
                ended(c.ends[row] - unitStart, false);
            if (count == 0 && row < n)
                Bad(QStringLiteral("has a text column shorter than its values' lengths"));
            continue;
        }
        // Text by text while they begin in this block; the first may begin
        // before it, the last end after it.
        units->Unread(count);
        while (row < n && unitStart < blockEnd) {
            const uint32_t unitEnd = c.ends[row];
            const size_t length = unitEnd - unitStart;
            const char16_t *text = nullptr;
            if (unitStart < done) {
                joined.resize(length);
                for (size_t k = 0; k < done - unitStart; ++k)
                    joined[k] = c.bytes[at + k];
                std::memcpy(joined.data() + (done - unitStart), units->Take(unitEnd - done), (unitEnd - done) * 2);
                text = joined.data();
            } else {
                text = units->Take(length);
            }
            done = std::max<size_t>(done, unitEnd);
            if (FitsLatin1(text, length)) {
                room(at, length, total - unitEnd);
                PutLatin1(c.bytes.data() + at, text, length);
                ended(length, false);
            } else {
                const size_t utf8 = Utf8LengthOf(text, length);
                const size_t bytes = HeldCodedBytes(utf8, length);
                room(at, bytes, total - unitEnd);
                EncodeHeld(text, length, utf8, c.bytes.data() + at);
                ended(bytes, true);
            }
        }
    }
    c.bytes.resize(at);
    if (anyCoded)
        c.ends = std::move(held);
}

void ReadSpans(Reader &r, Column &c, size_t n, size_t unit, const char *what)
{
    r.NeedArray(n, 4, what);
    c.ends.clear();
    c.ends.reserve(n);
    uint64_t running = 0;
    constexpr size_t kBlock = 4096;
    uint32_t block[kBlock];
    for (size_t start = 0; start < n; start += kBlock) {
        const size_t count = std::min(kBlock, n - start);
        r.Copy(block, count * 4, what);
        for (size_t k = 0; k < count; ++k) {
            const size_t i = start + k;
            const uint32_t len = qFromLittleEndian(block[k]);
            if (len != 0 && c.nulls.get(i))
                Bad(QStringLiteral("holds a Null value with a length in record %1").arg(i + 1));
            running += len;
            if (running > std::numeric_limits<uint32_t>::max())
                Bad(QStringLiteral("holds a column longer than the record set can keep"));
            c.ends.push_back(uint32_t(running));
        }
    }
    const uint64_t total = r.U64(what);
    if (total != running)
        Bad(QStringLiteral("has a column of %1 units whose values add up to %2").arg(total).arg(running));
    r.NeedArray(total, unit, what);
    if (unit == 2)
        return ReadTexts(r, c, n, size_t(total), what);
    ResizeForRead(c.bytes, size_t(total));
    r.Copy(c.bytes.data(), size_t(total), what);
}

QVariant ReadVariantCell(Reader &r)
{
    const uint8_t tag = r.U8("variant tag");
    switch (tag) {
    case kTagNull: return QVariant();
    case kTagBool: {
        const uint8_t b = r.U8("Boolean value");
        if (b > 1)
            Bad(QStringLiteral("holds a Boolean of %1").arg(b));
        return QVariant(b == 1);
    }
    case kTagInt: return QVariant(qlonglong(r.I64("integer value")));
    case kTagDouble: return QVariant(r.F64("number value"));
    case kTagText: return QVariant(r.Str(std::numeric_limits<uint32_t>::max(), "text value"));
    case kTagBytes: {
        const uint32_t n = r.U32("bytes length");
        r.Need(n, "bytes value");
        QByteArray b(qsizetype(n), Qt::Uninitialized);
        r.Copy(b.data(), n, "bytes value");
        return QVariant(b);
    }
    case kTagDate: {
        const int64_t key = r.I64("date value");
        if (key < MinDateKey() || key > MaxDateKey())
            Bad(QStringLiteral("holds a date out of range"));
        return QVariant(WallClockDateTime(DateOfKey(key), TimeOfKey(key)));
    }
    default: Bad(QStringLiteral("holds an unknown variant tag %1").arg(tag));
    }
}

void ReadColumn(Reader &r, Column &c, const FieldDef &def, size_t n)
{
    const uint8_t kind = r.U8("column kind");
    if (kind != uint8_t(c.kind))
        Bad(QStringLiteral("stores the field \"%1\" of type %2 as kind %3").arg(def.name).arg(def.type).arg(kind));
    ReadBits(r, c.nulls, n, "Null map");
    switch (c.kind) {
    case Kind::Int32: {
        r.NeedArray(n, 4, "integer column");
        ResizeForRead(c.i32, n);
        r.Copy(c.i32.data(), n * 4, "integer column");
        int64_t lo = 0, hi = 0;
        IntRange(def.type, lo, hi);
        for (size_t i = 0; i < n; ++i)
            if (c.i32[i] < lo || c.i32[i] > hi)
                Bad(QStringLiteral("holds %1 in field \"%2\", out of its type's range").arg(c.i32[i]).arg(def.name));
        break;
    }
    case Kind::Int64: {
        r.NeedArray(n, 8, "integer column");
        ResizeForRead(c.i64, n);
        r.Copy(c.i64.data(), n * 8, "integer column");
        int64_t lo = 0, hi = 0;
        IntRange(def.type, lo, hi);
        for (size_t i = 0; i < n; ++i)
            if (c.i64[i] < lo || c.i64[i] > hi)
                Bad(QStringLiteral("holds %1 in field \"%2\", out of its type's range").arg(c.i64[i]).arg(def.name));
        break;
    }
    case Kind::Date: {
        r.NeedArray(n, 8, "date column");
        ResizeForRead(c.i64, n);
        r.Copy(c.i64.data(), n * 8, "date column");
        const int64_t lo = MinDateKey(), hi = MaxDateKey();
        for (size_t i = 0; i < n; ++i)
            if (!c.nulls.get(i) && (c.i64[i] < lo || c.i64[i] > hi))
                Bad(QStringLiteral("holds a date out of range in field \"%1\"").arg(def.name));
        break;
    }
    case Kind::Double:
        r.NeedArray(n, 8, "number column");
        ResizeForRead(c.f64, n);
        r.Copy(c.f64.data(), n * 8, "number column");
        break;
    case Kind::Bool: ReadBits(r, c.bits, n, "Boolean column"); break;
    case Kind::Text: ReadSpans(r, c, n, 2, "text column"); break;
    case Kind::Binary: ReadSpans(r, c, n, 1, "bytes column"); break;
    case Kind::Variant:
        // Each cell takes at least its tag byte.
        r.NeedArray(n, 1, "variant column");
        c.vars.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            QVariant v = ReadVariantCell(r);
            if (c.nulls.get(i) != !v.isValid())
                Bad(QStringLiteral("has a Null map that disagrees with the values of field \"%1\"").arg(def.name));
            c.vars.push_back(std::move(v));
        }
        break;
    }
}

// --- writing ------------------------------------------------------------------------

class Writer {
public:
    explicit Writer(QIODevice &d) : d_(d) {}
    void Raw(const void *p, size_t n)
    {
        const char *c = static_cast<const char *>(p);
        while (n > 0) {
            const qint64 chunk = qint64(std::min<size_t>(n, size_t(1) << 30));
            const qint64 w = d_.write(c, chunk);
            if (w != chunk)
                RaiseRecordSetError(kRsErrWriteFile, QStringLiteral("Write to file failed: %1").arg(d_.errorString()));
            c += chunk;
            n -= size_t(chunk);
        }
    }
    void U8(uint8_t v) { Raw(&v, 1); }
    void U32(uint32_t v)
    {
        v = qToLittleEndian(v);
        Raw(&v, 4);
    }
    void I32(int32_t v)
    {
        v = qToLittleEndian(v);
        Raw(&v, 4);
    }
    void U64(uint64_t v)
    {
        v = qToLittleEndian(v);
        Raw(&v, 8);
    }
    void I64(int64_t v)
    {
        v = qToLittleEndian(v);
        Raw(&v, 8);
    }
    void F64(double v) { Raw(&v, 8); }
    void Str(const QString &s)
    {
        U32(uint32_t(s.size()));
        Raw(s.utf16(), size_t(s.size()) * 2);
    }

private:
    QIODevice &d_;
};

// Writes the units of a value as the stream holds them: bytes, or texts in
// UTF-16 (characters held one byte each widened, coded ones decoded).
void WriteUnits(Writer &w, const Column &c, Span s, bool isCoded)
{
    if (c.kind != Kind::Text) {
        w.Raw(c.bytes.data() + s.offset, s.length);
        return;
    }
    if (isCoded) {
        thread_local std::u16string scratch;
        const QStringView text = DecodeHeld(c.bytes.data() + s.offset, s.length, scratch);
        w.Raw(text.utf16(), size_t(text.size()) * 2);
        return;
    }
    constexpr size_t kBlock = 16384;
    char16_t block[kBlock];
    for (size_t done = 0; done < s.length;) {
        const size_t count = std::min<size_t>(kBlock, s.length - done);
        const uint8_t *from = c.bytes.data() + s.offset + done;
        for (size_t k = 0; k < count; ++k)
            block[k] = from[k];
        w.Raw(block, count * 2);
        done += count;
    }
}

void WriteSpans(Writer &w, const Column &c, size_t n)
{
    std::vector<uint32_t> lens(n);
    uint64_t total = 0;
    bool sequential = c.coded.size() == 0;
    for (size_t i = 0; i < n; ++i) {
        const Span s = c.SpanOf(i);
        lens[i] = c.nulls.get(i) ? 0 : c.isCoded(i) ? uint32_t(HeldUnits(c.bytes.data() + s.offset, s.length)) : s.length;
        if (lens[i] && s.offset != total)
            sequential = false;
        total += lens[i];
    }
    w.Raw(lens.data(), n * 4);
    w.U64(total);
    if (sequential) {
        WriteUnits(w, c, Span{0, uint32_t(total)}, false);
        return;
    }
    for (size_t i = 0; i < n; ++i)
        if (lens[i])
            WriteUnits(w, c, c.SpanOf(i), c.isCoded(i));
}

void WriteVariantCell(Writer &w, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        w.U8(kTagNull);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        w.U8(kTagBool);
        w.U8(v.toBool() ? 1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
        w.U8(kTagInt);
        w.I64(v.toLongLong());
        return;
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        if (v.toULongLong() <= qulonglong(std::numeric_limits<int64_t>::max())) {
            w.U8(kTagInt);
            w.I64(v.toLongLong());
            return;
        }
        w.U8(kTagDouble);
        w.F64(v.toDouble());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        w.U8(kTagDouble);
        w.F64(v.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        w.U8(kTagBytes);
        w.U32(uint32_t(b.size()));
        w.Raw(b.constData(), size_t(b.size()));
        return;
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        const QDateTime dt = v.toDateTime();
        const int64_t key = DateKeyFrom(dt.date(), dt.time());
        if (dt.isValid() && key >= MinDateKey() && key <= MaxDateKey()) {
            w.U8(kTagDate);
            w.I64(key);
            return;
        }
        break;
    }
    default: break;
    }
    // Anything else is kept as its text.
    w.U8(kTagText);
    w.Str(v.toString());
}

void WriteColumn(Writer &w, const Column &c, size_t n)
{
    w.U8(uint8_t(c.kind));
    w.Raw(c.nulls.bytes(), c.nulls.byteCount());
    switch (c.kind) {
    case Kind::Int32: w.Raw(c.i32.data(), n * 4); break;
    case Kind::Int64:
    case Kind::Date: w.Raw(c.i64.data(), n * 8); break;
    case Kind::Double: w.Raw(c.f64.data(), n * 8); break;
    case Kind::Bool: w.Raw(c.bits.bytes(), c.bits.byteCount()); break;
    case Kind::Text:
    case Kind::Binary: WriteSpans(w, c, n); break;
    case Kind::Variant:
        for (size_t i = 0; i < n; ++i)
            WriteVariantCell(w, c.nulls.get(i) ? QVariant() : c.vars[i]);
        break;
    }
}

} // namespace

static void Parse(Reader &r, Parsed &out)
{
    if (r.Left() < sizeof kMagic)
        Bad(QStringLiteral("does not begin with the record set mark"));
    uint8_t magic[sizeof kMagic];
    r.Copy(magic, sizeof magic, "mark");
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0)
        Bad(QStringLiteral("does not begin with the record set mark"));
    const uint32_t version = r.U32("version");
    if (version != kVersion)
        Bad(QStringLiteral("has version %1; this program reads version %2").arg(version).arg(kVersion));
    const uint32_t fieldCount = r.U32("field count");
    const uint64_t records = r.U64("record count");
    if (records >= uint64_t(std::numeric_limits<int32_t>::max()))
        Bad(QStringLiteral("declares %1 records, more than a record set can hold").arg(records));
    // Records are only as many as the columns can hold: without a column
    // there is nothing to hold them, and nothing to check the count against.
    if (fieldCount == 0 && records != 0)
        Bad(QStringLiteral("declares %1 records but no fields; a record set without fields holds no records")
                .arg(records));
    const size_t n = size_t(records);

    if (fieldCount > uint32_t(std::numeric_limits<int32_t>::max()))
        Bad(QStringLiteral("declares %1 fields, more than a record set can hold").arg(fieldCount));
    r.NeedArray(fieldCount, kMinFieldBytes, "fields");
    QSet<QString> names;
    for (uint32_t i = 0; i < fieldCount; ++i) {
        FieldDef def;
        def.name = r.Str(std::numeric_limits<uint32_t>::max(), "field name");
        if (def.name.isEmpty())
            Bad(QStringLiteral("has a field without a name"));
        def.type = r.I32("field type");
        def.definedSize = r.I32("defined size");
        def.attributes = r.I32("attributes");
        def.precision = r.U8("precision");
        def.scale = r.U8("scale");
        Kind kind;
        if (!KindOfType(def.type, kind))
            Bad(QStringLiteral("has the unknown data type %1 for field \"%2\"").arg(def.type).arg(def.name));
        if (def.definedSize < 0)
            Bad(QStringLiteral("has a negative defined size for field \"%1\"").arg(def.name));
        if (names.contains(def.name))
            Bad(QStringLiteral("names the field \"%1\" twice").arg(def.name));
        names.insert(def.name);
        Column c;
        c.kind = kind;
        c.type = def.type;
        out.columns.push_back(std::move(c));
        out.defs.push_back(std::move(def));
    }
    out.filter = r.Str(std::numeric_limits<uint32_t>::max(), "filter");
    out.sort = r.Str(std::numeric_limits<uint32_t>::max(), "sort");
    // Every column takes at least its kind byte and Null map.
    if (fieldCount > 0)
        r.NeedArray(fieldCount, 1 + (n + 7) / 8, "columns");
    for (uint32_t i = 0; i < fieldCount; ++i)
        ReadColumn(r, out.columns[i], out.defs[i], n);
    uint8_t end[sizeof kEnd];
    r.Copy(end, sizeof end, "end mark");
    if (std::memcmp(end, kEnd, sizeof kEnd) != 0)
        Bad(QStringLiteral("lacks its end mark at offset %1").arg(r.At() - sizeof kEnd));
    if (r.Left() != 0)
        Bad(QStringLiteral("has %1 unexpected bytes after its end").arg(r.Left()));
    out.rowCount = n;
}

void ParseRecordSet(const uint8_t *data, size_t size, Parsed &out)
{
    Reader r(data, size);
    Parse(r, out);
}

void ParseRecordSet(QIODevice &device, size_t size, Parsed &out)
{
    Reader r(&device, size);
    Parse(r, out);
}

void WriteRecordSet(QIODevice &device, const std::vector<FieldDef> &defs, const std::vector<Column> &columns,
                    const BitVector &skip, size_t rowCount, const QString &filter, const QString &sort)
{
    if (!device.isWritable())
        RaiseRecordSetError(kRsErrWriteFile, QStringLiteral("Write to file failed: the device is not writable."));
    // Deleted records are left out: write from a compacted copy when there are any.
    std::vector<Column> compacted;
    const std::vector<Column> *cols = &columns;
    size_t n = rowCount;
    size_t kept = 0;
    for (size_t r = 0; r < rowCount; ++r)
        kept += skip.get(r) ? 0 : 1;
    if (kept != rowCount) {
        compacted.resize(columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            compacted[i].kind = columns[i].kind;
            compacted[i].type = columns[i].type;
            compacted[i].Reserve(kept);
            for (size_t r = 0; r < rowCount; ++r)
                if (!skip.get(r))
                    compacted[i].AppendFrom(columns[i], r);
        }
        cols = &compacted;
        n = kept;
    }

    // Records without fields hold nothing, and the reader takes none.
    if (defs.empty())
        n = 0;

    Writer w(device);
    w.Raw(kMagic, sizeof kMagic);
    w.U32(kVersion);
    w.U32(uint32_t(defs.size()));
    w.U64(n);
    for (const FieldDef &def : defs) {
        w.Str(def.name);
        w.I32(def.type);
        w.I32(def.definedSize);
        w.I32(def.attributes);
        w.U8(def.precision);
        w.U8(def.scale);
    }
    w.Str(filter);
    w.Str(sort);
    for (const Column &c : *cols)
        WriteColumn(w, c, n);
    w.Raw(kEnd, sizeof kEnd);
}

} // namespace rs
} // namespace platform
