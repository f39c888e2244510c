// Our reader of Office Open XML workbooks (.xlsx, .xlsm): the ZIP container
// through ZipArchive, every part through XmlByteScanner. It reads what a
// label source needs of a sheet: the cells' values with their types (shared
// and inline strings, rich-text runs, cached results of formulas, numbers,
// Booleans, dates in the 1900 and 1904 systems by the cells' number
// formats). Every part is untrusted: what a part would hold is checked
// against the memory a load may use before it is inflated (from the size
// it declares, which its inflating may not pass), document type
// declarations are refused, references and indexes are checked.
#pragma once

#include <atomic>

#include "app/datasource/readers/SheetGrid.h"
#include "app/datasource/readers/ZipArchive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace Quillmark5::readers {

class XlsxWorkbook {
public:
    // The check of what the workbook would hold: the file, each part from
    // the size it declares before it is inflated, the shared strings as
    // they are read.
    void SetMemoryCheck(SheetMemoryCheck check) { check_ = std::move(check); }
    const SheetMemoryCheck &MemoryCheck() const { return check_; }
    // A flag another thread may set while a sheet is read: the read then
    // fails at the sheet's next row (a load the user cancelled).
    void SetStop(const std::atomic<bool> *stop) { stop_ = stop; }

    // Opens the workbook in bytes: the container, the workbook part and its
    // relationships. False with a description when it is no workbook. The
    // file the bytes were read from, when given, is named by refusals.
    bool Open(const QByteArray &bytes, QString &description, const QString &file = QString());
    // The same for a file.
    bool OpenFile(const QString &path, QString &description);

    QStringList SheetNames() const;
    bool Date1904() const { return date1904_; }

    // The cells of a sheet (0-based index). Raises a reader error for a
    // damaged part, a reference beyond XFD1048576, a shared-string index out
    // of range; the memory check's error for a sheet or shared strings
    // that would hold more than it allows. Only the shared strings up to
    // the last one the sheet shows are read.
    SheetGrid ReadSheet(int index);
    // The records of a sheet as SheetToRecordSet makes them of its grid,
    // streamed into the record set: the sheet is read twice, first for its
    // range, kinds and sizes (checked before any record is built), then
    // into the records, with no grid of its cells held between. A sheet
    // whose cells are not in row and column order goes through the grid.
    std::shared_ptr<platform::RecordSet> ReadSheetRecords(int index, bool useHeader, bool fieldsOnly);

private:
    // The part of a sheet, checked against the memory check at perByte
    // bytes held for each byte it declares.
    QString SheetPart(int index, double perByte);
    void LoadStyles();
    void LoadSharedStrings(size_t needed);
    struct SheetEntry {
        QString name;
        QString part;
    };
    ZipArchive zip_;
    QString file_; // the file opened, named by refusals; empty for bytes
    const std::atomic<bool> *stop_ = nullptr;
    std::vector<SheetEntry> sheets_;
    QString stylesPart_;
    QString sharedStringsPart_;
    bool date1904_ = false;
    bool stylesLoaded_ = false;
    bool stringsComplete_ = false; // every shared string read
    // What a workbook read on its own may hold: the load's check, or the
    // machine's memory budget; a data source's load sets its own (SetMemoryCheck).
    SheetMemoryCheck check_ = SheetLoadMemoryCheck();
    std::vector<bool> dateStyles_; // by cell format index
    std::vector<QString> sharedStrings_;
};

// Whether a number-format code shows a date or a time.
bool IsDateFormatCode(const QString &code);

} // namespace Quillmark5::readers
