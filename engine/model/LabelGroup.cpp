#include "engine/model/LabelGroup.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelElementBase.h"
#include "platform/ComError.h"

#include <algorithm>

namespace kvLabelPrinter5 {

std::shared_ptr<LabelGroup> LabelGroup::Create()
{
    return std::make_shared<LabelGroup>();
}

void LabelGroup::SetName(const QString &value)
{
    name_ = value.left(MoveableBase::kMaxNameLength);
}

void LabelGroup::SetQuantity(int32_t value)
{
    if (value == quantity_)
        return;
    if (value <= 0)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    quantity_ = value;
}

void LabelGroup::ZOrderElement(const LabelElementBase &element, bool toFront)
{
    const auto it = std::find_if(labelElements_.begin(), labelElements_.end(),
                                 [&element](const auto &e) { return e.get() == &element; });
    if (it == labelElements_.end())
        return;
    auto moved = *it;
    labelElements_.erase(it);
    if (toFront)
        labelElements_.push_back(std::move(moved));
    else
        labelElements_.insert(labelElements_.begin(), std::move(moved));
    for (size_t i = 0; i < labelElements_.size(); ++i)
        labelElements_[i]->SetElementIndex(static_cast<int32_t>(i + 1));
}

std::optional<int64_t> LabelGroup::LabelsBeforeGroup() const
{
    const auto control = control_.lock();
    if (!control)
        return std::nullopt;
    int64_t sum = 0;
    for (const auto &group : control->LabelGroupList()) {
        if (group.get() == this)
            return sum;
        sum += group->Quantity();
    }
    return std::nullopt;
}

} // namespace kvLabelPrinter5
