#include "app/shell/CompactPath.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace Quillmark5 {

int SystemEdgeWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

QString CompactPath(const QString &path, const QWidget *widget, bool subtractEdges)
{
    if (!widget)
        return path;
    int width = widget->width();
    if (subtractEdges)
        width -= 2 * SystemEdgeWidth();
    return QFontMetrics(widget->font()).elidedText(path, Qt::ElideMiddle, qMax(width, 0));
}

} // namespace Quillmark5
