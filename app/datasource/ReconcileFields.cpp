// Reconciling a label group with its newly loaded record set: pictures bound
// to vanished fields, the record list's column layout, the stored filter and
// sort.
#include "app/datasource/DataSource.h"

#include "app/datasource/DataSourceRecords.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/RecordFilters.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"

namespace Quillmark5 {

namespace {

constexpr int32_t kDataModeFieldPicture = 2;

bool ParseStoredOperator(const QString &text, int32_t &op)
{
    bool ok = false;
    op = text.trimmed().toInt(&ok);
    return ok;
}

// Applies a stored filter ("field, operator, value" or those and "join,
// field, operator, value", tab separated) to rs; false when it cannot be.
bool ApplyStoredFilter(const QString &stored, platform::RecordSet &rs)
{
    const QStringList parts = stored.split(u'\t');
    if (parts.size() != 3 && parts.size() != 7)
        return false;
    const int32_t first = ExactFieldIndex(rs, parts[0]);
    const int32_t second = parts.size() == 7 ? ExactFieldIndex(rs, parts[4]) : -1;
    if (parts[0].isEmpty() || first < 0 || (parts.size() == 7 && (parts[4].isEmpty() || second < 0)))
        return false;
    int32_t op1 = 0;
    int32_t op2 = 0;
    if (!ParseStoredOperator(parts[1], op1) || (parts.size() == 7 && !ParseStoredOperator(parts[5], op2)))
        return false;
    const int32_t type1 = rs.Fields().Item(first).Type();
    platform::RecordFilter filter;
    if (parts.size() == 3) {
        filter = BuildFilterExpression(type1, parts[0], parts[2], op1, 0, 0, QString(), QString(), 0, true, false);
    } else {
        const int32_t type2 = rs.Fields().Item(second).Type();
        const int32_t join = parts[3] == QLatin1String("1") ? 1 : 2;
        filter = BuildFilterExpression(type1, parts[0], parts[2], op1, join, type2, parts[4], parts[6], op2, true,
                                       false);
    }
    try {
        rs.SetFilter(QVariant::fromValue(filter));
    } catch (const platform::ComError &) {
        return false;
    }
    return true;
}

bool ApplyStoredSort(const QString &stored, platform::RecordSet &rs)
{
    const QStringList parts = stored.split(u'\t');
    if (parts.size() < 2 || !HasFieldNamed(rs, parts[0]))
        return false;
    QString sort = u'[' + parts[0] + u']';
    if (parts[1] == QLatin1String("1"))
        sort += QStringLiteral(" DESC");
    try {
        rs.SetSort(sort);
    } catch (const platform::ComError &) {
        return false;
    }
    return true;
}

} // namespace

ReconcileReport cDataSource::DisconnectNonExistingFields(kvLabelPrinter5::LabelGroup &group, platform::RecordSet &rs)
{
    ReconcileReport report;

    // Pictures whose data field is gone show the missing-image picture.
    const auto graphics = group.Graphics();
    for (int32_t i = 1; graphics && i <= graphics->Count(); ++i) {
        const auto graphic = graphics->Item(i);
        if (!graphic || graphic->DataMode() != kDataModeFieldPicture || HasFieldNamed(rs, graphic->DataField()))
            continue;
        report.unboundPictureFields.append(graphic->DataField());
        graphic->SetDataField(QString());
        graphic->ImagePlus()->SetPicture(QVariant(ResourceBytes(QStringLiteral("MISSINGIMAGE"), QStringLiteral("GIF"))));
    }

    const auto holder = group.DataHolder();

    // A field the held record set lacks: the record list's layout no longer
    // fits.
    if (holder->HasRecordset() && holder->Recordset()) {
        const platform::RecordSet &held = *holder->Recordset();
        for (int32_t i = 0; i < rs.Fields().Count(); ++i) {
            if (!HasFieldNamed(held, rs.Fields().Item(i).Name())) {
                holder->SetExtra1(0);
                holder->SetExtra2(0);
                break;
            }
        }
    }

    if (holder->IsFiltered() && !ApplyStoredFilter(holder->Filter().toString(), rs)) {
        report.filterDropped = true;
        holder->SetIsFiltered(false);
        holder->SetFilter(0);
        holder->SetExtra3(0);
    }

    if (holder->IsSorted() && !ApplyStoredSort(holder->Sort(), rs)) {
        report.sortDropped = true;
        holder->SetIsSorted(false);
        holder->SetSort(QString());
    }
    return report;
}

} // namespace Quillmark5
