// Search for a run of UTF-16 units in a text, exactly or without regard to
// letter case, in time linear in the text and the needle whatever they hold
// (a prefix-function search), so a long pattern cannot make it quadratic.
#pragma once

#include <QChar>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace platform {

// The case-folded form of one UTF-16 unit (QChar::toCaseFolded, with a
// shortcut for ASCII).
inline char16_t CaseFoldUnit(char16_t c)
{
    if (c < 128)
        return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

class UnitSearch {
public:
    UnitSearch() = default;
    // With fold, the needle must already be case-folded; the text is folded
    // unit by unit as it is read.
    UnitSearch(std::vector<char16_t> needle, bool fold);

    size_t size() const { return needle_.size(); }
    // The first index at or after `from` where the needle lies wholly before
    // `to`; -1 when there is none.
    qsizetype IndexIn(QStringView text, qsizetype from, qsizetype to) const;

private:
    std::vector<char16_t> needle_;
    std::vector<uint32_t> border_; // longest proper border of each prefix
    bool fold_ = false;
};

} // namespace platform
