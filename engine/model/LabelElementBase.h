// What the three element classes (Text, Graphic, Barcode) share beyond the
// movable part: the owning group and control, the place in the group's
// drawing order, the data-binding values and the engine-internal operations
// through which the collections and the renderer manage an element.
//
// The group and the control are weak back references, resolved on every
// use: an element never keeps its group or its control alive. The redraw
// rule asks the control to redraw only while the element has a group and
// the control is alive (besides the checks of MoveableBase).
#pragma once

#include "engine/model/ILabelElement.h"
#include "engine/model/MoveableBase.h"

#include <memory>
#include <optional>

namespace kvLabelPrinter5 {

class LabelPrinter;

class LabelElementBase : public MoveableBase, public ILabelElement {
public:
    using MoveableBase::SetMouseAware;

    int32_t ElementIndex() const override { return elementIndex_; }
    std::shared_ptr<LabelGroup> Parent() const override;
    QString DataField() const override { return dataField_; }
    QString DataFormat() const override { return dataFormat_; }
    int32_t DataMode() const override { return dataMode_; }
    // Stored, no redraw.
    void SetDataMode(int32_t value) override { dataMode_ = value; }
    // Moves the element to the top (or bottom) of its group's drawing order
    // and redraws; error 91 without a group.
    void zOrder(bool toFront = true) override;

    // Engine-internal operations; none tests its argument or redraws.
    void SetParent(const std::shared_ptr<LabelGroup> &group) { parent_ = group; }
    void SetLabelPrinterPtr(const std::weak_ptr<LabelPrinter> &control) { control_ = control; }
    std::shared_ptr<LabelPrinter> GetLabelPrinterPtr() const { return control_.lock(); }
    void SetElementIndex(int32_t n) { elementIndex_ = n; }
    void ReleaseReferences() override;

protected:
    explicit LabelElementBase(LabelPrinterDrawStyle backStyle) : MoveableBase(backStyle) {}

    void RefreshOwner() override;
    // Labels of the groups in front of the owning group (for counters).
    std::optional<int64_t> LabelsBeforeParent() const;

    QString dataField_;
    QString dataFormat_;

private:
    std::weak_ptr<LabelGroup> parent_;
    std::weak_ptr<LabelPrinter> control_;
    int32_t elementIndex_ = 0;
    int32_t dataMode_ = 0;
};

} // namespace kvLabelPrinter5
