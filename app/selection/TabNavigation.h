// Walking the objects of the current page with Tab and Shift+Tab: the label
// groups, their elements and the page boxes that the last preview pass drew
// ("shown"), in one cycle: each shown group followed by its shown elements,
// then the shown page boxes, then back to the first shown group. Tab goes
// forward, Shift+Tab backward, on from the object that is selected now.
//
// Plain data and a plain class: the window gathers what was drawn from the
// control, asks for the target and selects it.
#pragma once

#include "app/selection/TabPageContent.h"
#include "app/selection/TabTarget.h"

#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

class TabNavigation {
public:
    explicit TabNavigation(TabPageContent content) : content_(std::move(content)) {}

    // The groups, elements and page boxes the control drew on its current
    // page (their IsRendered flags), with their Selected flags.
    static TabPageContent Gather(const kvLabelPrinter5::LabelPrinter &control);

    // The object after the selected one in the cycle (Tab) and the one
    // before it (Shift+Tab); kNone when nothing is shown.
    TabTarget Forward() const;
    TabTarget Backward() const;

private:
    static TabTarget Group(int32_t index) { return {TabTarget::kGroup, index, 0, 0}; }
    static TabTarget Element(int32_t group, int32_t element) { return {TabTarget::kElement, group, element, 0}; }
    static TabTarget PageBox(int32_t index) { return {TabTarget::kPageBox, 0, 0, index}; }
    // The first shown group, or, in a job whose groups are none of them
    // shown here, the first shown page box.
    TabTarget FirstGroupOrPageBox() const;
    TabTarget FirstPageBox() const;
    TabTarget LastPageBox() const;
    // A group's last shown element, or the group itself when it shows none.
    static TabTarget LastOf(const TabShownGroup &group);

    TabPageContent content_;
};

} // namespace Quillmark5
