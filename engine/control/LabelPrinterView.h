// The label control's window: a widget that the control makes on first use
// (LabelPrinter::View). It holds the preview as its only child, passes its
// focus to it, paints its background in the control's ColorBack, frames the
// preview in the control's BorderStyle, shows the control's pointer and
// lays the preview out again when it is resized. Everything else (the job,
// the view values, printing, export) stays in the control.
#pragma once

#include "platform/OleColor.h"

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class LabelPrinter;
class cPreview;

class LabelPrinterView : public QWidget {
public:
    // A window without a parent showing the control's current values.
    explicit LabelPrinterView(LabelPrinter &control);
    // Tells the control first: it keeps no pointer to a view that is going.
    ~LabelPrinterView() override;

    LabelPrinter &Control() const { return control_; }
    cPreview *Preview() const { return preview_.get(); }

    // The control's values applied to the window.
    void ApplyBackColor(platform::OleColor color);
    void ApplyBorderStyle(int32_t borderStyle);
    // 0 the default pointer, 99 the icon (an arrow without one), else one of
    // the standard shapes 1..15.
    void ApplyPointer(int16_t pointer, const QPixmap &icon);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    LabelPrinter &control_;
    std::unique_ptr<cPreview> preview_;
};

} // namespace kvLabelPrinter5
