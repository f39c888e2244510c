// The common face of everything that can be placed, selected and moved on a
// label or a sheet: the three element classes and the page box. Hosts keep
// their current selection as an IMoveable.
//
// MouseAware set through this interface only stores the value (no
// comparison, no redraw); each class's own setter of the same name redraws
// on a change. The interface's setter is therefore not virtual: it calls
// StoreMouseAware, and the classes hide it with their own.
#pragma once

#include "engine/model/ModelTypes.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class ColorPlus;
class Geometrics;

class IMoveable {
public:
    virtual ~IMoveable() = default;

    // Background fill. A null object or the object already held is ignored;
    // otherwise the new object is held itself (no copy) and listened to.
    virtual std::shared_ptr<ColorPlus> BackColors() const = 0;
    virtual void SetBackColors(const std::shared_ptr<ColorPlus> &value) = 0;
    // LabelPrinterDrawStyle: 1 or 2, else 380.
    virtual LabelPrinterDrawStyle BackStyle() const = 0;
    virtual void SetBackStyle(int32_t value) = 0;
    virtual int32_t Index() const = 0;
    virtual bool Selected() const = 0;
    virtual void SetSelected(bool value) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool value) = 0;
    virtual bool MouseAware() const = 0;
    void SetMouseAware(bool value) { StoreMouseAware(value); }
    // A value, or an object held as a shared pointer inside the QVariant.
    virtual QVariant Tag() const = 0;
    virtual void SetTag(const QVariant &value) = 0;
    // To the top (true) or the bottom of the drawing order.
    virtual void zOrder(bool toFront = true) = 0;
    virtual QString Key() const = 0;
    virtual LabelPrinterMoveableType MoveableType() const = 0;
    // The owned object itself.
    virtual std::shared_ptr<kvLabelPrinter5::Geometrics> Geometrics() const = 0;
    // LabelPrinterRenderingProcess mask 1..3, else 380.
    virtual int32_t Scope() const = 0;
    virtual void SetScope(int32_t value) = 0;
    // Cut to 32 characters; no redraw.
    virtual QString Name() const = 0;
    virtual void SetName(const QString &value) = 0;
    virtual bool IsRendered() const = 0;

protected:
    virtual void StoreMouseAware(bool value) = 0;
};

} // namespace kvLabelPrinter5
