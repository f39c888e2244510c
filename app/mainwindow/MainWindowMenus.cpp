// The main window's side of its menu control: the menu bar, the routing of a
// chosen top-menu item, the filling of a menu that opens, the item icons,
// the deferred popup request and the spreading of a system settings change.
#include "app/mainwindow/MainWindow.h"

#include "app/menus/TopMenus.h"
#include "app/menus/WinIniChange.h"

#include <QMenuBar>
#include <QTimer>
#include <limits>

namespace Quillmark5 {

void MainWindow::CreateMenus()
{
    xpMenu_ = std::make_unique<MenuControl>(menuBar(), this);
    // The control's settings in this window.
    xpMenu_->SetHighlightCheckedItems(false);
    xpMenu_->SetHighlightStyle(1);
    xpMenu_->SetHighlightColor(0xFCF1DA);
    xpMenu_->SetBorderColor(0xECD091);
    xpMenu_->SetForecolor(0x80000007);
    xpMenu_->SetHighlightForeColor(0x80000007);
    xpMenu_->SetShadowXPHighlightTopMenu(false);
    xpMenu_->SetLineColor(0x404040);
    xpMenu_->SetShadowColor(0xE0E0E0);
    xpMenu_->SetxpIconAreaBackcolorLeft(0x80000013);
    xpMenu_->SetxpIconAreaBackcolorRight(0x80000001);
    popupHost_ = std::make_unique<PopupHostScope>(xpMenu_.get(), &state_.MenuPopupShowing);
    menuHandlers_.push_back(xpMenu_->Click.Connect([this](int32_t item) { MenuClick(item); }));
    menuHandlers_.push_back(xpMenu_->InitPopupMenu.Connect([this](int32_t item) {
        if (FillTopMenu)
            FillTopMenu(item);
    }));
    menuHandlers_.push_back(xpMenu_->DrawItem.Connect(
        [this](int32_t item, bool, bool, bool, bool, bool, QIcon &icon) { MenuDrawItem(item, icon); }));
    menuHandlers_.push_back(xpMenu_->WinIniChange.Connect([this] { BroadcastWinIniChange(this); }));
    InstallTopMenus();
    BuildTopMenus(*xpMenu_);
}

void MainWindow::MenuClick(int32_t item)
{
    // Popup roots have no key: their builders run the chosen command.
    const int32_t root = xpMenu_->UltimateParent(item);
    if (root == 0 || !TopMenuCommand)
        return;
    const QString key = xpMenu_->MenuKey(root);
    if (!key.isEmpty())
        TopMenuCommand(key, item);
}

void MainWindow::MenuDrawItem(int32_t item, QIcon &icon)
{
    const int32_t code = xpMenu_->ItemData(item);
    if (code >= 0 || code == std::numeric_limits<int32_t>::min() || !MenuItemIcon)
        return;
    // Only the icon sets of the window's own menus are the window's to draw;
    // another set leaves the icon to whoever shows the menu.
    const int32_t iconSet = state_.MenuPopupShowing;
    if (iconSet < 1 || iconSet > 10)
        return;
    icon = MenuItemIcon(iconSet, -code);
}

void MainWindow::ShowXPPopup(int32_t menu, int32_t param1, int32_t param2) { tmrMenu_.Request(menu, param1, param2); }

void MainWindow::SystemSettingsChanged()
{
    // One change of theme brings palette and font changes with it: pass
    // them on once, after the burst, and never from inside a window's own
    // reaction to them.
    if (settingsChangePending_ || !xpMenu_)
        return;
    settingsChangePending_ = true;
    QTimer::singleShot(0, this, [this] {
        struct Done {
            bool &pending;
            ~Done() { pending = false; }
        } done{settingsChangePending_};
        xpMenu_->SettingsChanged();
    });
}

} // namespace Quillmark5
