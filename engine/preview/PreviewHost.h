// What a drawing pass of the preview asks of the rest of the engine: the
// control's preview and render events, the label and page-box renderers,
// and the small flags the model keeps for the preview. Kept in one place so
// that the pass reads as the list of its steps.
#pragma once

#include "engine/control/SharedProcedures.h"
#include "engine/preview/MouseRouter.h"

#include <QColor>
#include <QPen>
#include <exception>
#include <memory>

class QMimeData;
class QWidget;
class QPainter;

namespace kvLabelPrinter5 {

class ILabelElement;
class LabelGroup;
class LabelPrinter;
class PageBox;

namespace PreviewHost {

// IsRendered of every page box, group and element cleared; the
// per-position geometry of every barcode dropped.
void ClearRenderedFlags(LabelPrinter &control);

void RaisePreviewDraw(LabelPrinter &control, QPainter *painter, const LongRect &page, bool before);
void RaisePreviewRender(LabelPrinter &control, QPainter *painter, const LongRect &page, bool before);
void RaisePreviewRenderComplete(LabelPrinter &control, int32_t firstGroup, int32_t lastGroup, int32_t selectedGroup);
void RaiseRenderProcessPosition(LabelPrinter &control, std::shared_ptr<LabelGroup> group, bool visible, int32_t page,
                                int32_t column, int32_t row, int32_t labelNumber);
void RaiseRenderPreviewReplica(LabelPrinter &control, std::shared_ptr<LabelGroup> group, int32_t page, int32_t column,
                               int32_t row, int32_t labelNumber);
// The control's Paint event.
void RaisePaint(LabelPrinter &control);

// Host input events.
void RaiseMouse(LabelPrinter &control, const RoutedMouseEvent &event);
void RaiseClick(LabelPrinter &control, bool doubleClick, MouseHitKind hit, std::shared_ptr<LabelGroup> group,
                std::shared_ptr<ILabelElement> element, std::shared_ptr<PageBox> pageBox);
void RaiseKeyDown(LabelPrinter &control, int16_t &keyCode, int16_t &shift);
void RaiseKeyPress(LabelPrinter &control, int16_t &keyAscii);
void RaiseKeyUp(LabelPrinter &control, int16_t &keyCode, int16_t &shift);
void RaiseTabKey(LabelPrinter &control, bool down, int16_t &shift, bool &cancel);
// Drag and drop onto the control: x and y in twips. State: 0 enter, 1
// leave, 2 over.
void RaiseDragOver(LabelPrinter &control, const QMimeData *data, int32_t &effect, int16_t button, int16_t shift,
                   float x, float y, int16_t state);
void RaiseDragDrop(LabelPrinter &control, const QMimeData *data, int32_t &effect, int16_t button, int16_t shift,
                   float x, float y);
void RaiseMouseEnterLeave(LabelPrinter &control, bool enter);
void RaiseScroll(LabelPrinter &control, bool horizontal);
void RaiseFocusChange(LabelPrinter &control, QWidget *other);
void RaiseZoomReport(LabelPrinter &control, int16_t zoom);
bool RaiseMouseZoom(LabelPrinter &control, int16_t newZoom);
void RaiseVisibilityChanged(LabelPrinter &control, bool visible);

// The sheet picture over the page.
void DrawLayoutScreenImage(LabelPrinter &control, QPainter &painter, const LongRect &page);
// The page boxes of one layer (kvPBR_BelowLabels or kvPBR_AboveLabels).
void RenderPageBoxes(LabelPrinter &control, QPainter &painter, const LongRect &page, const LongRect &client,
                     int32_t position, int32_t firstLabel, int32_t lastLabel);
// One label of a group at a position; true when a selected element was
// framed.
bool RenderLabel(LabelPrinter &control, LabelGroup &group, QPainter &painter, const LongRect &labelRect,
                 const LongRect &page, const LongRect &client, int32_t pageNumber, int32_t column, int32_t row,
                 int32_t labelNumber);
void DrawReplicaCross(LabelPrinter &control, QPainter &painter, const LongRect &labelRect);
void DrawLabelSelection(LabelPrinter &control, QPainter &painter, const LongRect &labelRect);

// The group's first display page, row and column: reset before the
// positions are walked, then set at its first visible position.
void ResetFirstDisplay(LabelGroup &group);
void NoteFirstDisplay(LabelGroup &group, int32_t page, int32_t row, int32_t column);

// The group's Quantity is locked while its label is drawn.
class QuantityLock {
public:
    explicit QuantityLock(LabelGroup &group);
    ~QuantityLock();
    QuantityLock(const QuantityLock &) = delete;
    QuantityLock &operator=(const QuantityLock &) = delete;

private:
    LabelGroup &group_;
};

// The printer's unprintable margins in millimetres; false when there is no
// printer to ask.
bool PrinterMarginsMm(LabelPrinter &control, float &left, float &top, float &right, float &bottom);

// An error raised by a host handler, after the work around it finished what
// it could: raised again to the caller (raise true: the work ran inside a
// call of the host), else handed to the control's DrawingError event (a
// window event, where nothing may be thrown).
void ReportError(LabelPrinter &control, const std::exception_ptr &error, bool raise);

} // namespace PreviewHost

} // namespace kvLabelPrinter5
