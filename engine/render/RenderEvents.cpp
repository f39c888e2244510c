#include "engine/render/RenderEvents.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Graphic.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/PageBox.h"
#include "engine/model/Text.h"

namespace kvLabelPrinter5 {

namespace {
LabelPrinterRenderingProcess Process(int32_t p)
{
    return p == kvRP_Print ? kvRP_Print : kvRP_Preview;
}
} // namespace

void RaiseRenderProcessPosition(LabelPrinter &control, const std::shared_ptr<LabelGroup> &group, bool visible,
                                const LabelPosition &pos, int32_t process)
{
    control.RaiseRenderProcessPosition(group, visible, pos.page, pos.column, pos.row, pos.positionCount,
                                       Process(process));
}

bool RaiseRenderBeforeLabel(LabelPrinter &control, const std::shared_ptr<LabelGroup> &group, const LabelPosition &pos,
                            int32_t process)
{
    bool cancel = false;
    control.RaiseRenderLabel(group, pos.page, pos.column, pos.row, pos.positionCount, Process(process), true, cancel);
    return cancel;
}

void RaiseRenderAfterLabel(LabelPrinter &control, const std::shared_ptr<LabelGroup> &group, const LabelPosition &pos,
                           int32_t process)
{
    bool cancel = false;
    control.RaiseRenderLabel(group, pos.page, pos.column, pos.row, pos.positionCount, Process(process), false, cancel);
}

bool RaiseRenderBeforeText(LabelPrinter &control, const std::shared_ptr<Text> &text, const LabelPosition &pos,
                           int32_t process, QString &renderText)
{
    bool cancel = false;
    renderText.clear();
    control.RaiseRenderText(text, pos.page, pos.column, pos.row, pos.positionCount, Process(process), true, renderText,
                            cancel);
    return cancel;
}

void RaiseRenderAfterText(LabelPrinter &control, const std::shared_ptr<Text> &text, const LabelPosition &pos,
                          int32_t process)
{
    QString unused;
    bool cancel = false;
    control.RaiseRenderText(text, pos.page, pos.column, pos.row, pos.positionCount, Process(process), false, unused,
                            cancel);
}

bool RaiseRenderBeforeGraphic(LabelPrinter &control, const std::shared_ptr<Graphic> &graphic, const LabelPosition &pos,
                              int32_t process)
{
    bool cancel = false;
    control.RaiseRenderGraphic(graphic, pos.page, pos.column, pos.row, pos.positionCount, Process(process), true,
                               cancel);
    return cancel;
}

void RaiseRenderAfterGraphic(LabelPrinter &control, const std::shared_ptr<Graphic> &graphic, const LabelPosition &pos,
                             int32_t process)
{
    bool cancel = false;
    control.RaiseRenderGraphic(graphic, pos.page, pos.column, pos.row, pos.positionCount, Process(process), false,
                               cancel);
}

bool RaiseRenderBeforeBarcode(LabelPrinter &control, const std::shared_ptr<Barcode> &barcode, const LabelPosition &pos,
                              int32_t process, QString &renderCode)
{
    bool cancel = false;
    renderCode.clear();
    control.RaiseRenderBarcode(barcode, pos.page, pos.column, pos.row, pos.positionCount, Process(process), true,
                               renderCode, cancel);
    return cancel;
}

void RaiseRenderAfterBarcode(LabelPrinter &control, const std::shared_ptr<Barcode> &barcode, const LabelPosition &pos,
                             int32_t process)
{
    QString unused;
    bool cancel = false;
    control.RaiseRenderBarcode(barcode, pos.page, pos.column, pos.row, pos.positionCount, Process(process), false,
                               unused, cancel);
}

bool RaiseRenderBeforePageBox(LabelPrinter &control, const std::shared_ptr<PageBox> &box, int32_t page,
                              int32_t firstLabel, int32_t lastLabel, int32_t process, QString &renderText)
{
    bool cancel = false;
    renderText.clear();
    control.RaiseRenderPageBox(box, page, firstLabel, lastLabel, Process(process), true, renderText, cancel);
    return cancel;
}

void RaiseRenderAfterPageBox(LabelPrinter &control, const std::shared_ptr<PageBox> &box, int32_t page,
                             int32_t firstLabel, int32_t lastLabel, int32_t process)
{
    QString unused;
    bool cancel = false;
    control.RaiseRenderPageBox(box, page, firstLabel, lastLabel, Process(process), false, unused, cancel);
}

void RaisePreviewElementSelection(LabelPrinter &control, const std::shared_ptr<IMoveable> &element, int32_t left,
                                  int32_t top, int32_t right, int32_t bottom)
{
    control.RaisePreviewElementSelection(element, left, top, right, bottom);
}

void SetGroupQuantityLock(LabelGroup &group, bool locked)
{
    group.SetQuantityLock(locked);
}

} // namespace kvLabelPrinter5
