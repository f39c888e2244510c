// The multilingual "ERROR" text table: 19 lines, 18 language columns in the
// order of ErrLanguage. "^" stands for a line break, "|1" and "|2" for values.
#pragma once

#include <QString>

namespace kvLabelPrinter5 {

// The raw text of error line n (1..19) in language column (1..18); an empty
// cell falls back to English; empty for a line or column outside the table.
QString ErrorTableText(int n, int language);

// The refusals of a label file for the memory it would need, a table beside
// the "ERROR" table in the same columns: line 1 a file too large to load,
// line 2 a file whose pictures need too much, lines 3 and 4 the same for a
// label file image in memory. "|1" is the file, "|2" what is needed, "|3"
// the budget. An empty cell falls back to English.
QString LoadRefusalTableText(int n, int language);
// The language LoadRefusalTableText(n, language) is written in: language,
// or English where its cell falls back.
int LoadRefusalTableLanguage(int n, int language);

} // namespace kvLabelPrinter5
