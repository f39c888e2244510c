// What a content chunk needs from the element (text, barcode or page box)
// whose chunk list holds it. Chunks and lists keep only a weak reference to
// it, so they never keep their element alive.
#pragma once

#include <cstdint>
#include <optional>

namespace kvLabelPrinter5 {

class IRtfExOwner {
public:
    virtual ~IRtfExOwner() = default;
    // The number of labels (sum of Quantity) of the label groups in front of
    // the owner's group in its control's LabelGroups. No value when the owner
    // is a page box, has no group, or its control is gone; a counter that
    // restarts with each group then counts from the start of the job.
    virtual std::optional<int64_t> LabelsBeforeOwnerGroup() const = 0;
};

} // namespace kvLabelPrinter5
