#include "app/shell/IconSizes.h"

#include "platform/VbMath.h"

#include <QGuiApplication>
#include <QScreen>

namespace Quillmark5 {

int32_t AutoIconPixels(int32_t width, int32_t separators, int32_t plainButtons, int32_t menuButtons,
                       int32_t scrollBarWidth)
{
    const int32_t buttons = plainButtons + menuButtons;
    if (buttons <= 0)
        return 16;
    const double f = platform::RoundHalfEven(
        double(width - 8 * separators - 7 * plainButtons - scrollBarWidth * menuButtons) / buttons);
    for (int32_t px : {48, 40, 32, 24}) {
        if (f >= px)
            return px;
    }
    return 16;
}

int32_t DefaultIconSize(bool toolPalette, const QSize &screen)
{
    if (!screen.isValid())
        return 1;
    if (toolPalette)
        return screen.height() > 600 ? 1 : 0;
    return screen.width() > 800 ? 2 : 0;
}

int32_t DefaultIconSize(bool toolPalette)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return DefaultIconSize(toolPalette, screen ? screen->geometry().size() : QSize());
}

} // namespace Quillmark5
