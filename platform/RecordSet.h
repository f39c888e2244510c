// The in-memory, disconnected record set: the table type that the program
// keeps data-source records, lookup tables, the text table and exported
// records in. It follows the member names of the desktop data-access library
// whose client-side record sets the program was written against, so callers
// read the same way (Fields, AddNew, Update, MoveNext, Filter, Sort ...).
//
// Storage is columnar: every field keeps its values in one compact typed
// column (32/64-bit integers, doubles, bits, date keys, one UTF-16 buffer per
// text column), so a record set of a million records costs little more than
// the raw size of its values. What the caller sees (the "view") is the list
// of records that pass the current filter, in the current sort order.
//
// Errors are platform::ComError with these numbers (source "RecordSet"):
//   321  the bytes or the file are not a record set of ours, or are damaged
//        or truncated ("Invalid file format." followed by the reason)
//   3001 bad arguments: a filter or sort that cannot be parsed or applied
//        (syntax, operator not allowed for the field's type, value that does
//        not convert to the field's type), an unknown data type, a bookmark
//        or position out of range
//   3002 the file could not be opened
//   3004 the file could not be written
//   3021 no current record: BOF or EOF is true, or the current record has
//        been deleted
//   3219 operation not allowed in this context (more than 2^31 - 1
//        records)
//   3265 a field name or index that the record set does not have (also in a
//        filter or sort)
//   3367 a field of that exact name has already been appended
//   3421 a value of the wrong type or out of range for its field
//   3704 operation not allowed while the record set is closed
//   3705 operation not allowed while the record set is open
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/RecordFilter.h"

class QIODevice;

namespace platform {

// Data-type codes of fields: the numbers the data-access library uses.
enum DataTypeEnum : int32_t {
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBSTR = 8,
    adIDispatch = 9,
    adError = 10,
    adBoolean = 11,
    adVariant = 12,
    adIUnknown = 13,
    adDecimal = 14,
    adTinyInt = 16,
    adUnsignedTinyInt = 17,
    adUnsignedSmallInt = 18,
    adUnsignedInt = 19,
    adBigInt = 20,
    adUnsignedBigInt = 21,
    adFileTime = 64,
    adGUID = 72,
    adBinary = 128,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adUserDefined = 132,
    adDBDate = 133,
    adDBTime = 134,
    adDBTimeStamp = 135,
    adChapter = 136,
    adDBFileTime = 137,
    adPropVariant = 138,
    adVarNumeric = 139,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adVarBinary = 204,
    adLongVarBinary = 205,
    adArray = 0x2000,
};

// Field attribute flags; the record set stores them for its callers and does
// not act on them.
enum FieldAttributeEnum : int32_t {
    adFldUnspecified = -1,
    adFldMayDefer = 0x2,
    adFldUpdatable = 0x4,
    adFldUnknownUpdatable = 0x8,
    adFldFixed = 0x10,
    adFldIsNullable = 0x20,
    adFldMayBeNull = 0x40,
    adFldLong = 0x80,
    adFldRowID = 0x100,
    adFldRowVersion = 0x200,
    adFldCacheDeferred = 0x1000,
};

enum ObjectStateEnum : int32_t { adStateClosed = 0, adStateOpen = 1 };
enum EditModeEnum : int32_t { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2 };
enum PositionEnum : int32_t { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };
enum BookmarkEnum : int32_t { adBookmarkCurrent = 0, adBookmarkFirst = 1, adBookmarkLast = 2 };
enum SearchDirectionEnum : int32_t { adSearchForward = 1, adSearchBackward = -1 };
enum FilterGroupEnum : int32_t { adFilterNone = 0 };

// Error numbers raised by the record set (see the list at the top).
enum RecordSetErrorNumber : int32_t {
    kRsErrInvalidFormat = 321,
    kRsErrInvalidArgument = 3001,
    kRsErrOpeningFile = 3002,
    kRsErrWriteFile = 3004,
    kRsErrNoCurrentRecord = 3021,
    kRsErrIllegalOperation = 3219,
    kRsErrItemNotFound = 3265,
    kRsErrObjectInCollection = 3367,
    kRsErrDataConversion = 3421,
    kRsErrObjectClosed = 3704,
    kRsErrObjectOpen = 3705,
};

class RecordSet;
struct RecordSetData;
namespace rs {
struct SortKey;
}

// One field (column) of a record set. Value() and SetValue() act on the
// current record. A Field stays valid as long as its record set lives.
class Field {
public:
    const QString &Name() const { return name_; }
    DataTypeEnum Type() const { return type_; }
    int32_t DefinedSize() const { return definedSize_; }
    int32_t Attributes() const { return attributes_; }
    uint8_t Precision() const { return precision_; }
    uint8_t NumericScale() const { return numericScale_; }
    // Precision and scale can be set while the record set is closed (3705
    // otherwise).
    void SetPrecision(uint8_t value);
    void SetNumericScale(uint8_t value);

    // The value in the current record: an invalid QVariant for Null; int for
    // the integer types up to 32 bits, qlonglong for adUnsignedInt and
    // adBigInt and adUnsignedBigInt, float for adSingle, double for adDouble,
    // adCurrency and the decimal types, bool, QDate for adDBDate, QTime for
    // adDBTime, QDateTime for the other date types, QString for text and
    // GUIDs, QByteArray for bytes, the stored QVariant for adVariant.
    QVariant Value() const;
    // Converts the value to the field's type (3421 when it does not fit) and
    // puts it into the current record; starts an edit when none is running.
    // An invalid or null QVariant stores Null; an empty QString stays text.
    // Texts and bytes are kept whole even when longer than DefinedSize (the
    // loaders widen such fields afterwards).
    void SetValue(const QVariant &value);
    // Characters of a text value, bytes of a binary one, the type's size
    // otherwise; 0 for Null.
    int32_t ActualSize() const;

private:
    friend class RecordSet;
    friend class FieldCollection;
    friend struct RecordSetData;
    Field(RecordSet *owner, int32_t index, QString name, DataTypeEnum type, int32_t definedSize, int32_t attributes);

    RecordSet *owner_;
    int32_t index_;
    QString name_;
    DataTypeEnum type_;
    int32_t definedSize_;
    int32_t attributes_;
    uint8_t precision_ = 0;
    uint8_t numericScale_ = 0;
};

// The fields of a record set, in their order; reached through Fields().
class FieldCollection {
public:
    int32_t Count() const { return static_cast<int32_t>(fields_.size()); }
    // By 0-based index, or by name: an exact match first, else the first
    // field whose name matches without regard to letter case. 3265 when
    // there is none.
    Field &Item(int32_t index);
    const Field &Item(int32_t index) const;
    Field &Item(const QString &name);
    const Field &Item(const QString &name) const;
    Field &operator[](int32_t index) { return Item(index); }
    Field &operator[](const QString &name) { return Item(name); }
    // Index of a name by the same rule as Item, or -1.
    int32_t IndexOf(const QString &name) const;

    // Appends a field while the record set is closed (3705 when open).
    // Unknown type codes and empty names give 3001, a name that is already
    // there (exactly) 3367. A definedSize of 0 for a fixed-size type takes
    // the type's own size.
    void Append(const QString &name, DataTypeEnum type, int32_t definedSize = 0, int32_t attributes = adFldUnspecified);

private:
    friend class RecordSet;
    friend struct RecordSetData;
    explicit FieldCollection(RecordSet *owner) : owner_(owner) {}
    RecordSet *owner_;
    std::vector<std::unique_ptr<Field>> fields_;
};

class RecordSet {
public:
    RecordSet();
    ~RecordSet();
    RecordSet(const RecordSet &) = delete;
    RecordSet &operator=(const RecordSet &) = delete;

    static std::shared_ptr<RecordSet> Create();

    FieldCollection &Fields() { return *fields_; }
    const FieldCollection &Fields() const { return *fields_; }

    ObjectStateEnum State() const { return open_ ? adStateOpen : adStateClosed; }
    // Opens the record set on the fields appended so far, with no records.
    void Open();
    // Opens a record set saved by Save; its fields replace the ones appended
    // before (Field references taken earlier are no longer valid). On any
    // error the record set stays closed, as it was. A path must name a
    // regular file (3002 for anything else, so a named pipe cannot block);
    // a file or device with more than MaxOpenBytes left gives 321 before
    // anything is read.
    void Open(const QString &path);
    void Open(QIODevice &device);
    void OpenFromBytes(const QByteArray &bytes);
    // The most a saved record set may hold: the memory budget, since its
    // records are read into memory.
    static int64_t MaxOpenBytes();
    // Drops the records; the field definitions stay, so Open() starts again.
    void Close();

    // Writes every record (deleted ones excepted) in the order they were
    // added, with the field definitions and the current filter and sort,
    // which Open applies again. A record being edited is saved as it was
    // before the edit. Files are written atomically.
    void Save(const QString &path) const;
    void Save(QIODevice &device) const;
    QByteArray SaveToBytes() const;

    // Editing. SetValue on a field starts an edit of the current record;
    // Update stores it, CancelUpdate drops it; moving, filtering or sorting
    // while an edit runs stores it first.
    void AddNew();
    // Adds one record with the values in field order (fewer values leave
    // the rest Null) and stores it at once.
    void AddNew(const QVariantList &values);
    void Update();
    void CancelUpdate();
    // Deletes the current record; it stays current (field access gives
    // 3021) until the next move, and MoveNext goes to the record after it.
    void Delete();
    EditModeEnum EditMode() const;

    // Moving. On an empty view MoveFirst and MoveLast leave BOF and EOF true.
    void MoveFirst();
    void MoveLast();
    void MoveNext();     // 3021 at EOF
    void MovePrevious(); // 3021 at BOF
    // Moves numRecords from the current record (or from the first or last
    // one); past either end gives BOF or EOF.
    void Move(int32_t numRecords, BookmarkEnum start = adBookmarkCurrent);
    bool BOF() const;
    bool IsBOF() const { return BOF(); }
    // EOF is a macro of the C library, so the member is IsEOF.
    bool IsEOF() const;

    // Records in the view (under the current filter).
    int32_t RecordCount() const;
    // 1-based place of the current record in the view; adPosBOF, adPosEOF,
    // or adPosUnknown for an empty view.
    int32_t AbsolutePosition() const;
    void SetAbsolutePosition(int32_t position);
    // A bookmark names a record for as long as the record set lives.
    QVariant Bookmark() const;
    void SetBookmark(const QVariant &bookmark);

    // Filter: an expression text, or 0 / an empty text for no filter. The
    // expression grammar:
    //   expr    := term { OR term }
    //   term    := factor { AND factor }
    //   factor  := "(" expr ")" | field op value
    //   field   := "[" name "]" | bare name (letters, digits, "_")
    //   op      := = <> < > <= >= LIKE
    //   value   := 'text' ('' is a quote) | #date# | number | Null | True | False
    // Keywords ignore letter case. LIKE takes a text with "*" or "%" at its
    // start and/or end only and works on text fields; texts compare without
    // regard to letter case; Null can only be tested with = and <>; a Null
    // value matches no other comparison; = and <> on texts ignore letter case
    // only, <, >, <=, >= order texts as Sort does. Dates are written yyyy-mm-dd,
    // m/d/yyyy or d.m.yyyy, each with an optional time. A filter that cannot
    // be parsed or applied raises 3001 (3265 for an unknown field) and
    // leaves the previous filter in force. Setting a filter moves to the
    // first record of the new view.
    //
    // A RecordFilter (QVariant::fromValue) is compiled from its conditions
    // by the same typed tests, its values converted to their fields' types
    // (see rs::CompileRecordFilter), never through its text; Filter() then
    // gives the RecordFilter back, so a kept filter can be set again, and
    // Save keeps it in that form.
    QVariant Filter() const;
    void SetFilter(const QVariant &filter);
    // The records (of all, whatever filter is in force) that pass filter,
    // counted without changing the view or the current record; the filter
    // is taken as SetFilter takes it and refused the same way.
    int32_t CountMatching(const QVariant &filter) const;

    // Sort: "[f1] ASC, [f2] DESC" (ASC may be left out; bare names work
    // too); empty for the order in which the records were added. Stable;
    // numbers by value, dates by date, False before True, texts without
    // regard to letter case (ASCII texts by character code, others by the
    // user's collation, so accented letters sort with their base letters),
    // Null before every value (after it when descending). The current record
    // stays current. An unknown field gives 3265, anything else that cannot
    // be parsed or sorted (a field of bytes) 3001; the old sort then stays.
    const QString &Sort() const;
    void SetSort(const QString &sort);
    // The sort in force in the form Save writes it: a sort set by key in its
    // saved form, any other as its text. SetSort takes it back exactly, so a
    // caller that lifts the sort for a while keeps this, not Sort(), whose
    // "[field] DESC" may not even parse ("[Zip]Code]") and would be saved as
    // text where the key was saved before.
    QString SavedSort() const;
    // A sort on one field named by key.field (never parsed); an empty field
    // clears the sort. Sort() then reads "[field]" or "[field] DESC".
    void SetSort(const RecordSortKey &key);

    // Searches the view for the next record that meets the criteria (filter
    // syntax), from the current record (or the first/last one) after
    // skipping skipRecords, forward or backward. Without a match the record
    // set is left at EOF (forward) or BOF (backward). True when found.
    bool Find(const QString &criteria, int32_t skipRecords = 0, SearchDirectionEnum direction = adSearchForward,
              BookmarkEnum start = adBookmarkCurrent);

    // A detached copy that shares nothing with this record set: the same
    // fields (with precision and scale) and the records that show under the
    // current filter, in the current order (a record being edited as it was
    // before the edit); the copy has no filter or sort and is on its first
    // record.
    std::shared_ptr<RecordSet> Clone() const;

    // The field-by-field copy: a new record set with each field's name,
    // type, defined size, attributes, precision and numeric scale; a field whose name is in longTextFields (exact comparison)
    // becomes a long wide-text field (adLongVarWChar, 536,870,910
    // characters, attributes 234). The records of the source's view are
    // copied from its first record; the source is left on its first record
    // and the copy on its first record. Throws on the first value that does
    // not convert; nothing half-built is returned.
    static std::shared_ptr<RecordSet> CopyFields(RecordSet &source, const QStringList *longTextFields = nullptr);

    // Value of field `field` (0-based) in the current record; what
    // Field::Value and Field::SetValue use.
    QVariant Value(int32_t field) const;
    void SetValue(int32_t field, const QVariant &value);

    // Bytes held for the records, their columns and the view.
    size_t MemoryUsage() const;

private:
    friend class Field;
    friend class FieldCollection;
    friend struct RecordSetData;
    friend class RecordAppender;

    void RequireOpen() const;
    void RequireCurrent() const;
    void CommitPending();
    void ClearView();
    void ApplySortKeys(std::vector<rs::SortKey> &&keys, const QString &sort,
                       const std::optional<RecordSortKey> &structured);

    std::unique_ptr<FieldCollection> fields_;
    std::unique_ptr<RecordSetData> d_;
    bool open_ = false;
};

} // namespace platform
