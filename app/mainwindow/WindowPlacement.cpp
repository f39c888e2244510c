#include "app/mainwindow/WindowPlacement.h"

#include <QStringList>

#include <cmath>
#include <limits>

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
        // A number with decimals counts, rounded half to even to a whole
        // one; one out of the range of whole numbers does not.
        bool ok = false;
        const double value = fields[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        const double whole = std::nearbyint(value);
        if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
            return std::nullopt;
        values[i] = static_cast<int>(whole);
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

QString FormatWindowCoordinates(const QRect &rect)
{
    return QStringLiteral("%1|%2|%3|%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

} // namespace Quillmark5
