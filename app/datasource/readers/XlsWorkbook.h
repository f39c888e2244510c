// Workbooks of the binary format (.xls, BIFF5 to BIFF8 in an OLE2 compound
// file) through FreeXL. FreeXL is not safe on damaged files (fuzzing found
// reads beyond its buffers while it opens them), so it runs in a program of
// its own (xlsreader/) that hands the cells back through a pipe: a crash, a
// hang or an excess there is a damaged workbook here, within a time and size
// limit.
#pragma once

#include "app/datasource/readers/SheetGrid.h"
#include "app/datasource/readers/XlsRecords.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Quillmark5::readers {

class XlsWorkbook {
public:
    // False with a description for a file FreeXL cannot read, a workbook
    // protected by a password, or one that is too large. Reads every sheet.
    bool OpenFile(const QString &path, QString &description);
    QStringList SheetNames() const { return sheets_; }
    // Raises a reader error when FreeXL failed on the sheet.
    SheetGrid ReadSheet(int index);

private:
    QStringList sheets_;
    std::vector<SheetGrid> grids_;
    std::vector<QString> sheetErrors_;
};

// A file larger than the first is not handed to FreeXL (which holds it
// whole); the cells it hands back may not take more than the second (a
// short file whose cells all show one long shared string would otherwise
// fill the memory), nor the reading longer than kXlsReadTimeoutMs. Both
// are the memory budget (platform::MemoryBudget).
int64_t XlsMaxFileBytes();
int64_t XlsMaxTransferBytes();

// The reading program: in the bin folder beside the lib folder that holds
// the readers' library, in an install as in the build folder.
QString XlsReaderProgramPath();

// The longest text FreeXL reads in a cell, when it is the first of the
// workbook's string table (two of its records): of one-byte characters
// (Latin letters), and of two-byte ones (any character beyond U+00FF).
inline constexpr int kXlsMaxOneByteText = 16'429;
inline constexpr int kXlsMaxTwoByteText = 8'214;

// FreeXL's error code as a text.
QString FreeXlErrorText(int code);

} // namespace Quillmark5::readers
