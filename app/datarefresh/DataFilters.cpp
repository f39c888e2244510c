#include "app/datarefresh/DataFilters.h"

#include "app/shell/RecordFilters.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QStringList>

namespace Quillmark5 {

namespace {

constexpr QChar kStoredSeparator = u'\t';

int32_t StoredOperatorCode(const QString &part)
{
    if (part == QLatin1String("1") || part == QLatin1String("2") || part == QLatin1String("3") ||
        part == QLatin1String("4"))
        return part.toInt();
    return 0;
}

} // namespace

QString PrintSelectionColumn()
{
    return platform::PrintMarkFieldName();
}

bool ParseStoredFilter(const QString &text, StoredRecordFilter &out)
{
    const QStringList parts = text.split(kStoredSeparator);
    if (parts.size() != 3 && parts.size() != 7)
        return false;
    StoredRecordFilter f;
    f.mode = parts.size() == 3 ? 1 : 2;
    f.field[0] = parts[0];
    f.op[0] = StoredOperatorCode(parts[1]);
    f.value[0] = parts[2];
    if (f.mode == 2) {
        f.joinAnd = parts[3] == QLatin1String("1");
        f.field[1] = parts[4];
        f.op[1] = StoredOperatorCode(parts[5]);
        f.value[1] = parts[6];
    }
    out = f;
    return true;
}

QVariant StoredFilterText(const StoredRecordFilter &filter)
{
    if (filter.mode != 1 && filter.mode != 2)
        return QVariant(int32_t(0));
    QStringList parts{filter.field[0], QString::number(filter.op[0]), filter.value[0]};
    if (filter.mode == 2)
        parts << (filter.joinAnd ? QStringLiteral("1") : QStringLiteral("0")) << filter.field[1]
              << QString::number(filter.op[1]) << filter.value[1];
    return parts.join(kStoredSeparator);
}

StoredRecordFilter StoredFilterOf(const kvLabelPrinter5::DataHolder &holder)
{
    StoredRecordFilter f;
    if (holder.IsFiltered() && holder.Filter().typeId() == QMetaType::QString)
        ParseStoredFilter(holder.Filter().toString(), f);
    return f;
}

bool ParseStoredSort(const QString &text, StoredRecordSort &out)
{
    const QStringList parts = text.split(kStoredSeparator);
    if (parts.size() != 2)
        return false;
    out = StoredRecordSort{true, parts[0], parts[1] == QLatin1String("1")};
    return true;
}

QString StoredSortText(const StoredRecordSort &sort)
{
    if (!sort.on)
        return QString();
    return sort.field + kStoredSeparator + (sort.descending ? QLatin1Char('1') : QLatin1Char('0'));
}

platform::RecordFilter RecordFilterOf(const StoredRecordFilter &filter, const platform::RecordSet &records,
                                      bool withMark)
{
    const int32_t mode = filter.mode == 1 || filter.mode == 2 ? filter.mode : 0;
    auto typeOf = [&](int i) -> int32_t {
        const int32_t index = records.Fields().IndexOf(filter.field[size_t(i)]);
        // A field the records lack still makes a condition, which the
        // record set then refuses by name.
        return index < 0 ? platform::adVarWChar : records.Fields().Item(index).Type();
    };
    const bool two = mode == 2;
    return BuildFilterExpression(mode ? typeOf(0) : 0, mode ? filter.field[0] : QString(), filter.value[0],
                                 filter.op[0], filter.joinAnd ? 1 : 2, two ? typeOf(1) : 0,
                                 two ? filter.field[1] : QString(), filter.value[1], filter.op[1], withMark,
                                 withMark && mode == 0);
}

platform::RecordSortKey RecordSortOf(const StoredRecordSort &sort)
{
    if (!sort.on)
        return {};
    return {sort.field, sort.descending};
}

bool ReapplyFilterAndSort(kvLabelPrinter5::LabelGroup &group)
{
    const auto holder = group.DataHolder();
    if (!holder || !holder->HasRecordset())
        return false;
    const auto records = holder->Recordset();
    if (!records || records->State() != platform::adStateOpen)
        return false;
    bool asStored = true;
    const StoredRecordFilter stored = StoredFilterOf(*holder);
    asStored = !holder->IsFiltered() || stored.mode != 0;
    try {
        records->SetFilter(QVariant::fromValue(RecordFilterOf(stored, *records, true)));
    } catch (const platform::ComError &) {
        asStored = false;
        try {
            records->SetFilter(QVariant::fromValue(RecordFilterOf(StoredRecordFilter(), *records, true)));
        } catch (const platform::ComError &) {
        }
    }
    StoredRecordSort sort;
    if (holder->IsSorted() && ParseStoredSort(holder->Sort(), sort)) {
        try {
            records->SetSort(RecordSortOf(sort));
        } catch (const platform::ComError &) {
            asStored = false;
        }
    } else if (holder->IsSorted()) {
        asStored = false;
    }
    return asStored;
}

} // namespace Quillmark5
