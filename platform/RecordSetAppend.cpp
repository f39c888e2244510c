#include "platform/RecordSetAppend.h"

#include "platform/RecordSetData.h"

#include <QVarLengthArray>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sys/mman.h>
#include <unistd.h>
#include <limits>

namespace platform {

namespace {

using rs::Column;
using rs::Kind;

// Decodes UTF-8 into Latin-1 when every character of it is one; false when
// one is not (then `out` holds nothing of use).
bool Utf8ToLatin1(QByteArrayView utf8, uint8_t *out, size_t &length)
{
    const auto *p = reinterpret_cast<const uint8_t *>(utf8.data());
    const size_t n = size_t(utf8.size());
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = p[i];
        if (b < 0x80) {
            out[k++] = b;
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            out[k++] = uint8_t(((b & 0x1F) << 6) | (p[i + 1] & 0x3F));
            ++i;
        } else {
            return false;
        }
    }
    length = k;
    return true;
}

bool IsAsciiBytes(QByteArrayView bytes)
{
    uint8_t any = 0;
    for (const char c : bytes)
        any |= uint8_t(c);
    return any < 0x80;
}

// Takes back the value a column got for the record being built.
void DropLast(Column &c)
{
    const size_t row = c.size() - 1;
    switch (c.kind) {
    case Kind::Int32: c.i32.pop_back(); break;
    case Kind::Int64:
    case Kind::Date: c.i64.pop_back(); break;
    case Kind::Double: c.f64.pop_back(); break;
    case Kind::Bool: c.bits.resize(row); break;
    case Kind::Text:
    case Kind::Binary: c.PopSpan(); break;
    case Kind::Variant: c.vars.pop_back(); break;
    }
    c.nulls.resize(row);
}

// The room beyond the values of a buffer of some size; none for a small one
// (backing pages never changes what they hold, so a buffer from the heap
// may be backed as well as a mapped one).
template <typename T> std::pair<void *, size_t> Room(rs::BigVector<T> &v)
{
    if (v.capacity() * sizeof(T) < (size_t(256) << 10))
        return {nullptr, 0};
    return {v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T)};
}

// Backs the pages of a range of a mapped buffer with memory.
void BackPages(void *p, size_t bytes)
{
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
    if (!p || bytes == 0)
        return;
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = reinterpret_cast<uintptr_t>(p) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes + page - 1) & ~(page - 1);
    // Older kernels refuse the advice; the pages then come on first touch.
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
}

} // namespace

RecordAppender::RecordAppender(RecordSet &rs)
    : rs_(rs), d_(*rs.d_), firstRow_(0), utf8_(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
{
    rs_.RequireOpen();
    rs_.CommitPending();
    firstRow_ = d_.rowCount;
}

RecordAppender::~RecordAppender()
{
    Finish();
}

void RecordAppender::Reserve(size_t records)
{
    const size_t rows = d_.rowCount + records;
    reservedRecords_ = added_ + records;
    for (Column &c : d_.columns)
        c.Reserve(rows);
    d_.deleted.reserve(rows);
    d_.view.reserve(d_.view.size() + records);
    for (Column &c : d_.columns) {
        switch (c.kind) {
        case Kind::Int32: reserved_.push_back(Room(c.i32)); break;
        case Kind::Int64:
        case Kind::Date: reserved_.push_back(Room(c.i64)); break;
        case Kind::Double: reserved_.push_back(Room(c.f64)); break;
        case Kind::Text:
        case Kind::Binary:
            reserved_.push_back(Room(c.ends.relative()));
            reserved_.push_back(Room(c.ends.full()));
            break;
        case Kind::Bool:
        case Kind::Variant: break;
        }
    }
}

void RecordAppender::BackReservedMemory()
{
    StopBacking();
    stop_ = false;
    // Small columns are left out of the reservation (see Room): with
    // nothing to back, no helper is started.
    if (std::none_of(reserved_.begin(), reserved_.end(), [](const auto &range) { return range.second > 0; })) {
        reserved_.clear();
        return;
    }
    // Backing pages never changes what they hold, so the helper may run
    // beside the appends into the same buffers. It keeps eight steps of
    // every buffer ahead of the records, so that what they are read from
    // can be given back while they are built.
    constexpr size_t kSteps = 64;
    const size_t perStep = std::max<size_t>(reservedRecords_ / kSteps, 1);
    backer_ = std::thread([this, perStep, ranges = std::move(reserved_)] {
        for (size_t step = 0; step < kSteps && !stop_; ++step) {
            while (!stop_ && progress_.load(std::memory_order_relaxed) + 8 * perStep < step * perStep)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            for (const auto &[p, bytes] : ranges) {
                const size_t from = bytes * step / kSteps, to = bytes * (step + 1) / kSteps;
                BackPages(static_cast<char *>(p) + from, to - from);
            }
        }
    });
    reserved_.clear();
}

void RecordAppender::StopBacking()
{
    stop_ = true;
    if (backer_.joinable())
        backer_.join();
}

void RecordAppender::ReserveText(int32_t field, size_t bytes)
{
    Column &c = d_.columns.at(size_t(field));
    if (c.kind != Kind::Text)
        return;
    c.bytes.reserve(c.bytes.size() + std::min<size_t>(bytes, std::numeric_limits<uint32_t>::max()));
    reserved_.push_back(Room(c.bytes));
}

RecordAppender::TextSize RecordAppender::SizeOfText(QByteArrayView utf8)
{
    // UTF-16 units: every byte that starts a character, and one more for
    // characters beyond the basic plane; a character beyond Latin-1 starts
    // with C4 or above.
    TextSize size;
    uint8_t highest = 0;
    for (const char c : utf8) {
        const auto b = uint8_t(c);
        size.units += (b & 0xC0) != 0x80;
        size.units += b >= 0xF0;
        highest = std::max(highest, b);
    }
    size.held = highest < 0xC4 ? size.units : rs::HeldCodedBytes(size_t(utf8.size()), size.units);
    return size;
}

rs::Column &RecordAppender::Begin(int32_t field)
{
    if (field < 0 || size_t(field) >= d_.columns.size())
        RaiseRecordSetError(kRsErrItemNotFound, QStringLiteral("Item cannot be found: field %1.").arg(field));
    Column &c = d_.columns[size_t(field)];
    if (c.size() != d_.rowCount)
        RaiseRecordSetError(kRsErrInvalidArgument,
                            QStringLiteral("Field %1 has a value in this record already.").arg(field));
    return c;
}

void RecordAppender::Converted(int32_t field, const QVariant &value)
{
    Column &c = Begin(field);
    c.Append(rs::NormaliseValue(c.type, c.kind, value));
}

void RecordAppender::Text(int32_t field, QStringView text)
{
    Column &c = Begin(field);
    if (c.kind != Kind::Text)
        return Converted(field, QVariant(text.toString()));
    c.AppendWide(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()));
    c.nulls.push_back(false);
}

void RecordAppender::TextUtf8(int32_t field, QByteArrayView utf8)
{
    Column &c = Begin(field);
    if (c.kind != Kind::Text)
        return Converted(field, QVariant(QString::fromUtf8(utf8)));
    const size_t bytes = size_t(utf8.size());
    const auto *units = reinterpret_cast<const uint8_t *>(utf8.data());
    if (IsAsciiBytes(utf8)) {
        c.AppendNarrow(units, bytes);
        c.nulls.push_back(false);
        return;
    }
    QVarLengthArray<uint8_t, 256> latin1;
    latin1.resize(qsizetype(bytes));
    size_t length = 0;
    if (Utf8ToLatin1(utf8, latin1.data(), length)) {
        c.AppendNarrow(latin1.data(), length);
        c.nulls.push_back(false);
        return;
    }
    // A UTF-8 text never has more UTF-16 units than bytes.
    QVarLengthArray<QChar, 256> wide;
    wide.resize(qsizetype(bytes));
    const QChar *end = utf8_.appendToBuffer(wide.data(), utf8);
    c.AppendWide(reinterpret_cast<const char16_t *>(wide.data()), size_t(end - wide.data()));
    c.nulls.push_back(false);
}

void RecordAppender::Int(int32_t field, int64_t value)
{
    Column &c = Begin(field);
    if ((c.kind == Kind::Int32 || c.kind == Kind::Int64) && c.type != adCurrency) {
        int64_t lo = 0, hi = 0;
        rs::IntRange(c.type, lo, hi);
        if (value >= lo && value <= hi) {
            if (c.kind == Kind::Int32)
                c.i32.push_back(int32_t(value));
            else
                c.i64.push_back(value);
            c.nulls.push_back(false);
            return;
        }
    }
    Converted(field, QVariant(qlonglong(value)));
}

void RecordAppender::Real(int32_t field, double value)
{
    Column &c = Begin(field);
    if (c.kind == Kind::Double && c.type != adSingle && std::isfinite(value)) {
        c.f64.push_back(value);
        c.nulls.push_back(false);
        return;
    }
    Converted(field, QVariant(value));
}

void RecordAppender::Bool(int32_t field, bool value)
{
    Column &c = Begin(field);
    if (c.kind != Kind::Bool)
        return Converted(field, QVariant(value));
    c.bits.push_back(value);
    c.nulls.push_back(false);
}

void RecordAppender::Date(int32_t field, const QDateTime &value)
{
    // Dates take the one conversion every date takes, whatever its field.
    Converted(field, QVariant(value));
}

void RecordAppender::Bytes(int32_t field, QByteArrayView bytes)
{
    Column &c = Begin(field);
    if (c.kind != Kind::Binary)
        return Converted(field, QVariant(bytes.toByteArray()));
    c.AppendNarrow(reinterpret_cast<const uint8_t *>(bytes.data()), size_t(bytes.size()));
    c.nulls.push_back(false);
}

void RecordAppender::Null(int32_t field)
{
    Begin(field).Append(QVariant());
}

void RecordAppender::Value(int32_t field, const QVariant &value)
{
    Converted(field, value);
}

void RecordAppender::ValueOf(int32_t field, RecordSet &source, int32_t sourceField)
{
    Column &c = Begin(field);
    const RecordSetData &s = *source.d_;
    if (s.editMode == adEditNone && !s.currentDeleted && s.pos >= 0 && size_t(s.pos) < s.view.size() &&
        sourceField >= 0 && size_t(sourceField) < s.columns.size() && &s != &d_) {
        const Column &from = s.columns[size_t(sourceField)];
        if (from.kind == c.kind && from.kind != Kind::Variant && (from.type == c.type || from.kind == Kind::Text)) {
            c.AppendFrom(from, s.view[size_t(s.pos)]);
            return;
        }
    }
    Converted(field, source.Fields().Item(sourceField).Value());
}

void RecordAppender::EndRecord()
{
    if (d_.rowCount >= size_t(std::numeric_limits<int32_t>::max())) {
        CancelRecord();
        RaiseRecordSetError(kRsErrIllegalOperation, QStringLiteral("The record set cannot hold more records."));
    }
    for (Column &c : d_.columns)
        if (c.size() == d_.rowCount)
            c.Append(QVariant());
    d_.deleted.push_back(false);
    ++d_.rowCount;
    ++added_;
    progress_.store(added_, std::memory_order_relaxed);
}

void RecordAppender::CancelRecord()
{
    for (Column &c : d_.columns)
        if (c.size() > d_.rowCount)
            DropLast(c);
}

void RecordAppender::Finish()
{
    StopBacking();
    if (finished_)
        return;
    finished_ = true;
    CancelRecord();
    if (added_ == 0)
        return;
    for (size_t row = firstRow_; row < d_.rowCount; ++row)
        d_.view.push_back(uint32_t(row));
    d_.pos = int64_t(d_.view.size()) - 1;
    d_.currentDeleted = false;
}

} // namespace platform
