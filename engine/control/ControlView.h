// The control's window as the control sees it. The window itself (a
// LabelPrinterView with its cPreview) lives in the engine's widgets library;
// the control keeps only this interface, so that the engine proper needs no
// widgets module. Everything the control stores (colours, border, pointer,
// zoom...) is applied through it, and the control's hit tests, zoom steps and
// Tab keys reach the preview through it.
#pragma once

#include "platform/OleColor.h"

#include <QFont>
#include <QPixmap>
#include <qwindowdefs.h>
#include <cstdint>
#include <memory>

class QPaintDevice;
class QWidget;

namespace kvLabelPrinter5 {

class ILabelElement;
class LabelGroup;
class PageBox;
class cPreview;

class ControlView {
public:
    virtual ~ControlView() = default;

    // The window, for containers and for callers that use it as a widget.
    virtual QWidget *Widget() = 0;
    virtual cPreview *Preview() const = 0;
    // The window as a paint device (font metrics of the rulers).
    virtual const QPaintDevice *PaintDevice() const = 0;

    virtual void ApplyBackColor(platform::OleColor color) = 0;
    virtual void ApplyBorderStyle(int32_t borderStyle) = 0;
    virtual void ApplyPointer(int16_t pointer, const QPixmap &icon) = 0;

    virtual int ViewLogicalDpiX() const = 0;
    virtual int ViewLogicalDpiY() const = 0;
    virtual WId ViewWinId() = 0;
    // The window id of the container; 0 without one.
    virtual WId ContainerWinId() const = 0;
    // The container's height; -1 without one.
    virtual int ContainerHeight() const = 0;
    virtual QFont ViewFont() const = 0;
    virtual bool ViewEnabled() const = 0;
    virtual void SetViewEnabled(bool value) = 0;
    // The preview's client area, in pixels.
    virtual int32_t ClientWidth() const = 0;
    virtual int32_t ClientHeight() const = 0;
    // True while the keyboard focus is in the window or one of its children.
    virtual bool HoldsFocus() const = 0;

    // The preview's own steps.
    virtual void SetPreviewMouseTracking(bool value) = 0;
    virtual void SetPreviewContinuosScroll(bool value) = 0;
    virtual void RefreshPreview(bool runTime, bool relayout, bool forceScrollRanges, bool noDrawing,
                                bool noZoomEvent) = 0;
    virtual void CenterViewOnPoint(int32_t x, int32_t y) = 0;
    virtual void PreviewKey(bool keyDown, int16_t keyCode, int16_t shift) = 0;
    // Hit tests in client pixels.
    virtual bool HitTestPage(int32_t x, int32_t y) const = 0;
    virtual std::shared_ptr<PageBox> HitTestPageBox(int32_t x, int32_t y) const = 0;
    virtual int16_t HitTestColumn(int32_t x, int32_t y) const = 0;
    virtual int16_t HitTestRow(int32_t x, int32_t y) const = 0;
    virtual std::shared_ptr<ILabelElement> HitTestElement(int32_t x, int32_t y) const = 0;
    virtual std::shared_ptr<LabelGroup> HitTestLabelGroup(int32_t x, int32_t y) const = 0;
};

} // namespace kvLabelPrinter5
