// The cells of one worksheet as the spreadsheet readers find them, and
// their turn into a provider record set the way the spreadsheet provider
// of the original program delivered sheets: the used range, names from the
// first row or F1, F2 ..., one type per column, and text for a column that
// mixes kinds.
#pragma once

#include "platform/RecordSet.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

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
// A used range of more cells than this is refused before anything is
// allocated for it (a sheet with one value in A1 and one in XFD1048576):
// the record set of a range holds every cell of it, and a load copies it
// once more into the data source's.
inline constexpr int64_t kSheetMaxRangeCells = int64_t(1) << 20;
// The texts of a sheet's records may hold no more characters than this
// together (each cell holds its own copy of a text that many show).
inline constexpr int64_t kSheetMaxTextChars = int64_t(1) << 26;

struct SheetGrid {
    std::vector<SheetCell> cells; // any order; a later cell at the same place wins
};

// The record set of a sheet: fields named from the used range's first row
// when useHeader (an empty or repeated name becomes F<n>, "." becomes "#"),
// else F1, F2 ...; numbers as adDouble, dates as adDate, Booleans as
// adBoolean, texts as adVarWChar 255 (adLongVarWChar when a value is
// longer), a column that mixes kinds as text. At most one record when
// fieldsOnly. Open, on its first record. An empty sheet gives the one field
// F1 and no records. Raises a reader error for a range or texts beyond the
// limits.
std::shared_ptr<platform::RecordSet> SheetToRecordSet(SheetGrid &grid, bool useHeader, bool fieldsOnly);

// The text of a cell in a text column.
QString SheetCellText(const SheetCell &cell);

// The platform's date serial of a workbook's. Day 1 of the 1900 system is
// 1900-01-01, and its day 60 is the 29 February 1900 that never was (read as
// the 28th); a value below 1 is a time of day alone, on the platform's day 0
// as a workbook of the older format gives it. The 1904 system counts from
// 1904-01-01.
double SheetDateSerial(double workbookSerial, bool date1904);

} // namespace Quillmark5::readers
