// The popups of the label view, the toolbar's menu buttons and the tool
// palette: the sheet popup, the save and export popup, the element popup,
// the label popup, the popup of one operation on several elements, and the
// tool-box, colour, data-field, counter and reference popups. Each is built
// when it is asked for, shown once and runs the command of the chosen item
// (the Edit and Manage items through the menus' code routing).
#pragma once

#include <memory>

namespace Quillmark5 {

class MainWindow;
struct PopupCall;

class ContextMenus {
public:
    // Registers the popups on the window's menu control (the window's menus
    // come first); they go with this object.
    explicit ContextMenus(MainWindow &window);
    ~ContextMenus();
    ContextMenus(const ContextMenus &) = delete;
    ContextMenus &operator=(const ContextMenus &) = delete;

private:
    void InstallToolPopups();
    void ShowSheetPopup(const PopupCall &call);
    void ShowSavePopup(const PopupCall &call);
    void ShowElementPopup(const PopupCall &call);
    void ShowLabelCellPopup(const PopupCall &call);
    void ShowMultiSelectionPopup(const PopupCall &call);

    MainWindow &window_;
    // Removes the builders when this object goes.
    std::shared_ptr<void> builders_;
};

} // namespace Quillmark5
