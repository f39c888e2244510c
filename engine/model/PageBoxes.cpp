#include "engine/model/PageBoxes.h"

#include "engine/control/LabelPrinter.h"
#include "engine/model/PageBox.h"

namespace kvLabelPrinter5 {

std::shared_ptr<PageBoxes> PageBoxes::Create()
{
    return std::make_shared<PageBoxes>();
}

void PageBoxes::Link(const std::shared_ptr<PageBox> &box, const QString &key)
{
    items_.Add(box, key);
    box->SetParent(shared_from_this());
    box->SetKey(key);
    box->SetIndex(items_.Count());
    box->SetRenderOrder(items_.Count());
}

void PageBoxes::RefreshControl()
{
    if (const auto control = control_.lock())
        control->Refresh();
}

bool PageBoxes::ZOrderPageBox(PageBox &box, bool toFront)
{
    bool member = false;
    for (const auto &entry : items_)
        member = member || entry.item.get() == &box;
    if (!member)
        return false;
    const int32_t old = box.RenderOrder();
    const int32_t target = toFront ? items_.Count() : 1;
    for (const auto &entry : items_) {
        PageBox &other = *entry.item;
        if (&other == &box)
            continue;
        const int32_t order = other.RenderOrder();
        if (toFront && order > old)
            other.SetRenderOrder(order - 1);
        else if (!toFront && order < old)
            other.SetRenderOrder(order + 1);
    }
    box.SetRenderOrder(target);
    return true;
}

} // namespace kvLabelPrinter5
