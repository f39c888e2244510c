// Workbooks of the binary format (.xls, BIFF5 to BIFF8 in an OLE2 compound
// file) through FreeXL.
#pragma once

#include "app/datasource/readers/SheetGrid.h"

#include <QString>
#include <QStringList>

namespace Quillmark5::readers {

class XlsWorkbook {
public:
    XlsWorkbook() = default;
    ~XlsWorkbook();
    XlsWorkbook(const XlsWorkbook &) = delete;
    XlsWorkbook &operator=(const XlsWorkbook &) = delete;

    // False with a description for a file FreeXL cannot read, a workbook
    // protected by a password, or one that is too large.
    bool OpenFile(const QString &path, QString &description);
    QStringList SheetNames() const { return sheets_; }
    // Raises a reader error when FreeXL fails on the sheet.
    SheetGrid ReadSheet(int index);

private:
    const void *handle_ = nullptr;
    QStringList sheets_;
};

// A file larger than this is not handed to FreeXL.
inline constexpr int64_t kXlsMaxFileBytes = int64_t(256) << 20;

// FreeXL's error code as a text.
QString FreeXlErrorText(int code);

} // namespace Quillmark5::readers
