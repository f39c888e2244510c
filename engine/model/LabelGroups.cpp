#include "engine/model/LabelGroups.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"

#include <algorithm>

namespace kvLabelPrinter5 {

std::shared_ptr<LabelGroups> LabelGroups::Create()
{
    return std::make_shared<LabelGroups>();
}

std::ptrdiff_t LabelGroups::FindKey(const QString &key) const
{
    // The first group holding the key, as a walk from the front finds it.
    return keyPlaces_.Find(key, items_.size(), [this](size_t i) { return items_[i]->Key(); });
}

bool LabelGroups::HasKey(const QString &key) const
{
    return FindKey(key) >= 0;
}

void LabelGroups::Join(const std::shared_ptr<LabelGroup> &group)
{
    items_.push_back(group);
    keyPlaces_.Appended(group->Key(), items_.size() - 1);
    group->CountNameIn(names_);
    group->CountQuantityIn(quantities_);
}

void LabelGroups::Leave(LabelGroup &group)
{
    group.CountNameIn(nullptr);
    group.CountQuantityIn(nullptr);
    keyPlaces_.MarkStale();
}

size_t LabelGroups::Resolve(const platform::CollectionPosition &indexKey) const
{
    if (const auto *i = std::get_if<int32_t>(&indexKey.Value())) {
        if (*i < 1 || *i > Count())
            platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
        return static_cast<size_t>(*i - 1);
    }
    if (const auto *k = std::get_if<QString>(&indexKey.Value())) {
        const std::ptrdiff_t i = FindKey(*k);
        if (i >= 0)
            return static_cast<size_t>(i);
    }
    platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
}

std::shared_ptr<LabelGroup> LabelGroups::Item(const platform::CollectionPosition &indexKey) const
{
    return items_[Resolve(indexKey)];
}

std::pair<size_t, int64_t> LabelGroups::GroupOfLabel(int64_t label) const
{
    if (!labelEndsValid_ || labelEndsAt_ != quantities_->changes || labelEnds_.size() != items_.size()) {
        labelEnds_.resize(items_.size());
        int64_t sum = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            sum += items_[i] ? std::max(0, items_[i]->Quantity()) : 0;
            labelEnds_[i] = sum;
        }
        labelEndsAt_ = quantities_->changes;
        labelEndsValid_ = true;
    }
    const size_t g = static_cast<size_t>(std::lower_bound(labelEnds_.begin(), labelEnds_.end(), label) -
                                         labelEnds_.begin());
    return {g, g > 0 ? labelEnds_[g - 1] : 0};
}

int32_t LabelGroups::SelectionCount() const
{
    return static_cast<int32_t>(
        std::count_if(items_.begin(), items_.end(), [](const auto &g) { return g->Selected(); }));
}

std::shared_ptr<LabelGroup> LabelGroups::Add(int32_t quantity, const QString &key, platform::OleColor colorBack,
                                             int32_t backStyle)
{
    const auto control = LabelPrinterFromPtr(control_);
    if (!control)
        return nullptr;
    // Everything that can refuse the group is checked before it joins.
    if (HasKey(key))
        platform::RaiseRuntimeError(platform::kErrKeyAlreadyAssociated);
    // A new group's quantity is 0, so its setter would take 0 as "unchanged".
    if (quantity <= 0)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    const int32_t countBefore = control->PageCount();
    const auto group = LabelGroup::Create();
    try {
        group->SetLabelPrinterPtr(control);
        group->SetKey(key);
        group->SetQuantity(quantity);
        group->SetAttached(true);
        group->SetIndex(Count() + 1);
        group->SetName(UniqueDefaultName(*control, nullptr, kDefaultNameGroup));
        group->SetLabelSize(control->LabelWidth(), control->LabelHeight(), *control);
        group->BackColors()->SetSolid(colorBack);
        group->SetBackStyle(backStyle);
    } catch (...) {
        group->SetAttached(false);
        group->ReleaseAll();
        throw;
    }
    Join(group);
    const int32_t count = control->ComputePageCount();
    if (count != countBefore)
        RaisePageCountChange(control->Page(), count);
    control->Refresh();
    return group;
}

void LabelGroups::AfterRemoval(LabelPrinter &control, int32_t countBefore)
{
    control.ClearPreviewPositions();
    const int32_t count = control.ComputePageCount();
    if (count < control.Page())
        control.SetPage(count);
    if (count != countBefore)
        RaisePageCountChange(control.Page(), count);
    control.Refresh();
}

void LabelGroups::Remove(const platform::CollectionPosition &indexKey)
{
    const auto control = LabelPrinterFromPtr(control_);
    if (!control)
        return;
    const int32_t countBefore = control->PageCount();
    const size_t at = Resolve(indexKey);
    const auto group = items_[at];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    Leave(*group);
    group->SetAttached(false);
    group->ReleaseAll();
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i]->SetIndex(static_cast<int32_t>(i + 1));
    AfterRemoval(*control, countBefore);
}

void LabelGroups::Clear()
{
    const auto control = LabelPrinterFromPtr(control_);
    if (!control)
        return;
    const int32_t countBefore = control->PageCount();
    ReleaseAll();
    AfterRemoval(*control, countBefore);
}

void LabelGroups::RaisePageCountChange(int32_t currPage, int32_t count)
{
    const auto control = LabelPrinterFromPtr(control_);
    if (!control)
        return;
    // Every lock, also one a handler took and left, is released when the
    // call ends, however it ends.
    struct Unlock {
        LabelGroups &groups;
        ~Unlock() { groups.UnlockAllQuantities(); }
    } unlock{*this};
    control->SetPageCount(currPage, count);
}

void LabelGroups::ReleaseAll()
{
    while (!items_.empty()) {
        const auto group = items_.back();
        items_.pop_back();
        Leave(*group);
        group->SetAttached(false);
        group->ReleaseAll();
    }
}

std::vector<std::shared_ptr<LabelGroup>> LabelGroups::TakeAll()
{
    std::vector<std::shared_ptr<LabelGroup>> taken;
    taken.swap(items_);
    for (const auto &group : taken) {
        Leave(*group);
        group->SetAttached(false);
    }
    return taken;
}

void LabelGroups::AppendTaken(const std::vector<std::shared_ptr<LabelGroup>> &groups)
{
    const std::shared_ptr<LabelPrinter> control = control_.lock();
    items_.reserve(items_.size() + groups.size());
    for (const auto &group : groups) {
        if (!group->Released()) {
            group->SetLabelPrinterPtr(control);
            for (const auto &element : group->LabelElementList())
                element->SetLabelPrinterPtr(control);
        }
        group->SetIndex(Count() + 1);
        group->SetAttached(true);
        Join(group);
    }
}

} // namespace kvLabelPrinter5
