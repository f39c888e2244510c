// What the three typed element collections of a label group (Texts,
// Graphics, Barcodes) share: the 1-based keyed list of their elements, the
// weak references to the owning group and control, and the one procedure
// that creates, configures and links a new element.
//
// Add, Remove and Clear resolve the control on every call and do nothing
// (Add: no object) once it is gone. They switch the control's ScreenUpdate
// off while they work and give it back its previous value at the end, also
// when they fail. A failed Add leaves the group as it was: the key is
// checked before anything is created, and an element that a property
// refuses is taken out of the drawing order again before the error leaves.
#pragma once

#include "engine/model/NameTally.h"
#include "platform/KeyedCollection.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace kvLabelPrinter5 {

class LabelElementBase;
class LabelGroup;
class LabelPrinter;

// A typed element list: 1-based, optional keys compared without letter case.
using ElementList = platform::KeyedCollection<std::shared_ptr<LabelElementBase>>;

class ElementCollection {
public:
    virtual ~ElementCollection() = default;
    ElementCollection(const ElementCollection &) = delete;
    ElementCollection &operator=(const ElementCollection &) = delete;

    int32_t Count() const { return items_.Count(); }
    ElementList::const_iterator begin() const { return items_.begin(); }
    ElementList::const_iterator end() const { return items_.end(); }
    // Takes the element at a position (9) or key (5) out of this collection
    // and the group's drawing order; the element itself stays usable.
    void Remove(const platform::CollectionPosition &indexKey);
    // Takes every element of this collection out of it and the drawing order.
    void Clear();

    // Engine-internal operations.
    void SetParent(const std::shared_ptr<LabelGroup> &group) { parent_ = group; }
    std::shared_ptr<LabelGroup> GetParent() const { return parent_.lock(); }
    void SetLabelPrinterPtr(const std::weak_ptr<LabelPrinter> &control) { control_ = control; }
    std::shared_ptr<LabelPrinter> GetLabelPrinterPtr() const { return control_.lock(); }
    ElementList &List() { return items_; }
    const ElementList &List() const { return items_; }
    std::shared_ptr<LabelElementBase> ItemElement(const platform::CollectionPosition &indexKey) const
    {
        return items_.ItemAt(indexKey);
    }
    // Last to first: the element drops its references and leaves the list;
    // no redraw, no renumbering.
    void ReleaseAll();
    // The names of the elements in the list. An element is counted from
    // the moment it joins the list; one that leaves it other than through
    // this class must be passed to Forget.
    const NameTally &Names() const { return *names_; }
    static void Forget(LabelElementBase &element);

    // Where Add places a new element (millimetres, degrees). A width or
    // height of 0 or less keeps the element's own.
    struct Placement {
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
        float rotation = 0;
    };

protected:
    explicit ElementCollection(int32_t nameKind) : nameKind_(nameKind) {}

    // The shared Add: `create` makes the element; `accept` (may be empty)
    // may refuse it before it joins the group (no object, nothing changed);
    // `configure` sets the class's own properties. Returns the linked
    // element, or null when the control or the group is gone or `accept`
    // refused.
    std::shared_ptr<LabelElementBase> AddElement(const std::function<std::shared_ptr<LabelElementBase>()> &create,
                                                 const std::function<bool(LabelElementBase &)> &accept,
                                                 const std::function<void(LabelElementBase &)> &configure,
                                                 const Placement &placement, const QString &key);

private:
    ElementList items_;
    std::shared_ptr<NameTally> names_ = std::make_shared<NameTally>();
    std::weak_ptr<LabelGroup> parent_;
    std::weak_ptr<LabelPrinter> control_;
    int32_t nameKind_;
};

// The typed face: Item hands out the collection's own class.
template <class T> class TypedElementCollection : public ElementCollection {
public:
    std::shared_ptr<T> Item(const platform::CollectionPosition &indexKey) const
    {
        return std::static_pointer_cast<T>(ItemElement(indexKey));
    }

protected:
    using ElementCollection::ElementCollection;
};

} // namespace kvLabelPrinter5
