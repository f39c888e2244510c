// The host language's Like operator: "*" any run of characters, "?" one
// character, "#" one digit, "[...]" one character of a list or range,
// "[!...]" one character outside it. Inside brackets "[", "*", "?" and "#"
// are plain characters, "-" is plain at the start or end of the list, "!" is
// plain unless it comes first; "[]" matches nothing (a zero-length part).
// A bracket that is never closed or a descending range ("[z-a]") raises
// error 93 "Invalid pattern string".
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>

namespace platform {

constexpr int32_t kErrInvalidPatternString = 93;

// Binary compare by default (character codes); textCompare ignores letter
// case, also inside ranges.
bool Like(const QString &text, const QString &pattern, bool textCompare = false);

// A pattern read once and matched against many texts (a filter over the
// records of a set). Matching takes each part between two "*" at its
// leftmost place, so its work is bounded by the text's length times the
// pattern's, whatever the two hold: no backtracking.
class LikePattern {
public:
    // Raises error 93 for an invalid pattern.
    explicit LikePattern(const QString &pattern, bool textCompare = false);
    // steps, when given, gets the number of text characters the match
    // looked at (each counted once per pattern element that looked at it;
    // a run of plain characters looks at each text character once).
    bool Matches(QStringView text, uint64_t *steps = nullptr) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled_;
};

} // namespace platform
