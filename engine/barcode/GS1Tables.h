// Cell readers of the GS1 data tables: the Application Identifier table
// "AI", the country table "ISO3166" and the currency table "ISO4217". Rows
// and cells are numbered from 0; a row outside a table raises engine error
// 12, a cell beyond the cells of a row is empty.
#pragma once

#include <QString>
#include <cstdint>

namespace kvLabelPrinter5 {

constexpr int32_t kAITableLastRow = 482;
constexpr int32_t kISO3166LastRow = 239;
constexpr int32_t kISO4217LastRow = 172;

// Cells of an "AI" row.
enum AITableCell : int32_t {
    kAICellName = 0,
    kAICellMaxSize = 1,
    kAICellCheckSumPosition = 2,
    kAICellTitle = 3,
    kAICellDescription = 4,
    kAICellFixedLength = 5,
    kAICellAlphaNumeric = 6,
    kAICellIncopatibleList = 7,
    kAICellMandatoryList = 8,
};

// True when 0 <= row <= highestRow; otherwise raises engine error 12.
bool CheckTableRow(int32_t row, int32_t highestRow);

QString GetAICell(int32_t row, int32_t column);
QString GetISO3166Cell(int32_t row, int32_t column);
QString GetISO4217Cell(int32_t row, int32_t column);

} // namespace kvLabelPrinter5
