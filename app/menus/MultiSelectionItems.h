// The item sets of the operations on several selected elements (align, same
// size, centre and rotate, fit), offered as submenus of the Edit menu and
// the element popup and, one set at a time, as the tool palette's popup.
// Each item's code is operation x 100 + index (operation 1 align, 2 same
// size, 3 centre and rotate, 4 fit), passed to MultiOperation.
#pragma once

#include <cstdint>

namespace Quillmark5 {

class MenuControl;
class MenuCommands;

enum MultiOperationKind : int32_t {
    kMultiAlign = 1,
    kMultiSameSize = 2,
    kMultiRotate = 3,
    kMultiFit = 4,
};

// Adds the items of one set under parent. As a submenu: one submenu item
// (enabled as given) holding the items with their plain captions; flat: the
// items directly under parent, the align, same-size and fit captions led by
// the set's name. Returns the submenu item, or parent when flat; 0 and
// nothing added for an operation outside 1 to 4.
int32_t AddMultiOperationItems(MenuControl &menu, int32_t operation, int32_t parent, bool asSubmenu,
                               bool enabled = true);
inline int32_t AddAlignItems(MenuControl &menu, int32_t parent, bool asSubmenu, bool enabled = true)
{
    return AddMultiOperationItems(menu, kMultiAlign, parent, asSubmenu, enabled);
}
inline int32_t AddSameSizeItems(MenuControl &menu, int32_t parent, bool asSubmenu, bool enabled = true)
{
    return AddMultiOperationItems(menu, kMultiSameSize, parent, asSubmenu, enabled);
}
inline int32_t AddRotateItems(MenuControl &menu, int32_t parent, bool asSubmenu, bool enabled = true)
{
    return AddMultiOperationItems(menu, kMultiRotate, parent, asSubmenu, enabled);
}
inline int32_t AddFitItems(MenuControl &menu, int32_t parent, bool asSubmenu, bool enabled = true)
{
    return AddMultiOperationItems(menu, kMultiFit, parent, asSubmenu, enabled);
}

// Runs MultiOperation for a code of the sets (101-106, 201-203, 301-309,
// 401-407); false, and nothing run, for any other code.
bool RunMultiOperationCode(int32_t code, MenuCommands &commands);

} // namespace Quillmark5
