// A record filter made of conditions rather than text: what the program's
// filter dialogs and stored label-group filters describe (at most two
// conditions on named fields, their join, and the test of the print mark).
// The record set takes it as its Filter; its text form is for logs and tests.
#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>

namespace platform {

struct FilterCondition {
    QString field;     // matched by name, never parsed
    int32_t op = 0;    // 0 =, 1 contains, 2 >, 3 <, 4 <>; any other code is =
    QString value;     // as the user typed it
    int32_t type = 0;  // the field's data type (DataTypeEnum); 0: no condition

    bool Present() const { return !field.isEmpty() && type != 0; }
    bool operator==(const FilterCondition &) const = default;
};

struct RecordFilter {
    FilterCondition first;
    FilterCondition second;
    int32_t join = 0;       // 1 AND, anything else OR
    bool withMark = false;  // every condition also requires the print mark
    bool markOnly = false;  // only the print mark is tested

    bool IsEmpty() const { return !markOnly && !first.Present() && !second.Present(); }
    // The filter written as record-set filter text, e.g.
    // "([City] LIKE '*ber*') AND (B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g = -1)".
    QString DisplayText() const;

    bool operator==(const RecordFilter &) const = default;

    // The form a saved record set keeps its structured filter in: a text
    // that no filter expression can be (it starts with U+0001), so the two
    // never mix. FromStoredText is false for any other text and for a
    // damaged one.
    QString StoredText() const;
    static bool IsStoredText(const QString &text);
    static bool FromStoredText(const QString &text, RecordFilter &out);
};

// A sort on one field, named, never parsed.
struct RecordSortKey {
    QString field;
    bool descending = false;

    bool operator==(const RecordSortKey &) const = default;
    // "[field]" or "[field] DESC", for logs and tests.
    QString DisplayText() const;
    // Saved form, as for RecordFilter.
    QString StoredText() const;
    static bool FromStoredText(const QString &text, RecordSortKey &out);
};

// The name of the print-mark field, the last field of every data-source
// record set.
QString PrintMarkFieldName();

} // namespace platform

Q_DECLARE_METATYPE(platform::RecordFilter)
