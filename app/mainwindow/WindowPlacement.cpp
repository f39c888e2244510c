#include "app/mainwindow/WindowPlacement.h"

#include <QStringList>

namespace Quillmark5 {

std::optional<QRect> ParseWindowCoordinates(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QStringList fields = text.split(QLatin1Char('|'));
    if (fields.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = fields[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

QString FormatWindowCoordinates(const QRect &rect)
{
    return QStringLiteral("%1|%2|%3|%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

QRect BringOntoScreen(const QRect &frame, const std::vector<QRect> &areas)
{
    if (areas.empty())
        return frame;
    for (const QRect &area : areas)
        if (area.intersects(frame))
            return frame;
    const QRect &area = areas.front();
    QRect moved(area.topLeft(), frame.size().boundedTo(area.size()));
    return moved;
}

} // namespace Quillmark5
