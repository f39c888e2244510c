// The six top menus of the main window's menu bar. Each is created with one
// empty placeholder item, so that it opens as a drop-down menu; the menu's
// filler empties and fills it each time it opens.
#pragma once

#include <QString>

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
