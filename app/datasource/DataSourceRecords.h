// The shape every data-source record set shares and the pieces the loaders
// build it from: the print-mark field, quantity copies with their bounds,
// and the copy of a provider's rows. Nothing here knows a window or a
// thread: the loaders report progress through LoadProgress.
#pragma once

#include <functional>

#include "platform/RecordSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <limits>
#include <memory>

namespace Quillmark5 {

// Defined size of every field of a delimited-text record set; a value longer
// than this makes its field long text.
constexpr int32_t kTextFieldSize = 255;
// The long text field a too long value turns its field into.
constexpr int32_t kLongTextFieldSize = 536'870'910;
constexpr int32_t kLongTextFieldAttributes = 234;
// The most records a load can give: a record set counts its records in a
// 32-bit number. A quantity total above it, or the copies of one record
// above it, fail the load before any record is added; below it, what the
// records would hold is checked against the memory budget.
constexpr int64_t kMaxLoadRecords = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxQuantityRecords = kMaxLoadRecords;
constexpr int64_t kMaxCopiesPerRecord = kMaxLoadRecords;

// How a load tells its caller where it stands.
class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    // Once, before the first record: the total announced (can be 0 or
    // negative in quantity mode, and smaller than the records added).
    virtual void Announce(int32_t total) = 0;
    // Before each record is added (each copy counts); false stops the load,
    // which then returns nothing.
    virtual bool BeforeRecord() = 0;
    // What breaks off a wait of the load outside the program (a server
    // that does not answer) when the load is stopped from another thread;
    // an empty function when there is none any more. The function is called
    // while this one is not running, never after it was replaced.
    virtual void SetAbort(std::function<void()> abort) { (void)abort; }
};

// The failure a load reports for input it refuses (bounds, sizes); its
// description is the clear text the Error event carries.
constexpr int32_t kErrLoadRefused = 0x80040000 + 1580;
[[noreturn]] void RefuseLoad(const QString &description);

// The memory a load may hold: the program's memory budget
// (platform::MemoryBudget, a quarter of what the machine or its control
// group can hold), so the figure follows the machine instead of refusing
// real data on a large one. SetLoadMemoryBudget puts another figure in force
// for every reader at once (0 goes back to the machine's).
int64_t LoadMemoryBudget();
void SetLoadMemoryBudget(int64_t bytes);
// Refuses, before anything is built, a load of `what` (a file's name, or
// the clipboard) that would hold about `bytes`, naming the budget as the
// share of the memory the program may use that it is, whatever set it.
void CheckLoadMemory(const QString &what, int64_t bytes);

// Appends the print-mark field (Boolean, size 1) to a closed record set.
void AppendPrintMarkField(platform::RecordSet &rs);
// True when rs has a field of exactly this name (letter case counts).
bool HasFieldNamed(const platform::RecordSet &rs, const QString &name);
// Index of the first field of exactly this name, or -1.
int32_t ExactFieldIndex(const platform::RecordSet &rs, const QString &name);

// The copies a quantity text asks for: its numeric value rounded half to
// even, none at 0 or below. Values beyond kMaxCopiesPerRecord (overflow
// included) give kMaxCopiesPerRecord + 1.
int64_t QuantityCopies(const QString &text);
int64_t QuantityCopies(QStringView text);

// The announced total of a quantity field: the numeric values summed, the
// running sum rounded half to even after each addition; and the copies that
// will really be added. Check() refuses totals beyond the bounds.
class QuantityTally {
public:
    void Add(QStringView text);
    void AddValue(double value);
    double Announced() const { return announced_; }
    int64_t Copies() const { return copies_; }
    // Refuses the load when the announced total or the copies exceed
    // kMaxQuantityRecords, or one record asked for more than
    // kMaxCopiesPerRecord.
    void Check() const;

private:
    double announced_ = 0;
    int64_t copies_ = 0;
    int64_t largest_ = 0;
};

// The copy of a provider's rows into a data-source record set: the source's
// fields (name, type, defined size, attributes; precision and scale for
// numeric and decimal), then the print mark. A text value longer than the
// size the provider reports makes its field long text. Quantity mode when a
// source field is named quantityField, ignoring letter case. Returns the
// record set on its last added record, or nullptr when progress stopped it.
std::shared_ptr<platform::RecordSet> CopyProviderRows(platform::RecordSet &source, const QString &quantityField,
                                                      bool loadFieldsOnly, LoadProgress &progress);

} // namespace Quillmark5
