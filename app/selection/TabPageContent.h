#pragma once

#include <cstdint>
#include <vector>

namespace Quillmark5 {

// What the last preview pass drew, by 1-based positions in their
// collections, with the selection flags, in collection order.
struct TabShownElement {
    int32_t index = 0;
    bool selected = false;
};
struct TabShownGroup {
    int32_t index = 0;
    bool selected = false;
    std::vector<TabShownElement> elements;
};
struct TabShownPageBox {
    int32_t index = 0;
    bool selected = false;
};
struct TabPageContent {
    // The job has label groups, shown on this page or not.
    bool jobHasGroups = false;
    std::vector<TabShownGroup> groups;
    std::vector<TabShownPageBox> pageBoxes;
};

} // namespace Quillmark5
