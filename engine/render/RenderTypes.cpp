#include "engine/render/RenderTypes.h"

namespace kvLabelPrinter5 {

RenderSurface RenderSurface::Pixels(QPainter &painter, double dpiX, double dpiY)
{
    RenderSurface s;
    s.painter = &painter;
    s.dpiX = dpiX;
    s.dpiY = dpiY;
    s.mode = kRenderPixels;
    s.base = painter.transform();
    s.pixelBase = s.base;
    return s;
}

RenderSurface RenderSurface::Millimetres(QPainter &painter, double dpiX, double dpiY)
{
    RenderSurface s;
    s.painter = &painter;
    s.dpiX = dpiX;
    s.dpiY = dpiY;
    s.mode = kRenderMillimetres;
    s.pixelBase = painter.transform();
    s.base = QTransform::fromScale(dpiX / 25.4, dpiY / 25.4) * s.pixelBase;
    painter.setTransform(s.base);
    return s;
}

} // namespace kvLabelPrinter5
