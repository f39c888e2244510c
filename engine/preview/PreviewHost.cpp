#include "engine/preview/PreviewHost.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/preview/PreviewShapes.h"
#include "platform/ComError.h"
#include "platform/OleColor.h"

#include <QPainter>
#include <QtGlobal>

namespace kvLabelPrinter5::PreviewHost {

void ClearRenderedFlags(LabelPrinter &control)
{
    if (const auto boxes = control.PageBoxes())
        for (const auto &entry : *boxes)
            if (entry.item)
                entry.item->SetIsRendered(false);
    for (const auto &group : control.LabelGroupList()) {
        if (!group)
            continue;
        for (auto *list : {&group->BarcodeList(), &group->TextList(), &group->GraphicList()})
            for (const auto &entry : *list)
                if (const auto &element = entry.item) {
                    element->SetIsRendered(false);
                    if (auto *barcode = dynamic_cast<Barcode *>(element.get()))
                        barcode->ClearPositionGeometrics();
                }
    }
}

void RaisePreviewDraw(LabelPrinter &, QPainter *, const LongRect &, bool) {}
void RaisePreviewRender(LabelPrinter &, QPainter *, const LongRect &, bool) {}
void RaisePreviewRenderComplete(LabelPrinter &, int32_t, int32_t, int32_t) {}
void RaiseRenderProcessPosition(LabelPrinter &, std::shared_ptr<LabelGroup>, bool, int32_t, int32_t, int32_t, int32_t)
{
}
void RaiseRenderPreviewReplica(LabelPrinter &, std::shared_ptr<LabelGroup>, int32_t, int32_t, int32_t, int32_t) {}
void RaisePaint(LabelPrinter &) {}

void RaiseMouse(LabelPrinter &, const RoutedMouseEvent &) {}
void RaiseClick(LabelPrinter &, bool, MouseHitKind, std::shared_ptr<LabelGroup>, std::shared_ptr<ILabelElement>,
                std::shared_ptr<PageBox>)
{
}
void RaiseKeyDown(LabelPrinter &, int16_t &, int16_t &) {}
void RaiseKeyPress(LabelPrinter &, int16_t &) {}
void RaiseKeyUp(LabelPrinter &, int16_t &, int16_t &) {}
void RaiseTabKey(LabelPrinter &, bool, int16_t &, bool &) {}
void RaiseDragOver(LabelPrinter &, const QMimeData *, int32_t &, int16_t, int16_t, float, float, int16_t) {}
void RaiseDragDrop(LabelPrinter &, const QMimeData *, int32_t &, int16_t, int16_t, float, float) {}
void RaiseMouseEnterLeave(LabelPrinter &, bool) {}
void RaiseScroll(LabelPrinter &, bool) {}
void RaiseFocusChange(LabelPrinter &) {}
void RaiseZoomReport(LabelPrinter &, int16_t) {}
bool RaiseMouseZoom(LabelPrinter &, int16_t)
{
    return false;
}
void RaiseVisibilityChanged(LabelPrinter &, bool) {}
void RaiseWinIniChange(LabelPrinter &) {}

void DrawLayoutScreenImage(LabelPrinter &, QPainter &, const LongRect &) {}

void RenderPageBoxes(LabelPrinter &, QPainter &, const LongRect &, const LongRect &, int32_t, int32_t, int32_t) {}

bool RenderLabel(LabelPrinter &, LabelGroup &, QPainter &, const LongRect &, const LongRect &, const LongRect &,
                 int32_t, int32_t, int32_t, int32_t)
{
    return false;
}

void DrawReplicaCross(LabelPrinter &control, QPainter &painter, const LongRect &r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(platform::ToQColor(control.ColorOutline()));
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    painter.drawLine(r.left, r.top, r.right, r.bottom);
    painter.drawLine(r.left, r.bottom, r.right, r.top);
    painter.restore();
}

void DrawLabelSelection(LabelPrinter &control, QPainter &painter, const LongRect &r, const QPen &pen,
                        const QColor &fill)
{
    const int32_t shape = control.LabelShape();
    const int32_t radius = GridCornerRadius(r, shape, control.LabelShapeRoundRectRatio());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, shape != kvOTRectangle);
    painter.fillPath(LabelShapePath(shape, r.left, r.top, r.right - r.left, r.bottom - r.top, radius), fill);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        LabelShapePath(shape, r.left - 1, r.top - 1, r.right - r.left + 2, r.bottom - r.top + 2, radius));
    painter.restore();
}

void ResetFirstDisplay(LabelGroup &) {}
void NoteFirstDisplay(LabelGroup &, int32_t, int32_t, int32_t) {}

QuantityLock::QuantityLock(LabelGroup &group) : group_(group) {}
QuantityLock::~QuantityLock() = default;

bool PrinterMarginsMm(LabelPrinter &, float &, float &, float &, float &)
{
    return false;
}

void ReportError(LabelPrinter &, const std::exception_ptr &error)
{
    std::rethrow_exception(error);
}

} // namespace kvLabelPrinter5::PreviewHost
