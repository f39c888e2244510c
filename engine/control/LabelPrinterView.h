// The label control's window: a widget that the control makes on first use
// (LabelPrinter::View). It holds the preview as its only child, passes its
// focus to it, paints its background in the control's ColorBack, frames the
// preview in the control's BorderStyle, shows the control's pointer and
// lays the preview out again when it is resized. Everything else (the job,
// the view values, printing, export) stays in the control.
#pragma once

#include "engine/control/ControlView.h"
#include "platform/OleColor.h"

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class LabelPrinter;
class cPreview;

class LabelPrinterView : public QWidget, public ControlView {
public:
    // A window without a parent showing the control's current values.
    explicit LabelPrinterView(LabelPrinter &control);
    // Tells the control first: it keeps no pointer to a view that is going.
    ~LabelPrinterView() override;

    LabelPrinter &Control() const { return control_; }
    cPreview *Preview() const override { return preview_.get(); }

    // The control's values applied to the window.
    void ApplyBackColor(platform::OleColor color) override;
    void ApplyBorderStyle(int32_t borderStyle) override;
    // 0 the default pointer, 99 the icon (an arrow without one), else one of
    // the standard shapes 1..15.
    void ApplyPointer(int16_t pointer, const QPixmap &icon) override;

    // The rest of the control's view of its window.
    QWidget *Widget() override { return this; }
    const QPaintDevice *PaintDevice() const override { return this; }
    int ViewLogicalDpiX() const override { return logicalDpiX(); }
    int ViewLogicalDpiY() const override { return logicalDpiY(); }
    WId ViewWinId() override { return winId(); }
    WId ContainerWinId() const override;
    int ContainerHeight() const override;
    QFont ViewFont() const override { return font(); }
    bool ViewEnabled() const override { return isEnabled(); }
    void SetViewEnabled(bool value) override { setEnabled(value); }
    int32_t ClientWidth() const override;
    int32_t ClientHeight() const override;
    bool HoldsFocus() const override;
    void SetPreviewMouseTracking(bool value) override;
    void SetPreviewContinuosScroll(bool value) override;
    void RefreshPreview(bool runTime, bool relayout, bool forceScrollRanges, bool noDrawing,
                        bool noZoomEvent) override;
    void CenterViewOnPoint(int32_t x, int32_t y) override;
    void PreviewKey(bool keyDown, int16_t keyCode, int16_t shift) override;
    bool HitTestPage(int32_t x, int32_t y) const override;
    std::shared_ptr<PageBox> HitTestPageBox(int32_t x, int32_t y) const override;
    int16_t HitTestColumn(int32_t x, int32_t y) const override;
    int16_t HitTestRow(int32_t x, int32_t y) const override;
    std::shared_ptr<ILabelElement> HitTestElement(int32_t x, int32_t y) const override;
    std::shared_ptr<LabelGroup> HitTestLabelGroup(int32_t x, int32_t y) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    LabelPrinter &control_;
    std::unique_ptr<cPreview> preview_;
};

} // namespace kvLabelPrinter5
