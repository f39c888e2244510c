// The multilingual "ERROR" text table: 19 lines, 18 language columns in the
// order of ErrLanguage. "^" stands for a line break, "|1" and "|2" for values.
#pragma once

#include <QString>

namespace kvLabelPrinter5 {

// The raw text of error line n (1..19) in language column (1..18); an empty
// cell falls back to English; empty for a line or column outside the table.
QString ErrorTableText(int n, int language);

} // namespace kvLabelPrinter5
