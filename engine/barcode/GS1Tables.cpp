#include "engine/barcode/GS1Tables.h"

#include "engine/barcode/GS1TableData.h"
#include "engine/control/EngineErrors.h"

namespace kvLabelPrinter5 {

static_assert(gs1data::kAIRows == kAITableLastRow + 1);
static_assert(gs1data::kISO3166Rows == kISO3166LastRow + 1);
static_assert(gs1data::kISO4217Rows == kISO4217LastRow + 1);

namespace {

template <int Cells> QString Cell(const char16_t *const (&row)[Cells], int32_t column)
{
    if (column < 0 || column >= Cells)
        return QString();
    return QString::fromUtf16(row[column]);
}

} // namespace

bool CheckTableRow(int32_t row, int32_t highestRow)
{
    if (row >= 0 && row <= highestRow)
        return true;
    RaiseLibraryError(12);
    return false;
}

QString GetAICell(int32_t row, int32_t column)
{
    CheckTableRow(row, kAITableLastRow);
    return Cell(gs1data::kAITable[row], column);
}

QString GetISO3166Cell(int32_t row, int32_t column)
{
    CheckTableRow(row, kISO3166LastRow);
    return Cell(gs1data::kISO3166Table[row], column);
}

QString GetISO4217Cell(int32_t row, int32_t column)
{
    CheckTableRow(row, kISO4217LastRow);
    return Cell(gs1data::kISO4217Table[row], column);
}

} // namespace kvLabelPrinter5
