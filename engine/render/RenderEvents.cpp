#include "engine/render/RenderEvents.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Graphic.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/PageBox.h"
#include "engine/model/Text.h"

namespace kvLabelPrinter5 {

void RaiseRenderProcessPosition(LabelPrinter &, const std::shared_ptr<LabelGroup> &, bool, const LabelPosition &,
                                int32_t)
{
}
bool RaiseRenderBeforeLabel(LabelPrinter &, const std::shared_ptr<LabelGroup> &, const LabelPosition &, int32_t)
{
    return false;
}
void RaiseRenderAfterLabel(LabelPrinter &, const std::shared_ptr<LabelGroup> &, const LabelPosition &, int32_t) {}
bool RaiseRenderBeforeText(LabelPrinter &, const std::shared_ptr<Text> &, const LabelPosition &, int32_t, QString &)
{
    return false;
}
void RaiseRenderAfterText(LabelPrinter &, const std::shared_ptr<Text> &, const LabelPosition &, int32_t) {}
bool RaiseRenderBeforeGraphic(LabelPrinter &, const std::shared_ptr<Graphic> &, const LabelPosition &, int32_t)
{
    return false;
}
void RaiseRenderAfterGraphic(LabelPrinter &, const std::shared_ptr<Graphic> &, const LabelPosition &, int32_t) {}
bool RaiseRenderBeforeBarcode(LabelPrinter &, const std::shared_ptr<Barcode> &, const LabelPosition &, int32_t,
                              QString &)
{
    return false;
}
void RaiseRenderAfterBarcode(LabelPrinter &, const std::shared_ptr<Barcode> &, const LabelPosition &, int32_t) {}
bool RaiseRenderBeforePageBox(LabelPrinter &, const std::shared_ptr<PageBox> &, int32_t, int32_t, int32_t, int32_t,
                              QString &)
{
    return false;
}
void RaiseRenderAfterPageBox(LabelPrinter &, const std::shared_ptr<PageBox> &, int32_t, int32_t, int32_t, int32_t) {}
void RaisePreviewElementSelection(LabelPrinter &, const std::shared_ptr<IMoveable> &, int32_t, int32_t, int32_t,
                                  int32_t)
{
}
void SetGroupQuantityLock(LabelGroup &, bool) {}

} // namespace kvLabelPrinter5
