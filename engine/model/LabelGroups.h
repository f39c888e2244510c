// The control's label groups in print order: the positions of the sheet
// are filled with the labels of the first group, then of the second, and so
// on. 1-based; a group may be registered under its key (unique, compared
// without letter case). The collection owns its groups: removing one
// releases it, even when a host still holds it.
#pragma once

#include "engine/model/NameTally.h"
#include "platform/KeyedCollection.h"
#include "platform/OleColor.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kvLabelPrinter5 {

class LabelGroup;
class LabelPrinter;

class LabelGroups {
public:
    static std::shared_ptr<LabelGroups> Create();
    LabelGroups() = default;
    LabelGroups(const LabelGroups &) = delete;
    LabelGroups &operator=(const LabelGroups &) = delete;

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // By 1-based position (9 outside 1..Count) or key (5 when not registered).
    std::shared_ptr<LabelGroup> Item(const platform::CollectionPosition &indexKey) const;
    std::vector<std::shared_ptr<LabelGroup>>::const_iterator begin() const { return items_.begin(); }
    std::vector<std::shared_ptr<LabelGroup>>::const_iterator end() const { return items_.end(); }
    // Groups whose Selected is true.
    int32_t SelectionCount() const;

    // A new group at the end, named with the control's NewGroupName and the
    // first free number and given the sheet's label size. Quantity <= 0 or a
    // BackStyle outside 1..2 raise 380, a key in use 457; nothing is added
    // then and the page count is untouched. No object once the control is
    // gone. When the job needs another number of pages, PageCountChange is
    // raised once the group is in the collection. Refreshes the control.
    std::shared_ptr<LabelGroup> Add(int32_t quantity, const QString &key = QString(),
                                    platform::OleColor colorBack = 0xFFFFFF, int32_t backStyle = 1);
    // Releases and removes the group at a position or key (9 or 5, before
    // anything changes) and renumbers the rest. When the job needs fewer
    // pages, Page is lowered first (PageChange), then PageCountChange is
    // raised. Refreshes the control.
    void Remove(const platform::CollectionPosition &indexKey);
    // Releases and removes every group, last first, with the page
    // bookkeeping of Remove, and refreshes.
    void Clear();

    // Engine-internal operations.
    void SetLabelPrinterPtr(const std::weak_ptr<LabelPrinter> &control) { control_ = control; }
    std::shared_ptr<LabelPrinter> GetLabelPrinterPtr() const { return control_.lock(); }
    const std::vector<std::shared_ptr<LabelGroup>> &List() const { return items_; }
    // Last to first: release and remove; no refresh, works without control.
    void ReleaseAll();
    // Whole groups moved between controls (the undo history restores a job
    // read into a control of its own): TakeAll takes every group out as it
    // is, neither released nor renumbered; AppendTaken puts groups so taken
    // at the end, numbered on, and makes them and their elements this
    // control's. Neither raises an event nor refreshes.
    std::vector<std::shared_ptr<LabelGroup>> TakeAll();
    void AppendTaken(const std::vector<std::shared_ptr<LabelGroup>> &groups);
    // Stores a new page count on the control and raises PageCountChange
    // (currPage, count); every group's quantity is unlocked before the event
    // (by the control's SetPageCount) and again when it returns. Nothing
    // once the control is gone.
    void RaisePageCountChange(int32_t currPage, int32_t count);
    // Unlocks the quantity of every group at once.
    void UnlockAllQuantities() { ++quantities_->releases; }
    // The names of the groups in the collection.
    const NameTally &Names() const { return *names_; }
    // The sum of the groups' quantities: the labels of the job.
    int64_t TotalQuantity() const { return quantities_->sum; }
    // The 0-based place of the group that prints label `label` (1-based;
    // Count when the job has fewer labels) and the labels of the groups in
    // front of it.
    std::pair<size_t, int64_t> GroupOfLabel(int64_t label) const;
    // A group of the collection got another key.
    void KeysChanged() { keyPlaces_.MarkStale(); }

private:
    // 0-based place of the group at a position or key; raises 9 or 5.
    size_t Resolve(const platform::CollectionPosition &indexKey) const;
    // After a removal: the preview forgets its positions, Page comes down to
    // the new count, and a changed count is reported.
    void AfterRemoval(LabelPrinter &control, int32_t countBefore);
    bool HasKey(const QString &key) const;

    // Joins or leaves the collection's name tally and key places.
    void Join(const std::shared_ptr<LabelGroup> &group);
    void Leave(LabelGroup &group);
    std::ptrdiff_t FindKey(const QString &key) const;

    std::vector<std::shared_ptr<LabelGroup>> items_;
    std::shared_ptr<NameTally> names_ = std::make_shared<NameTally>();
    std::shared_ptr<QuantityTotal> quantities_ = std::make_shared<QuantityTotal>();
    platform::KeyPlaces keyPlaces_;
    // The labels up to and with each group, as of quantities_->changes.
    mutable std::vector<int64_t> labelEnds_;
    mutable uint64_t labelEndsAt_ = 0;
    mutable bool labelEndsValid_ = false;
    std::weak_ptr<LabelPrinter> control_;
};

} // namespace kvLabelPrinter5
