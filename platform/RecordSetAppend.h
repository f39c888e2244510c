// The bulk road by which readers fill a record set: whole records appended
// field by field straight into the typed columns, texts taken as UTF-8 or
// UTF-16 views and decoded into their column's buffer, numbers and Booleans
// in their own types, with no QVariant per value.
//
//   RecordAppender out(*rs);            // rs open, its fields appended
//   out.Reserve(rows); out.ReserveText(0, bytes);   // optional, sizes once
//   for (...) { out.TextUtf8(0, bytes); out.Int(1, n); out.EndRecord(); }
//   out.Finish();                        // the records join the view
//
// A value is converted to its field's type exactly as Field::SetValue
// converts it (a number into a text field becomes its text, a text into a
// number field is parsed, 3421 when it does not fit); the forms above that
// match the field's storage skip the conversion. A field given no value in
// a record is Null. Records read this way filter, sort, save and return
// their values as records added with AddNew do.
#pragma once

#include "platform/RecordSet.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QStringDecoder>
#include <QStringView>
#include <cstddef>
#include <atomic>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace rs {
struct Column;
}

class RecordAppender {
public:
    // rs must be open (3704); an edit running is stored first, as AddNew
    // stores it.
    explicit RecordAppender(RecordSet &rs);
    // Drops a record begun and not ended, then does what Finish does.
    ~RecordAppender();
    RecordAppender(const RecordAppender &) = delete;
    RecordAppender &operator=(const RecordAppender &) = delete;

    // Room for `records` more records, and for `bytes` more bytes of text
    // in field `field` as the column holds them (SizeOfText's held bytes
    // of each value; an upper bound will do: room never used costs address space,
    // not memory). Optional; without it the columns grow as they fill.
    void Reserve(size_t records);
    void ReserveText(int32_t field, size_t bytes);
    // The size of a text given in valid UTF-8: its UTF-16 units, and the
    // bytes it takes in its column: one a character for a text of Latin-1
    // alone, else a byte more than the shorter of its UTF-8 and its UTF-16
    // (a text beyond Latin-1 is held in the form that takes less, beside
    // the one-byte texts of its column).
    struct TextSize {
        size_t units = 0;
        size_t held = 0;
    };
    static TextSize SizeOfText(QByteArrayView utf8);
    // Backs the room reserved so far with memory on a helper thread while
    // the records are appended, so that the system clears those pages there
    // and not on the caller's first touch. Reserve exactly before, as every
    // page reserved becomes memory held. Finish waits for the helper.
    void BackReservedMemory();

    // Values of the record being built, in any order of fields; a second
    // value for the same field in one record gives 3001, a field index out
    // of range 3265. A value that does not convert leaves the record as it
    // was before the call.
    void Text(int32_t field, QStringView text);
    // Valid UTF-8 (a byte that is not becomes U+FFFD).
    void TextUtf8(int32_t field, QByteArrayView utf8);
    void Int(int32_t field, int64_t value);
    void Real(int32_t field, double value);
    void Bool(int32_t field, bool value);
    void Date(int32_t field, const QDateTime &value);
    void Bytes(int32_t field, QByteArrayView bytes);
    void Null(int32_t field);
    // Any other value, as Field::SetValue takes it.
    void Value(int32_t field, const QVariant &value);
    // The value of field `sourceField` of the current record of `source`,
    // copied straight from column to column where both store it alike,
    // else as Value(field, source's value) takes it.
    void ValueOf(int32_t field, RecordSet &source, int32_t sourceField);

    // Stores the record (3219 past 2^31 - 1 records) and starts the next.
    void EndRecord();
    // Drops the values given since the last EndRecord.
    void CancelRecord();
    // Records stored so far by this appender.
    size_t Records() const { return added_; }

    // Drops a record begun and not ended; the stored records join the view
    // at its end, as AddNew adds them (a filter or sort in force is applied
    // again when it is set again), and the last one becomes current. Later
    // calls do nothing.
    void Finish();

private:
    void StopBacking();
    rs::Column &Begin(int32_t field);
    void Converted(int32_t field, const QVariant &value);

    RecordSet &rs_;
    RecordSetData &d_;
    size_t firstRow_;
    size_t added_ = 0;
    bool finished_ = false;
    QStringDecoder utf8_;
    std::vector<std::pair<void *, size_t>> reserved_; // room not yet backed
    size_t reservedRecords_ = 0;
    std::atomic<size_t> progress_{0}; // records stored, for the helper
    std::atomic<bool> stop_{false};
    std::thread backer_;
};

} // namespace platform
