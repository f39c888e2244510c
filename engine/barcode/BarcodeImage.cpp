#include "engine/barcode/BarcodeImage.h"

#include "engine/control/EngineErrors.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QPaintDevice>
#include <QPainter>

namespace kvLabelPrinter5 {

void RenderBarcodeElement(Barcode &barcode, QPainter &painter, const QRectF &box, const QString &renderCode)
{
    const double dpiX = painter.device() ? painter.device()->logicalDpiX() : 96.0;
    const double dpiY = painter.device() ? painter.device()->logicalDpiY() : 96.0;
    const RenderSurface s = RenderSurface::Pixels(painter, dpiX, dpiY);
    const LongRect rect{platform::RoundToInt(box.left()), platform::RoundToInt(box.top()),
                        platform::RoundToInt(box.right()), platform::RoundToInt(box.bottom())};
    RenderBarcodeElement(barcode, 1.0f, s, rect, QPointF(), renderCode);
}

bool RenderBarcodeToBitmap(Barcode *barcode, const QString &fileName, int32_t format, int32_t page, int16_t column,
                           int16_t row, LabelPrinter *control, float resolution, const BarcodeRenderHooks &hooks)
{
    if (!barcode)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    std::shared_ptr<Barcode> held;
    if (const auto group = barcode->Parent(); group && !group->Released()) {
        for (const auto &element : group->LabelElementList()) {
            if (element.get() == barcode) {
                held = std::static_pointer_cast<Barcode>(element);
                break;
            }
        }
    }
    // An element outside any group is only borrowed for the call.
    if (!held)
        held = std::shared_ptr<Barcode>(barcode, [](Barcode *) {});
    return kvLabelPrinter5::RenderBarcodeToBitmap(held, fileName, format, page, column, row, control, resolution,
                                                  hooks);
}

} // namespace kvLabelPrinter5
