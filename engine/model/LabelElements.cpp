#include "engine/model/LabelElements.h"

#include "engine/model/LabelElementBase.h"
#include "platform/ComError.h"

#include <algorithm>

namespace kvLabelPrinter5 {

std::shared_ptr<LabelElementBase> LabelElements::Element(int32_t position) const
{
    if (position < 1 || position > Count())
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    return items_[static_cast<size_t>(position - 1)];
}

std::shared_ptr<ILabelElement> LabelElements::Item(int32_t position) const
{
    return Element(position);
}

void LabelElements::AddItem(const std::shared_ptr<LabelElementBase> &element)
{
    items_.push_back(element);
}

void LabelElements::RemoveItem(int32_t position)
{
    if (position < 1 || position > Count())
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    items_.erase(items_.begin() + (position - 1));
}

int32_t LabelElements::PositionOf(const LabelElementBase &element) const
{
    const auto it =
        std::find_if(items_.begin(), items_.end(), [&element](const auto &e) { return e.get() == &element; });
    return it == items_.end() ? 0 : static_cast<int32_t>(it - items_.begin()) + 1;
}

int32_t LabelElements::RemoveElement(const LabelElementBase &element)
{
    const int32_t position = PositionOf(element);
    if (position > 0)
        items_.erase(items_.begin() + (position - 1));
    return position;
}

void LabelElements::RemoveAllItems()
{
    while (!items_.empty())
        items_.pop_back();
}

void LabelElements::ZOrderElement(const LabelElementBase &element, bool toFront)
{
    // Found by identity rather than by the stored ElementIndex, so that an
    // element whose number went stale can never move another one.
    const int32_t position = PositionOf(element);
    if (position == 0)
        return;
    auto moved = items_[static_cast<size_t>(position - 1)];
    items_.erase(items_.begin() + (position - 1));
    if (toFront)
        items_.push_back(std::move(moved));
    else
        items_.insert(items_.begin(), std::move(moved));
    Renumber();
}

void LabelElements::Renumber()
{
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i]->SetElementIndex(static_cast<int32_t>(i + 1));
}

} // namespace kvLabelPrinter5
