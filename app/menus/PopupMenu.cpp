#include "app/menus/PopupMenu.h"

#include "app/menus/MenuControl.h"
#include "app/menus/PopupDispatcher.h"

namespace Quillmark5 {

PopupMenu::PopupMenu(MenuControl &menu, int32_t *iconSet) : menu_(menu), iconSet_(iconSet)
{
    const int32_t root = menu_.AddItem(QString(), QString(), QString(), 0, 0, false, true, false);
    rootId_ = menu_.IDForIndex(root);
}

PopupMenu::~PopupMenu()
{
    if (const int32_t root = Root())
        menu_.RemoveItem(root);
}

int32_t PopupMenu::Root() const { return menu_.IndexForID(rootId_); }

int32_t PopupMenu::Add(const QString &caption, int32_t code, int32_t parent, bool checked, bool enabled)
{
    const int32_t under = parent > 0 ? parent : Root();
    if (!under)
        return 0;
    return menu_.AddItem(caption, QString(), QString(), code, under, checked, enabled, true);
}

void PopupMenu::SetDefault(int32_t item) { menu_.SetMenuDefault(item, true); }

int32_t PopupMenu::Show(int32_t iconSet)
{
    const bool setIcons = iconSet != kKeepIconSet && iconSet_;
    if (setIcons)
        *iconSet_ = iconSet;
    int32_t chosen = 0;
    try {
        chosen = menu_.ShowPopupMenu(Root());
    } catch (...) {
        if (setIcons)
            *iconSet_ = 0;
        throw;
    }
    if (setIcons)
        *iconSet_ = 0;
    return chosen;
}

} // namespace Quillmark5
