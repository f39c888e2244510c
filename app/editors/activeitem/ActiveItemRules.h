// The active-item dialog without its window: what it offers for an item
// (references, counter alphabets, fields, format patterns), the checks of
// its entries before OK, the write-back into the item, and the show-on-
// insert setting of each item kind.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {
class IMoveable;
class RtfStringEx;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The dialog's entries as the user left them.
struct ActiveItemEntries {
    int32_t kind = 0;         // LabelPrinterExtendedStringType
    int32_t source = -1;      // position of the reference or field entry; -1 none
    QString field;            // text of the selected field entry
    int32_t counterType = -1; // -1 none
    int32_t restart = -1;     // 0 runs on, 1 restarts per group; -1 none
    QString start;
    QString step;
    QString repetitions;
    QString maximum;
    QString digits;
    bool updateAfterPrint = false;
    QString format;
};

// The entry a refusal puts the focus on.
enum class ActiveItemControl { None, Source, CounterType, Restart, Start, Step, Repetitions, Maximum, Digits };

struct ActiveItemRefusal {
    int32_t textId = 0; // 0: accepted
    ActiveItemControl control = ActiveItemControl::None;
    bool failed = false; // the checks themselves failed: refuse without a message
};

// The number in a whole-number box: its leading number rounded half to
// even; an empty text is 0.
double WholeNumberOf(const QString &text);

// The checks before OK, in the order the user is told about them.
ActiveItemRefusal ValidateActiveItem(const ActiveItemEntries &entries);
// Writes the entries into item; False (item partly written) when the
// engine refuses a value.
bool StoreActiveItem(kvLabelPrinter5::RtfStringEx &item, const ActiveItemEntries &entries);

// How many references an owner offers: 18, or 13 for a page box, which
// prints once per sheet and has no column, row, label number, group name
// or check digit.
int32_t ReferenceCountFor(const kvLabelPrinter5::IMoveable *owner);
// The fields of the owner's label group that an item may name: every field
// of a text, number, Boolean or date type, in the record set's order,
// without the print-selection column; none for a page box or a group
// without records.
QStringList OfferedFields(const std::shared_ptr<kvLabelPrinter5::IMoveable> &owner);
// The 16 format patterns of the format list.
const QStringList &FormatPatterns();

// The setting that says an item of the kind is inserted without the
// dialog ("NoTextInsertFormField" ...); empty for plain text.
QString ShowOnInsertSetting(int32_t kind);
// Whether items of the kind go in without the dialog (default True).
bool InsertsWithoutDialog(int32_t kind);

} // namespace Quillmark5
