// The File, Edit, Manage and Help menus of the menu bar: filled anew each
// time they open, with the enabled states of the job and selection as they
// are then, and the commands their items run.
#include "app/mainwindow/MainWindow.h"

#include "app/menus/MenuCommands.h"
#include "app/menus/MultiSelectionItems.h"
#include "app/menus/TopMenus.h"
#include "app/selection/SelectionGestures.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "app/shell/UpdaterLaunch.h"
#include "app/shell/UrlSeam.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Barcodes.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphics.h"
#include "engine/model/IMoveable.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"

#include <QAction>
#include <QMenu>
#include <QUrl>
#include <cstdlib>

namespace Quillmark5 {

namespace {

// The icon set each top menu shows while it is open; the Zoom menu's
// builder sets its own.
int32_t IconSetOf(const QString &key)
{
    if (key == kTopMenuFile)
        return 10;
    if (key == kTopMenuEdit)
        return 1;
    if (key == kTopMenuManage)
        return 3;
    if (key == kTopMenuView)
        return 8;
    if (key == kTopMenuHelp)
        return 2;
    return 0;
}

// The support page takes the interface language where the page has one,
// else English.
QUrl SupportPageAddress()
{
    static const int32_t translated[] = {3, 5, 6, 8, 10, 13, 15, 17};
    const int32_t current = LanguageIndex();
    const bool listed = std::find(std::begin(translated), std::end(translated), current) != std::end(translated);
    return QUrl(QStringLiteral("https://www.quillmark.example/tickets/open.php?lang=") +
                LanguageCode(listed ? current : kEnglish));
}

QString WithShortcut(int32_t text, const char *shortcut)
{
    return GetText(text) + QLatin1Char('\t') + QLatin1String(shortcut);
}

// The window's own members as the menus call them.
class WindowMenuCommands final : public MenuCommands {
public:
    explicit WindowMenuCommands(MainWindow &window) : w_(window) {}
    int32_t IsCopyPaste() const override { return w_.Editing().IsCopyPaste(); }
    bool CanPasteGroup() const override { return w_.Editing().CanPasteGroup(); }
    bool SelectionHasFont() const override { return w_.Gestures().SelectionHasFont(); }
    bool AutoStartEditor() const override { return w_.Options().AutoStartEditor(); }
    bool JobHasLabelElements() const override { return w_.Editing().JobHasLabelElements(); }
    int32_t CurrentBarcodeCount() const override { return w_.Editing().CurrentBarcodeCount(); }
    void SetMoveable() override { w_.Dialogs().SetMoveable(); }
    void CutMoveable() override { w_.Editing().CutMoveable(); }
    void CopyMoveable() override { w_.Editing().CopyMoveable(); }
    void PasteMoveble() override { w_.Editing().PasteMoveble(); }
    void DeleteMoveble() override { w_.Editing().DeleteMoveble(); }
    void MultiElementSetFont() override { w_.Gestures().MultiElementSetFont(); }
    void MultiElementSetForecolor() override { w_.Gestures().MultiElementSetForecolor(); }
    void MultiElementSetBackcolor() override { w_.Gestures().MultiElementSetBackcolor(); }
    void MultiOperation(int32_t index, int32_t operation) override { w_.Gestures().MultiOperation(index, operation); }
    void Undo() override { w_.Session().Undo(); }
    void Redo() override { w_.Session().Redo(); }
    void SetLabelGroup(const Group &group, const QString &dataFile, int32_t dataType) override
    {
        w_.Dialogs().SetLabelGroup(group, dataFile, dataType);
    }
    void AddElement(int32_t mode) override { w_.Editing().AddElement(mode); }
    void AddLabel(bool openEditor) override { w_.Editing().AddLabel(openEditor); }
    void DeleteLabel() override { w_.Editing().DeleteLabel(); }
    void CopyLabelToClipboard() override { w_.Editing().CopyLabelToClipboard(); }
    bool UpdateDataSource(const Group &group, bool silent, QString &errorText) override
    {
        return w_.Refresh().UpdateDataSource(group, silent, errorText);
    }
    void ShowDataWizard() override { w_.Dialogs().ShowDataWizard(); }
    void SetSheet() override { w_.Dialogs().SetSheet(); }
    void CopyGroup() override { w_.Editing().CopyGroup(); }
    void PasteGroup() override { w_.Editing().PasteGroup(); }
    bool FileSave(int32_t mode) override { return w_.Session().FileSave(mode); }

private:
    MainWindow &w_;
};

} // namespace

void MainWindow::SetMenuCommandTarget(std::shared_ptr<MenuCommands> commands)
{
    menuCommands_ = commands ? std::move(commands) : std::make_shared<WindowMenuCommands>(*this);
}

void MainWindow::InstallTopMenus()
{
    SetMenuCommandTarget(nullptr);
    FillTopMenu = [this](int32_t item) { FillOpenedTopMenu(item); };
    TopMenuCommand = [this](const QString &key, int32_t item) {
        if (key == kTopMenuFile)
            FileMenuCommand(item);
        else if (key == kTopMenuEdit)
            EditMenuCommand(item);
        else if (key == kTopMenuManage)
            ManageMenuCommand(item, ManageTargetGroup());
        else if (key == kTopMenuView)
            ViewMenuCommand(item);
        else if (key == kTopMenuZoom)
            ZoomMenuCommand(item);
        else if (key == kTopMenuHelp)
            HelpMenuCommand(std::abs(xpMenu_->ItemData(item)));
    };
    RegisterPopupBuilder(kPopupOpenRecent, [this](const PopupCall &call) {
        PopupMenu popup(call);
        FillOpenMenu(popup.Root());
        if (const int32_t chosen = popup.Show(6)) {
            const int32_t code = popup.Menu().ItemData(chosen);
            const QString file = popup.Menu().MenuTag(chosen);
            if (code == kClearRecentFilesCode)
                ClearRecentFiles(this);
            else if (code == -1)
                session_->LoadJob(this, QString(), true);
            else if (!file.isEmpty())
                session_->ReplaceJobWithFile(file, true);
        }
    });
    RegisterPopupBuilder(kPopupPrint, [this](const PopupCall &call) {
        PopupMenu popup(call);
        AddPrintItems(popup.Root());
        if (const int32_t chosen = popup.Show(7))
            PrintMenuCommand(std::abs(popup.Menu().ItemData(chosen)));
    });
    RegisterPopupBuilder(kPopupHelp, [this](const PopupCall &call) {
        PopupMenu popup(call);
        FillHelpMenu(popup.Root());
        if (const int32_t chosen = popup.Show(2))
            HelpMenuCommand(std::abs(popup.Menu().ItemData(chosen)));
    });
    InstallContextPopups();
    // The builders act on this window: they go with it, unless another
    // window has taken over the popups meanwhile.
    popupBuilders_ = std::shared_ptr<void>(nullptr, [this](void *) {
        if (PopupHostMenu() != xpMenu_.get())
            return;
        for (int32_t number : {kPopupOpenRecent, kPopupPrint, kPopupHelp, kPopupSheet, kPopupSaveExport,
                               kPopupElement, kPopupLabelCell, kPopupMultiOperation})
            RegisterPopupBuilder(number, {});
    });
    MenuItemIcon = [](int32_t iconSet, int32_t code) {
        const QString name = MenuIconName(iconSet, code);
        return name.isEmpty() ? QIcon() : IconFromResource(name);
    };
}

void MainWindow::FillOpenedTopMenu(int32_t item)
{
    MenuControl &menu = *xpMenu_;
    if (item < 1 || item > menu.Count())
        return;
    const QString key = menu.MenuKey(item);
    if (key == kTopMenuFile) {
        state_.MenuPopupShowing = IconSetOf(key);
        FillFileMenu(menu.ClearSubMenusOfItem(item));
    } else if (key == kTopMenuEdit) {
        state_.MenuPopupShowing = IconSetOf(key);
        FillEditMenu(menu.ClearSubMenusOfItem(item));
    } else if (key == kTopMenuManage) {
        state_.MenuPopupShowing = IconSetOf(key);
        FillManageMenu(menu.ClearSubMenusOfItem(item));
    } else if (key == kTopMenuView) {
        state_.MenuPopupShowing = IconSetOf(key);
        BuildGroupElementPopup(menu.ClearSubMenusOfItem(item));
    } else if (key == kTopMenuZoom) {
        // The Zoom builder sets its own icon set.
        BuildZoomPopup(menu.ClearSubMenusOfItem(item));
    } else if (key == kTopMenuHelp) {
        state_.MenuPopupShowing = IconSetOf(key);
        FillHelpMenu(menu.ClearSubMenusOfItem(item));
    }
}

void MainWindow::FillFileMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const auto add = [&](const QString &caption, int32_t code, bool enabled = true, int32_t under = 0) {
        return menu.AddItem(caption, QString(), QString(), code, under ? under : parent, false, enabled);
    };
    add(WithShortcut(104103, "CTRL+N"), -5);
    add(WithShortcut(104071, "CTRL+O"), -4);
    add(QStringLiteral("-"), 0);
    add(WithShortcut(104031, "CTRL+S"), -1, !session_->JobFile().isEmpty());
    add(GetText(104104), -2);
    add(QStringLiteral("-"), 0);
    AddExportMenu(menu, parent);
    add(QStringLiteral("-"), 0);
    add(GetText(111093), -3);
    AddRecentFileItems(menu, parent);
    add(QStringLiteral("-"), 0);
    AddPrintItems(parent);
    add(QStringLiteral("-"), 0);
    add(GetText(104105), -7);
    add(QStringLiteral("-"), 0);
    add(WithShortcut(110884, "CTRL+Q"), -8);
}

void MainWindow::AddExportMenu(MenuControl &menu, int32_t parent)
{
    const MenuCommands &commands = MenuCommandTarget();
    const int32_t exports = menu.AddItem(GetText(110944), QString(), QString(), -20, parent, false,
                                         lbpMain_->LabelGroups()->Count() > 0);
    menu.AddItem(GetText(110943), QString(), QString(), -10, exports, false, commands.JobHasLabelElements());
    menu.AddItem(GetText(110932), QString(), QString(), -9, exports, false, commands.CurrentBarcodeCount() != 0);
    menu.AddItem(GetText(111066), QString(), QString(), -11, exports);
}

QString MainWindow::PrinterShortName() const
{
    QString device;
    try {
        device = lbpMain_->PrintSettings()->DeviceName();
    } catch (const platform::ComError &) {
    }
    return device.mid(device.lastIndexOf(QLatin1Char('\\')) + 1);
}

void MainWindow::AddPrintItems(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const QString printer = PrinterShortName();
    menu.AddItem(WithShortcut(104023, "CTRL+P"), QString(), QString(), -100, parent);
    // Without a printer there is nothing to print on directly.
    if (!printer.isEmpty())
        menu.AddItem(GetText(104024) + printer, QString(), QString(), -200, parent);
    menu.AddItem(GetText(104025) + QStringLiteral("..."), QString(), QString(), -300, parent);
    if (!printer.isEmpty())
        menu.AddItem(GetText(104026) + printer + QStringLiteral("..."), QString(), QString(), -400, parent);
}

void MainWindow::FileMenuCommand(int32_t item)
{
    MenuControl &menu = *xpMenu_;
    const int32_t code = std::abs(menu.ItemData(item));
    switch (code) {
    case 0: {
        const QString file = menu.MenuTag(item);
        if (!file.isEmpty())
            session_->ReplaceJobWithFile(file, true);
        break;
    }
    case 1:
    case 2:
    case 3:
    case 9:
    case 10:
    case 11:
        session_->FileSave(code);
        break;
    case 4:
        session_->LoadJob(this, QString(), true);
        break;
    case 5:
        session_->NewJob();
        break;
    case 6:
        ClearRecentFiles(this);
        break;
    case 7:
        dialogs_->ShowOptions();
        break;
    case 8:
        Quit();
        break;
    default:
        PrintMenuCommand(code);
        break;
    }
}

void MainWindow::PrintMenuCommand(int32_t code)
{
    switch (code) {
    case 100:
        printing_->PrintJob(true);
        break;
    case 200:
        printing_->PrintJob(false);
        break;
    case 300:
        printing_->ShowPrintDialog(1);
        break;
    case 400:
        printing_->ShowPrintDialog(2);
        break;
    default:
        break;
    }
}

QString MainWindow::EditorItemCaption() const
{
    return GetText(104026).trimmed() + QStringLiteral("...\t") + GetText(104045);
}

void MainWindow::FillEditMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const MenuCommands &commands = MenuCommandTarget();
    const auto add = [&](const QString &caption, int32_t code, bool enabled = true) {
        return menu.AddItem(caption, QString(), QString(), code, parent, false, enabled);
    };
    const auto &selection = state_.LastSelMov;
    const bool selected = selection != nullptr;
    const int32_t kind = selected ? int32_t(selection->MoveableType()) : 0;
    const bool hasGroup = state_.LastSelGroup != nullptr || lbpMain_->LabelGroups()->Count() == 1;
    const auto history = lbpMain_->UndoRedo();

    add(WithShortcut(104110, "CTRL+Z"), -14, history->UndoCount() > 0);
    add(WithShortcut(104111, "CTRL+SHIFT+Z"), -15, history->RedoCount() > 0);
    add(QStringLiteral("-"), 0);
    add(WithShortcut(104046, "CTRL+X"), -5, selected);
    add(WithShortcut(104047, "CTRL+C"), -60, selected);
    add(WithShortcut(104048, "CTRL+V"), -70, commands.IsCopyPaste() == 1 && hasGroup);
    // The key named as the element popup names it, in the interface language.
    add(GetText(104049) + QLatin1Char('\t') + GetText(104050), -8, selected);
    add(QStringLiteral("-"), 0);
    add(WithShortcut(104051, "CTRL+A"), -11, selected && commands.SelectionHasFont());
    add(WithShortcut(104052, "CTRL+W"), -12, selected);
    add(WithShortcut(104053, "CTRL+E"), -13, selected);
    add(QStringLiteral("-"), 0);
    add(GetText(104054), -9, selected);
    add(GetText(104055), -10, selected);
    add(QStringLiteral("-"), 0);
    AddAlignItems(menu, parent, true, state_.IsMulti);
    AddSameSizeItems(menu, parent, true, state_.IsMulti);
    AddRotateItems(menu, parent, true, selected);
    AddFitItems(menu, parent, true, selected);
    add(QStringLiteral("-"), 0);
    if (selected)
        add(EditorItemCaption(), -kind);
    else
        add(GetText(104112) + QLatin1Char('\t') + GetText(104045), 0, false);
}

void MainWindow::EditMenuCommand(int32_t item)
{
    RunEditCode(std::abs(xpMenu_->ItemData(item)), xpMenu_->Caption(item));
}

void MainWindow::RunEditCode(int32_t code, const QString &caption)
{
    MenuCommands &commands = MenuCommandTarget();
    if (RunMultiOperationCode(code, commands))
        return;
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
        commands.SetMoveable();
        break;
    case 5:
        commands.CutMoveable();
        break;
    case 8:
        commands.DeleteMoveble();
        break;
    case 9:
    case 10:
        if (state_.LastSelMov) {
            state_.LastSelMov->zOrder(code == 9);
            session_->SetIsDirty(true);
            // Its own undo step, so that Undo takes back this change and
            // not an older one.
            QString description = caption;
            session_->SaveState(description.remove(QLatin1Char('&')));
        }
        break;
    case 11:
        commands.MultiElementSetFont();
        break;
    case 12:
        commands.MultiElementSetForecolor();
        break;
    case 13:
        commands.MultiElementSetBackcolor();
        break;
    case 14:
        commands.Undo();
        break;
    case 15:
        commands.Redo();
        break;
    case 60:
        commands.CopyMoveable();
        break;
    case 70:
        commands.PasteMoveble();
        break;
    default:
        break;
    }
}

std::shared_ptr<kvLabelPrinter5::LabelGroup> MainWindow::ManageTargetGroup() const
{
    if (state_.LastSelGroup)
        return state_.LastSelGroup;
    const auto groups = lbpMain_->LabelGroups();
    return groups->Count() == 1 ? groups->Item(1) : nullptr;
}

MainWindow::ManageItemStates
MainWindow::ManageStatesOf(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &target) const
{
    ManageItemStates states;
    states.hasTarget = target != nullptr;
    states.hasRecords = states.hasTarget && target->DataHolder() && target->DataHolder()->HasRecordset();
    // The label-cell picture is of the target group's label.
    states.cellClicked = states.hasTarget && state_.LastSelRow > 0 && state_.LastSelCol > 0;
    states.canCopyGroup = states.hasTarget ||
                          (state_.LastSelMov && state_.LastSelMov->MoveableType() != kvLabelPrinter5::kvET_PageBox);
    states.canPasteGroup = MenuCommandTarget().CanPasteGroup();
    return states;
}

void MainWindow::FillManageMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const auto add = [&](const QString &caption, int32_t code, bool enabled = true) {
        return menu.AddItem(caption, QString(), QString(), code, parent, false, enabled);
    };
    const ManageItemStates states = ManageStatesOf(ManageTargetGroup());

    add(GetText(104106), -13);
    add(QStringLiteral("-"), 0);
    add(GetText(104059), -6);
    add(GetText(104060), -7, states.hasTarget);
    add(GetText(300120), -80, states.canCopyGroup);
    add(GetText(300121), -90, states.canPasteGroup);
    add(QStringLiteral("-"), 0);
    add(GetText(104108), 8, states.cellClicked);
    add(QStringLiteral("-"), 0);
    add(GetText(104107), -11, states.hasTarget);
    add(GetText(104058), -9, states.hasRecords);
    add(QStringLiteral("-"), 0);
    add(GetText(104109), -2, states.hasTarget);
    add(GetText(104063), -3, states.hasTarget);
    add(GetText(104064), -4, states.hasTarget);
    add(GetText(104030), -12);
    add(QStringLiteral("-"), 0);
    add(GetText(104056), -1, states.hasTarget);
}

void MainWindow::ManageMenuCommand(int32_t item, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group)
{
    if (item < 1 || item > xpMenu_->Count())
        return;
    RunManageCode(std::abs(xpMenu_->ItemData(item)), group);
}

void MainWindow::RunManageCode(int32_t code, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group)
{
    MenuCommands &commands = MenuCommandTarget();
    switch (code) {
    case 1:
        commands.SetLabelGroup(group, QString(), 0);
        break;
    case 2:
    case 3:
    case 4:
        commands.AddElement(code - 1);
        break;
    case 6:
        commands.AddLabel(commands.AutoStartEditor());
        break;
    case 7:
        commands.DeleteLabel();
        break;
    case 8:
        commands.CopyLabelToClipboard();
        break;
    case 9: {
        QString errorText;
        commands.UpdateDataSource(group, false, errorText);
        break;
    }
    case 11:
        commands.ShowDataWizard();
        break;
    case 12:
        commands.AddElement(4);
        break;
    case 13:
        commands.SetSheet();
        break;
    case 60:
        commands.CopyMoveable();
        break;
    case 70:
        commands.PasteMoveble();
        break;
    case 80:
        commands.CopyGroup();
        break;
    case 90:
        commands.PasteGroup();
        break;
    default:
        break;
    }
}

void MainWindow::FillOpenMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const int32_t open = menu.AddItem(WithShortcut(104071, "CTRL+O"), QString(), QString(), -1, parent);
    menu.SetMenuDefault(open, true);
    AddRecentFileItems(menu, parent);
}

void MainWindow::FillHelpMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const auto add = [&](const QString &caption, int32_t code) {
        return menu.AddItem(caption, QString(), QString(), code, parent);
    };
    menu.SetMenuDefault(add(WithShortcut(104034, "F1"), -1), true);
    add(GetText(110100), -2);
    add(QStringLiteral("-"), 0);
    // On a system install updates come from the package manager: the item
    // is greyed and its tooltip says so.
    const int32_t update = add(GetText(104038), -5);
    if (UpdatesFromPackageManager()) {
        const QString why = GetText(kTextUpdatesFromPackageManager);
        menu.SetEnabled(update, false);
        menu.SetHelpText(update, why);
        if (QAction *action = menu.ActionOf(update))
            action->setToolTip(why);
        if (QMenu *sub = menu.SubMenuOf(parent))
            sub->setToolTipsVisible(true);
    } else if (!UpdateAddressConfigured()) {
        // Without an update address the command stays and says where
        // updates come from.
        menu.SetHelpText(update, GetText(kTextNoUpdateAddress));
    }
    add(QStringLiteral("-"), 0);
    // Each address item carries the command its caption names.
    add(GetText(104039), -8);
    add(GetText(104040), -7);
    add(QStringLiteral("-"), 0);
    add(GetText(104041) + ProgramTitle() + QStringLiteral("..."), 9);
}

void MainWindow::HelpMenuCommand(int32_t code)
{
    switch (code) {
    case 7:
        OpenUrl(SupportPageAddress());
        break;
    case 8:
        OpenWebSite();
        break;
    case 9:
        dialogs_->ShowAboutBox();
        break;
    case 1:
        dialogs_->ShowHelpHome();
        break;
    case 2:
        dialogs_->ShowStartUp(false);
        break;
    case 5:
        CheckForUpdates(kUpdateModeAutomatic, this);
        break;
    default:
        break;
    }
}

} // namespace Quillmark5
