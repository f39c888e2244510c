// All elements of one label group, of every class, in drawing order: the
// element at position 1 is drawn first, the last one lies on top. An
// element's ElementIndex is its position here. Hosts only read it; the
// typed collections add and remove entries, and the elements' zOrder moves
// them.
#pragma once

#include "engine/model/ILabelElement.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {

class LabelElementBase;

// The drawing order: the first is drawn first, the last lies on top.
using DrawingOrder = std::vector<std::shared_ptr<LabelElementBase>>;

class LabelElements {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // The element at a 1-based position (9 outside 1..Count); no keys.
    std::shared_ptr<ILabelElement> Item(int32_t position) const;
    DrawingOrder::const_iterator begin() const { return items_.begin(); }
    DrawingOrder::const_iterator end() const { return items_.end(); }

    // Engine-internal operations; none redraws.
    const DrawingOrder &List() const { return items_; }
    std::shared_ptr<LabelElementBase> Element(int32_t position) const;
    // Appends on top.
    void AddItem(const std::shared_ptr<LabelElementBase> &element);
    // Removes the entry at a 1-based position (9 outside 1..Count).
    void RemoveItem(int32_t position);
    // Removes the entry holding this element; its former position, or 0
    // when it was not here.
    int32_t RemoveElement(const LabelElementBase &element);
    void RemoveAllItems();
    // The 1-based position of the element, or 0.
    int32_t PositionOf(const LabelElementBase &element) const;
    // Moves the element to the top (toFront) or the bottom and renumbers
    // every ElementIndex. An element that is not here is left alone.
    void ZOrderElement(const LabelElementBase &element, bool toFront);
    // Sets ElementIndex 1..Count by position.
    void Renumber();

private:
    DrawingOrder items_;
};

} // namespace kvLabelPrinter5
