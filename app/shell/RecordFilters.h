// Record filters of data-source record sets: built from at most two
// conditions, optionally tied to the print mark, and the operator names
// the filter boxes list.
#pragma once

#include "platform/RecordFilter.h"

#include <QStringList>

namespace Quillmark5 {

// The filter of two conditions (type, field, value and operator each; a
// condition counts when its field is not empty and its type not 0), joined
// by AND for join 1 and OR otherwise; withMark ties every condition to the
// print mark; markOnly gives the print-mark test alone. Set it on a record
// set with SetFilter(QVariant::fromValue(filter)).
platform::RecordFilter BuildFilterExpression(int32_t type1, const QString &field1, const QString &value1,
                                             int32_t op1, int32_t join, int32_t type2, const QString &field2,
                                             const QString &value2, int32_t op2, bool withMark, bool markOnly);

// The five operators in the interface language; the position is the
// operator code.
QStringList FilterOperatorList();

} // namespace Quillmark5
