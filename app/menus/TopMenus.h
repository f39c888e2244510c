// The six top menus of the main window's menu bar. Each is created with one
// empty placeholder item, so that it opens as a drop-down menu; the menu's
// filler empties and fills it each time it opens.
#pragma once

#include <QString>
#include <cstdint>

namespace Quillmark5 {

class MenuControl;

inline const QString kTopMenuFile = QStringLiteral("TOPMENU_FILE");
inline const QString kTopMenuEdit = QStringLiteral("TOPMENU_EDIT");
inline const QString kTopMenuManage = QStringLiteral("TOPMENU_MANAGE");
inline const QString kTopMenuView = QStringLiteral("TOPMENU_VIEW");
inline const QString kTopMenuZoom = QStringLiteral("TOPMENU_ZOOM");
inline const QString kTopMenuHelp = QStringLiteral("TOPMENU_HELP");

// Creates the six top menus in the current interface language, removing
// them first when they exist.
void BuildTopMenus(MenuControl &menu);

} // namespace Quillmark5

class QWidget;

namespace Quillmark5 {

// The code of the item that empties the recent-file list.
constexpr int32_t kClearRecentFilesCode = -6;

// Appends the recent job files under parent: a separator, then every entry
// of the list whose file exists, numbered 1, 2 ... in list order, its path
// shortened to a sixth of the screen width in the menu font and kept whole
// in the item's tag (code 0), then the clear-list item. Nothing, not even
// the separator, when no listed file exists. Returns the number of files
// listed.
int32_t AddRecentFileItems(MenuControl &menu, int32_t parent);
// Asks whether to empty the recent-file list; on Yes all eight entries are
// emptied.
void ClearRecentFiles(QWidget *owner);
// The icon resource of an item with a negative code: by the icon set shown
// (MenuPopupShowing) and the code's absolute value; empty for none.
QString MenuIconName(int32_t iconSet, int32_t code);

} // namespace Quillmark5
