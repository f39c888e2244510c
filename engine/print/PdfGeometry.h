// Geometry the PDF writer works out itself where Qt's general form is too
// dear for how often it runs.
#pragma once

#include <QRectF>
#include <QTransform>

namespace kvLabelPrinter5 {

// QTransform::mapRect(r).normalized() for a matrix of type TxScale at most
// (`type` is m.type()), worked out in place with Qt's own arithmetic, so
// the numbers are the same to the last bit: every bar of a symbol goes
// through it. As in Qt, a matrix whose scale is within rounding of one
// counts as one that only moves. The rectangle comes out with no negative
// side.
inline QRectF MapAxisAligned(const QTransform &m, QTransform::TransformationType type, const QRectF &r)
{
    if (type <= QTransform::TxTranslate)
        return r.translated(m.dx(), m.dy()).normalized();
    double x = m.m11() * r.x() + m.dx();
    double y = m.m22() * r.y() + m.dy();
    double w = m.m11() * r.width();
    double h = m.m22() * r.height();
    if (w < 0) {
        w = -w;
        x -= w;
    }
    if (h < 0) {
        h = -h;
        y -= h;
    }
    return QRectF(x, y, w, h);
}

} // namespace kvLabelPrinter5
