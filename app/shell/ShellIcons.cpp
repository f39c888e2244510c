#include "app/shell/ShellIcons.h"

#include "app/shell/ColoredPictures.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>
#include <cstdint>

namespace Quillmark5 {

QImage GetShellIconPicture(const QString &path, bool large, bool open, platform::OleColor backColor)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QImage();
    QFileIconProvider provider;
    const QIcon icon = provider.icon(info);
    if (icon.isNull())
        return QImage();
    const int32_t size = large ? 32 : 16;
    QImage image = NewPicture(size, size);
    image.fill(PictureColor(backColor));
    QPainter painter(&image);
    icon.paint(&painter, image.rect(), Qt::AlignCenter, QIcon::Normal, open ? QIcon::On : QIcon::Off);
    return image;
}

} // namespace Quillmark5
