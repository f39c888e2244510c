// Inner storage of RecordSet: typed columns, the view and the helpers that
// the filter, the sort and the stream share. Not part of the public API.
#pragma once

#include "platform/ComError.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"
#include "platform/UnitSearch.h"

#include <QIODevice>
#include <QSet>
#include <QStringView>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

[[noreturn]] void RaiseRecordSetError(int32_t number, const QString &description);

namespace rs {

// How a field's values are stored.
enum class Kind : uint8_t {
    Int32 = 1,   // adSmallInt, adInteger, adTinyInt, adUnsignedTinyInt, adUnsignedSmallInt
    Int64 = 2,   // adUnsignedInt, adBigInt, adUnsignedBigInt, adCurrency (x 10,000)
    Double = 3,  // adSingle, adDouble, adDecimal, adNumeric, adVarNumeric
    Bool = 4,    // adBoolean
    Date = 5,    // date types: milliseconds since the start of Julian day 0
    Text = 6,    // text types and adGUID
    Binary = 7,  // adBinary, adVarBinary, adLongVarBinary
    Variant = 8, // adVariant and the types without a storage of their own
};

// Storage kind of a type code; false for codes the record set does not know.
bool KindOfType(int32_t type, Kind &kind);
// Natural size of fixed-size types (0 for variable ones).
int32_t NaturalSize(int32_t type);
// Integer range of the Int32/Int64 types.
void IntRange(int32_t type, int64_t &lo, int64_t &hi);

constexpr int64_t kMsPerDay = 86400000;
constexpr int64_t kCurrencyScale = 10000;
// Julian day of the platform's date serial 0 (30 December 1899).
constexpr int64_t kSerialZeroJulianDay = 2415019;
// Date keys are limited to the years 100 to 9999.
int64_t MinDateKey();
int64_t MaxDateKey();

// Allocator of the column buffers: buffers of 4 MB and more are mapped
// directly and marked for huge pages, so a column of a million values costs
// a few page faults instead of thousands; smaller ones come from the heap.
void *AllocateBig(size_t bytes);
void FreeBig(void *p, size_t bytes);
constexpr size_t kBigBuffer = size_t(4) << 20;
// Asks the system to back a big buffer with memory at once (before it is
// filled from a file); does nothing for small ones.
void Prefault(void *p, size_t bytes);

template <typename T> struct BigAllocator {
    using value_type = T;
    BigAllocator() = default;
    template <typename U> BigAllocator(const BigAllocator<U> &) {}
    T *allocate(size_t n)
    {
        const size_t bytes = n * sizeof(T);
        if (bytes >= kBigBuffer)
            return static_cast<T *>(AllocateBig(bytes));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T *p, size_t n)
    {
        const size_t bytes = n * sizeof(T);
        if (bytes >= kBigBuffer)
            FreeBig(p, bytes);
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <typename U> bool operator==(const BigAllocator<U> &) const { return true; }
};

template <typename T> using BigVector = std::vector<T, BigAllocator<T>>;

// Sizes a vector for n values, backing big ones with memory at once.
template <typename T> void ResizeForRead(BigVector<T> &v, size_t n)
{
    v.reserve(n);
    Prefault(v.data(), n * sizeof(T));
    v.resize(n);
}

class BitVector {
public:
    size_t size() const { return size_; }
    bool get(size_t i) const { return (words_[i >> 6] >> (i & 63)) & 1u; }
    void set(size_t i, bool v)
    {
        if (v)
            words_[i >> 6] |= uint64_t(1) << (i & 63);
        else
            words_[i >> 6] &= ~(uint64_t(1) << (i & 63));
    }
    void push_back(bool v)
    {
        if ((size_ & 63) == 0)
            words_.push_back(0);
        ++size_;
        set(size_ - 1, v);
    }
    void resize(size_t n)
    {
        if (words_.empty())
            ResizeForRead(words_, (n + 63) / 64);
        words_.resize((n + 63) / 64, 0);
        size_ = n;
        MaskTail();
    }
    void clear()
    {
        words_.clear();
        size_ = 0;
    }
    void reserve(size_t n) { words_.reserve((n + 63) / 64); }
    uint8_t *bytes() { return reinterpret_cast<uint8_t *>(words_.data()); }
    const uint8_t *bytes() const { return reinterpret_cast<const uint8_t *>(words_.data()); }
    size_t byteCount() const { return (size_ + 7) / 8; }
    size_t capacityBytes() const { return words_.capacity() * 8; }
    void MaskTail()
    {
        if (size_ & 63)
            words_.back() &= (uint64_t(1) << (size_ & 63)) - 1;
    }

private:
    BigVector<uint64_t> words_;
    size_t size_ = 0;
};

// Where each value of a text or bytes column ends in its buffer, a value
// beginning where the one before it ends. Kept as two bytes a row, the end
// counted from the start of the row's block of 64 rows (four bytes a
// block), while every block's values fit in 65,535 bytes; from the first
// block that does not, as four bytes a row.
class Ends {
public:
    static constexpr size_t kBlock = 64;
    size_t size() const { return wide_ ? full_.size() : rel_.size(); }
    bool empty() const { return size() == 0; }
    uint32_t operator[](size_t row) const { return wide_ ? full_[row] : base_[row / kBlock] + rel_[row]; }
    uint32_t back() const { return (*this)[size() - 1]; }
    void push_back(uint32_t end)
    {
        if (!wide_) {
            const size_t row = rel_.size();
            if (row % kBlock == 0)
                base_.push_back(row == 0 ? 0 : back());
            const uint32_t rel = end - base_.back();
            if (rel <= UINT16_MAX) {
                rel_.push_back(uint16_t(rel));
                return;
            }
            if (row % kBlock == 0)
                base_.pop_back();
            Widen();
        }
        full_.push_back(end);
    }
    void pop_back()
    {
        if (wide_) {
            full_.pop_back();
            return;
        }
        rel_.pop_back();
        if (rel_.size() % kBlock == 0)
            base_.pop_back();
    }
    void clear()
    {
        rel_.clear();
        base_.clear();
        full_.clear();
        wide_ = false;
    }
    void reserve(size_t n)
    {
        if (wide_) {
            full_.reserve(n);
        } else {
            rel_.reserve(n);
            base_.reserve(n / kBlock + 1);
        }
    }
    size_t capacityBytes() const { return rel_.capacity() * 2 + base_.capacity() * 4 + full_.capacity() * 4; }
    // The buffers, for the appender that backs their room with memory.
    BigVector<uint16_t> &relative() { return rel_; }
    BigVector<uint32_t> &blocks() { return base_; }
    BigVector<uint32_t> &full() { return full_; }

private:
    void Widen()
    {
        BigVector<uint32_t> full;
        full.reserve(std::max(rel_.capacity(), rel_.size() + 1));
        for (size_t row = 0; row < rel_.size(); ++row)
            full.push_back((*this)[row]);
        full_.swap(full);
        BigVector<uint16_t>().swap(rel_);
        BigVector<uint32_t>().swap(base_);
        wide_ = true;
    }

    BigVector<uint16_t> rel_;
    BigVector<uint32_t> base_;
    BigVector<uint32_t> full_;
    bool wide_ = false;
};

// The coded form of a text beyond Latin-1: a tag byte, then the text in
// UTF-8 where that is shorter than in UTF-16 (most letters of European
// scripts), else in UTF-16 units in the machine's byte order, unaligned
// (other scripts). A unit of a surrogate pair's half that stands alone is
// kept as it is in either form, so every text comes back unit for unit.
enum HeldTag : uint8_t { kHeldUtf8 = 1, kHeldUtf16 = 2 };
// Bytes of a text's UTF-8 (a lone half of a surrogate pair counts 3).
size_t Utf8LengthOf(const char16_t *units, size_t length);
// Bytes of the coded form of a text: the tag and the shorter of the two.
inline size_t HeldCodedBytes(size_t utf8Bytes, size_t utf16Units)
{
    return 1 + std::min(utf8Bytes, 2 * utf16Units);
}
// Writes the coded form of a text (HeldCodedBytes bytes); `utf8Bytes` as
// Utf8LengthOf gives it.
void EncodeHeld(const char16_t *units, size_t length, size_t utf8Bytes, uint8_t *out);
// The UTF-16 of a coded form, decoded into `scratch`.
QStringView DecodeHeld(const uint8_t *held, size_t length, std::u16string &scratch);
QString HeldToString(const uint8_t *held, size_t length);
// UTF-16 units of a coded form.
size_t HeldUnits(const uint8_t *held, size_t length);

// Place of one variable-length value in its column's buffer.
struct Span {
    uint32_t offset;
    uint32_t length;
};

// A column of one field. Texts and bytes lie one after the other in their
// column's buffer, each ending where the next begins, so a value costs its
// bytes and its end (two bytes, see Ends). A text of Latin-1 alone is held
// one byte a character. A text with a character beyond Latin-1 is marked in
// `coded` and held in its shorter form: a tag byte, then UTF-8 or UTF-16
// (see Held*), so that a few such texts cost their own bytes and leave the
// rest of the column one byte a character. A value rewritten with another
// length, or appended after such a one, lives at the buffer's end and is
// found through `moved`; Compact puts everything back in order.
struct Column {
    Kind kind = Kind::Variant;
    int32_t type = adVariant;
    BitVector nulls;
    BigVector<int32_t> i32;
    BigVector<int64_t> i64; // Int64 and Date
    BigVector<double> f64;
    BitVector bits;          // Bool
    Ends ends;               // Text and Binary
    std::unordered_map<uint32_t, Span> moved;
    BigVector<uint8_t> bytes; // Binary, and text
    // Text: the rows held in a coded form; empty while there are none, else
    // as long as the column.
    BitVector coded;
    std::vector<QVariant> vars;
    size_t garbage = 0; // bytes of the buffer no longer referenced

    size_t size() const { return nulls.size(); }
    bool isNull(size_t row) const { return nulls.get(row); }
    bool isCoded(size_t row) const { return coded.size() != 0 && coded.get(row); }
    // Where a text or bytes value lies in its buffer (length 0 for Null).
    Span SpanOf(size_t row) const
    {
        if (!moved.empty()) [[unlikely]] {
            const auto it = moved.find(uint32_t(row));
            if (it != moved.end())
                return it->second;
        }
        const uint32_t start = row == 0 ? 0 : ends[row - 1];
        return Span{start, ends[row] - start};
    }
    // The text of a row in UTF-16, its characters widened or decoded into
    // `scratch` (valid while it is).
    QStringView text(size_t row, std::u16string &scratch) const
    {
        const Span s = SpanOf(row);
        const uint8_t *from = bytes.data() + s.offset;
        if (isCoded(row)) [[unlikely]]
            return DecodeHeld(from, s.length, scratch);
        if (scratch.size() < s.length)
            scratch.resize(s.length);
        for (uint32_t i = 0; i < s.length; ++i)
            scratch[i] = from[i];
        return QStringView(scratch.data(), qsizetype(s.length));
    }
    // Appends a value already normalised by NormaliseValue.
    void Append(const QVariant &normalised);
    void Set(size_t row, const QVariant &normalised);
    // Appends the value of `row` of a column of the same kind.
    void AppendFrom(const Column &other, size_t row);
    // Appends bytes, or a text of Latin-1 one byte a character; the Null
    // mark is the caller's.
    void AppendNarrow(const uint8_t *units, size_t length);
    // Appends a text given in UTF-16, in the form it is held in.
    void AppendWide(const char16_t *units, size_t length);
    // Makes the last `length` bytes of the buffer the value of a new row,
    // in a coded form or not; the caller put them there (checking the
    // buffer's size with Grow).
    void EndAppend(size_t length, bool isCodedText = false);
    // Takes back the value of the last row (its Null mark is the caller's).
    void PopSpan();
    QVariant Get(size_t row) const; // in the form Field::Value returns
    void Reserve(size_t n);
    size_t MemoryUsage() const;

private:
    void AppendRaw(const QVariant &v);
    void StoreText(size_t row, QStringView t);
    void StoreBytes(size_t row, const QByteArray &b);
    void Place(size_t row, const uint8_t *held, size_t length);
    void MarkCoded(size_t row, bool isCodedText);
    void Compact();
};

// Whether every unit of a UTF-16 text is a character of Latin-1.
bool FitsLatin1(const char16_t *units, size_t length);

// Converts a caller's value for a field of `type`: null stays an invalid
// QVariant; otherwise int (Int32), qlonglong (Int64, currency scaled),
// double, bool, qlonglong date key (Date), QString, QByteArray, or the value
// itself (Variant). 3421 when it does not fit.
QVariant NormaliseValue(int32_t type, Kind kind, const QVariant &value);
// The date key of a date text; false when it is not a date.
bool ParseDateText(QStringView text, int64_t &key);
// Date key <-> QDateTime components and date serials.
int64_t DateKeyFrom(const QDate &date, const QTime &time);
QDate DateOfKey(int64_t key);
QTime TimeOfKey(int64_t key);
bool DateKeyFromSerial(double serial, int64_t &key);
// Number of a text in the C locale or the user's locale.
bool ParseNumberText(QStringView text, double &value);

// Case folding used by every text comparison of the filter and the sort.
inline char16_t FoldUnit(char16_t c)
{
    return CaseFoldUnit(c);
}
int CompareFolded(QStringView a, QStringView b);
bool IsAscii(QStringView s);
// Order of texts for sorts and for <, >, <=, >= in filters: ASCII texts by
// their case-folded units (fast), others by the user's collation without
// regard to letter case (English rules under the C locale), ties broken by
// the case-folded units so that only texts equal without regard to case
// compare equal.
int CompareText(QStringView a, QStringView b);
// A full comparison of two cells of one column for the sort, Null first.
int CompareCells(const Column &c, uint32_t a, uint32_t b);

// A compiled filter: true for the rows that pass.
class Predicate {
public:
    virtual ~Predicate() = default;
    virtual bool Eval(uint32_t row) const = 0;
};

struct FieldDefs {
    const std::vector<std::unique_ptr<Field>> &fields;
    int32_t Resolve(const QString &name) const; // -1 when missing
};

// Parses and compiles a filter text against the columns; throws 3001/3265.
// An empty or blank text gives nullptr.
std::unique_ptr<Predicate> CompileFilter(const QString &text, const FieldDefs &defs,
                                         const std::vector<Column> &columns);

// Compiles a structured filter with the same typed tests: each value is
// converted to its field's type first (numbers with a point or in the
// user's locale, dates in the user's short format or yyyy-mm-dd, Booleans
// as true/false/1/0/-1), "contains" is a plain case-insensitive substring
// test on text fields, and field names are looked up, never parsed. Throws
// 3001 for a value that does not convert or an operator the field's type
// does not allow, 3265 for a missing field. No condition gives nullptr.
std::unique_ptr<Predicate> CompileRecordFilter(const RecordFilter &filter, const FieldDefs &defs,
                                               const std::vector<Column> &columns);
// A saved filter: an expression text or the saved form of a structured
// filter (then `structured` gets it).
std::unique_ptr<Predicate> CompileStoredFilter(const QString &text, const FieldDefs &defs,
                                               const std::vector<Column> &columns,
                                               std::optional<RecordFilter> &structured);

struct SortKey {
    int32_t field;
    bool descending;
};
// Parses a sort text ("[a] ASC, b DESC"); throws 3001/3265.
std::vector<SortKey> ParseSort(const QString &text, const FieldDefs &defs, const std::vector<Column> &columns);
// The key of a sort on one named field; throws 3265/3001 as ParseSort.
std::vector<SortKey> SortKeysOf(const RecordSortKey &key, const FieldDefs &defs, const std::vector<Column> &columns);
// Sorts row ids stably by the keys.
void SortRows(std::vector<uint32_t> &rows, const std::vector<SortKey> &keys, const std::vector<Column> &columns);

struct FieldDef {
    QString name;
    int32_t type = adVariant;
    int32_t definedSize = 0;
    int32_t attributes = adFldUnspecified;
    uint8_t precision = 0;
    uint8_t scale = 0;
};

// A record set as read from bytes, before it replaces anything.
struct Parsed {
    std::vector<FieldDef> defs;
    std::vector<Column> columns;
    size_t rowCount = 0;
    QString filter;
    QString sort;
};

// Reads the stream format (RecordSetStream.cpp); throws 321 with the reason.
void ParseRecordSet(const uint8_t *data, size_t size, Parsed &out);
// The same from a device holding `size` more bytes.
void ParseRecordSet(QIODevice &device, size_t size, Parsed &out);
// Writes the stream format; rows marked in `skip` are left out.
void WriteRecordSet(QIODevice &device, const std::vector<FieldDef> &defs, const std::vector<Column> &columns,
                    const BitVector &skip, size_t rowCount, const QString &filter, const QString &sort);

} // namespace rs

struct RecordSetData {
    std::vector<rs::Column> columns;
    rs::BitVector deleted;
    size_t rowCount = 0;        // physical rows, deleted ones included
    std::vector<uint32_t> view; // row ids under filter and sort
    int64_t pos = 0;            // index into view; -1 BOF, view.size() EOF
    bool currentDeleted = false;
    QString filterText;                           // display text of a structured filter
    std::optional<RecordFilter> structuredFilter; // set when the filter came as one
    std::unique_ptr<rs::Predicate> filter;
    QString sortText;
    std::optional<RecordSortKey> structuredSort;
    std::vector<rs::SortKey> sortKeys;

    // Pending edit.
    EditModeEnum editMode = adEditNone;
    std::vector<QVariant> editValues; // normalised
    std::vector<uint8_t> editChanged;
    int64_t posBeforeAdd = 0;

    // The exact names of the first fieldNamesIndexed fields, for the
    // duplicate check of FieldCollection::Append (fields are appended while
    // the record set is closed; this index is rebuilt when it falls behind).
    QSet<QString> fieldNames;
    size_t fieldNamesIndexed = 0;

    void RebuildView();
    // Makes `rs` an open record set of what was read.
    static void Adopt(RecordSet &rs, rs::Parsed &&parsed);
    void AppendRowNormalised(const std::vector<QVariant> &values);
};

} // namespace platform
