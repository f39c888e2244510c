#include "app/menus/TopMenus.h"

#include "app/menus/MenuControl.h"
#include "app/shell/TextTable.h"

namespace Quillmark5 {

void BuildTopMenus(MenuControl &menu)
{
    const struct {
        const QString &key;
        int32_t text;
    } menus[] = {
        {kTopMenuFile, 104097}, {kTopMenuEdit, 104098}, {kTopMenuManage, 104099},
        {kTopMenuView, 104100}, {kTopMenuZoom, 104101}, {kTopMenuHelp, 104102},
    };
    if (menu.MenuExists(kTopMenuFile)) {
        for (auto it = std::rbegin(menus); it != std::rend(menus); ++it)
            menu.RemoveItem(it->key);
    }
    for (const auto &top : menus) {
        const int32_t item = menu.AddItem(GetText(top.text), top.key);
        if (item)
            menu.AddItem(QString(), QString(), QString(), 0, item);
    }
}

} // namespace Quillmark5
