#include "engine/preview/PreviewHost.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/preview/PreviewShapes.h"
#include "engine/model/ImagePlus.h"
#include "engine/render/DrawingResources.h"
#include "engine/render/GraphicRenderer.h"
#include "engine/render/LabelRenderer.h"
#include "engine/render/PageBoxRenderer.h"
#include "engine/render/RenderTypes.h"
#include "platform/ComError.h"
#include "platform/OleColor.h"

#include <QPainter>
#include <QRegion>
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
        group->SetIsRendered(false);
        for (auto *list : {&group->BarcodeList(), &group->TextList(), &group->GraphicList()})
            for (const auto &entry : *list)
                if (const auto &element = entry.item) {
                    element->SetIsRendered(false);
                    if (auto *barcode = dynamic_cast<Barcode *>(element.get()))
                        barcode->ClearPositionGeometrics();
                }
    }
}

void RaisePreviewDraw(LabelPrinter &control, QPainter *painter, const LongRect &page, bool before)
{
    control.RaisePreviewDraw(painter, page.left, page.top, page.right, page.bottom, before);
}

void RaisePreviewRender(LabelPrinter &control, QPainter *painter, const LongRect &page, bool before)
{
    control.RaisePreviewRender(painter, page.left, page.top, page.right, page.bottom, before);
}

void RaisePreviewRenderComplete(LabelPrinter &control, int32_t firstGroup, int32_t lastGroup, int32_t selectedGroup)
{
    control.RaisePreviewRenderComplete(firstGroup, lastGroup, selectedGroup);
}

void RaiseRenderProcessPosition(LabelPrinter &control, std::shared_ptr<LabelGroup> group, bool visible, int32_t page,
                                int32_t column, int32_t row, int32_t labelNumber)
{
    control.RaiseRenderProcessPosition(group, visible, page, static_cast<int16_t>(column), static_cast<int16_t>(row),
                                       labelNumber, kvRP_Preview);
}

void RaiseRenderPreviewReplica(LabelPrinter &control, std::shared_ptr<LabelGroup> group, int32_t page, int32_t column,
                               int32_t row, int32_t labelNumber)
{
    control.RaiseRenderPreviewReplica(group, page, static_cast<int16_t>(column), static_cast<int16_t>(row),
                                      labelNumber);
}

void RaisePaint(LabelPrinter &control)
{
    control.Paint.Raise();
}

void RaiseMouse(LabelPrinter &control, const RoutedMouseEvent &e)
{
    int16_t button = e.button;
    int16_t shift = e.shift;
    float x = e.x;
    float y = e.y;
    float ox = e.offsetX;
    float oy = e.offsetY;
    int32_t column = e.column;
    int32_t row = e.row;
    const int k = e.kind;
    switch (e.hit) {
    case kHitPage:
        (k == kMousePress  ? control.MouseDownPage
         : k == kMouseMove ? control.MouseMovePage
                           : control.MouseUpPage)
            .Raise(button, shift, x, y, ox, oy);
        break;
    case kHitLabel:
        (k == kMousePress  ? control.MouseDownLabel
         : k == kMouseMove ? control.MouseMoveLabel
                           : control.MouseUpLabel)
            .Raise(button, shift, x, y, ox, oy, e.group, column, row);
        break;
    case kHitElement:
        (k == kMousePress  ? control.MouseDownElement
         : k == kMouseMove ? control.MouseMoveElement
                           : control.MouseUpElement)
            .Raise(button, shift, x, y, ox, oy, e.element, column, row);
        break;
    case kHitPageBox:
        (k == kMousePress  ? control.MouseDownPageBox
         : k == kMouseMove ? control.MouseMovePageBox
                           : control.MouseUpPageBox)
            .Raise(button, shift, x, y, ox, oy, e.pageBox);
        break;
    default:
        (k == kMousePress  ? control.MouseDown
         : k == kMouseMove ? control.MouseMove
                           : control.MouseUp)
            .Raise(button, shift, x, y);
        break;
    }
}

void RaiseClick(LabelPrinter &control, bool doubleClick, MouseHitKind hit, std::shared_ptr<LabelGroup> group,
                std::shared_ptr<ILabelElement> element, std::shared_ptr<PageBox> pageBox)
{
    switch (hit) {
    case kHitOutside: (doubleClick ? control.DblClick : control.Click).Raise(); break;
    case kHitPage: (doubleClick ? control.DblClickPage : control.ClickPage).Raise(); break;
    case kHitLabel: (doubleClick ? control.DblClickLabelGroup : control.ClickLabelGroup).Raise(group); break;
    case kHitElement: (doubleClick ? control.DblClickLabelElement : control.ClickLabelElement).Raise(element); break;
    case kHitPageBox: (doubleClick ? control.DblClickPageBox : control.ClickPageBox).Raise(pageBox); break;
    default: break;
    }
}

void RaiseKeyDown(LabelPrinter &control, int16_t &keyCode, int16_t &shift)
{
    control.KeyDown.Raise(keyCode, shift);
}

void RaiseKeyPress(LabelPrinter &control, int16_t &keyAscii)
{
    control.KeyPress.Raise(keyAscii);
}

void RaiseKeyUp(LabelPrinter &control, int16_t &keyCode, int16_t &shift)
{
    control.KeyUp.Raise(keyCode, shift);
}

void RaiseTabKey(LabelPrinter &control, bool down, int16_t &shift, bool &cancel)
{
    (down ? control.TabKeyDown : control.TabKeyUp).Raise(shift, cancel);
}

void RaiseDragOver(LabelPrinter &control, const QMimeData *data, int32_t &effect, int16_t button, int16_t shift,
                   float x, float y, int16_t state)
{
    control.OLEDragOver.Raise(data, effect, button, shift, x, y, state);
}

void RaiseDragDrop(LabelPrinter &control, const QMimeData *data, int32_t &effect, int16_t button, int16_t shift,
                   float x, float y)
{
    control.OLEDragDrop.Raise(data, effect, button, shift, x, y);
}

void RaiseMouseEnterLeave(LabelPrinter &control, bool enter)
{
    (enter ? control.MouseEnter : control.MouseLeave).Raise();
}

void RaiseScroll(LabelPrinter &control, bool horizontal)
{
    (horizontal ? control.ScrollH : control.ScrollV).Raise();
}

void RaiseFocusChange(LabelPrinter &control, QWidget *other)
{
    control.FocusChange.Raise(other);
}

void RaiseZoomReport(LabelPrinter &control, int16_t zoom)
{
    control.ZoomEvent.Raise(zoom);
}

bool RaiseMouseZoom(LabelPrinter &control, int16_t newZoom)
{
    bool cancel = false;
    control.MouseZoom.Raise(newZoom, cancel);
    return cancel;
}

void RaiseVisibilityChanged(LabelPrinter &control, bool visible)
{
    control.VisibilityChanged.Raise(visible);
}

namespace {

RenderSurface SurfaceOf(LabelPrinter &control, QPainter &painter)
{
    return RenderSurface::Pixels(painter, control.LogicalDpiX(), control.LogicalDpiY());
}

// The page as a clip, far edges included.
QRegion PageClip(const LongRect &page)
{
    return QRegion(page.left, page.top, page.right - page.left + 1, page.bottom - page.top + 1);
}

// The painter comes back as the pass left it.
struct Saved {
    QPainter &p;
    explicit Saved(QPainter &painter) : p(painter) { p.save(); }
    ~Saved() { p.restore(); }
};

} // namespace

void DrawLayoutScreenImage(LabelPrinter &control, QPainter &painter, const LongRect &page)
{
    const std::shared_ptr<ImagePlus> picture = control.LayoutScreenImage();
    if (!picture || !picture->HasPicture())
        return;
    Saved saved(painter);
    DrawBox box;
    box.box = QRectF(page.left, page.top, page.right - page.left, page.bottom - page.top);
    DrawImagePlus(SurfaceOf(control, painter), *picture, box, control.Zoom() / 100.0f);
}

void RenderPageBoxes(LabelPrinter &control, QPainter &painter, const LongRect &page, const LongRect &client,
                     int32_t position, int32_t firstLabel, int32_t lastLabel)
{
    Saved saved(painter);
    const PreviewLook look = PreviewLookOf(control);
    const QRegion clip = PageClip(page);
    PageBoxPass pass;
    pass.page = control.Page();
    pass.firstLabel = firstLabel;
    pass.lastLabel = lastLabel;
    pass.position = position;
    pass.clip = &clip;
    pass.sheetRect = page;
    pass.windowRect = client;
    pass.look = &look;
    pass.scale = look.zoom / 100.0f;
    RenderPageBoxes(control, SurfaceOf(control, painter), pass);
}

bool RenderLabel(LabelPrinter &control, LabelGroup &group, QPainter &painter, const LongRect &labelRect,
                 const LongRect &page, const LongRect &client, int32_t pageNumber, int32_t column, int32_t row,
                 int32_t labelNumber)
{
    Saved saved(painter);
    const PreviewLook look = PreviewLookOf(control);
    const QRegion clip = PageClip(page);
    bool selectionShown = false;
    group.RenderForPreview(SurfaceOf(control, painter), &clip, labelRect, page, client, pageNumber,
                           static_cast<int16_t>(column), static_cast<int16_t>(row), labelNumber, control, look,
                           selectionShown);
    return selectionShown;
}

void DrawReplicaCross(LabelPrinter &control, QPainter &painter, const LongRect &labelRect)
{
    Saved saved(painter);
    kvLabelPrinter5::DrawReplicaCross(SurfaceOf(control, painter), labelRect, control, PreviewLookOf(control));
}

void DrawLabelSelection(LabelPrinter &control, QPainter &painter, const LongRect &labelRect)
{
    Saved saved(painter);
    const PreviewLook look = PreviewLookOf(control);
    kvLabelPrinter5::DrawLabelSelection(SurfaceOf(control, painter), labelRect, SelectionPen(look),
                                        SelectionBrush(look), control);
}

void ResetFirstDisplay(LabelGroup &group)
{
    group.SetFirstDisplayPage(0);
    group.SetFirstDisplayCol(0);
    group.SetFirstDisplayRow(0);
}

void NoteFirstDisplay(LabelGroup &group, int32_t page, int32_t row, int32_t column)
{
    if (group.FirstDisplayPage() != 0)
        return;
    group.SetFirstDisplayPage(page);
    group.SetFirstDisplayRow(static_cast<int16_t>(row));
    group.SetFirstDisplayCol(static_cast<int16_t>(column));
}

QuantityLock::QuantityLock(LabelGroup &group) : group_(group)
{
    group_.SetQuantityLock(true);
}

QuantityLock::~QuantityLock()
{
    group_.SetQuantityLock(false);
}

bool PrinterMarginsMm(LabelPrinter &, float &, float &, float &, float &)
{
    return false;
}

void ReportError(LabelPrinter &control, const std::exception_ptr &error, bool raise)
{
    if (!error)
        return;
    if (raise)
        std::rethrow_exception(error);
    platform::ComError err(51, QString(), QString());
    try {
        std::rethrow_exception(error);
    } catch (const platform::ComError &e) {
        err = e;
    } catch (const std::exception &e) {
        err = platform::ComError(51, QString(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
    }
    if (control.DrawingError.HandlerCount() > 0)
        control.DrawingError.Raise(err);
    else
        qWarning("kvLabelPrinter5: error %d in a host handler during a window event: %s", int(err.Number()),
                 qPrintable(err.Description()));
}

} // namespace kvLabelPrinter5::PreviewHost
