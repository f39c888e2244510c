#include "app/mainwindow/ContextMenus.h"
#include "app/mainwindow/DockedToolPanel.h"

#include "app/mainwindow/MainMenus.h"
#include "app/mainwindow/MainWindow.h"
#include "app/menus/MenuCommands.h"
#include "app/menus/MultiSelectionItems.h"
#include "app/menus/ToolPopups.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroups.h"

#include <cstdlib>

namespace Quillmark5 {

namespace {

const QString kPopupSeparator = QStringLiteral("-");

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

constexpr int32_t kContextPopups[] = {kPopupSheet,          kPopupSaveExport, kPopupElement,   kPopupLabelCell,
                                      kPopupMultiOperation, kPopupToolBox,    kPopupColor,     kPopupDataField,
                                      kPopupCounter,        kPopupReference};

} // namespace

ContextMenus::ContextMenus(MainWindow &window) : window_(window)
{
    RegisterPopupBuilder(kPopupSheet, [this](const PopupCall &call) { ShowSheetPopup(call); });
    RegisterPopupBuilder(kPopupSaveExport, [this](const PopupCall &call) { ShowSavePopup(call); });
    RegisterPopupBuilder(kPopupElement, [this](const PopupCall &call) { ShowElementPopup(call); });
    RegisterPopupBuilder(kPopupLabelCell, [this](const PopupCall &call) { ShowLabelCellPopup(call); });
    RegisterPopupBuilder(kPopupMultiOperation, [this](const PopupCall &call) { ShowMultiSelectionPopup(call); });
    InstallToolPopups();
    // The builders act on this window: they go with it, unless another
    // window has taken over the popups meanwhile.
    builders_ = std::shared_ptr<void>(nullptr, [menu = &window_.Menus().XPMenu()](void *) {
        if (PopupHostMenu() != menu)
            return;
        for (int32_t number : kContextPopups)
            RegisterPopupBuilder(number, {});
    });
}

ContextMenus::~ContextMenus() = default;

void ContextMenus::InstallToolPopups()
{
    RegisterPopupBuilder(kPopupToolBox, [this](const PopupCall &call) {
        MainWindowToolBox host(window_);
        ShowToolBoxPopup(call, host);
    });
    RegisterPopupBuilder(kPopupColor, [](const PopupCall &call) { ShowColorPopup(call); });
    RegisterPopupBuilder(kPopupDataField,
                         [this](const PopupCall &call) { ShowDataFieldPopup(call, *window_.lbpMain()->LabelGroups()); });
    RegisterPopupBuilder(kPopupCounter, [](const PopupCall &call) { ShowCounterPopup(call); });
    RegisterPopupBuilder(kPopupReference, [](const PopupCall &call) { ShowReferencePopup(call); });
}

void ContextMenus::ShowSheetPopup(const PopupCall &call)
{
    MenuCommands &commands = window_.Menus().MenuCommandTarget();
    PopupMenu popup(call);
    popup.SetDefault(popup.Add(GetText(104028), -1));
    popup.Add(kPopupSeparator);
    popup.Add(GetText(104029), -2);
    popup.Add(GetText(300121), -4, 0, false, commands.CanPasteGroup());
    popup.Add(kPopupSeparator);
    popup.Add(GetText(104030), -3);
    const int32_t chosen = popup.Show(4);
    if (!chosen)
        return;
    switch (std::abs(popup.Menu().ItemData(chosen))) {
    case 1:
        commands.SetSheet();
        break;
    case 2:
        commands.AddLabel(commands.AutoStartEditor());
        break;
    case 3:
        commands.AddElement(4);
        break;
    case 4:
        commands.PasteGroup();
        break;
    default:
        break;
    }
}

void ContextMenus::ShowSavePopup(const PopupCall &call)
{
    PopupMenu popup(call);
    popup.SetDefault(popup.Add(MainMenus::CaptionWithKey(104031, WindowKeyCommand::Save), -1, 0, false,
                               !window_.Session().JobFile().isEmpty()));
    popup.Add(GetText(104032), 2);
    popup.Add(kPopupSeparator);
    window_.Menus().AddExportMenu(popup.Menu(), popup.Root());
    popup.Add(kPopupSeparator);
    popup.Add(GetText(111093), -3);
    if (const int32_t chosen = popup.Show(5))
        window_.Menus().MenuCommandTarget().FileSave(std::abs(popup.Menu().ItemData(chosen)));
}

void ContextMenus::ShowElementPopup(const PopupCall &call)
{
    // The group of the element clicked, also when there is none: the paste
    // commands go there.
    MainWindowState &state = window_.State();
    state.LastGroupClicked = call.Param1;
    const MenuCommands &commands = window_.Menus().MenuCommandTarget();
    MenuControl &menu = *call.Menu;
    PopupMenu popup(call);
    popup.SetDefault(popup.Add(MainMenus::EditorItemCaption(), -call.Param2));
    popup.Add(kPopupSeparator);
    popup.Add(MainMenus::CaptionWithKey(104046, WindowKeyCommand::Cut), -5);
    popup.Add(MainMenus::CaptionWithKey(104047, WindowKeyCommand::Copy), -60);
    popup.Add(MainMenus::CaptionWithKey(104048, WindowKeyCommand::Paste), -70, 0, false,
              commands.IsCopyPaste() == 1 && commands.CanPasteMoveable());
    popup.Add(MainMenus::CaptionWithKey(104049, WindowKeyCommand::Delete), -8);
    popup.Add(kPopupSeparator);
    popup.Add(MainMenus::CaptionWithKey(104051, WindowKeyCommand::Font), -11, 0, false, commands.SelectionHasFont());
    popup.Add(MainMenus::CaptionWithKey(104052, WindowKeyCommand::ForeColor), -12);
    popup.Add(MainMenus::CaptionWithKey(104053, WindowKeyCommand::BackColor), -13);
    popup.Add(kPopupSeparator);
    popup.Add(GetText(104054), -9);
    popup.Add(GetText(104055), -10);
    popup.Add(kPopupSeparator);
    AddAlignItems(menu, popup.Root(), true, state.IsMulti);
    AddSameSizeItems(menu, popup.Root(), true, state.IsMulti);
    AddRotateItems(menu, popup.Root(), true, true);
    AddFitItems(menu, popup.Root(), true, true);
    if (const int32_t chosen = popup.Show(1))
        window_.Menus().Codes().RunEditCode(std::abs(menu.ItemData(chosen)), menu.Caption(chosen));
}

void ContextMenus::ShowLabelCellPopup(const PopupCall &call)
{
    MenuCodeRouter &codes = window_.Menus().Codes();
    const auto group = codes.ManageTargetGroup();
    const MenuCodeRouter::ManageItemStates states = codes.ManageStatesOf(group);
    PopupMenu popup(call);
    popup.SetDefault(popup.Add(GetText(104056), -1, 0, false, states.hasTarget));
    popup.Add(GetText(104057), -11, 0, false, states.hasTarget);
    popup.Add(GetText(104058), -9, 0, false, states.hasRecords);
    popup.Add(kPopupSeparator);
    popup.Add(GetText(104059), -6);
    popup.Add(GetText(104060), -7, 0, false, states.hasTarget);
    popup.Add(GetText(300120), -80, 0, false, states.canCopyGroup);
    popup.Add(GetText(300121), -90, 0, false, states.canPasteGroup);
    popup.Add(kPopupSeparator);
    popup.Add(GetText(104061), 8, 0, false, states.cellClicked);
    popup.Add(kPopupSeparator);
    popup.Add(GetText(104062), -2, 0, false, states.hasTarget);
    popup.Add(GetText(104063), -3, 0, false, states.hasTarget);
    popup.Add(GetText(104064), -4, 0, false, states.hasTarget);
    popup.Add(GetText(104030), -12);
    if (const int32_t chosen = popup.Show(3))
        codes.RunManageCode(std::abs(popup.Menu().ItemData(chosen)), group);
}

void ContextMenus::ShowMultiSelectionPopup(const PopupCall &call)
{
    window_.State().LastGroupClicked = call.Param1;
    PopupMenu popup(call);
    AddMultiOperationItems(popup.Menu(), call.Param2, popup.Root(), false);
    // The tool palette's icon set stays as it is.
    if (const int32_t chosen = popup.Show(kKeepIconSet))
        RunMultiOperationCode(popup.Menu().ItemData(chosen), window_.Menus().MenuCommandTarget());
}

} // namespace Quillmark5
