#include "app/mainwindow/DataFilters.h"

#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QStringList>

namespace Quillmark5 {

QString PrintSelectionColumn()
{
    return QStringLiteral("B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g");
}

void ReapplyFilterAndSort(kvLabelPrinter5::LabelGroup &group)
{
    const auto holder = group.DataHolder();
    if (!holder || !holder->HasRecordset())
        return;
    const auto records = holder->Recordset();
    if (!records)
        return;
    try {
        records->SetFilter(PrintSelectionColumn() + QStringLiteral(" = -1"));
        if (holder->IsSorted()) {
            const QStringList sort = holder->Sort().split(QLatin1Char('\t'));
            QString order = QLatin1Char('[') + sort.value(0) + QLatin1Char(']');
            if (sort.value(1) == QLatin1String("1"))
                order += QStringLiteral(" DESC");
            records->SetSort(order);
        }
    } catch (const platform::ComError &) {
    }
}

} // namespace Quillmark5
