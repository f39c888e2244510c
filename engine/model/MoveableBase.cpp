#include "engine/model/MoveableBase.h"

#include "engine/control/EngineErrors.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "platform/ComError.h"

#include <QMetaType>
#include <cmath>
#include <cstdlib>

namespace kvLabelPrinter5 {

bool ColorSlot::Hold(const std::shared_ptr<ColorPlus> &value, std::function<void()> onChange)
{
    if (!value || value == object_)
        return false;
    connection_ = value->Change.Connect(std::move(onChange));
    object_ = value;
    return true;
}

void ColorSlot::Release()
{
    connection_.Disconnect();
    object_.reset();
}

MoveableBase::MoveableBase(LabelPrinterDrawStyle backStyle) : geometrics_(Geometrics::Create()), backStyle_(backStyle)
{
    geometricsConnection_ = geometrics_->Change.Connect([this](bool) { RequestRedraw(); });
    InitColor(backColors_, 0xFFFFFFu);
}

MoveableBase::~MoveableBase() = default;

void MoveableBase::RaiseInvalidValue()
{
    RaiseLibraryError(platform::kErrInvalidPropertyValue);
    std::abort(); // not reached: 380 always raises
}

void MoveableBase::RequireAlive() const
{
    if (released_)
        platform::RaiseRuntimeError(platform::kErrObjectVariableNotSet);
}

void MoveableBase::RequestRedraw()
{
    if (!(scope_ & kvRP_Preview) || released_ || rendering_)
        return;
    RefreshOwner();
}

bool MoveableBase::HoldColor(ColorSlot &slot, const std::shared_ptr<ColorPlus> &value)
{
    RequireAlive();
    if (!slot.Hold(value, [this] { RequestRedraw(); }))
        return false;
    RequestRedraw();
    return true;
}

std::shared_ptr<ColorPlus> MoveableBase::HeldColor(const ColorSlot &slot) const
{
    RequireAlive();
    return slot.Get();
}

void MoveableBase::InitColor(ColorSlot &slot, platform::OleColor color)
{
    auto fill = ColorPlus::Create();
    fill->SetSolid(color);
    slot.Hold(fill, [this] { RequestRedraw(); });
}

std::shared_ptr<ColorPlus> MoveableBase::BackColors() const
{
    return HeldColor(backColors_);
}

void MoveableBase::SetBackColors(const std::shared_ptr<ColorPlus> &value)
{
    HoldColor(backColors_, value);
}

void MoveableBase::SetBackStyle(int32_t value)
{
    SetChecked(backStyle_, value, IsDrawStyle);
}

void MoveableBase::SetSelected(bool value)
{
    if (selected_ == value)
        return;
    if (value) {
        RequireAlive();
        geometrics_->RememberSelection();
    }
    selected_ = value;
    RequestRedraw();
}

void MoveableBase::SetVisible(bool value)
{
    SetAndRedraw(visible_, value);
}

void MoveableBase::SetMouseAware(bool value)
{
    SetAndRedraw(mouseAware_, value);
}

std::shared_ptr<Geometrics> MoveableBase::Geometrics() const
{
    RequireAlive();
    return geometrics_;
}

void MoveableBase::SetScope(int32_t value)
{
    if (scope_ == value)
        return;
    if (value < kvRP_Preview || value > (kvRP_Preview | kvRP_Print))
        RaiseInvalidValue();
    const bool added = (value & kvRP_Preview) && !(scope_ & kvRP_Preview);
    scope_ = value;
    if (added)
        RequestRedraw();
}

void MoveableBase::SetName(const QString &value)
{
    name_.Set(value.left(kMaxNameLength));
}

void MoveableBase::ReleaseReferences()
{
    released_ = true;
    geometricsConnection_.Disconnect();
    geometrics_.reset();
    backColors_.Release();
    if (HoldsObject(tag_))
        tag_ = QVariant();
}

float MoveableBase::CheckedTextRotation(float value)
{
    const float r = std::fabs(value);
    if (!(r < 360.0f))
        RaiseInvalidValue();
    return r;
}

bool MoveableBase::HoldsObject(const QVariant &value)
{
    const QMetaType type = value.metaType();
    if (!type.isValid())
        return false;
    if (type.flags() & (QMetaType::PointerToQObject | QMetaType::SharedPointerToQObject |
                        QMetaType::WeakPointerToQObject | QMetaType::IsPointer))
        return true;
    return type.id() >= QMetaType::User;
}

} // namespace kvLabelPrinter5
