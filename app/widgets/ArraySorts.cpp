#include "app/widgets/ArraySorts.h"

#include <algorithm>

namespace Quillmark5 {

namespace {

template <typename Range, typename Less> void StableSort(Range &values, bool ascending, Less less)
{
    if (ascending)
        std::stable_sort(values.begin(), values.end(), less);
    else
        std::stable_sort(values.begin(), values.end(), [&less](const auto &a, const auto &b) { return less(b, a); });
}

template <typename Range> void SortStringRange(Range &values, bool ascending, bool ignoreCase)
{
    if (ignoreCase)
        StableSort(values, ascending, [](const QString &a, const QString &b) {
            return QString::compare(a.toLower(), b.toLower(), Qt::CaseSensitive) < 0;
        });
    else
        StableSort(values, ascending,
                   [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}

// Numbers by value whatever their types, texts ordinally; values that don't
// compare (a number and a text) by their texts.
bool VariantLess(const QVariant &a, const QVariant &b)
{
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Unordered)
        return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive) < 0;
    return order == QPartialOrdering::Less;
}

} // namespace

void SortStrings(std::vector<QString> &values, bool ascending, bool ignoreCase)
{
    SortStringRange(values, ascending, ignoreCase);
}

void SortStrings(QStringList &values, bool ascending, bool ignoreCase)
{
    SortStringRange(values, ascending, ignoreCase);
}

void SortVariants(std::vector<QVariant> &values, bool ascending)
{
    StableSort(values, ascending, VariantLess);
}

void SortVariants(QVariantList &values, bool ascending)
{
    StableSort(values, ascending, VariantLess);
}

} // namespace Quillmark5
