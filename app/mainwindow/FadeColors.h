#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace Quillmark5 {

// The four colours of the toolbars' and panels' shading, from the desktop's
// panel colours: the second is the first panel colour lightened by 32, the
// first that one lightened by 64 more, the fourth the second panel colour,
// the third the second moved 16 away from the fourth.
struct FadeColors {
    QColor c1, c2, c3, c4;
    static FadeColors FromDesktop();
};

// Fills rect from top to bottom: c1 to c2 over the first `first` rows, c2
// to c3 down to `second`, c3 to c4 over the rest.
void PaintDoubleFade(QPainter &painter, const QRect &rect, const FadeColors &colors, int first, int second);

} // namespace Quillmark5
