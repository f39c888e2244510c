// The main toolbar: its 24 buttons with their captions under the icons (as
// the toolbar's width allows, see FadeToolBar), the commands they run, the
// menu buttons that act on a release over the button that was pressed,
// page stepping, the positions lock, the icon sets and their sizes.
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/EventHook.h"
#include "app/mainwindow/FadeToolBar.h"
#include "app/mainwindow/StatusPanel.h"
#include "app/mainwindow/StatusPanels.h"

#include "app/shell/IconSizes.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/shell/ToolbarIconSizes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/IMoveable.h"
#include "platform/ComError.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

enum ButtonKind { kPlain, kMenu, kCheck, kSeparator };

struct ToolbarButtonEntry {
    const char *key;
    ButtonKind kind;
    int32_t toolTip;
    int32_t description;
    bool enabled;
};

// The buttons in their order; menu buttons carry the Tag "1".
constexpr ToolbarButtonEntry kToolbarButtons[] = {
    {"NEW", kPlain, 110761, 110113, true},
    {"LOAD", kMenu, 110762, 110763, true},
    {"SAVE", kMenu, 110764, 110115, true},
    {"PRINT", kMenu, 110882, 102011, true},
    {"", kSeparator, 0, 0, true},
    {"FIRST", kPlain, 110765, 110766, true},
    {"PREV", kPlain, 110767, 110768, true},
    {"NEXT", kPlain, 110769, 110770, true},
    {"LAST", kPlain, 110771, 110772, true},
    {"", kSeparator, 0, 0, true},
    {"UNDO", kPlain, 110773, 110289, false},
    {"REDO", kPlain, 110774, 110290, false},
    {"", kSeparator, 0, 0, true},
    {"PAGESETUP", kPlain, 110118, 110775, true},
    {"ADDELEMENT", kMenu, 110119, 110776, true},
    {"ELEMENTSETUP", kMenu, 110120, 110777, false},
    {"", kSeparator, 0, 0, true},
    {"VIEW", kMenu, 110121, 110778, true},
    {"LOCK", kCheck, 110779, 110780, true},
    {"", kSeparator, 0, 0, true},
    {"ZOOM", kMenu, 110126, 110126, true},
    {"OPTIONS", kPlain, 110883, 102019, true},
    {"", kSeparator, 0, 0, true},
    {"HELP", kMenu, 110781, 110127, true},
};

bool IsMenuAction(const QAction *action)
{
    return action && action->property("Tag").toString() == QLatin1String("1");
}

int16_t ShiftBits(Qt::KeyboardModifiers modifiers)
{
    int16_t bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= 1;
    if (modifiers & Qt::ControlModifier)
        bits |= 2;
    if (modifiers & Qt::AltModifier)
        bits |= 4;
    return bits;
}

// The icon of a resource name; an empty icon when it does not exist.
QIcon ToolbarIcon(const QString &name)
{
    try {
        return IconFromResource(name);
    } catch (const platform::ComError &) {
        return QIcon();
    }
}

// A listed recent file that still exists.
void ShowMenuButtonDown(QToolButton *button, bool down)
{
    button->setDown(down);
    button->update();
}

} // namespace

MainToolbar::MainToolbar(MainWindow &window) : window_(window) {}

MainToolbar::~MainToolbar()
{
    // The hook calls into this object: it goes before the widgets it
    // watches send their last events.
    delete hook_;
}

void MainToolbar::Create()
{
    tlbMain_ = new FadeToolBar(&window_);
    tlbMain_->setObjectName(QStringLiteral("tlbMain"));
    tlbMain_->setMovable(false);
    tlbMain_->setFloatable(false);
    tlbMain_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tlbMain_->setContextMenuPolicy(Qt::PreventContextMenu);
    window_.addToolBar(Qt::TopToolBarArea, tlbMain_);
    hook_ = new EventHook([this](QObject *watched, QEvent *event) { return ToolbarEvent(watched, event); }, &window_);
    hook_->Watch(tlbMain_);
    AddButtons();
    FollowCommandActions();
    InstallCommands();
}

void MainToolbar::AddButtons()
{
    for (const ToolbarButtonEntry &item : kToolbarButtons) {
        if (item.kind == kSeparator) {
            tlbMain_->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(item.key);
        auto *action = new QAction(tlbMain_);
        action->setObjectName(key);
        action->setProperty("Key", key);
        action->setEnabled(item.enabled);
        if (item.kind == kMenu)
            action->setProperty("Tag", QStringLiteral("1"));
        if (item.kind == kCheck)
            action->setCheckable(true);
        tlbMain_->addAction(action);
        actions_[key] = action;
        if (item.kind != kMenu)
            QObject::connect(action, &QAction::triggered, tlbMain_, [this, key] { ToolbarButtonClick(key); });
        if (QWidget *button = tlbMain_->widgetForAction(action)) {
            button->setObjectName(QStringLiteral("btn") + key);
            hook_->Watch(button);
        }
    }
}

void MainToolbar::FollowCommandActions()
{
    // The undo, redo and print commands keep their state and tooltips on
    // the window's actions; the buttons follow them.
    auto follow = [this](QAction *source, const QString &key, bool enabledToo) {
        QAction *button = ToolbarAction(key);
        if (!source || !button)
            return;
        auto apply = [source, button, enabledToo] {
            if (enabledToo)
                button->setEnabled(source->isEnabled());
            button->setToolTip(source->toolTip());
        };
        QObject::connect(source, &QAction::changed, button, apply);
        apply();
    };
    follow(window_.UndoAction(), QStringLiteral("UNDO"), true);
    follow(window_.RedoAction(), QStringLiteral("REDO"), true);
    follow(window_.PrintAction(), QStringLiteral("PRINT"), false);
}

void MainToolbar::InstallCommands()
{
    MainWindow &w = window_;
    auto popup = [&w](int32_t menu) { return [&w, menu] { w.Menus().ShowXPPopup(menu); }; };
    commands_ = {
        {QStringLiteral("NEW"), [&w] { w.NewAction()->trigger(); }},
        {QStringLiteral("LOAD"), [&w] { w.LoadButtonCommand(); }},
        {QStringLiteral("SAVE"), popup(kPopupSaveExport)},
        {QStringLiteral("PRINT"), popup(kPopupPrint)},
        {QStringLiteral("FIRST"), [&w] { w.lbpMain()->SetPage(1); }},
        {QStringLiteral("PREV"), [this] { StepPage(false); }},
        {QStringLiteral("NEXT"), [this] { StepPage(true); }},
        {QStringLiteral("LAST"), [&w] { w.lbpMain()->SetPage(w.lbpMain()->PageCount()); }},
        {QStringLiteral("UNDO"), [&w] { w.UndoAction()->trigger(); }},
        {QStringLiteral("REDO"), [&w] { w.RedoAction()->trigger(); }},
        {QStringLiteral("PAGESETUP"), [&w] { w.Dialogs().SetSheet(); }},
        {QStringLiteral("ADDELEMENT"), popup(kPopupLabelCell)},
        {QStringLiteral("ELEMENTSETUP"),
         [&w] {
             if (const auto &selected = w.State().LastSelMov)
                 w.Menus().ShowXPPopup(kPopupElement, 0, selected->MoveableType());
         }},
        {QStringLiteral("VIEW"), popup(kPopupView)},
        {QStringLiteral("LOCK"), [this] { ApplyLockState(); }},
        {QStringLiteral("ZOOM"), popup(kPopupZoom)},
        {QStringLiteral("OPTIONS"), [&w] { w.Dialogs().ShowOptions(); }},
        {QStringLiteral("HELP"), popup(kPopupHelp)},
    };
}

QToolBar *MainToolbar::tlbMain() const
{
    return tlbMain_;
}

QAction *MainToolbar::ToolbarAction(const QString &key) const
{
    const auto found = actions_.find(key);
    return found == actions_.end() ? nullptr : found->second;
}

QToolButton *MainToolbar::ToolbarButton(const QString &key) const
{
    QAction *action = ToolbarAction(key);
    return action ? qobject_cast<QToolButton *>(tlbMain_->widgetForAction(action)) : nullptr;
}

QToolButton *MainToolbar::ButtonAtPoint(const QPoint &point) const
{
    for (QAction *action : tlbMain_->actions()) {
        if (action->isSeparator())
            continue;
        QWidget *button = tlbMain_->widgetForAction(action);
        if (!button || !button->isVisible())
            continue;
        // Edges included.
        const QRect r = button->geometry();
        if (point.x() >= r.left() && point.x() <= r.left() + r.width() && point.y() >= r.top() &&
            point.y() <= r.top() + r.height())
            return qobject_cast<QToolButton *>(button);
    }
    return nullptr;
}

void MainToolbar::ReleaseMenuButtons()
{
    for (const auto &[key, action] : actions_)
        if (IsMenuAction(action))
            if (auto *button = qobject_cast<QToolButton *>(tlbMain_->widgetForAction(action)))
                ShowMenuButtonDown(button, false);
}

bool MainToolbar::ToolbarEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    const QPoint at = widget == tlbMain_ ? mouse->position().toPoint()
                                         : widget->mapTo(tlbMain_, mouse->position().toPoint());
    auto *watchedButton = qobject_cast<QToolButton *>(widget);
    const bool onMenuButton = watchedButton && IsMenuAction(watchedButton->defaultAction());
    QToolButton *button = ButtonAtPoint(at);
    const bool menuButton = button && IsMenuAction(button->defaultAction());
    if (type != QEvent::MouseButtonRelease) {
        shiftState_ = ShiftBits(mouse->modifiers());
        if (menuButton) {
            pressedMenuButton_ = button;
            ShowMenuButtonDown(button, true);
        }
        // A menu button's own press would make it a plain click.
        return onMenuButton;
    }
    ReleaseMenuButtons();
    QToolButton *pressed = pressedMenuButton_;
    pressedMenuButton_ = nullptr;
    if (menuButton && button == pressed)
        ToolbarButtonClick(button->defaultAction()->property("Key").toString());
    return onMenuButton;
}

void MainToolbar::ToolbarButtonClick(const QString &key)
{
    const auto found = commands_.find(key);
    if (found == commands_.end())
        return;
    try {
        found->second();
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbIconStop, &window_);
    }
}

void MainToolbar::StepPage(bool forward)
{
    // Ctrl alone at the last press on the toolbar steps ten pages; the
    // engine keeps the page within the job.
    const int32_t step = shiftState_ == 2 ? 10 : 1;
    LabelPrinter &c = *window_.lbpMain();
    c.SetPage(c.Page() + (forward ? step : -step));
}

void MainToolbar::ApplyLockState()
{
    QAction *lock = ToolbarAction(QStringLiteral("LOCK"));
    StatusPanel *panel = window_.StatusPanels().Panel(QStringLiteral("LOCK"));
    if (!lock)
        return;
    const int32_t pixels = mainIconPixels_ > 0 ? mainIconPixels_ : 16;
    const bool locked = lock->isChecked();
    lock->setIcon(ToolbarIcon((locked ? QStringLiteral("TLBLOCK%1") : QStringLiteral("TLBUNLOCK%1")).arg(pixels)));
    if (panel) {
        panel->SetPicture(locked ? ToolbarIcon(QStringLiteral("TLBLOCK16")) : QIcon());
        panel->setToolTip(GetText(locked ? 110259 : 110659));
        if (locked)
            panel->setCursor(CursorFromResource(QStringLiteral("CLICK")));
        else
            panel->unsetCursor();
    }
    window_.State().PositionsLocked = locked;
    window_.update();
}

void MainToolbar::SetElementSetupEnabled(bool enabled)
{
    if (QAction *action = ToolbarAction(QStringLiteral("ELEMENTSETUP")))
        action->setEnabled(enabled);
}

void MainToolbar::EnablePageButtons(bool backwards, bool forwards)
{
    for (const char *key : {"FIRST", "PREV"})
        if (QAction *action = ToolbarAction(QString::fromLatin1(key)))
            action->setEnabled(backwards);
    for (const char *key : {"NEXT", "LAST"})
        if (QAction *action = ToolbarAction(QString::fromLatin1(key)))
            action->setEnabled(forwards);
}

// ---------------------------------------------------------------- icons

int32_t MainToolbar::IconMainSize() const
{
    return window_.State().IconMainSize;
}

void MainToolbar::SetIconMainSize(int32_t size)
{
    window_.State().IconMainSize = size;
}

int32_t MainToolbar::IconToolSize() const
{
    return window_.State().IconToolSize;
}

void MainToolbar::SetIconToolSize(int32_t size)
{
    window_.State().IconToolSize = size;
    StoreSetting(QStringLiteral("ToolbarIconSize"), size);
}

void MainToolbar::LoadIconSizes()
{
    MainWindowState &state = window_.State();
    int32_t main = ReadSetting(QStringLiteral("MainIconSize"), DefaultIconSize(false)).toInt();
    if (main < 0 || main > kIconSizeAuto)
        main = DefaultIconSize(false);
    state.IconMainSize = main;
    int32_t tool = ReadSetting(QStringLiteral("ToolbarIconSize"), DefaultIconSize(true)).toInt();
    if (tool < 0 || tool > 2)
        tool = DefaultIconSize(true);
    state.IconToolSize = tool;
}

void MainToolbar::IconLoadMain()
{
    const int32_t pixels = ToolbarIconPixels(tlbMain_, IconMainSize());
    if (pixels <= 0 || pixels == mainIconPixels_)
        return;
    mainIconPixels_ = pixels;
    tlbMain_->setIconSize(QSize(pixels, pixels));
    for (const auto &[key, action] : actions_) {
        const bool unlocked = key == QLatin1String("LOCK") && !action->isChecked();
        action->setIcon(ToolbarIcon((unlocked ? QStringLiteral("TLBUNLOCK") : QStringLiteral("TLB") + key) +
                                    QString::number(pixels)));
    }
    tlbMain_->SetCaptions(pixels);
}

void MainToolbar::FitAutoIcons()
{
    if (!loaded_ || IconMainSize() != kIconSizeAuto || window_.isMinimized())
        return;
    const int32_t pixels = ToolbarIconPixels(tlbMain_, kIconSizeAuto);
    if (pixels != lastAutoIconPixels_) {
        lastAutoIconPixels_ = pixels;
        IconLoadMain();
    }
}

void MainToolbar::IconShowText()
{
    for (const ToolbarButtonEntry &item : kToolbarButtons)
        if (item.kind != kSeparator)
            if (QAction *action = ToolbarAction(QString::fromLatin1(item.key)))
                action->setProperty("Description", GetText(item.description).trimmed());
    tlbMain_->SetCaptions(mainIconPixels_ > 0 ? mainIconPixels_ : 16);
    window_.ToolPanel().FormResize();
}

void MainToolbar::LoadLanguage()
{
    for (const ToolbarButtonEntry &item : kToolbarButtons) {
        if (item.kind == kSeparator)
            continue;
        QAction *action = ToolbarAction(QString::fromLatin1(item.key));
        // Undo, redo and print keep the tooltips their commands give them.
        if (!action || item.toolTip == 110773 || item.toolTip == 110774 || item.toolTip == 110882)
            continue;
        action->setToolTip(GetText(item.toolTip).trimmed());
    }
    IconShowText();
}

void MainToolbar::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    LoadIconSizes();
    IconLoadMain();
}

} // namespace Quillmark5
