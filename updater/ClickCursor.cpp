#include "updater/ClickCursor.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace OrvoUpdate {

QCursor ClickCursor()
{
    QImageReader reader(QStringLiteral(":/orvoupdate/cursors/cursor_click.svg"), "svg");
    reader.setScaledSize(QSize(32, 32));
    const QImage image = reader.read();
    if (image.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The finger's tip.
    return QCursor(QPixmap::fromImage(image), image.width() * 14 / 32, image.height() * 3 / 32);
}

} // namespace OrvoUpdate
