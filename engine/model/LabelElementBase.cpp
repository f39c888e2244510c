#include "engine/model/LabelElementBase.h"

#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"

namespace kvLabelPrinter5 {

std::shared_ptr<LabelGroup> LabelElementBase::Parent() const
{
    return parent_.lock();
}

void LabelElementBase::zOrder(bool toFront)
{
    RequireAlive();
    const auto group = parent_.lock();
    if (!group)
        platform::RaiseRuntimeError(platform::kErrObjectVariableNotSet);
    group->ZOrderElement(*this, toFront);
    RequestRedraw();
}

void LabelElementBase::ReleaseReferences()
{
    parent_.reset();
    MoveableBase::ReleaseReferences();
}

void LabelElementBase::RefreshOwner()
{
    if (!parent_.lock())
        return;
    if (const auto control = control_.lock())
        control->Refresh();
}

std::optional<int64_t> LabelElementBase::LabelsBeforeParent() const
{
    const auto group = parent_.lock();
    if (!group)
        return std::nullopt;
    return group->LabelsBeforeGroup();
}

} // namespace kvLabelPrinter5
