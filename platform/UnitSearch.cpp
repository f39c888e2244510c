#include "platform/UnitSearch.h"

namespace platform {

UnitSearch::UnitSearch(std::vector<char16_t> needle, bool fold) : needle_(std::move(needle)), fold_(fold)
{
    border_.assign(needle_.size(), 0);
    uint32_t k = 0;
    for (size_t i = 1; i < needle_.size(); ++i) {
        while (k > 0 && needle_[i] != needle_[k])
            k = border_[k - 1];
        if (needle_[i] == needle_[k])
            ++k;
        border_[i] = k;
    }
}

qsizetype UnitSearch::IndexIn(QStringView text, qsizetype from, qsizetype to) const
{
    const size_t m = needle_.size();
    if (from < 0 || to > text.size() || from > to || size_t(to - from) < m)
        return -1;
    if (m == 0)
        return from;
    const char16_t *t = text.utf16();
    size_t k = 0;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = fold_ ? CaseFoldUnit(t[i]) : t[i];
        while (k > 0 && needle_[k] != c)
            k = border_[k - 1];
        if (needle_[k] == c && ++k == m)
            return i + 1 - qsizetype(m);
    }
    return -1;
}

} // namespace platform
