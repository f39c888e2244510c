// Interim text form of a structured record filter; applying it through the
// record set's typed comparison replaces the text road.
#include "platform/RecordFilter.h"

namespace platform {

QString PrintMarkFieldName()
{
    return QStringLiteral("B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g");
}

namespace {

QString QuoteFor(int32_t type)
{
    switch (type) {
    case 7: case 64: case 133: case 134: case 135:
        return QStringLiteral("#");
    case 8: case 129: case 130: case 200: case 201: case 202: case 203:
        return QStringLiteral("'");
    default:
        return QString();
    }
}

QString ConditionText(const FilterCondition &c, bool withMark)
{
    QString value = c.value;
    value.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QString q = QuoteFor(c.type);
    QString text = QLatin1Char('[') + c.field + QLatin1Char(']');
    switch (c.op) {
    case 1: text += QStringLiteral(" LIKE ") + q + QLatin1Char('*') + value + QLatin1Char('*') + q; break;
    case 2: text += QStringLiteral(" > ") + q + value + q; break;
    case 3: text += QStringLiteral(" < ") + q + value + q; break;
    case 4: text += QStringLiteral(" <> ") + q + value + q; break;
    default: text += QStringLiteral(" = ") + q + value + q; break;
    }
    if (withMark)
        text = QLatin1Char('(') + text + QStringLiteral(") AND (") + PrintMarkFieldName() + QStringLiteral(" = -1)");
    return text;
}

} // namespace

QString RecordFilter::DisplayText() const
{
    if (markOnly)
        return PrintMarkFieldName() + QStringLiteral(" = -1");
    const QString a = first.Present() ? ConditionText(first, withMark) : QString();
    const QString b = second.Present() ? ConditionText(second, withMark) : QString();
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return QLatin1Char('(') + a + (join == 1 ? QStringLiteral(") AND (") : QStringLiteral(") OR (")) + b +
           QLatin1Char(')');
}

} // namespace platform
