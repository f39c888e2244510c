// Interim: the conditions are carried over as they are.
#include "app/shell/RecordFilters.h"

namespace Quillmark5 {

platform::RecordFilter BuildFilterExpression(int32_t type1, const QString &field1, const QString &value1,
                                             int32_t op1, int32_t join, int32_t type2, const QString &field2,
                                             const QString &value2, int32_t op2, bool withMark, bool markOnly)
{
    platform::RecordFilter f;
    f.first = {field1, op1, value1, type1};
    f.second = {field2, op2, value2, type2};
    f.join = join;
    f.withMark = withMark;
    f.markOnly = markOnly;
    return f;
}

QStringList FilterOperatorList()
{
    return {QStringLiteral("="), QStringLiteral("LIKE"), QStringLiteral(">"), QStringLiteral("<"),
            QStringLiteral("<>")};
}

} // namespace Quillmark5
