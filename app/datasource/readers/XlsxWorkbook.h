// Our reader of Office Open XML workbooks (.xlsx, .xlsm): the ZIP container
// through ZipArchive, the parts through QXmlStreamReader. It reads what a
// label source needs of a sheet: the cells' values with their types (shared
// and inline strings, rich-text runs, cached results of formulas, numbers,
// Booleans, dates in the 1900 and 1904 systems by the cells' number
// formats). Every part is untrusted: sizes are capped before they are
// inflated, document type declarations are refused, references and indexes
// are checked.
#pragma once

#include "app/datasource/readers/SheetGrid.h"
#include "app/datasource/readers/ZipArchive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace Quillmark5::readers {

// What the reader holds of one workbook, each counted before it is built:
// the shared strings, their characters, and the cells of a sheet (no more
// than a sheet's used range may span).
inline constexpr int64_t kXlsxMaxSharedStrings = int64_t(1) << 20;
inline constexpr int64_t kXlsxMaxSharedStringChars = int64_t(1) << 25;
inline constexpr int64_t kXlsxMaxCells = kSheetMaxRangeCells;
// The caps on inflating, from what the reader holds: a part may not
// inflate beyond the first (generous XML for the most cells a sheet may
// have), all parts read together beyond the second; no part beyond the
// size it declares.
inline constexpr int64_t kXlsxMaxPartBytes = kXlsxMaxCells * 64;
inline constexpr int64_t kXlsxMaxTotalBytes = kXlsxMaxPartBytes * 3 / 2;
// A file larger than this is not read at all.
inline constexpr int64_t kXlsxMaxFileBytes = int64_t(512) << 20;

class XlsxWorkbook {
public:
    // Opens the workbook in bytes: the container, the workbook part and its
    // relationships. False with a description when it is no workbook.
    bool Open(const QByteArray &bytes, QString &description);
    // The same for a file.
    bool OpenFile(const QString &path, QString &description);

    QStringList SheetNames() const;
    bool Date1904() const { return date1904_; }

    // The cells of a sheet (0-based index). Raises a reader error for a
    // damaged part, a reference beyond XFD1048576, a shared-string index out
    // of range.
    SheetGrid ReadSheet(int index);

private:
    void LoadStyles();
    void LoadSharedStrings();
    struct SheetEntry {
        QString name;
        QString part;
    };
    ZipArchive zip_;
    std::vector<SheetEntry> sheets_;
    QString stylesPart_;
    QString sharedStringsPart_;
    bool date1904_ = false;
    bool stylesLoaded_ = false;
    bool stringsLoaded_ = false;
    std::vector<bool> dateStyles_; // by cell format index
    std::vector<QString> sharedStrings_;
};

// Whether a number-format code shows a date or a time.
bool IsDateFormatCode(const QString &code);

} // namespace Quillmark5::readers
