// The cells of one worksheet as the spreadsheet readers find them, and
// their turn into a provider record set the way the spreadsheet provider
// of the original program delivered sheets: the used range, names from the
// first row or F1, F2 ..., one type per column, and text for a column that
// mixes kinds.
#pragma once

#include "platform/RecordSet.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class RecordAppender;
}

namespace Quillmark5::readers {

enum class SheetCellKind : uint8_t { Empty, Number, Date, Boolean, Text };

struct SheetCell {
    int32_t row = 0; // 0-based
    int32_t col = 0; // 0-based
    SheetCellKind kind = SheetCellKind::Empty;
    double number = 0; // numbers; date serials of the platform; 0/1 for Booleans
    QString text;
};

// The limits of a worksheet: XFD1048576 is its last cell.
inline constexpr int32_t kSheetMaxRows = 1048576;
inline constexpr int32_t kSheetMaxColumns = 16384;

// Refuses, by raising an error, a load of `what` that would hold about
// `bytes` of memory; returns when they fit. Readers check what they would
// hold with it before they build it.
using SheetMemoryCheck = std::function<void(const QString &what, int64_t bytes)>;
// A check against a fixed budget that raises a reader error (for a reader
// used on its own, outside a data source's load).
SheetMemoryCheck FixedSheetMemoryBudget(int64_t bytes);
// The check of the data source's loads (its memory budget), put in force
// by the data source; until then, and where it is not linked in (the fuzz
// targets), a fixed budget of 1 GiB.
using LoadMemoryCheckFunction = void (*)(const QString &what, int64_t bytes);
void SetSheetLoadMemoryCheck(LoadMemoryCheckFunction check);
SheetMemoryCheck SheetLoadMemoryCheck();

struct SheetGrid {
    std::vector<SheetCell> cells; // any order; a later cell at the same place wins
    QString name;                 // of the sheet, for messages
};

// The record set of a sheet: fields named from the used range's first row
// when useHeader (an empty or repeated name becomes F<n>, "." becomes "#"),
// else F1, F2 ...; numbers as adDouble, dates as adDate, Booleans as
// adBoolean, texts as adVarWChar 255 (adLongVarWChar when a value is
// longer), a column that mixes kinds as text. At most one record when
// fieldsOnly. Open, on its first record. An empty sheet gives the one field
// F1 and no records. What the records will hold (every cell of the used
// range, each text its own copy) and the copy a load makes of them, beside
// the grid, passes `check` before any record is built. The grid's cells are
// given back as they are turned into records.
std::shared_ptr<platform::RecordSet> SheetToRecordSet(SheetGrid &grid, bool useHeader, bool fieldsOnly,
                                                      const SheetMemoryCheck &check);

// The pieces of that turn that a reader streaming its cells into the
// records shares. What the records of `records` records hold, one kind per
// column (a mixed column's kind Text) and its texts' UTF-16 units.
int64_t SheetRecordBytes(const std::vector<SheetCellKind> &kinds, const std::vector<int64_t> &characters,
                         int64_t records);
// Appends the fields of the columns' kinds, named from the header's texts
// (empty for none) as SheetToRecordSet names them (a text field long where
// longText says a value is longer than 255), and opens rs.
void OpenSheetFields(platform::RecordSet &rs, std::vector<QString> names, const std::vector<SheetCellKind> &kinds,
                     const std::vector<bool> &longText);
// Room for the records and their texts, sized once and backed.
void ReserveSheetRecords(platform::RecordAppender &out, const std::vector<SheetCellKind> &kinds,
                         const std::vector<int64_t> &characters, int64_t records);
// A cell's value into a field of the column's kind, but for a text cell of
// a text column, which the caller appends.
void AppendSheetNonText(platform::RecordAppender &out, int32_t field, SheetCellKind columnKind, const SheetCell &cell);

// The text of a cell in a text column.
QString SheetCellText(const SheetCell &cell);

// The platform's date serial of a workbook's. Day 1 of the 1900 system is
// 1900-01-01, and its day 60 is the 29 February 1900 that never was (read as
// the 28th); a value below 1 is a time of day alone, on the platform's day 0
// as a workbook of the older format gives it. The 1904 system counts from
// 1904-01-01; there too a value below 1 is a time alone, on day 0.
double SheetDateSerial(double workbookSerial, bool date1904);

} // namespace Quillmark5::readers
