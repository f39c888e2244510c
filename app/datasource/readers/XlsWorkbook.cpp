#include "app/datasource/readers/XlsWorkbook.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "platform/DateSerial.h"

#include <QDateTime>
#include <QFileInfo>
#include <freexl.h>

namespace Quillmark5::readers {

QString FreeXlErrorText(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("The file does not exist or cannot be read.");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("Not enough memory to read the workbook.");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
        return QStringLiteral("The file is no valid compound document.");
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_INVALID_MINI_STREAM:
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY:
        return QStringLiteral("The compound document is damaged or truncated.");
    case FREEXL_BIFF_INVALID_BOF:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("The file holds no workbook.");
    case FREEXL_BIFF_INVALID_SST:
    case FREEXL_BIFF_ILLEGAL_SST_INDEX:
        return QStringLiteral("The workbook's string table is damaged.");
    case FREEXL_INVALID_CHARACTER:
    case FREEXL_UNSUPPORTED_CHARSET:
        return QStringLiteral("The workbook's character set cannot be read.");
    case FREEXL_ILLEGAL_RK_VALUE:
        return QStringLiteral("The workbook holds a damaged number.");
    case FREEXL_CRAFTED_FILE:
        return QStringLiteral("The workbook is severely damaged.");
    default:
        return QStringLiteral("The workbook cannot be read (error %1).").arg(code);
    }
}

XlsWorkbook::~XlsWorkbook()
{
    if (handle_)
        freexl_close(handle_);
}

bool XlsWorkbook::OpenFile(const QString &path, QString &description)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        description = QStringLiteral("The file %1 cannot be opened.").arg(path);
        return false;
    }
    if (info.size() > kXlsMaxFileBytes) {
        description = QStringLiteral("The file is too large (%1 bytes).").arg(info.size());
        return false;
    }
    const int rc = freexl_open(QFile::encodeName(path).constData(), &handle_);
    if (rc != FREEXL_OK) {
        if (handle_)
            freexl_close(handle_);
        handle_ = nullptr;
        description = FreeXlErrorText(rc);
        return false;
    }
    unsigned int value = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED) {
        description = QStringLiteral("The workbook is protected by a password.");
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        description = QStringLiteral("The file holds no workbook.");
        return false;
    }
    for (unsigned int i = 0; i < count && i < 65535; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name)
            sheets_.append(QStringLiteral("Sheet%1").arg(i + 1));
        else
            sheets_.append(QString::fromUtf8(name));
    }
    return true;
}

SheetGrid XlsWorkbook::ReadSheet(int index)
{
    if (!handle_ || index < 0 || index >= sheets_.size())
        RaiseReaderError(QStringLiteral("The workbook has no sheet %1.").arg(index + 1));
    int rc = freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (rc == FREEXL_OK)
        rc = freexl_worksheet_dimensions(handle_, &rows, &columns);
    if (rc != FREEXL_OK)
        RaiseReaderError(FreeXlErrorText(rc));
    if (rows > static_cast<unsigned>(kSheetMaxRows) || columns > kSheetMaxColumns)
        RaiseReaderError(QStringLiteral("The sheet is larger than XFD1048576."));
    if (int64_t(rows) * columns > kSheetMaxRangeCells)
        RaiseReaderError(QStringLiteral("The used range of the sheet (%1 rows, %2 columns) is too large.")
                             .arg(rows)
                             .arg(columns));
    SheetGrid grid;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            rc = freexl_get_cell_value(handle_, r, c, &v);
            if (rc != FREEXL_OK)
                RaiseReaderError(FreeXlErrorText(rc));
            SheetCell cell;
            cell.row = static_cast<int32_t>(r);
            cell.col = c;
            switch (v.type) {
            case FREEXL_CELL_INT:
                cell.kind = SheetCellKind::Number;
                cell.number = v.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                cell.kind = SheetCellKind::Number;
                cell.number = v.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                if (v.value.text_value) {
                    cell.kind = SheetCellKind::Text;
                    cell.text = QString::fromUtf8(v.value.text_value);
                }
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                if (!v.value.text_value)
                    break;
                const QString text = QString::fromLatin1(v.value.text_value);
                double serial = 0;
                bool ok = false;
                if (v.type == FREEXL_CELL_TIME) {
                    const QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
                    ok = t.isValid();
                    serial = ok ? platform::DateSerialFromTime(t) : 0;
                } else {
                    QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    if (!dt.isValid())
                        dt = QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
                    ok = dt.isValid();
                    if (ok) {
                        dt.setTimeSpec(Qt::UTC);
                        serial = platform::DateSerialFromDateTime(dt);
                    }
                }
                if (ok) {
                    cell.kind = SheetCellKind::Date;
                    cell.number = serial;
                }
                break;
            }
            default:
                break;
            }
            if (cell.kind != SheetCellKind::Empty)
                grid.cells.push_back(std::move(cell));
        }
    }
    return grid;
}

} // namespace Quillmark5::readers
