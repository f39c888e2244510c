// The context menus of the label view and of the toolbar's menu buttons:
// the sheet popup, the save and export popup, the element popup, the label
// popup and the tool palette's popup of one operation on several elements.
// Each is built when it is asked for, shown once and runs the command of
// the chosen item through the Edit and Manage menus' routing.
#include "app/mainwindow/MainWindow.h"

#include "app/menus/MenuCommands.h"
#include "app/menus/MultiSelectionItems.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"

#include <cstdlib>

namespace Quillmark5 {

namespace {

QString WithShortcut(int32_t text, const QString &shortcut)
{
    return GetText(text) + QLatin1Char('\t') + shortcut;
}

const QString kSeparator = QStringLiteral("-");

} // namespace

void MainWindow::InstallContextPopups()
{
    RegisterPopupBuilder(kPopupSheet, [this](const PopupCall &call) { ShowSheetPopup(call); });
    RegisterPopupBuilder(kPopupSaveExport, [this](const PopupCall &call) { ShowSavePopup(call); });
    RegisterPopupBuilder(kPopupElement, [this](const PopupCall &call) { ShowElementPopup(call); });
    RegisterPopupBuilder(kPopupLabelCell, [this](const PopupCall &call) { ShowLabelCellPopup(call); });
    RegisterPopupBuilder(kPopupMultiOperation, [this](const PopupCall &call) { ShowMultiSelectionPopup(call); });
}

void MainWindow::ShowSheetPopup(const PopupCall &call)
{
    MenuCommands &commands = MenuCommandTarget();
    PopupMenu popup(call);
    popup.SetDefault(popup.Add(GetText(104028), -1));
    popup.Add(kSeparator);
    popup.Add(GetText(104029), -2);
    popup.Add(GetText(300121), -4, 0, false, commands.CanPasteGroup());
    popup.Add(kSeparator);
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

void MainWindow::ShowSavePopup(const PopupCall &call)
{
    PopupMenu popup(call);
    popup.SetDefault(popup.Add(WithShortcut(104031, QStringLiteral("CTRL+S")), -1, 0, false, !session_->JobFile().isEmpty()));
    popup.Add(GetText(104032), 2);
    popup.Add(kSeparator);
    AddExportMenu(popup.Menu(), popup.Root());
    popup.Add(kSeparator);
    popup.Add(GetText(111093), -3);
    if (const int32_t chosen = popup.Show(5))
        MenuCommandTarget().FileSave(std::abs(popup.Menu().ItemData(chosen)));
}

void MainWindow::ShowElementPopup(const PopupCall &call)
{
    // The group of the element clicked, also when there is none: the paste
    // commands go there.
    state_.LastGroupClicked = call.Param1;
    const MenuCommands &commands = MenuCommandTarget();
    MenuControl &menu = *call.Menu;
    PopupMenu popup(call);
    popup.SetDefault(popup.Add(EditorItemCaption(), -call.Param2));
    popup.Add(kSeparator);
    popup.Add(WithShortcut(104046, QStringLiteral("CTRL+X")), -5);
    popup.Add(WithShortcut(104047, QStringLiteral("CTRL+C")), -60);
    popup.Add(WithShortcut(104048, QStringLiteral("CTRL+V")), -70, 0, false, commands.IsCopyPaste() == 1);
    popup.Add(WithShortcut(104049, GetText(104050)), -8);
    popup.Add(kSeparator);
    popup.Add(WithShortcut(104051, QStringLiteral("CTRL+A")), -11, 0, false, commands.SelectionHasFont());
    popup.Add(WithShortcut(104052, QStringLiteral("CTRL+W")), -12);
    popup.Add(WithShortcut(104053, QStringLiteral("CTRL+E")), -13);
    popup.Add(kSeparator);
    popup.Add(GetText(104054), -9);
    popup.Add(GetText(104055), -10);
    popup.Add(kSeparator);
    AddAlignItems(menu, popup.Root(), true, state_.IsMulti);
    AddSameSizeItems(menu, popup.Root(), true, state_.IsMulti);
    AddRotateItems(menu, popup.Root(), true, true);
    AddFitItems(menu, popup.Root(), true, true);
    if (const int32_t chosen = popup.Show(1))
        RunEditCode(std::abs(menu.ItemData(chosen)), menu.Caption(chosen));
}

void MainWindow::ShowLabelCellPopup(const PopupCall &call)
{
    const auto group = ManageTargetGroup();
    const ManageItemStates states = ManageStatesOf(group);
    PopupMenu popup(call);
    popup.SetDefault(popup.Add(GetText(104056), -1, 0, false, states.hasTarget));
    popup.Add(GetText(104057), -11, 0, false, states.hasTarget);
    popup.Add(GetText(104058), -9, 0, false, states.hasRecords);
    popup.Add(kSeparator);
    popup.Add(GetText(104059), -6);
    popup.Add(GetText(104060), -7, 0, false, states.hasTarget);
    popup.Add(GetText(300120), -80, 0, false, states.canCopyGroup);
    popup.Add(GetText(300121), -90, 0, false, states.canPasteGroup);
    popup.Add(kSeparator);
    popup.Add(GetText(104061), 8, 0, false, states.cellClicked);
    popup.Add(kSeparator);
    popup.Add(GetText(104062), -2, 0, false, states.hasTarget);
    popup.Add(GetText(104063), -3, 0, false, states.hasTarget);
    popup.Add(GetText(104064), -4, 0, false, states.hasTarget);
    popup.Add(GetText(104030), -12);
    if (const int32_t chosen = popup.Show(3))
        RunManageCode(std::abs(popup.Menu().ItemData(chosen)), group);
}

void MainWindow::ShowMultiSelectionPopup(const PopupCall &call)
{
    state_.LastGroupClicked = call.Param1;
    PopupMenu popup(call);
    AddMultiOperationItems(popup.Menu(), call.Param2, popup.Root(), false);
    // The tool palette's icon set stays as it is.
    if (const int32_t chosen = popup.Show(kKeepIconSet))
        RunMultiOperationCode(popup.Menu().ItemData(chosen), MenuCommandTarget());
}

} // namespace Quillmark5
