#include "engine/model/LabelGroup.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"

#include <algorithm>

namespace kvLabelPrinter5 {

LabelGroup::LabelGroup()
    : barcodes_(std::make_shared<kvLabelPrinter5::Barcodes>()), texts_(std::make_shared<kvLabelPrinter5::Texts>()),
      graphics_(std::make_shared<kvLabelPrinter5::Graphics>()),
      labelElements_(std::make_shared<kvLabelPrinter5::LabelElements>()), backColors_(ColorPlus::Create())
{
    backColorsConnection_ = backColors_->Change.Connect([this] { RefreshControl(); });
    backColors_->SetSolid(0xFFFFFF);
}

LabelGroup::~LabelGroup()
{
    ReleaseAll();
}

std::shared_ptr<LabelGroup> LabelGroup::Create()
{
    auto group = std::make_shared<LabelGroup>();
    group->barcodes_->SetParent(group);
    group->texts_->SetParent(group);
    group->graphics_->SetParent(group);
    return group;
}

void LabelGroup::RefreshControl() const
{
    // Changes a host makes inside the group's render events start no redraw.
    if (rendering_)
        return;
    if (const auto control = control_.lock())
        control->Refresh();
}

void LabelGroup::SetBackStyle(int32_t value)
{
    if (value == backStyle_)
        return;
    if (value != kvBS_Transparent && value != kvBS_Opaque)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    backStyle_ = value;
    RefreshControl();
}

void LabelGroup::SetSelected(bool value)
{
    if (value == selected_)
        return;
    selected_ = value;
    RefreshControl();
}

std::shared_ptr<Texts> LabelGroup::Texts() const
{
    return released_ ? nullptr : texts_;
}

std::shared_ptr<Graphics> LabelGroup::Graphics() const
{
    return released_ ? nullptr : graphics_;
}

std::shared_ptr<Barcodes> LabelGroup::Barcodes() const
{
    return released_ ? nullptr : barcodes_;
}

std::shared_ptr<LabelElements> LabelGroup::LabelElements() const
{
    return released_ ? nullptr : labelElements_;
}

std::shared_ptr<ColorPlus> LabelGroup::BackColors() const
{
    return released_ ? nullptr : backColors_;
}

void LabelGroup::SetBackColors(const std::shared_ptr<ColorPlus> &value)
{
    if (!value || value == backColors_ || released_)
        return;
    backColors_ = value;
    backColorsConnection_ = backColors_->Change.Connect([this] { RefreshControl(); });
    RefreshControl();
}

int32_t LabelGroup::SelectionCount() const
{
    return static_cast<int32_t>(
        std::count_if(labelElements_->begin(), labelElements_->end(), [](const auto &e) { return e->Selected(); }));
}

void LabelGroup::SetLabelPrinterPtr(const std::weak_ptr<LabelPrinter> &control)
{
    control_ = control;
    barcodes_->SetLabelPrinterPtr(control);
    texts_->SetLabelPrinterPtr(control);
    graphics_->SetLabelPrinterPtr(control);
}

void LabelGroup::ReleaseAll()
{
    labelElements_->RemoveAllItems();
    barcodes_->ReleaseAll();
    texts_->ReleaseAll();
    graphics_->ReleaseAll();
    backColorsConnection_.Disconnect();
    released_ = true;
}

ElementList &LabelGroup::BarcodeList()
{
    return barcodes_->List();
}

ElementList &LabelGroup::TextList()
{
    return texts_->List();
}

ElementList &LabelGroup::GraphicList()
{
    return graphics_->List();
}

const ElementList &LabelGroup::BarcodeList() const
{
    return barcodes_->List();
}

const ElementList &LabelGroup::TextList() const
{
    return texts_->List();
}

const ElementList &LabelGroup::GraphicList() const
{
    return graphics_->List();
}

void LabelGroup::SetKey(const QString &key)
{
    if (key_ == key)
        return;
    key_ = key;
    if (!attached_)
        return;
    if (const auto control = control_.lock())
        if (const auto groups = control->LabelGroups())
            groups->KeysChanged();
}

void LabelGroup::CountQuantityIn(const std::shared_ptr<QuantityTotal> &total)
{
    const bool locked = QuantityLocked();
    if (const auto old = quantityTotal_.lock()) {
        old->sum -= quantity_;
        ++old->changes;
    }
    quantityTotal_ = total;
    if (total) {
        total->sum += quantity_;
        ++total->changes;
    }
    SetQuantityLock(locked);
}

void LabelGroup::SetQuantityLock(bool locked)
{
    quantityLocked_ = locked;
    const auto total = quantityTotal_.lock();
    lockedAtRelease_ = total ? total->releases : 0;
}

bool LabelGroup::QuantityLocked() const
{
    if (!quantityLocked_)
        return false;
    const auto total = quantityTotal_.lock();
    return !total || total->releases == lockedAtRelease_;
}

void LabelGroup::SetName(const QString &value)
{
    name_.Set(value.left(MoveableBase::kMaxNameLength));
}

void LabelGroup::SetQuantity(int32_t value)
{
    const auto control = control_.lock();
    if (!control || QuantityLocked() || value == quantity_)
        return;
    if (value <= 0)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    const int32_t before = control->PageCount();
    if (const auto total = quantityTotal_.lock()) {
        total->sum += int64_t(value) - quantity_;
        ++total->changes;
    }
    quantity_ = value;
    if (attached_) {
        const int32_t count = control->ComputePageCount();
        if (count != before) {
            if (count < control->Page())
                control->SetPage(count);
            control->LabelGroups()->RaisePageCountChange(control->Page(), count);
        }
    }
    RefreshControl();
}

void LabelGroup::SetLabelSize(float /*width*/, float /*height*/, LabelPrinter &control)
{
    if (rendering_)
        return;
    control.Refresh();
}

std::optional<int64_t> LabelGroup::LabelsBeforeGroup() const
{
    const auto control = control_.lock();
    if (!control)
        return std::nullopt;
    int64_t sum = 0;
    for (const auto &group : control->LabelGroups()->List()) {
        if (group.get() == this)
            return sum;
        sum += group->Quantity();
    }
    return std::nullopt;
}

} // namespace kvLabelPrinter5
