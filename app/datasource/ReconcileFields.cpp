// Reconciling a label group with its newly loaded record set: pictures bound
// to vanished fields, the record list's column layout, the stored filter and
// sort.
#include "app/datasource/DataSource.h"

#include "app/datasource/DataSourceRecords.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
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

// Applies a stored sort ("field, tab, 1 for descending") to rs by the field's
// name, never through sort text; false when it cannot be.
bool ApplyStoredSort(const QString &stored, platform::RecordSet &rs)
{
    const QStringList parts = stored.split(u'\t');
    if (parts.size() < 2 || !HasFieldNamed(rs, parts[0]))
        return false;
    try {
        rs.SetSort(platform::RecordSortKey{parts[0], parts[1] == QLatin1String("1")});
    } catch (const platform::ComError &) {
        return false;
    }
    return true;
}

// The fields a stored filter names that rs lacks.
QStringList FilterFieldsGone(const QString &stored, const platform::RecordSet &rs)
{
    const QStringList parts = stored.split(u'\t');
    QStringList gone;
    for (const int part : {0, 4})
        if (part < parts.size() && (part == 0 || parts.size() == 7) && !HasFieldNamed(rs, parts[part]) &&
            !gone.contains(parts[part]))
            gone << parts[part];
    return gone;
}

// "Name", "Street" as a text names fields.
QString QuotedFields(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << QLatin1Char('"') + field + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

constexpr int32_t kTextReportLead = 300320;
constexpr int32_t kTextFilterFieldGone = 300321;
constexpr int32_t kTextFilterNotApplied = 300322;
constexpr int32_t kTextSortFieldGone = 300323;
constexpr int32_t kTextSortNotApplied = 300324;
constexpr int32_t kTextPicturesUnbound = 300325;

} // namespace

QString ReconcileReportText(const ReconcileReport &report, const QString &groupName)
{
    // A picture bound to no field had no binding to lose.
    QStringList pictureFields;
    for (const QString &field : report.unboundPictureFields)
        if (!field.isEmpty() && !pictureFields.contains(field))
            pictureFields << field;
    if (!report.filterDropped && !report.sortDropped && pictureFields.isEmpty())
        return QString();
    QStringList lines{GetText(kTextReportLead).replace(QStringLiteral("|1"), groupName)};
    if (report.filterDropped)
        lines << (report.filterFieldsGone.isEmpty()
                      ? GetText(kTextFilterNotApplied)
                      : GetText(kTextFilterFieldGone).replace(QStringLiteral("|1"), QuotedFields(report.filterFieldsGone)));
    if (report.sortDropped)
        lines << GetText(report.sortFieldGone ? kTextSortFieldGone : kTextSortNotApplied)
                     .replace(QStringLiteral("|1"), QuotedFields({report.sortField}));
    if (!pictureFields.isEmpty())
        lines << GetText(kTextPicturesUnbound).replace(QStringLiteral("|1"), QuotedFields(pictureFields));
    return lines.join(QStringLiteral("\n\n"));
}

void TellReconcileReport(const ReconcileReport &report, const QString &groupName, QWidget *owner)
{
    const QString text = ReconcileReportText(report, groupName);
    if (!text.isEmpty())
        ShowMessage(text, MbIconExclamation, owner);
}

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
        report.filterFieldsGone = FilterFieldsGone(holder->Filter().toString(), rs);
        holder->SetIsFiltered(false);
        holder->SetFilter(0);
        holder->SetExtra3(0);
    }

    if (holder->IsSorted() && !ApplyStoredSort(holder->Sort(), rs)) {
        report.sortDropped = true;
        report.sortField = holder->Sort().section(u'\t', 0, 0);
        report.sortFieldGone = !HasFieldNamed(rs, report.sortField);
        holder->SetIsSorted(false);
        holder->SetSort(QString());
    }
    return report;
}

} // namespace Quillmark5
