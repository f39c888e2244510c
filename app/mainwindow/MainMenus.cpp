// The menu bar of the main window: the File, Edit, Manage and Help menus are
// filled anew each time they open, with the enabled states of the job and
// selection as they are then; View and Zoom come from ViewMenus.
#include "app/mainwindow/MainMenus.h"

#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/ViewMenus.h"
#include "app/mainwindow/WindowMenuCommands.h"
#include "app/menus/MenuCommands.h"
#include "app/menus/MultiSelectionItems.h"
#include "app/menus/TopMenus.h"
#include "app/menus/WinIniChange.h"
#include "app/selection/WindowKeys.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "app/shell/UpdaterLaunch.h"
#include "app/shell/UrlSeam.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/IMoveable.h"
#include "engine/model/LabelGroups.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <limits>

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

// The key column of a menu item: the key of its command in the window key
// table, in the interface language where the key has a name of its own.
QString MenuKeyText(WindowKeyCommand command)
{
    const WindowKey &row = WindowKeyOf(command);
    QString text = QLatin1String(row.menu);
    if (row.menuKey)
        text += GetText(row.menuKey);
    return text;
}



constexpr int32_t kMenuBarPopups[] = {kPopupOpenRecent, kPopupPrint, kPopupHelp};

} // namespace

MainMenus::MainMenus(MainWindow &window)
    : window_(window),
      codes_(window.State(), window.Session(), [this]() -> MenuCommands & { return MenuCommandTarget(); })
{
    CreateMenuControl();
    InstallTopMenus();
    BuildTopMenus(*xpMenu_);
    viewMenus_ = std::make_unique<ViewMenus>(window_, *xpMenu_);
}

MainMenus::~MainMenus() = default;

void MainMenus::CreateMenuControl()
{
    xpMenu_ = std::make_unique<MenuControl>(window_.menuBar(), &window_);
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
    popupHost_ = std::make_unique<PopupHostScope>(xpMenu_.get(), &window_.State().MenuPopupShowing);
    menuHandlers_.push_back(xpMenu_->Click.Connect([this](int32_t item) { MenuClick(item); }));
    menuHandlers_.push_back(xpMenu_->InitPopupMenu.Connect([this](int32_t item) {
        if (FillTopMenu)
            FillTopMenu(item);
    }));
    menuHandlers_.push_back(xpMenu_->DrawItem.Connect(
        [this](int32_t item, bool, bool, bool, bool, bool, QIcon &icon) { MenuDrawItem(item, icon); }));
    menuHandlers_.push_back(xpMenu_->WinIniChange.Connect([this] { BroadcastWinIniChange(&window_); }));
}

int32_t MainMenus::MenuPopupShowing() const { return window_.State().MenuPopupShowing; }

void MainMenus::SetMenuPopupShowing(int32_t iconSet) { window_.State().MenuPopupShowing = iconSet; }

void MainMenus::ShowXPPopup(int32_t menu, int32_t param1, int32_t param2) { tmrMenu_.Request(menu, param1, param2); }

void MainMenus::RebuildTopMenus() { BuildTopMenus(*xpMenu_); }

void MainMenus::MenuClick(int32_t item)
{
    // Popup roots have no key: their builders run the chosen command.
    const int32_t root = xpMenu_->UltimateParent(item);
    if (root == 0 || !TopMenuCommand)
        return;
    const QString key = xpMenu_->MenuKey(root);
    if (!key.isEmpty())
        TopMenuCommand(key, item);
}

void MainMenus::MenuDrawItem(int32_t item, QIcon &icon)
{
    const int32_t code = xpMenu_->ItemData(item);
    if (code >= 0 || code == std::numeric_limits<int32_t>::min() || !MenuItemIcon)
        return;
    // Only the icon sets of the window's own menus are the window's to draw;
    // another set leaves the icon to whoever shows the menu.
    const int32_t iconSet = MenuPopupShowing();
    if (iconSet < 1 || iconSet > 10)
        return;
    icon = MenuItemIcon(iconSet, -code);
}

void MainMenus::SystemSettingsChanged()
{
    // One change of theme brings palette and font changes with it: pass
    // them on once, after the burst, and never from inside a window's own
    // reaction to them.
    if (settingsChangePending_ || !xpMenu_)
        return;
    settingsChangePending_ = true;
    QTimer::singleShot(0, &window_, [this] {
        struct Done {
            bool &pending;
            ~Done() { pending = false; }
        } done{settingsChangePending_};
        xpMenu_->SettingsChanged();
    });
}

void MainMenus::SetMenuCommandTarget(std::shared_ptr<MenuCommands> commands)
{
    menuCommands_ = commands ? std::move(commands) : std::make_shared<WindowMenuCommands>(window_);
}

void MainMenus::InstallTopMenus()
{
    SetMenuCommandTarget(nullptr);
    FillTopMenu = [this](int32_t item) { FillOpenedTopMenu(item); };
    TopMenuCommand = [this](const QString &key, int32_t item) { RunTopMenuCommand(key, item); };
    MenuItemIcon = [](int32_t iconSet, int32_t code) {
        const QString name = MenuIconName(iconSet, code);
        return name.isEmpty() ? QIcon() : IconFromResource(name);
    };
    InstallFilePopups();
}

void MainMenus::InstallFilePopups()
{
    RegisterPopupBuilder(kPopupOpenRecent, [this](const PopupCall &call) {
        PopupMenu popup(call);
        FillOpenMenu(popup.Root());
        if (const int32_t chosen = popup.Show(6))
            RunOpenRecentChoice(popup, chosen);
    });
    RegisterPopupBuilder(kPopupPrint, [this](const PopupCall &call) {
        PopupMenu popup(call);
        AddPrintItems(popup.Root(), true);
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
    popupBuilders_ = std::shared_ptr<void>(nullptr, [menu = xpMenu_.get()](void *) {
        if (PopupHostMenu() != menu)
            return;
        for (int32_t number : kMenuBarPopups)
            RegisterPopupBuilder(number, {});
    });
}

void MainMenus::RunOpenRecentChoice(const PopupMenu &popup, int32_t chosen)
{
    const int32_t code = popup.Menu().ItemData(chosen);
    const QString file = popup.Menu().MenuTag(chosen);
    if (code == kClearRecentFilesCode)
        ClearRecentFiles(&window_);
    else if (code == -1)
        window_.Session().LoadJob(&window_, QString(), true);
    else if (!file.isEmpty())
        window_.Session().ReplaceJobWithFile(file, true);
}

void MainMenus::RunTopMenuCommand(const QString &key, int32_t item)
{
    if (key == kTopMenuFile)
        FileMenuCommand(item);
    else if (key == kTopMenuEdit)
        codes_.RunEditCode(std::abs(xpMenu_->ItemData(item)), xpMenu_->Caption(item));
    else if (key == kTopMenuManage)
        ManageMenuCommand(item);
    else if (key == kTopMenuView)
        viewMenus_->ViewMenuCommand(item);
    else if (key == kTopMenuZoom)
        viewMenus_->ZoomMenuCommand(item);
    else if (key == kTopMenuHelp)
        HelpMenuCommand(std::abs(xpMenu_->ItemData(item)));
}

void MainMenus::FillOpenedTopMenu(int32_t item)
{
    MenuControl &menu = *xpMenu_;
    if (item < 1 || item > menu.Count())
        return;
    const QString key = menu.MenuKey(item);
    // The Zoom builder sets its own icon set.
    if (key != kTopMenuZoom && IconSetOf(key) != 0)
        SetMenuPopupShowing(IconSetOf(key));
    const std::pair<const QString &, void (MainMenus::*)(int32_t)> fillers[] = {
        {kTopMenuFile, &MainMenus::FillFileMenu},     {kTopMenuEdit, &MainMenus::FillEditMenu},
        {kTopMenuManage, &MainMenus::FillManageMenu}, {kTopMenuHelp, &MainMenus::FillHelpMenu},
    };
    for (const auto &[topKey, fill] : fillers) {
        if (key == topKey) {
            (this->*fill)(menu.ClearSubMenusOfItem(item));
            return;
        }
    }
    if (key == kTopMenuView)
        viewMenus_->BuildGroupElementPopup(menu.ClearSubMenusOfItem(item));
    else if (key == kTopMenuZoom)
        viewMenus_->BuildZoomPopup(menu.ClearSubMenusOfItem(item));
}

void MainMenus::FillFileMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const auto add = [&](const QString &caption, int32_t code, bool enabled = true, int32_t under = 0) {
        return menu.AddItem(caption, QString(), QString(), code, under ? under : parent, false, enabled);
    };
    add(CaptionWithKey(104103, WindowKeyCommand::New), -5);
    add(CaptionWithKey(104071, WindowKeyCommand::Open), -4);
    add(QStringLiteral("-"), 0);
    add(CaptionWithKey(104031, WindowKeyCommand::Save), -1, !window_.Session().JobFile().isEmpty());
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
    add(CaptionWithKey(110884, WindowKeyCommand::Quit), -8);
}

void MainMenus::AddExportMenu(MenuControl &menu, int32_t parent)
{
    const MenuCommands &commands = MenuCommandTarget();
    const int32_t exports = menu.AddItem(GetText(110944), QString(), QString(), -20, parent, false,
                                         window_.lbpMain()->LabelGroups()->Count() > 0);
    menu.AddItem(GetText(110943), QString(), QString(), -10, exports, false, commands.JobHasLabelElements());
    menu.AddItem(GetText(110932), QString(), QString(), -9, exports, false, commands.CurrentBarcodeCount() != 0);
    menu.AddItem(GetText(111066), QString(), QString(), -11, exports);
}

QString MainMenus::PrinterShortName() const
{
    QString device;
    if (PrinterNameLookup) {
        device = PrinterNameLookup();
    } else {
        try {
            device = window_.lbpMain()->PrintSettings()->DeviceName();
        } catch (const platform::ComError &) {
        }
    }
    return device.mid(device.lastIndexOf(QLatin1Char('\\')) + 1);
}

void MainMenus::AddPrintItems(int32_t parent, bool asPopup)
{
    MenuControl &menu = *xpMenu_;
    const QString printer = MenuLiteral(PrinterShortName());
    const int32_t print =
        menu.AddItem(CaptionWithKey(104023, WindowKeyCommand::Print), QString(), QString(), -100, parent);
    if (asPopup)
        menu.SetMenuDefault(print, true);
    // Without a printer there is nothing to print on directly.
    if (!printer.isEmpty())
        menu.AddItem(GetFilledText(300493, {printer}), QString(), QString(), -200, parent);
    if (asPopup)
        menu.AddItem(QStringLiteral("-"), QString(), QString(), 0, parent);
    menu.AddItem(GetText(104025) + QStringLiteral("..."), QString(), QString(), -300, parent);
    if (!printer.isEmpty())
        menu.AddItem(GetFilledText(300495, {printer}), QString(), QString(), -400, parent);
}

void MainMenus::FileMenuCommand(int32_t item)
{
    MenuControl &menu = *xpMenu_;
    JobSession &session = window_.Session();
    const int32_t code = std::abs(menu.ItemData(item));
    switch (code) {
    case 0: {
        const QString file = menu.MenuTag(item);
        if (!file.isEmpty())
            session.ReplaceJobWithFile(file, true);
        break;
    }
    case 1:
    case 2:
    case 3:
    case 9:
    case 10:
    case 11:
        session.FileSave(code);
        break;
    case 4:
        session.LoadJob(&window_, QString(), true);
        break;
    case 5:
        session.NewJob();
        break;
    case 6:
        ClearRecentFiles(&window_);
        break;
    case 7:
        window_.Dialogs().ShowOptions();
        break;
    case 8:
        window_.Quit();
        break;
    default:
        PrintMenuCommand(code);
        break;
    }
}

void MainMenus::PrintMenuCommand(int32_t code)
{
    JobPrinting &printing = window_.Printing();
    switch (code) {
    case 100:
        printing.PrintJob(true);
        break;
    case 200:
        printing.PrintJob(false);
        break;
    case 300:
        printing.ShowPrintDialog(1);
        break;
    case 400:
        printing.ShowPrintDialog(2);
        break;
    default:
        break;
    }
}

QString MainMenus::EditorItemCaption()
{
    return GetText(104026).trimmed() + QStringLiteral("...\t") + EditorKeyText();
}

QString MainMenus::CaptionWithKey(int32_t text, WindowKeyCommand command)
{
    return GetText(text) + QLatin1Char('\t') + MenuKeyText(command);
}

QString MainMenus::EditorKeyText()
{
    return MenuKeyText(WindowKeyCommand::EditSelection);
}

void MainMenus::FillEditMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const MenuCommands &commands = MenuCommandTarget();
    const auto add = [&](const QString &caption, int32_t code, bool enabled = true) {
        return menu.AddItem(caption, QString(), QString(), code, parent, false, enabled);
    };
    const MainWindowState &state = window_.State();
    const bool selected = state.LastSelMov != nullptr;
    const bool hasGroup = state.LastSelGroup != nullptr || window_.lbpMain()->LabelGroups()->Count() == 1;
    const auto history = window_.lbpMain()->UndoRedo();

    add(CaptionWithKey(104110, WindowKeyCommand::Undo), -14, history->UndoCount() > 0);
    add(CaptionWithKey(104111, WindowKeyCommand::Redo), -15, history->RedoCount() > 0);
    add(QStringLiteral("-"), 0);
    add(CaptionWithKey(104046, WindowKeyCommand::Cut), -5, selected);
    add(CaptionWithKey(104047, WindowKeyCommand::Copy), -60, selected);
    // Offered only where it pastes: after a cut there is no group to paste
    // into until one is clicked.
    add(CaptionWithKey(104048, WindowKeyCommand::Paste), -70,
        commands.IsCopyPaste() == 1 && hasGroup && commands.CanPasteMoveable());
    // The key named as the element popup names it, in the interface language.
    add(CaptionWithKey(104049, WindowKeyCommand::Delete), -8, selected);
    add(QStringLiteral("-"), 0);
    add(CaptionWithKey(104051, WindowKeyCommand::Font), -11, selected && commands.SelectionHasFont());
    add(CaptionWithKey(104052, WindowKeyCommand::ForeColor), -12, selected);
    add(CaptionWithKey(104053, WindowKeyCommand::BackColor), -13, selected);
    add(QStringLiteral("-"), 0);
    add(GetText(104054), -9, selected);
    add(GetText(104055), -10, selected);
    add(QStringLiteral("-"), 0);
    AddAlignItems(menu, parent, true, state.IsMulti);
    AddSameSizeItems(menu, parent, true, state.IsMulti);
    AddRotateItems(menu, parent, true, selected);
    AddFitItems(menu, parent, true, selected);
    add(QStringLiteral("-"), 0);
    if (selected)
        add(EditorItemCaption(), -int32_t(state.LastSelMov->MoveableType()));
    else
        add(GetText(104112) + QLatin1Char('\t') + EditorKeyText(), 0, false);
}

void MainMenus::FillManageMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const auto add = [&](const QString &caption, int32_t code, bool enabled = true) {
        return menu.AddItem(caption, QString(), QString(), code, parent, false, enabled);
    };
    const MenuCodeRouter::ManageItemStates states = codes_.ManageStatesOf(codes_.ManageTargetGroup());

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

void MainMenus::ManageMenuCommand(int32_t item)
{
    if (item < 1 || item > xpMenu_->Count())
        return;
    codes_.RunManageCode(std::abs(xpMenu_->ItemData(item)), codes_.ManageTargetGroup());
}

void MainMenus::FillOpenMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const int32_t open = menu.AddItem(CaptionWithKey(104071, WindowKeyCommand::Open), QString(), QString(), -1, parent);
    menu.SetMenuDefault(open, true);
    AddRecentFileItems(menu, parent);
}

void MainMenus::FillHelpMenu(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const auto add = [&](const QString &caption, int32_t code) {
        return menu.AddItem(caption, QString(), QString(), code, parent);
    };
    menu.SetMenuDefault(add(CaptionWithKey(104034, WindowKeyCommand::Help), -1), true);
    add(GetText(110100), -2);
    add(QStringLiteral("-"), 0);
    AddUpdateItem(parent);
    add(QStringLiteral("-"), 0);
    add(GetText(104039), -7);
    add(GetText(104040), -8);
    add(QStringLiteral("-"), 0);
    add(GetText(104041) + MenuLiteral(ProgramTitle()) + QStringLiteral("..."), 9);
}

void MainMenus::AddUpdateItem(int32_t parent)
{
    MenuControl &menu = *xpMenu_;
    const int32_t update = menu.AddItem(GetText(104038), QString(), QString(), -5, parent);
    // On a system install updates come from the package manager: the item
    // is greyed and its tooltip says so.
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
}

void MainMenus::HelpMenuCommand(int32_t code)
{
    switch (code) {
    case 7:
        OpenUrl(SupportPageAddress());
        break;
    case 8:
        OpenWebSite();
        break;
    case 9:
        window_.Dialogs().ShowAboutBox();
        break;
    case 1:
        window_.Dialogs().ShowHelpHome();
        break;
    case 2:
        window_.Dialogs().ShowStartUp(false);
        break;
    case 5:
        CheckForUpdates(kUpdateModeAutomatic, &window_);
        break;
    default:
        break;
    }
}

} // namespace Quillmark5
