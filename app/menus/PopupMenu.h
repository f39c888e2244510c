#pragma once

#include "app/menus/PopupCall.h"

#include <QString>
#include <cstdint>

namespace Quillmark5 {

class MenuControl;

// One popup on a menu control, the protocol's steps in order: the root on
// construction, the items, an optional default, Show with the icon set, then
// the root removed with its branch on destruction (also when the command
// throws). The root is found again by its identifier, so a command that
// rebuilds other menus does not make the wrong branch go.
class PopupMenu {
public:
    PopupMenu(MenuControl &menu, int32_t *iconSet = nullptr);
    explicit PopupMenu(const PopupCall &call) : PopupMenu(*call.Menu, call.IconSet) {}
    ~PopupMenu();
    PopupMenu(const PopupMenu &) = delete;
    PopupMenu &operator=(const PopupMenu &) = delete;

    // The root's current index.
    int32_t Root() const;
    // Adds an item with an empty key and help text under parent (0: the
    // root); "-" with code 0 is a separator. Returns its index.
    int32_t Add(const QString &caption, int32_t code = 0, int32_t parent = 0, bool checked = false,
                bool enabled = true);
    void SetDefault(int32_t item);
    // Shows the root's menu with iconSet in the window's MenuPopupShowing
    // (kKeepIconSet: left alone), then sets it back to 0. Returns the chosen
    // item's index, 0 when the popup was dismissed.
    int32_t Show(int32_t iconSet);

    MenuControl &Menu() const { return menu_; }

private:
    MenuControl &menu_;
    int32_t *iconSet_;
    int32_t rootId_ = 0;
};

} // namespace Quillmark5
