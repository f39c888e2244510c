// What a load changes in a control, kept before the load touches it, so
// that a load failing part-way leaves the control as it was: the control's
// properties of the file-type flags the load reads, and the groups and page
// boxes the control held.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/KeyedCollection.h"

namespace kvLabelPrinter5 {

class LabelGroup;
class LabelPrinter;
class PageBox;

// The bookkeeping a host's removals and additions would have done: the
// preview forgets its positions, Page and the page count follow the job.
void SettleJob(LabelPrinter &control);

// The control's properties of the flags (settings, layout, print settings)
// as an image; nothing when they cannot be written.
std::optional<QByteArray> KeepControlProperties(const LabelPrinter &control, int32_t flags);
// Reads properties kept by KeepControlProperties back; raises nothing.
void PutBackControlProperties(LabelPrinter &control, const std::optional<QByteArray> &kept, int32_t flags);

class ControlLoadGuard {
public:
    // Keeps the properties of propertyFlags (none for 0). With takeJob the
    // groups and page boxes are taken out of the control now: the load
    // replaces them.
    ControlLoadGuard(LabelPrinter &control, int32_t propertyFlags, bool takeJob);
    ~ControlLoadGuard();
    ControlLoadGuard(const ControlLoadGuard &) = delete;
    ControlLoadGuard &operator=(const ControlLoadGuard &) = delete;

    // The load ended well: groups and page boxes taken out are released.
    void Commit();

private:
    // The load failed: every group and page box it added is taken out
    // again, those taken out come back, and the properties are put back.
    void RollBack() noexcept;

    LabelPrinter &control_;
    int32_t flags_;
    std::optional<QByteArray> properties_;
    bool tookJob_;
    bool done_ = false;
    // The print settings had no printer chosen before the load.
    bool printerOpen_ = false;
    std::vector<std::shared_ptr<LabelGroup>> groupsBefore_;
    std::vector<std::shared_ptr<PageBox>> boxesBefore_;
    std::vector<std::shared_ptr<LabelGroup>> takenGroups_;
    std::vector<platform::KeyedCollection<std::shared_ptr<PageBox>>::Entry> takenBoxes_;
};

} // namespace kvLabelPrinter5
