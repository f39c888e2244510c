// The File and Edit menus of the menu bar: filled anew each time they open,
// with the enabled states of the job and selection as they are then, and
// the commands their items run.
#include "app/mainwindow/MainWindow.h"

#include "app/menus/TopMenus.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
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

} // namespace

void MainWindow::InstallTopMenus()
{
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
                LoadJob(this, QString(), true);
            else if (!file.isEmpty())
                LoadFile(file, false, true);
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
    // The builders act on this window: they go with it, unless another
    // window has taken over the popups meanwhile.
    popupBuilders_ = std::shared_ptr<void>(nullptr, [this](void *) {
        if (PopupHostMenu() != xpMenu_.get())
            return;
        for (int32_t number : {kPopupOpenRecent, kPopupPrint, kPopupHelp})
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
    const auto groups = lbpMain_->LabelGroups();
    bool hasElements = false;
    int32_t barcodes = 0;
    for (const auto &group : *groups) {
        const int32_t groupBarcodes = group->Barcodes()->Count();
        barcodes += groupBarcodes;
        if (groupBarcodes + group->Texts()->Count() + group->Graphics()->Count() > 0)
            hasElements = true;
    }

    add(WithShortcut(104103, "CTRL+N"), -5);
    add(WithShortcut(104071, "CTRL+O"), -4);
    add(QStringLiteral("-"), 0);
    add(WithShortcut(104031, "CTRL+S"), -1, !state_.JobFile.isEmpty());
    add(GetText(104104), -2);
    add(QStringLiteral("-"), 0);
    const int32_t exports = add(GetText(110944), -20, groups->Count() > 0);
    add(GetText(110943), -10, hasElements, exports);
    add(GetText(110932), -9, barcodes != 0, exports);
    add(GetText(111066), -11, true, exports);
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
            LoadFile(file, false, true);
        break;
    }
    case 1:
    case 2:
    case 3:
    case 9:
    case 10:
    case 11:
        FileSave(code);
        break;
    case 4:
        LoadJob(this, QString(), true);
        break;
    case 5:
        NewJob();
        break;
    case 6:
        ClearRecentFiles(this);
        break;
    case 7:
        // The options dialog comes with the options commands.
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
        PrintJob(true);
        break;
    case 200:
        PrintJob(false);
        break;
    case 300:
        ShowPrintDialog(1);
        break;
    case 400:
        ShowPrintDialog(2);
        break;
    default:
        break;
    }
}

void MainWindow::FillEditMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const auto add = [&](const QString &caption, int32_t code, bool enabled = true) {
        return menu.AddItem(caption, QString(), QString(), code, parent, false, enabled);
    };
    const auto &selection = state_.LastSelMov;
    const bool selected = selection != nullptr;
    const int32_t kind = selected ? int32_t(selection->MoveableType()) : 0;
    const bool hasGroup = state_.LastSelGroup != nullptr || lbpMain_->LabelGroups()->Count() == 1;
    const auto history = lbpMain_->UndoRedo();
    // Graphics are the only elements without a font.
    const bool hasFont = selected && kind != kvLabelPrinter5::kvET_Graphic;

    add(WithShortcut(104110, "CTRL+Z"), -14, history->UndoCount() > 0);
    add(WithShortcut(104111, "CTRL+SHIFT+Z"), -15, history->RedoCount() > 0);
    add(QStringLiteral("-"), 0);
    add(WithShortcut(104046, "CTRL+X"), -5, selected);
    add(WithShortcut(104047, "CTRL+C"), -60, selected);
    add(WithShortcut(104048, "CTRL+V"), -70, IsCopyPaste() == 1 && hasGroup);
    add(WithShortcut(104049, "CANC"), -8, selected);
    add(QStringLiteral("-"), 0);
    add(WithShortcut(104051, "CTRL+A"), -11, hasFont);
    add(WithShortcut(104052, "CTRL+W"), -12, selected);
    add(WithShortcut(104053, "CTRL+E"), -13, selected);
    add(QStringLiteral("-"), 0);
    add(GetText(104054), -9, selected);
    add(GetText(104055), -10, selected);
    add(QStringLiteral("-"), 0);
    if (selected)
        add(GetText(104026).trimmed() + QStringLiteral("...\t") + GetText(104045), -kind);
    else
        add(GetText(104112) + QLatin1Char('\t') + GetText(104045), 0, false);
}

void MainWindow::EditMenuCommand(int32_t item)
{
    MenuControl &menu = *xpMenu_;
    const int32_t code = std::abs(menu.ItemData(item));
    switch (code) {
    case 14:
        Undo();
        break;
    case 15:
        Redo();
        break;
    case 9:
    case 10:
        if (state_.LastSelMov) {
            state_.LastSelMov->zOrder(code == 9);
            state_.IsDirty = true;
            // Its own undo step, so that Undo takes back this change and
            // not an older one.
            QString caption = menu.Caption(item);
            SaveState(caption.remove(QLatin1Char('&')));
        }
        break;
    default:
        // Cut, copy, paste, delete, the font and colour commands and the
        // element editors come with the selection and editor commands.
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

void MainWindow::FillManageMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const auto add = [&](const QString &caption, int32_t code, bool enabled = true) {
        return menu.AddItem(caption, QString(), QString(), code, parent, false, enabled);
    };
    const auto target = ManageTargetGroup();
    const bool hasTarget = target != nullptr;
    const bool hasRecords = hasTarget && target->DataHolder() && target->DataHolder()->HasRecordset();
    const bool cellClicked = hasTarget && state_.LastSelRow > 0 && state_.LastSelCol > 0;
    const bool canCopyGroup =
        hasTarget || (state_.LastSelMov && state_.LastSelMov->MoveableType() != kvLabelPrinter5::kvET_PageBox);
    // The group buffer comes with the group commands; until then it is empty.
    const bool canPasteGroup = false;

    add(GetText(104106), -13);
    add(QStringLiteral("-"), 0);
    add(GetText(104059), -6);
    add(GetText(104060), -7, hasTarget);
    add(GetText(300120), -80, canCopyGroup);
    add(GetText(300121), -90, canPasteGroup);
    add(QStringLiteral("-"), 0);
    add(GetText(104108), 8, cellClicked);
    add(QStringLiteral("-"), 0);
    add(GetText(104107), -11, hasTarget);
    add(GetText(104058), -9, hasRecords);
    add(QStringLiteral("-"), 0);
    add(GetText(104109), -2, hasTarget);
    add(GetText(104063), -3, hasTarget);
    add(GetText(104064), -4, hasTarget);
    add(GetText(104030), -12);
    add(QStringLiteral("-"), 0);
    add(GetText(104056), -1, hasTarget);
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
    // Updates come from the package manager: there is no update item.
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
        ShowAboutBox();
        break;
    case 1:
        ShowHelpHome();
        break;
    case 2:
        ShowStartUp(false);
        break;
    default:
        break;
    }
}

void MainWindow::ManageMenuCommand(int32_t, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &)
{
    // Routed to the group commands with the context menus.
}

} // namespace Quillmark5
