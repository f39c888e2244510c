#include "engine/model/PageBoxes.h"

#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/PageBox.h"
#include "platform/ComError.h"

#include <QFont>
#include <algorithm>

namespace kvLabelPrinter5 {

std::shared_ptr<PageBoxes> PageBoxes::Create()
{
    return std::make_shared<PageBoxes>();
}

int32_t PageBoxes::SelectionCount() const
{
    return static_cast<int32_t>(
        std::count_if(items_.begin(), items_.end(), [](const auto &entry) { return entry.item->Selected(); }));
}

std::shared_ptr<PageBox> PageBoxes::Add(const QString &caption, int32_t pageVisibility, int32_t textAlignment,
                                        int32_t backStyle, platform::OleColor backColor, platform::OleColor foreColor,
                                        platform::OleColor borderColor, float borderSize, int32_t shape,
                                        const platform::PicturePtr &picture, int32_t pictureAlign,
                                        const QString &fontName, float fontSize, bool fontBold, float left, float top,
                                        float width, float height, float rotation, const QString &key)
{
    const auto control = control_.lock();
    if (!control)
        return nullptr;
    // A key in use fails before anything is created or switched.
    if (items_.Contains(key))
        platform::RaiseRuntimeError(platform::kErrKeyAlreadyAssociated);
    const auto box = PageBox::Create();
    box->SetParent(shared_from_this());
    ScreenUpdatePause pause(*control);
    try {
        box->SetKey(key);
        box->SetCaption(caption);
        box->SetIndex(items_.Count() + 1);
        box->SetTextAlignment(textAlignment);
        box->SetBackStyle(backStyle);
        box->BackColors()->SetSolid(backColor);
        box->ForeColors()->SetSolid(foreColor);
        box->BorderColors()->SetSolid(borderColor);
        box->SetBorderSize(borderSize);
        box->SetPageVisibility(pageVisibility);
        box->SetShape(shape);
        box->SetName(UniqueDefaultName(*control, nullptr, kDefaultNamePageBox));
        if (picture)
            box->ImagePlus()->SetPicture(picture);
        box->ImagePlus()->SetPictureAlign(pictureAlign);
        QFont &font = *box->font();
        font.setBold(fontBold);
        font.setFamily(fontName);
        if (fontSize > 0)
            font.setPointSizeF(fontSize);
        const std::shared_ptr<Geometrics> g = box->Geometrics();
        g->PhysicalMove(left, top, width > 0 ? width : g->PhysicalW(), height > 0 ? height : g->PhysicalH());
        g->SetRotation(rotation);
        UpdateRotatedSelection(*box);
        items_.Add(box, key);
    } catch (...) {
        box->ReleaseReferences();
        throw;
    }
    box->SetRenderOrder(items_.Count());
    return box;
}

void PageBoxes::Remove(const platform::CollectionPosition &indexKey)
{
    const auto control = control_.lock();
    if (!control)
        return;
    const std::shared_ptr<PageBox> box = items_.ItemAt(indexKey);
    const int32_t removedOrder = box->RenderOrder();
    items_.RemoveAt(indexKey);
    ScreenUpdatePause pause(*control);
    int32_t i = 0;
    for (const auto &entry : items_) {
        entry.item->SetIndex(++i);
        if (entry.item->RenderOrder() > removedOrder)
            entry.item->SetRenderOrder(entry.item->RenderOrder() - 1);
    }
    control->Refresh();
}

void PageBoxes::Clear()
{
    const auto control = control_.lock();
    if (!control)
        return;
    ScreenUpdatePause pause(*control);
    for (int32_t k = items_.Count(); k >= 1; --k) {
        items_.Item(k)->SetParent(nullptr);
        items_.Remove(k);
    }
    control->Refresh();
}

void PageBoxes::ReleaseAll()
{
    // Also without the control: the control's own teardown calls it once
    // its back references no longer resolve.
    for (int32_t k = items_.Count(); k >= 1; --k) {
        items_.Item(k)->ReleaseReferences();
        items_.Remove(k);
    }
}

void PageBoxes::RefreshControl()
{
    if (const auto control = control_.lock())
        control->Refresh();
}

std::vector<platform::KeyedCollection<std::shared_ptr<PageBox>>::Entry> PageBoxes::TakeAll()
{
    std::vector<platform::KeyedCollection<std::shared_ptr<PageBox>>::Entry> taken(items_.begin(), items_.end());
    for (int32_t k = items_.Count(); k >= 1; --k)
        items_.Remove(k);
    return taken;
}

void PageBoxes::AppendTaken(const std::vector<platform::KeyedCollection<std::shared_ptr<PageBox>>::Entry> &boxes)
{
    const int32_t before = items_.Count();
    for (const auto &entry : boxes) {
        items_.Add(entry.item, entry.key);
        entry.item->SetParent(shared_from_this());
        entry.item->SetIndex(items_.Count());
        entry.item->SetRenderOrder(before + entry.item->RenderOrder());
    }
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
