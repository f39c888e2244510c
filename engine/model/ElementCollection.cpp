#include "engine/model/ElementCollection.h"

#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/Geometrics.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"

namespace kvLabelPrinter5 {

std::shared_ptr<LabelElementBase>
ElementCollection::AddElement(const std::function<std::shared_ptr<LabelElementBase>()> &create,
                              const std::function<bool(LabelElementBase &)> &accept,
                              const std::function<void(LabelElementBase &)> &configure, const Placement &placement,
                              const QString &key)
{
    const auto control = LabelPrinterFromPtr(control_);
    const auto group = parent_.lock();
    if (!control || !group || group->Released())
        return nullptr;
    // A key in use fails before anything is created or switched.
    if (items_.Contains(key))
        platform::RaiseRuntimeError(platform::kErrKeyAlreadyAssociated);

    const std::shared_ptr<LabelElementBase> element = create();
    ScreenUpdatePause pause(*control);
    element->SetLabelPrinterPtr(control);
    if (accept && !accept(*element)) {
        element->ReleaseReferences();
        return nullptr;
    }
    element->SetParent(group);

    LabelElements &order = group->ElementOrder();
    order.AddItem(element);
    try {
        element->SetKey(key);
        element->SetElementIndex(order.Count());
        element->SetIndex(items_.Count() + 1);
        configure(*element);
        element->SetName(UniqueDefaultName(*control, group.get(), nameKind_));
        const std::shared_ptr<Geometrics> g = element->Geometrics();
        const float w = placement.width > 0 ? placement.width : g->PhysicalW();
        const float h = placement.height > 0 ? placement.height : g->PhysicalH();
        g->PhysicalMove(placement.left, placement.top, w, h);
        g->SetRotation(placement.rotation);
        UpdateRotatedSelection(*element);
        items_.Add(element, key);
        element->CountNameIn(names_);
    } catch (...) {
        // Nothing of the refused element stays in the group.
        order.RemoveElement(*element);
        element->ReleaseReferences();
        throw;
    }
    return element;
}

void ElementCollection::Remove(const platform::CollectionPosition &indexKey)
{
    const auto control = LabelPrinterFromPtr(control_);
    const auto group = parent_.lock();
    if (!control || !group)
        return;
    RemoveElement(indexKey, *group, *this, *control);
}

void ElementCollection::Clear()
{
    const auto control = LabelPrinterFromPtr(control_);
    const auto group = parent_.lock();
    if (!control || !group)
        return;
    RemoveAllElements(*group, *this, *control);
}

void ElementCollection::Forget(LabelElementBase &element)
{
    element.CountNameIn(nullptr);
}

void ElementCollection::ReleaseAll()
{
    for (int32_t k = items_.Count(); k >= 1; --k) {
        items_.Item(k)->ReleaseReferences();
        Forget(*items_.Item(k));
        items_.Remove(k);
    }
}

} // namespace kvLabelPrinter5
