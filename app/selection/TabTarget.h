#pragma once

#include <cstdint>

namespace Quillmark5 {

// The object to select: a group, an element of a group, or a page box.
struct TabTarget {
    enum Kind { kNone, kGroup, kElement, kPageBox };
    Kind kind = kNone;
    // The group's position (group and element), the element's position in
    // its group, the page box's position.
    int32_t group = 0;
    int32_t element = 0;
    int32_t pageBox = 0;

    bool operator==(const TabTarget &other) const = default;
};

} // namespace Quillmark5
