// The control's page boxes: an ordered list (Index order, the order in which
// boxes joined) with optional keys, plus a second order, RenderOrder, in
// which they are drawn. The collection reaches its control through a weak
// back reference resolved on every use.
//
// This is the part the boxes rely on: linking a box, refreshing the control
// and moving a box in the drawing order. Adding with all properties,
// removing and clearing grow on this class.
#pragma once

#include "platform/KeyedCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class LabelPrinter;
class PageBox;

class PageBoxes : public std::enable_shared_from_this<PageBoxes> {
public:
    static std::shared_ptr<PageBoxes> Create();
    PageBoxes() = default;
    PageBoxes(const PageBoxes &) = delete;
    PageBoxes &operator=(const PageBoxes &) = delete;

    int32_t Count() const { return items_.Count(); }
    // By 1-based position (9 outside 1..Count) or key (5 when not registered).
    std::shared_ptr<PageBox> Item(int32_t index) const { return items_.Item(index); }
    std::shared_ptr<PageBox> Item(const QString &key) const { return items_.Item(key); }
    platform::KeyedCollection<std::shared_ptr<PageBox>>::const_iterator begin() const { return items_.begin(); }
    platform::KeyedCollection<std::shared_ptr<PageBox>>::const_iterator end() const { return items_.end(); }

    // Engine-internal operations.
    void SetLabelPrinterPtr(const std::weak_ptr<LabelPrinter> &control) { control_ = control; }
    std::shared_ptr<LabelPrinter> GetLabelPrinterPtr() const { return control_.lock(); }
    // Links the box to this collection and appends it (under key unless
    // empty; 457 for a key in use) with Index and RenderOrder = the new Count.
    void Link(const std::shared_ptr<PageBox> &box, const QString &key = QString());
    // Refresh of the control while it exists.
    void RefreshControl();
    // Moves the box to the top (RenderOrder = Count) or the bottom (1); the
    // boxes between close up. False, with nothing changed, for a box that is
    // not in this collection.
    bool ZOrderPageBox(PageBox &box, bool toFront);

private:
    platform::KeyedCollection<std::shared_ptr<PageBox>> items_;
    std::weak_ptr<LabelPrinter> control_;
};

} // namespace kvLabelPrinter5
