#include "app/selection/TabNavigation.h"

#include "engine/control/LabelPrinter.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"

#include <algorithm>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

TabPageContent TabNavigation::Gather(const LabelPrinter &control)
{
    TabPageContent content;
    const auto groups = control.LabelGroups();
    content.jobHasGroups = groups->Count() > 0;
    for (const auto &group : *groups) {
        if (!group->IsRendered())
            continue;
        TabShownGroup shown{group->Index(), group->Selected(), {}};
        for (const auto &element : *group->LabelElements())
            if (element->IsRendered())
                shown.elements.push_back({element->ElementIndex(), element->Selected()});
        std::sort(shown.elements.begin(), shown.elements.end(),
                  [](const auto &a, const auto &b) { return a.index < b.index; });
        content.groups.push_back(std::move(shown));
    }
    for (const auto &entry : *control.PageBoxes())
        if (entry.item->IsRendered())
            content.pageBoxes.push_back({entry.item->Index(), entry.item->Selected()});
    const auto byIndex = [](const auto &a, const auto &b) { return a.index < b.index; };
    std::sort(content.groups.begin(), content.groups.end(), byIndex);
    std::sort(content.pageBoxes.begin(), content.pageBoxes.end(), byIndex);
    return content;
}

TabTarget TabNavigation::FirstPageBox() const
{
    return content_.pageBoxes.empty() ? TabTarget{} : PageBox(content_.pageBoxes.front().index);
}

TabTarget TabNavigation::LastPageBox() const
{
    return content_.pageBoxes.empty() ? TabTarget{} : PageBox(content_.pageBoxes.back().index);
}

TabTarget TabNavigation::FirstGroupOrPageBox() const
{
    return content_.groups.empty() ? FirstPageBox() : Group(content_.groups.front().index);
}

TabTarget TabNavigation::LastOf(const TabShownGroup &group)
{
    return group.elements.empty() ? Group(group.index) : Element(group.index, group.elements.back().index);
}

TabTarget TabNavigation::Forward() const
{
    const auto &groups = content_.groups;
    const auto &boxes = content_.pageBoxes;
    if (groups.empty() && boxes.empty())
        return {};

    // The selected objects the walk goes on from: the last selected group,
    // the selected element of the highest position (the first one found
    // among equals), the last selected page box.
    const TabShownGroup *selectedGroup = nullptr;
    const TabShownGroup *elementGroup = nullptr;
    int32_t selectedElement = 0;
    for (const auto &group : groups) {
        if (group.selected)
            selectedGroup = &group;
        for (const auto &element : group.elements)
            if (element.selected && element.index > selectedElement) {
                selectedElement = element.index;
                elementGroup = &group;
            }
    }
    int32_t selectedBox = 0;
    for (const auto &box : boxes)
        if (box.selected)
            selectedBox = box.index;

    // The first shown group after position, else the first shown page box,
    // else the first shown group.
    const auto nextGroup = [&](int32_t position) {
        for (const auto &group : groups)
            if (group.index > position)
                return Group(group.index);
        if (!boxes.empty())
            return FirstPageBox();
        return Group(groups.front().index);
    };

    if (!selectedGroup && !elementGroup && selectedBox == 0 && content_.jobHasGroups)
        return FirstGroupOrPageBox();
    if (selectedGroup) {
        if (!selectedGroup->elements.empty())
            return Element(selectedGroup->index, selectedGroup->elements.front().index);
        return nextGroup(selectedGroup->index);
    }
    if (elementGroup) {
        for (const auto &element : elementGroup->elements)
            if (element.index > selectedElement)
                return Element(elementGroup->index, element.index);
        return nextGroup(elementGroup->index);
    }
    if (selectedBox != 0 && selectedBox != boxes.back().index) {
        for (const auto &box : boxes)
            if (box.index > selectedBox)
                return PageBox(box.index);
    }
    if (selectedBox != 0 && content_.jobHasGroups)
        return FirstGroupOrPageBox();
    return FirstPageBox();
}

TabTarget TabNavigation::Backward() const
{
    const auto &groups = content_.groups;
    const auto &boxes = content_.pageBoxes;
    if (groups.empty() && boxes.empty())
        return {};

    // The selected objects the walk goes back from: the lowest selected
    // page box, the lowest selected group, and in the lowest group that has
    // selected elements its lowest selected one.
    int32_t selectedBox = 0;
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (box->selected)
            selectedBox = box->index;
    const TabShownGroup *selectedGroup = nullptr;
    const TabShownGroup *elementGroup = nullptr;
    int32_t selectedElement = 0;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (group->selected)
            selectedGroup = &*group;
        for (auto element = group->elements.rbegin(); element != group->elements.rend(); ++element)
            if (element->selected) {
                elementGroup = &*group;
                selectedElement = element->index;
            }
    }

    // The last shown group's last shown element, or that group.
    const auto lastOfLastGroup = [&] { return groups.empty() ? TabTarget{} : LastOf(groups.back()); };

    if (selectedBox == 0 && !selectedGroup && !elementGroup)
        return boxes.empty() ? lastOfLastGroup() : LastPageBox();
    if (selectedBox != 0) {
        for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
            if (box->index < selectedBox)
                return PageBox(box->index);
        // From the first page box: the groups' end of the cycle, or round
        // to the last page box when the page shows no group.
        return groups.empty() ? LastPageBox() : LastOf(groups.back());
    }
    if (elementGroup) {
        for (auto element = elementGroup->elements.rbegin(); element != elementGroup->elements.rend(); ++element)
            if (element->index < selectedElement)
                return Element(elementGroup->index, element->index);
        return Group(elementGroup->index);
    }
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        if (group->index < selectedGroup->index)
            return LastOf(*group);
    return boxes.empty() ? lastOfLastGroup() : LastPageBox();
}

} // namespace Quillmark5
