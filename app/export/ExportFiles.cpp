#include "app/export/ExportFiles.h"

#include "app/shell/FilesAndPaths.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"

#include <QFileInfo>
#include <array>

namespace Quillmark5 {

namespace {

struct ExportFormatRow {
    const char *name;
    int32_t code;
    const char *extension;
    const char *filter;
};

// The dialog's names in the order they are compared.
constexpr std::array<ExportFormatRow, 6> kExportFormats{{
    {"pdf", kExportPdf, ".pdf", "PDF (*.pdf)|*.pdf"},
    {"bitmap", 1, ".bmp", "Bitmap (*.bmp)|*.bmp"},
    {"jpeg", 2, ".jpg", "Jpeg (*.jpg; *.jpeg)|*.jpg;*.jpeg"},
    {"gif", 3, ".gif", "Gif (*.gif)|*.gif"},
    {"tiff", 4, ".tif", "Tiff (*.tif; *.tiff)|*.tif;*.tiff"},
    {"png", 5, ".png", "Png (*.png)|*.png"},
}};

const ExportFormatRow *ExportFormatByName(const QString &formatName)
{
    const QString lowered = formatName.toLower();
    for (const ExportFormatRow &row : kExportFormats)
        if (lowered == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// Anything of that name (a file, a hidden file, a folder, a dangling link)
// holds it.
bool ExportNameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

int64_t CeilDiv(int64_t a, int64_t b)
{
    return (a + b - 1) / b;
}

} // namespace

int32_t ExportFormatCode(const QString &formatName)
{
    const ExportFormatRow *row = ExportFormatByName(formatName);
    return row ? row->code : 0;
}

QString ExportFormatFilter(const QString &formatName)
{
    // File managers here show extensions, so the filter always names them.
    const ExportFormatRow *row = ExportFormatByName(formatName);
    return row ? QString::fromLatin1(row->filter) : QString();
}

QString ExportFormatExtension(int32_t code)
{
    for (const ExportFormatRow &row : kExportFormats)
        if (row.code == code)
            return QString::fromLatin1(row.extension);
    return QString();
}

QString WithExportExtension(const QString &fileName, int32_t code)
{
    const QString extension = ExportFormatExtension(code);
    if (extension.isEmpty())
        return fileName;
    if (fileName.size() <= 3 || fileName.right(4).compare(extension, Qt::CaseInsensitive) != 0)
        return fileName + extension;
    return fileName;
}

int32_t DecimalWidth(int32_t n)
{
    return static_cast<int32_t>(QString::number(n).size());
}

QString NumberedExportFileName(const QString &baseName, int32_t number, int32_t width, int32_t extensionLength)
{
    const QString extension = baseName.right(qMax(extensionLength, 0));
    QString stem = baseName.left(baseName.size() - extension.size());
    if (number != 0)
        stem += QLatin1Char('_') + QStringLiteral("%1").arg(number, qMax(width, 0), 10, QLatin1Char('0'));
    QString candidate = stem + extension;
    for (int64_t c = 1; ExportNameTaken(candidate); ++c)
        candidate = stem + QLatin1Char('(') + QString::number(c) + QLatin1Char(')') + extension;
    return candidate;
}

int64_t SheetWalk::StartPosition() const
{
    if (order == 1)
        return int64_t(startRow - 1) * cols + startCol;
    return int64_t(startCol - 1) * rows + startRow;
}

LabelLocation SheetWalk::LocationOf(int64_t position) const
{
    const int64_t perPage = int64_t(cols) * rows;
    LabelLocation at;
    const int64_t page = CeilDiv(position, perPage);
    const int64_t q = position - (page - 1) * perPage;
    at.page = static_cast<int32_t>(page);
    if (order == 1) {
        const int64_t c = q % cols;
        at.column = static_cast<int16_t>(c == 0 ? cols : c);
        at.row = static_cast<int16_t>(CeilDiv(q, cols));
    } else {
        const int64_t r = q % rows;
        at.column = static_cast<int16_t>(CeilDiv(q, rows));
        at.row = static_cast<int16_t>(r == 0 ? rows : r);
    }
    return at;
}

void SheetWalk::Advance(LabelLocation &at) const
{
    if (order == 1) {
        if (++at.column > cols) {
            at.column = 1;
            if (++at.row > rows) {
                at.row = 1;
                ++at.page;
            }
        }
    } else {
        if (++at.row > rows) {
            at.row = 1;
            if (++at.column > cols) {
                at.column = 1;
                ++at.page;
            }
        }
    }
}

SheetWalk SheetWalkOf(const kvLabelPrinter5::LabelPrinter &control)
{
    SheetWalk walk;
    walk.cols = qMax<int32_t>(1, control.LabelCols());
    walk.rows = qMax<int32_t>(1, control.LabelRows());
    walk.startCol = qMax<int32_t>(1, control.StartCol());
    walk.startRow = qMax<int32_t>(1, control.StartRow());
    walk.order = control.RenderingOrder() == 1 ? 1 : 2;
    return walk;
}

int64_t FirstPositionOfGroup(const kvLabelPrinter5::LabelPrinter &control, int32_t groupIndex)
{
    int64_t position = SheetWalkOf(control).StartPosition();
    const auto groups = control.LabelGroups();
    for (int32_t j = 1; j < groupIndex && groups && j <= groups->Count(); ++j)
        position += groups->Item(j)->Quantity();
    return position;
}

} // namespace Quillmark5
