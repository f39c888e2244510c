// The main window's menus: its menu control (the menu bar and every popup
// built on it), the six top menus with their fillers and commands, the
// routing of a chosen top-menu item, the item icons, the window's deferred
// popup request, the commands the menus run and the spreading of a system
// settings change to the menu control.
#pragma once

#include "app/menus/MenuCodeRouter.h"
#include "app/menus/MenuControl.h"
#include "app/menus/PopupHostScope.h"
#include "app/menus/PopupMenu.h"
#include "app/menus/PopupRequest.h"
#include "app/selection/WindowKeys.h"
#include "platform/Event.h"

#include <QIcon>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Quillmark5 {

class MainWindow;
class MenuCommands;
class ViewMenus;

class MainMenus {
public:
    // Puts the top menus on the window's menu bar and installs the popups
    // of the menu bar's own kind (open, print, help, View, Zoom).
    explicit MainMenus(MainWindow &window);
    ~MainMenus();
    MainMenus(const MainMenus &) = delete;
    MainMenus &operator=(const MainMenus &) = delete;

    // The menu control of the menu bar and of every popup menu.
    MenuControl &XPMenu() { return *xpMenu_; }
    // The icon set the item-icon handler uses while a menu is shown; 0 none.
    int32_t MenuPopupShowing() const;
    void SetMenuPopupShowing(int32_t iconSet);
    // Asks for popup number menu with its arguments; it shows 20 ms later,
    // after the caller's event has returned. A later request replaces one
    // that still waits.
    void ShowXPPopup(int32_t menu, int32_t param1 = 0, int32_t param2 = 0);
    PopupRequest &MenuRequest() { return tmrMenu_; }
    // The command of an item chosen in a top menu (by the top menu's key;
    // items of popups never come here), the filler of a menu that opens (by
    // its owner item), and the icon of an item with a negative code (by the
    // icon set and the code's absolute value; a null icon for none). Set to
    // the menus' own; a test may put others in their place.
    std::function<void(const QString &topMenuKey, int32_t item)> TopMenuCommand;
    std::function<void(int32_t item)> FillTopMenu;
    std::function<QIcon(int32_t iconSet, int32_t code)> MenuItemIcon;
    // The printer the print items name; unset: the job's printer.
    std::function<QString()> PrinterNameLookup;

    // What the Edit and Manage menus and the context menus ask of the
    // window and what their items run: the window's own members, or a
    // stand-in a test puts in their place (null puts the window's own back).
    MenuCommands &MenuCommandTarget() const { return *menuCommands_; }
    void SetMenuCommandTarget(std::shared_ptr<MenuCommands> commands);
    // The Edit and Manage codes, wherever their item was chosen.
    MenuCodeRouter &Codes() { return codes_; }
    ViewMenus &View() { return *viewMenus_; }

    // The top menus again in the current interface language.
    void RebuildTopMenus();
    // A theme, palette, font or locale change: passed on to the menu
    // control once, after the burst.
    void SystemSettingsChanged();

    // The export submenu under parent of menu (the File menu and the save
    // popup).
    void AddExportMenu(MenuControl &menu, int32_t parent);
    // The caption of the item that opens the selection's editor.
    static QString EditorItemCaption();
    // The key that opens the selection's editor as the menus name it:
    // Ctrl with Enter, the window's key for it.
    static QString EditorKeyText();
    // A caption with its command's key from the window key table in the
    // key column, as the menus and popups show it.
    static QString CaptionWithKey(int32_t text, WindowKeyCommand command);

private:
    void CreateMenuControl();
    void InstallTopMenus();
    void InstallFilePopups();
    void MenuClick(int32_t item);
    void MenuDrawItem(int32_t item, QIcon &icon);
    void RunTopMenuCommand(const QString &key, int32_t item);
    void FillOpenedTopMenu(int32_t item);
    void FillFileMenu(int32_t parent);
    void FillEditMenu(int32_t parent);
    void AddPrintItems(int32_t parent, bool asPopup = false);
    void FileMenuCommand(int32_t item);
    void RunOpenRecentChoice(const PopupMenu &popup, int32_t chosen);
    void PrintMenuCommand(int32_t code);
    QString PrinterShortName() const;
    void FillManageMenu(int32_t parent);
    void ManageMenuCommand(int32_t item);
    void FillHelpMenu(int32_t parent);
    void AddUpdateItem(int32_t parent);
    void HelpMenuCommand(int32_t code);
    void FillOpenMenu(int32_t parent);

    MainWindow &window_;
    // The builders and handlers go before the control they use.
    std::unique_ptr<MenuControl> xpMenu_;
    std::unique_ptr<PopupHostScope> popupHost_;
    PopupRequest tmrMenu_;
    std::vector<platform::Connection> menuHandlers_;
    bool settingsChangePending_ = false;
    std::shared_ptr<MenuCommands> menuCommands_;
    MenuCodeRouter codes_;
    std::unique_ptr<ViewMenus> viewMenus_;
    std::shared_ptr<void> popupBuilders_;
};

} // namespace Quillmark5
