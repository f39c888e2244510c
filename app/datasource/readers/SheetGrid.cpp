#include "app/datasource/readers/SheetGrid.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "app/shell/TextTable.h"
#include "platform/MemoryBudget.h"
#include "platform/DateSerial.h"
#include "platform/MemoryBudget.h"
#include "platform/RecordSetAppend.h"

#include <QSet>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace Quillmark5::readers {

namespace {

constexpr int32_t kSheetTextSize = 255;
constexpr int32_t kSheetLongTextSize = 536870910;

QString SheetNumberText(double v)
{
    if (!std::isfinite(v))
        return QString();
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

} // namespace

QString SheetCellText(const SheetCell &cell)
{
    switch (cell.kind) {
    case SheetCellKind::Text:
        return cell.text;
    case SheetCellKind::Number:
        return SheetNumberText(cell.number);
    case SheetCellKind::Boolean:
        return cell.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case SheetCellKind::Date: {
        const QDateTime dt = platform::DateTimeFromSerial(cell.number);
        if (!dt.isValid())
            return QString();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(Qt::ISODate);
        return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    case SheetCellKind::Empty:
        break;
    }
    return QString();
}

SheetMemoryCheck FixedSheetMemoryBudget(int64_t budget)
{
    return [budget](const QString &what, int64_t bytes) {
        if (bytes > budget)
            RaiseReaderError(LoadOverBudgetText(what, bytes, budget));
    };
}

namespace {
std::atomic<LoadMemoryCheckFunction> g_loadCheck{nullptr};
}

void SetSheetLoadMemoryCheck(LoadMemoryCheckFunction check)
{
    g_loadCheck.store(check);
}

SheetMemoryCheck SheetLoadMemoryCheck()
{
    if (const LoadMemoryCheckFunction check = g_loadCheck.load())
        return check;
    return FixedSheetMemoryBudget(platform::MemoryBudget());
}

double SheetDateSerial(double workbookSerial, bool date1904)
{
    if (date1904)
        return workbookSerial < 1 ? workbookSerial : workbookSerial + 1462;
    if (workbookSerial >= 1 && workbookSerial < 60)
        return workbookSerial + 1;
    return workbookSerial;
}

int64_t SheetRecordBytes(const std::vector<SheetCellKind> &kinds, const std::vector<int64_t> &characters,
                         int64_t records)
{
    // What a field holds beside its values (its name, its object, its
    // place in the index of names): a sheet of 16,384 columns of numbers
    // held about 1.1 KB a column more than its values, in two copies.
    constexpr int64_t kHeldPerField = 1024;
    int64_t bytes = 0;
    for (size_t k = 0; k < kinds.size(); ++k) {
        const int64_t place = kinds[k] == SheetCellKind::Boolean ? 0 : 8;
        bytes += kHeldPerField + records * place + records / 8 + 1 + characters[k] * 2;
    }
    return bytes;
}

void OpenSheetFields(platform::RecordSet &rs, std::vector<QString> names, const std::vector<SheetCellKind> &kinds,
                     const std::vector<bool> &longText)
{
    const auto columns = int32_t(kinds.size());
    for (auto &name : names)
        name = name.trimmed().replace(u'.', u'#');
    QSet<QString> taken;
    for (int32_t k = 0; k < columns; ++k)
        if (!names[k].isEmpty())
            taken.insert(names[k].toLower());
    QSet<QString> used;
    for (int32_t k = 0; k < columns; ++k) {
        const QString key = names[k].toLower();
        if (names[k].isEmpty() || used.contains(key)) {
            int32_t n = k + 1;
            QString fallback = QStringLiteral("F%1").arg(n);
            while (used.contains(fallback.toLower()) || (taken.contains(fallback.toLower()) && fallback != names[k]))
                fallback = QStringLiteral("F%1").arg(n += columns);
            names[k] = fallback;
        }
        used.insert(names[k].toLower());
    }

    auto &fields = rs.Fields();
    for (int32_t k = 0; k < columns; ++k) {
        switch (kinds[k]) {
        case SheetCellKind::Number:
            fields.Append(names[k], platform::adDouble);
            break;
        case SheetCellKind::Date:
            fields.Append(names[k], platform::adDate);
            break;
        case SheetCellKind::Boolean:
            fields.Append(names[k], platform::adBoolean);
            break;
        default:
            if (longText[k])
                fields.Append(names[k], platform::adLongVarWChar, kSheetLongTextSize);
            else
                fields.Append(names[k], platform::adVarWChar, kSheetTextSize);
            break;
        }
    }
    rs.Open();
}

void ReserveSheetRecords(platform::RecordAppender &out, const std::vector<SheetCellKind> &kinds,
                         const std::vector<int64_t> &characters, int64_t records)
{
    out.Reserve(size_t(records));
    for (size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k] == SheetCellKind::Text)
            out.ReserveText(int32_t(k), size_t(characters[k]));
    out.BackReservedMemory();
}

void AppendSheetNonText(platform::RecordAppender &out, int32_t field, SheetCellKind columnKind, const SheetCell &cell)
{
    switch (columnKind) {
    case SheetCellKind::Number:
        out.Real(field, cell.number);
        break;
    case SheetCellKind::Boolean:
        out.Bool(field, cell.number != 0);
        break;
    case SheetCellKind::Date:
        // The serial as the workbook gives it, date and time of day.
        if (platform::IsValidDateSerial(cell.number))
            out.Real(field, cell.number);
        break;
    default:
        out.Text(field, SheetCellText(cell));
        break;
    }
}

std::shared_ptr<platform::RecordSet> SheetToRecordSet(SheetGrid &grid, bool useHeader, bool fieldsOnly,
                                                      const SheetMemoryCheck &check)
{
    auto &cells = grid.cells;
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                               [](const SheetCell &c) { return c.kind == SheetCellKind::Empty; }),
                cells.end());
    for (const auto &c : cells)
        if (c.row < 0 || c.row >= kSheetMaxRows || c.col < 0 || c.col >= kSheetMaxColumns)
            RaiseReaderError(QStringLiteral("A cell lies beyond XFD1048576."));
    const auto before = [](const SheetCell &a, const SheetCell &b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    };
    if (!std::is_sorted(cells.begin(), cells.end(), before))
        std::stable_sort(cells.begin(), cells.end(), before);
    // A later cell at the same place replaces the earlier one.
    if (!cells.empty()) {
        size_t out = 0;
        for (size_t i = 1; i < cells.size(); ++i) {
            if (cells[i].row == cells[out].row && cells[i].col == cells[out].col)
                cells[out] = std::move(cells[i]);
            else if (++out != i)
                cells[out] = std::move(cells[i]);
        }
        cells.resize(out + 1);
    }

    auto rs = platform::RecordSet::Create();
    if (cells.empty()) {
        rs->Fields().Append(QStringLiteral("F1"), platform::adVarWChar, kSheetTextSize);
        rs->Open();
        return rs;
    }
    int32_t minRow = cells.front().row, maxRow = cells.back().row;
    int32_t minCol = cells.front().col, maxCol = minCol;
    for (const auto &c : cells) {
        minCol = std::min(minCol, c.col);
        maxCol = std::max(maxCol, c.col);
    }
    const int32_t columns = maxCol - minCol + 1;

    const int32_t firstDataRow = useHeader ? minRow + 1 : minRow;
    int32_t lastDataRow = maxRow;
    if (fieldsOnly)
        lastDataRow = std::min(lastDataRow, firstDataRow);

    // One kind per column over the data rows; mixed kinds read as text.
    std::vector<SheetCellKind> kinds(columns, SheetCellKind::Empty);
    std::vector<bool> mixed(columns, false), longText(columns, false);
    size_t firstData = 0;
    while (firstData < cells.size() && cells[firstData].row < firstDataRow)
        ++firstData;
    for (size_t i = firstData; i < cells.size() && cells[i].row <= lastDataRow; ++i) {
        const auto &c = cells[i];
        const int32_t k = c.col - minCol;
        if (kinds[k] == SheetCellKind::Empty)
            kinds[k] = c.kind;
        else if (kinds[k] != c.kind)
            mixed[k] = true;
    }
    // The texts are counted before any is copied into the record set: cells
    // that all show one long shared text take little room in a workbook
    // and each a copy of it there.
    std::vector<int64_t> characters(columns, 0);
    for (size_t i = firstData; i < cells.size() && cells[i].row <= lastDataRow; ++i) {
        const auto &c = cells[i];
        const int32_t k = c.col - minCol;
        if (!mixed[k] && kinds[k] != SheetCellKind::Text)
            continue;
        const qsizetype size = c.kind == SheetCellKind::Text ? c.text.size() : SheetCellText(c).size();
        if (size > kSheetTextSize)
            longText[k] = true;
        characters[k] += size;
    }
    // What the records hold: every cell of the used range (its place or
    // value and its Null mark), each text in UTF-16; twice, as a load
    // copies them into the data source's records; beside the grid.
    const int64_t records = std::max<int64_t>(0, int64_t(lastDataRow) - firstDataRow + 1);
    for (int32_t k = 0; k < columns; ++k)
        if (mixed[k])
            kinds[k] = SheetCellKind::Text;
    check(grid.name.isEmpty() ? GetText(300518) : GetText(300514).arg(grid.name),
          int64_t(cells.size() * sizeof(SheetCell)) + 2 * SheetRecordBytes(kinds, characters, records));

    std::vector<QString> names(columns);
    if (useHeader) {
        for (size_t i = 0; i < firstData; ++i)
            names[cells[i].col - minCol] = SheetCellText(cells[i]);
    }
    OpenSheetFields(*rs, std::move(names), kinds, longText);

    if (records == 0)
        return rs;
    platform::RecordAppender out(*rs);
    ReserveSheetRecords(out, kinds, characters, records);
    size_t i = firstData;
    for (int32_t row = firstDataRow; row <= lastDataRow; ++row) {
        for (; i < cells.size() && cells[i].row == row; ++i) {
            auto &c = cells[i];
            const int32_t k = c.col - minCol;
            if (kinds[k] == SheetCellKind::Text && c.kind == SheetCellKind::Text)
                out.Text(k, c.text);
            else
                AppendSheetNonText(out, k, kinds[k], c);
            c.text = QString(); // given back as it is copied
        }
        out.EndRecord();
    }
    out.Finish();
    cells = {};
    if (rs->RecordCount() > 0)
        rs->MoveFirst();
    return rs;
}

} // namespace Quillmark5::readers
