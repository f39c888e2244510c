#include "app/shell/ToolbarIconSizes.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolBar>

namespace Quillmark5 {

int32_t ToolbarIconPixels(QToolBar *toolbar, int32_t index)
{
    if (index >= 0 && index <= 4)
        return 16 + 8 * index;
    if (index != kIconSizeAuto || !toolbar)
        return 0;
    int32_t separators = 0, plain = 0, menus = 0;
    for (const QAction *action : toolbar->actions()) {
        if (action->isSeparator())
            ++separators;
        else if (action->menu() || !action->property("Tag").toString().isEmpty())
            ++menus;
        else
            ++plain;
    }
    const int32_t scrollBar = toolbar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, toolbar);
    return AutoIconPixels(toolbar->width(), separators, plain, menus, scrollBar);
}

} // namespace Quillmark5
