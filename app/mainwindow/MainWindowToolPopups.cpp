// The tool-box, colour, data-field, counter and reference popups.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"

#include "app/menus/ToolPopups.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroups.h"

namespace Quillmark5 {

namespace {

// The tool-box popup's view of the main window.
class MainWindowToolBox final : public ToolBoxPopupHost {
public:
    explicit MainWindowToolBox(MainWindow &window) : window_(window) {}
    int32_t ToolBoxPlacement() const override { return window_.ToolPanel().ShowToolBox(); }
    void SetToolBoxPlacement(int32_t placement) override { window_.ToolPanel().SetShowToolBox(placement); }
    int32_t ToolIconSize() const override { return window_.State().IconToolSize; }
    void SetToolIconSize(int32_t size) override { window_.State().IconToolSize = size; }
    void ReloadToolIcons() override { window_.ToolPanel().IconLoadTool(); }
    void RearrangeToolbars() override { window_.ToolPanel().ToolbarResize(); }

private:
    MainWindow &window_;
};

constexpr int32_t kToolPopups[] = {kPopupToolBox, kPopupColor, kPopupDataField, kPopupCounter, kPopupReference};

} // namespace

void MainWindow::InstallToolPopups()
{
    RegisterPopupBuilder(kPopupToolBox, [this](const PopupCall &call) {
        MainWindowToolBox host(*this);
        ShowToolBoxPopup(call, host);
    });
    RegisterPopupBuilder(kPopupColor, [](const PopupCall &call) { ShowColorPopup(call); });
    RegisterPopupBuilder(kPopupDataField,
                         [this](const PopupCall &call) { ShowDataFieldPopup(call, *lbpMain_->LabelGroups()); });
    RegisterPopupBuilder(kPopupCounter, [](const PopupCall &call) { ShowCounterPopup(call); });
    RegisterPopupBuilder(kPopupReference, [](const PopupCall &call) { ShowReferencePopup(call); });
    // The builders go with this window, unless another window has taken
    // over the popups meanwhile.
    toolPopupBuilders_ = std::shared_ptr<void>(nullptr, [this](void *) {
        if (PopupHostMenu() != xpMenu_.get())
            return;
        for (int32_t number : kToolPopups)
            RegisterPopupBuilder(number, {});
    });
}

} // namespace Quillmark5
