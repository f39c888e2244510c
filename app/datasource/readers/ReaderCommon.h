// Pieces the file readers share: their error, the simple query form the
// file kinds understand, and the sheet-style table names.
#pragma once

#include "platform/LazyLibrary.h"

#include <QString>

namespace Quillmark5::readers {

// Source name of the readers' errors.
inline constexpr const char *kReaderErrorSource = "Quillmark5 data reader";

// Throws platform::ComError (321, "Invalid file format." kind) with the
// description as it stands; the loader shows the description to the user.
[[noreturn]] void RaiseReaderError(const QString &description);

// The functions of a reader's library (platform::LoadFunctions); raises a
// reader error naming the library when it cannot be loaded.
template <typename Table> const Table &ReaderLibrary(const char *soname)
{
    QString why;
    const Table *table = platform::LoadFunctions<Table>(soname, &why);
    if (!table)
        RaiseReaderError(why);
    return *table;
}

// The table of "SELECT * FROM <name>" ([name], `name`, "name" or a bare
// name; an optional ";" at the end; keywords in any letter case). False for
// every other query text.
bool TableOfSimpleSelect(const QString &query, QString &table);

// The table name a sheet is listed under: its name with "$" appended, in
// single quotes (inner quotes doubled) when it holds anything but letters,
// digits and "_".
QString SheetTableName(const QString &sheet);
// The sheet a table name means: quotes removed, one trailing "$" removed
// (hadDollar tells whether there was one).
QString SheetOfTableName(const QString &table, bool *hadDollar = nullptr);

// What a refusal of a load for its memory names, in the interface language:
// a file, and a part of a file (a part, table or sheet of a workbook).
QString FileLoadSubject(const QString &path);
QString PartOfFileLoadSubject(const QString &part, const QString &path);
// The refusal of a load of `what` (a subject above) that needs `needs`
// bytes where `budget` are allowed.
QString LoadOverBudgetText(const QString &what, int64_t needs, int64_t budget);
// The same for a file read whole that is larger than `bound` bytes (a bound
// taken from the memory budget).
QString FileOverBudgetText(const QString &path, int64_t bytes, int64_t bound);

} // namespace Quillmark5::readers
