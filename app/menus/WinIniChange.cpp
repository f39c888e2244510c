#include "app/menus/WinIniChange.h"

#include "app/shell/Measures.h"
#include "platform/LocaleInfo.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace Quillmark5 {

void BroadcastWinIniChange(QWidget *first)
{
    // A window's Change may open or close windows: collect them first and
    // skip the ones that are gone by their turn.
    std::vector<QPointer<QWidget>> windows;
    if (first)
        windows.emplace_back(first);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != first)
            windows.emplace_back(window);
    }
    for (const QPointer<QWidget> &window : windows) {
        if (!window)
            continue;
        if (auto *target = dynamic_cast<IWinIniChange *>(window.data()))
            target->Change();
    }
    platform::ReloadLocaleInfo();
    LoadLocaleInfo();
}

} // namespace Quillmark5
