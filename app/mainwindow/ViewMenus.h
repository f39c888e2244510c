// The View menu (popup 1 and the View top menu): the element kinds shown,
// and every page box, label group and element of the job by name to select;
// the Zoom menu (popup 8 and the Zoom top menu): the zoom modes, the fixed
// percentages and the steps in and out; and the hidden-items popup 9. Each
// builder has two modes: parent 0 shows a popup of its own and runs the
// chosen item, otherwise it fills the top menu's items under parent.
#pragma once

#include <cstdint>
#include <memory>

namespace Quillmark5 {

class MainWindow;
class MenuControl;

class ViewMenus {
public:
    // Registers popups 1, 8 and 9 on menu; they go with this object.
    ViewMenus(MainWindow &window, MenuControl &menu);
    ~ViewMenus();
    ViewMenus(const ViewMenus &) = delete;
    ViewMenus &operator=(const ViewMenus &) = delete;

    // parent 0: popup 1; otherwise the View top menu's items under parent.
    void BuildGroupElementPopup(int32_t parent);
    void ViewMenuCommand(int32_t item);
    // parent 0: popup 8; otherwise the Zoom top menu's items under parent.
    void BuildZoomPopup(int32_t parent);
    void ZoomMenuCommand(int32_t item);

private:
    struct ViewChoice;
    void AddKindItems(int32_t parent);
    void AddGroupItems(int32_t parent);
    ViewChoice ApplyViewChoice(int32_t item);
    ViewChoice SelectElementItem(int32_t item, int32_t code);
    void ToggleKind(int32_t code);
    void AddZoomSteps(int32_t parent, int32_t mode, int32_t zoom);

    MainWindow &window_;
    MenuControl &menu_;
    // Removes the builders when this object goes.
    std::shared_ptr<void> builders_;
};

} // namespace Quillmark5
