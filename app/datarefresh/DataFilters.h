// The stored record filter and sort of a label group's data source: the
// texts kept in its DataHolder (and label files), and the one road from
// them to the structured filter and sort key that the group's record set
// carries. Nothing here builds filter or sort text.
//
// Stored filter: no filter is IsFiltered False and the Long 0; one
// condition is "field<TAB>op<TAB>value", two conditions
// "field<TAB>op<TAB>value<TAB>and<TAB>field<TAB>op<TAB>value" (and "1" for
// And, "0" for Or), values as typed. Stored sort: "field<TAB>0" ascending,
// "field<TAB>1" descending; empty when not sorted.
#pragma once

#include "platform/RecordFilter.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

namespace platform {
class RecordSet;
}
namespace kvLabelPrinter5 {
class LabelGroup;
class DataHolder;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The column that marks the records chosen for printing.
QString PrintSelectionColumn();

struct StoredRecordFilter {
    int32_t mode = 0; // 0 no filter, 1 one condition, 2 two conditions
    std::array<QString, 2> field;
    std::array<int32_t, 2> op{0, 0}; // 0 to 4
    std::array<QString, 2> value;
    bool joinAnd = true;

    bool operator==(const StoredRecordFilter &) const = default;
};

struct StoredRecordSort {
    bool on = false;
    QString field;
    bool descending = false;

    bool operator==(const StoredRecordSort &) const = default;
};

// The stored text split into its parts: false, and `out` untouched, unless
// it has exactly 3 or 7 TAB-separated parts. Operator parts other than
// "1" to "4" read as 0; a fourth part other than "1" is Or.
bool ParseStoredFilter(const QString &text, StoredRecordFilter &out);
// The stored form: the Long 0 for mode 0, else the 3 or 7 parts.
QVariant StoredFilterText(const StoredRecordFilter &filter);
// What a group's DataHolder holds (IsFiltered and Filter); mode 0 when it
// is not filtered or its text has another shape.
StoredRecordFilter StoredFilterOf(const kvLabelPrinter5::DataHolder &holder);

// False unless the text has exactly 2 TAB-separated parts; "1" is
// descending, anything else ascending.
bool ParseStoredSort(const QString &text, StoredRecordSort &out);
QString StoredSortText(const StoredRecordSort &sort);

// The structured filter of the stored conditions on records (each field's
// type taken from records; a field it lacks gives type 0 for an empty
// name and the condition is refused when applied as a missing field):
// withMark ties it to the print mark; mode 0 with withMark is the
// print-mark test alone, without it no filter.
platform::RecordFilter RecordFilterOf(const StoredRecordFilter &filter, const platform::RecordSet &records,
                                      bool withMark);
platform::RecordSortKey RecordSortOf(const StoredRecordSort &sort);

// Puts the group's stored filter (tied to the print mark) and sort on its
// record set. A stored filter that the record set refuses (its field is
// gone, a value no longer fits) falls back to the print-mark test alone,
// so that unticked records never print; a sort it refuses is left off. A
// group without a record set is left alone. True when the stored filter
// and sort went on as stored.
bool ReapplyFilterAndSort(kvLabelPrinter5::LabelGroup &group);

} // namespace Quillmark5
