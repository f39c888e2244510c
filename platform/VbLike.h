// The host language's Like operator: "*" any run of characters, "?" one
// character, "#" one digit, "[...]" one character of a list or range,
// "[!...]" one character outside it. Inside brackets "[", "*", "?" and "#"
// are plain characters, "-" is plain at the start or end of the list, "!" is
// plain unless it comes first; "[]" matches nothing (a zero-length part).
// A bracket that is never closed or a descending range ("[z-a]") raises
// error 93 "Invalid pattern string".
#pragma once

#include <QString>
#include <cstdint>

namespace platform {

constexpr int32_t kErrInvalidPatternString = 93;

// Binary compare by default (character codes); textCompare ignores letter
// case, also inside ranges.
bool Like(const QString &text, const QString &pattern, bool textCompare = false);

} // namespace platform
