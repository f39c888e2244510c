#include "app/shell/RecordFilters.h"

#include "app/shell/TextTable.h"

namespace Quillmark5 {

platform::RecordFilter BuildFilterExpression(int32_t type1, const QString &field1, const QString &value1,
                                             int32_t op1, int32_t join, int32_t type2, const QString &field2,
                                             const QString &value2, int32_t op2, bool withMark, bool markOnly)
{
    platform::RecordFilter filter;
    filter.markOnly = markOnly;
    if (markOnly)
        return filter; // the print-mark test alone: every other argument is ignored
    filter.first = {field1, op1, value1, type1};
    filter.second = {field2, op2, value2, type2};
    filter.join = join;
    filter.withMark = withMark;
    return filter;
}

QStringList FilterOperatorList()
{
    QStringList names;
    // text-ids: 110426-110430
    for (int32_t id = 110426; id <= 110430; ++id)
        names << GetText(id);
    return names;
}

} // namespace Quillmark5
