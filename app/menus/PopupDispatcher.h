// The numbered popup menus of the main program and their protocol. Every
// context menu is shown through ShowPopup(number, param1, param2): the
// builder registered for that number adds an invisible root item to the
// main window's menu control, its items under it, shows the root's menu
// where the request came from (PopupPlace.h), runs the command of the chosen item's code and removes
// the root with its branch, also after a dismissal. Popups 1 and 3 to 17
// exist; 2 and every other number do nothing.
//
// Windows do not show a popup from inside the event that asks for it: they
// keep a PopupRequest, whose 20 ms single shot makes the call after the
// event has returned.
#pragma once

#include "app/menus/PopupCall.h"

#include <cstdint>

class QWidget;

namespace Quillmark5 {

class MenuControl;

// The popup numbers.
enum PopupMenuId : int32_t {
    kPopupView = 1,
    kPopupSheet = 3,
    kPopupSaveExport = 4,
    kPopupHelp = 5,
    kPopupElement = 6,
    kPopupLabelCell = 7,
    kPopupZoom = 8,
    kPopupHiddenItems = 9,
    kPopupOpenRecent = 10,
    kPopupPrint = 11,
    kPopupMultiOperation = 12,
    kPopupToolBox = 13,
    kPopupColor = 14,
    kPopupDataField = 15,
    kPopupCounter = 16,
    kPopupReference = 17,
};

// The icon set a popup puts in the main window's MenuPopupShowing while it
// is shown; kKeepIconSet leaves the value as the caller set it.
constexpr int32_t kKeepIconSet = -1;

// Where ShowPopup builds its popups: the main window's menu control and its
// MenuPopupShowing. Set by the main window; null: popups do nothing.
void SetPopupHost(MenuControl *menu, int32_t *iconSet);
MenuControl *PopupHostMenu();

// Installs the builder of popup number (1 or 3 to 17; an empty builder
// removes it). False, and nothing stored, for any other number.
bool RegisterPopupBuilder(int32_t number, PopupBuilder builder);
bool HasPopupBuilder(int32_t number);

// Builds, shows and handles popup number. No popup changes its arguments.
// editor is the window that asks for popups 15 to 17.
void ShowPopup(int32_t number, int32_t param1 = 0, int32_t param2 = 0, QWidget *editor = nullptr);

} // namespace Quillmark5
