// Text forms of a structured record filter: the display text (never
// applied) and the saved form.
#include "platform/RecordFilter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

namespace {

const QString &StoredFilterMark()
{
    static const QString mark = QStringLiteral("\u0001RecordFilter1 ");
    return mark;
}

const QString &StoredSortMark()
{
    static const QString mark = QStringLiteral("\u0001RecordSort1 ");
    return mark;
}

QJsonArray ConditionJson(const FilterCondition &c)
{
    return QJsonArray{c.field, c.op, c.value, c.type};
}

bool ConditionFromJson(const QJsonValue &v, FilterCondition &c)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 4 || !a[0].isString() || !a[1].isDouble() || !a[2].isString() || !a[3].isDouble())
        return false;
    c.field = a[0].toString();
    c.op = a[1].toInt();
    c.value = a[2].toString();
    c.type = a[3].toInt();
    return true;
}

// The JSON object after a mark, or an empty object.
QJsonObject StoredObject(const QString &text, const QString &mark)
{
    if (!text.startsWith(mark))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(text.mid(mark.size()).toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}

} // namespace

QString RecordFilter::StoredText() const
{
    QJsonObject o;
    o.insert(QStringLiteral("first"), ConditionJson(first));
    o.insert(QStringLiteral("second"), ConditionJson(second));
    o.insert(QStringLiteral("join"), join);
    o.insert(QStringLiteral("withMark"), withMark);
    o.insert(QStringLiteral("markOnly"), markOnly);
    return StoredFilterMark() + QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool RecordFilter::IsStoredText(const QString &text)
{
    return text.startsWith(QChar(1));
}

bool RecordFilter::FromStoredText(const QString &text, RecordFilter &out)
{
    const QJsonObject o = StoredObject(text, StoredFilterMark());
    RecordFilter f;
    if (o.isEmpty() || !ConditionFromJson(o.value(QStringLiteral("first")), f.first) ||
        !ConditionFromJson(o.value(QStringLiteral("second")), f.second) || !o.value(QStringLiteral("join")).isDouble() ||
        !o.value(QStringLiteral("withMark")).isBool() || !o.value(QStringLiteral("markOnly")).isBool())
        return false;
    f.join = o.value(QStringLiteral("join")).toInt();
    f.withMark = o.value(QStringLiteral("withMark")).toBool();
    f.markOnly = o.value(QStringLiteral("markOnly")).toBool();
    out = f;
    return true;
}

QString RecordSortKey::DisplayText() const
{
    return QLatin1Char('[') + field + QLatin1Char(']') + (descending ? QStringLiteral(" DESC") : QString());
}

QString RecordSortKey::StoredText() const
{
    QJsonObject o;
    o.insert(QStringLiteral("field"), field);
    o.insert(QStringLiteral("descending"), descending);
    return StoredSortMark() + QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool RecordSortKey::FromStoredText(const QString &text, RecordSortKey &out)
{
    const QJsonObject o = StoredObject(text, StoredSortMark());
    if (o.isEmpty() || !o.value(QStringLiteral("field")).isString() ||
        !o.value(QStringLiteral("descending")).isBool())
        return false;
    out.field = o.value(QStringLiteral("field")).toString();
    out.descending = o.value(QStringLiteral("descending")).toBool();
    return true;
}

} // namespace platform
