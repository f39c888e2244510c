// The common face of the three element classes (Text, Graphic, Barcode).
// A group's drawing-order list hands its items out this way; rendering, hit
// tests, the label-file code and the host's element events use it.
#pragma once

#include "engine/model/IMoveable.h"

namespace kvLabelPrinter5 {

class LabelGroup;

class ILabelElement : public virtual IMoveable {
public:
    // 1-based place in the group's drawing order (the last is drawn on top).
    virtual int32_t ElementIndex() const = 0;
    // The owning group; null when the group is gone or the element released.
    virtual std::shared_ptr<LabelGroup> Parent() const = 0;
    // Data binding, stored and saved, interpreted by the host.
    virtual QString DataField() const = 0;
    virtual void SetDataField(const QString &value) = 0;
    virtual QString DataFormat() const = 0;
    virtual void SetDataFormat(const QString &value) = 0;
    virtual int32_t DataMode() const = 0;
    virtual void SetDataMode(int32_t value) = 0;
};

} // namespace kvLabelPrinter5
