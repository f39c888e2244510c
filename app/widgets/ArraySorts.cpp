#include "app/widgets/ArraySorts.h"

#include <algorithm>
#include <numeric>

namespace Quillmark5 {

namespace {

// The lists are sorted in the order of the plain exchange sort the program
// always used: for every i, for every j over the whole list, i and j are
// exchanged when element i comes before element j (ascending) or after it
// (descending). Elements that compare equal are never exchanged with each
// other, yet the sort is not stable: Beta, beta, alpha without letter case
// become alpha, beta, Beta.
//
// That order is worked out here without the quadratic cost:
// - The first pass (i = 0) carries the greatest element to the front.
// - Every later pass inserts element i into the sorted front part behind
//   the elements equal to it, and turns every run of equal elements
//   greater than it by one place: the run's first element moves to its end.
// Each run keeps its elements and the number of smaller insertions it has
// seen so far; the turns are made lazily, when the run is next touched.
class FenwickCounts
{
public:
    explicit FenwickCounts(size_t size) : counts(size + 1, 0) {}
    void Add(size_t rank)
    {
        for (size_t i = rank + 1; i < counts.size(); i += i & (~i + 1))
            ++counts[i];
    }
    // How many were added with a rank below rank.
    size_t Below(size_t rank) const
    {
        size_t sum = 0;
        for (size_t i = rank; i > 0; i -= i & (~i + 1))
            sum += counts[i];
        return sum;
    }

private:
    std::vector<size_t> counts;
};

// The order in which the exchange sort leaves keys (positions into keys).
template <typename Key, typename Less> std::vector<size_t> ExchangeSortOrder(const std::vector<Key> &keys, Less less)
{
    const size_t count = keys.size();
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    if (count < 2)
        return order;

    // Ranks of the runs of equal keys.
    std::vector<size_t> byKey = order;
    std::stable_sort(byKey.begin(), byKey.end(), [&](size_t a, size_t b) { return less(keys[a], keys[b]); });
    std::vector<size_t> rank(count);
    size_t runs = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && less(keys[byKey[i - 1]], keys[byKey[i]]))
            ++runs;
        rank[byKey[i]] = runs;
    }
    ++runs;

    // The first pass.
    for (size_t j = 1; j < count; ++j)
        if (less(keys[order[0]], keys[order[j]]))
            std::swap(order[0], order[j]);

    std::vector<std::vector<size_t>> run(runs);
    std::vector<size_t> seen(runs, 0);
    FenwickCounts inserted(runs);
    const auto bringUpToDate = [&](size_t r) {
        const size_t below = inserted.Below(r);
        std::vector<size_t> &members = run[r];
        if (!members.empty()) {
            const size_t turns = (below - seen[r]) % members.size();
            std::rotate(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(turns), members.end());
        }
        seen[r] = below;
    };
    for (size_t i = 0; i < count; ++i) {
        const size_t element = order[i];
        const size_t r = rank[element];
        bringUpToDate(r);
        run[r].push_back(element);
        if (i > 0)
            inserted.Add(r);
    }
    order.clear();
    for (size_t r = 0; r < runs; ++r) {
        bringUpToDate(r);
        order.insert(order.end(), run[r].begin(), run[r].end());
    }
    return order;
}

template <typename Range, typename Key, typename Less>
void ExchangeSort(Range &values, const std::vector<Key> &keys, bool ascending, Less less)
{
    const std::vector<size_t> order =
        ascending ? ExchangeSortOrder(keys, less)
                  : ExchangeSortOrder(keys, [&less](const Key &a, const Key &b) { return less(b, a); });
    std::vector<typename Range::value_type> sorted;
    sorted.reserve(order.size());
    for (const size_t index : order)
        sorted.push_back(std::move(values[static_cast<qsizetype>(index)]));
    std::move(sorted.begin(), sorted.end(), values.begin());
}

template <typename Range> void SortStringRange(Range &values, bool ascending, bool ignoreCase)
{
    std::vector<QString> keys(values.begin(), values.end());
    if (ignoreCase)
        for (QString &key : keys)
            key = key.toLower();
    ExchangeSort(values, keys, ascending,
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

template <typename Range> void SortVariantRange(Range &values, bool ascending)
{
    const std::vector<QVariant> keys(values.begin(), values.end());
    ExchangeSort(values, keys, ascending, VariantLess);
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
    SortVariantRange(values, ascending);
}

void SortVariants(QVariantList &values, bool ascending)
{
    SortVariantRange(values, ascending);
}

} // namespace Quillmark5
