#include "app/mainwindow/FadeColors.h"

#include "app/shell/ColorArithmetic.h"
#include "app/shell/DesktopColors.h"
#include "platform/OleColor.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace Quillmark5 {

FadeColors FadeColors::FromDesktop()
{
    const platform::OleColor second = DarkenColor(ExplorerBarGradientColor1(), -32);
    const platform::OleColor fourth = ExplorerBarGradientColor2();
    FadeColors colors;
    colors.c2 = platform::ToQColor(second);
    colors.c1 = platform::ToQColor(DarkenColor(second, -64));
    colors.c4 = platform::ToQColor(fourth);
    colors.c3 = platform::ToQColor(StepColorTowards(second, fourth, -16));
    return colors;
}

void PaintDoubleFade(QPainter &painter, const QRect &rect, const FadeColors &colors, int first, int second)
{
    const int h = rect.height();
    if (h <= 0 || rect.width() <= 0)
        return;
    first = std::clamp(first, 0, h);
    second = std::clamp(second, first, h);
    QLinearGradient fade(0, rect.top(), 0, rect.top() + h);
    fade.setColorAt(0.0, colors.c1);
    fade.setColorAt(double(first) / h, colors.c2);
    fade.setColorAt(double(second) / h, colors.c3);
    fade.setColorAt(1.0, colors.c4);
    painter.fillRect(rect, fade);
}

} // namespace Quillmark5
