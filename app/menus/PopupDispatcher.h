// The numbered popup menus of the main program and their protocol. Every
// context menu is shown through ShowPopup(number, param1, param2): the
// builder registered for that number adds an invisible root item to the
// main window's menu control, its items under it, shows the root's menu at
// the mouse cursor, runs the command of the chosen item's code and removes
// the root with its branch, also after a dismissal. Popups 1 and 3 to 17
// exist; 2 and every other number do nothing.
//
// Windows do not show a popup from inside the event that asks for it: they
// keep a PopupRequest, whose 20 ms single shot makes the call after the
// event has returned.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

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

// What a builder gets: the popup's number and arguments, the requesting
// editor of popups 15 to 17 (null when it has closed meanwhile), the menu
// control the popup is built on and the icon-set slot of the window.
struct PopupCall {
    int32_t Number = 0;
    int32_t Param1 = 0;
    int32_t Param2 = 0;
    QPointer<QWidget> Editor;
    MenuControl *Menu = nullptr;
    int32_t *IconSet = nullptr;
};
using PopupBuilder = std::function<void(const PopupCall &call)>;

// Where ShowPopup builds its popups: the main window's menu control and its
// MenuPopupShowing. Set by the main window; null: popups do nothing.
void SetPopupHost(MenuControl *menu, int32_t *iconSet);
MenuControl *PopupHostMenu();
// Makes menu the popup host for its own life; on destruction the host is
// cleared unless another one took its place meanwhile.
class PopupHostScope {
public:
    PopupHostScope(MenuControl *menu, int32_t *iconSet) : menu_(menu) { SetPopupHost(menu, iconSet); }
    ~PopupHostScope()
    {
        if (PopupHostMenu() == menu_)
            SetPopupHost(nullptr, nullptr);
    }
    PopupHostScope(const PopupHostScope &) = delete;
    PopupHostScope &operator=(const PopupHostScope &) = delete;

private:
    MenuControl *menu_;
};

// Installs the builder of popup number (1 or 3 to 17; an empty builder
// removes it). False, and nothing stored, for any other number.
bool RegisterPopupBuilder(int32_t number, PopupBuilder builder);
bool HasPopupBuilder(int32_t number);

// Builds, shows and handles popup number. No popup changes its arguments.
// editor is the window that asks for popups 15 to 17.
void ShowPopup(int32_t number, int32_t param1 = 0, int32_t param2 = 0, QWidget *editor = nullptr);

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

// A window's deferred popup: Request keeps the popup number and arguments
// and starts a 20 ms single shot; when it fires, the timer is stopped,
// ShowPopup runs with the kept values, and they go back to 0. A second
// request before the shot replaces the first, so only the later one shows.
class PopupRequest {
public:
    PopupRequest();
    void Request(int32_t number, int32_t param1 = 0, int32_t param2 = 0, QWidget *editor = nullptr);
    bool Pending() const { return timer_.isActive(); }
    int32_t Number() const { return number_; }
    int32_t Param1() const { return param1_; }
    int32_t Param2() const { return param2_; }
    // Runs a waiting request now (what the single shot does).
    void Fire();

private:
    QTimer timer_;
    int32_t number_ = 0;
    int32_t param1_ = 0;
    int32_t param2_ = 0;
    QPointer<QWidget> editor_;
};

} // namespace Quillmark5
