// The main toolbar: its 24 buttons with their captions under the icons (as
// the toolbar's width allows, see FadeToolBar), the
// commands they run, the menu buttons that act on a release over the button
// that was pressed, page stepping, the positions lock, the icon sets and
// their sizes, and the engine's focus and layout notifications.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowToolbarParts.h"
#include "app/selection/SelectionGestures.h"
#include "app/session/RecentFiles.h"
#include "app/mainwindow/ToolPalette.h"

#include "app/shell/IconSizes.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/shell/ToolbarIconSizes.h"
#include "app/widgets/LabelCountBox.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/IMoveable.h"
#include "platform/ComError.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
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
bool RecentFileExists()
{
    for (const QString &file : ReadRecentFiles())
        if (!file.isEmpty() && QFileInfo(file).isFile())
            return true;
    return false;
}

} // namespace

void MainWindow::InstallToolbarAndStatusBar()
{
    CreateMainToolbar();
    CreateStatusPanels();
    CreateToolBoxPanel();
    auto *focus = new EventHook([this](QObject *, QEvent *event) {
        // The window's first showing ends its load: the parts that depend on
        // the settings come now (never in print mode, which shows nothing).
        if (event->type() == QEvent::Show)
            LoadToolbarsAndPalette();
        return false;
    }, this);
    windowHook_ = focus;
    windowHook_->Watch(this);
    toolbarHandlers_.push_back(lbpMain_->FocusChange.Connect([this](QWidget *widget) { OnEngineFocusChange(widget); }));
}

void MainWindow::CreateMainToolbar()
{
    tlbMain_ = new FadeToolBar(this);
    tlbMain_->setObjectName(QStringLiteral("tlbMain"));
    tlbMain_->setMovable(false);
    tlbMain_->setFloatable(false);
    tlbMain_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tlbMain_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, tlbMain_);
    toolbarHook_ = new EventHook([this](QObject *watched, QEvent *event) { return MainToolbarEvent(watched, event); },
                                 this);
    toolbarHook_->Watch(tlbMain_);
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
        toolbarActions_[key] = action;
        if (item.kind != kMenu)
            QObject::connect(action, &QAction::triggered, this, [this, key] { ToolbarButtonClick(key); });
        if (QWidget *button = tlbMain_->widgetForAction(action)) {
            button->setObjectName(QStringLiteral("btn") + key);
            toolbarHook_->Watch(button);
        }
    }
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
    follow(actUndo_, QStringLiteral("UNDO"), true);
    follow(actRedo_, QStringLiteral("REDO"), true);
    follow(actPrint_, QStringLiteral("PRINT"), false);
}

QToolBar *MainWindow::tlbMain() const
{
    return tlbMain_;
}

QAction *MainWindow::ToolbarAction(const QString &key) const
{
    const auto found = toolbarActions_.find(key);
    return found == toolbarActions_.end() ? nullptr : found->second;
}

QToolButton *MainWindow::ToolbarButton(const QString &key) const
{
    QAction *action = ToolbarAction(key);
    return action ? qobject_cast<QToolButton *>(tlbMain_->widgetForAction(action)) : nullptr;
}

QToolButton *MainWindow::ButtonAtPoint(const QPoint &point) const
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

void MainWindow::ReleaseMenuButtons()
{
    for (const auto &[key, action] : toolbarActions_)
        if (IsMenuAction(action))
            if (auto *button = qobject_cast<QToolButton *>(tlbMain_->widgetForAction(action)))
                ShowToolbarMenuButtonDown(button, false);
}

void MainWindow::ShowToolbarMenuButtonDown(QToolButton *button, bool down)
{
    button->setDown(down);
    button->update();
}

bool MainWindow::MainToolbarEvent(QObject *watched, QEvent *event)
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
    if (type != QEvent::MouseButtonRelease) {
        toolbarShiftState_ = ShiftBits(mouse->modifiers());
        QToolButton *button = ButtonAtPoint(at);
        if (button && IsMenuAction(button->defaultAction())) {
            pressedMenuButton_ = button;
            ShowToolbarMenuButtonDown(button, true);
        }
        // A menu button's own press would make it a plain click.
        return onMenuButton;
    }
    QToolButton *button = ButtonAtPoint(at);
    ReleaseMenuButtons();
    QToolButton *pressed = pressedMenuButton_;
    pressedMenuButton_ = nullptr;
    if (button && IsMenuAction(button->defaultAction()) && button == pressed)
        ToolbarButtonClick(button->defaultAction()->property("Key").toString());
    return onMenuButton;
}

void MainWindow::ToolbarButtonClick(const QString &key)
{
    LabelPrinter &c = *lbpMain_;
    try {
        if (key == QLatin1String("NEW")) {
            actNew_->trigger();
        } else if (key == QLatin1String("LOAD")) {
            if (RecentFileExists())
                ShowXPPopup(kPopupOpenRecent);
            else
                LoadButtonCommand();
        } else if (key == QLatin1String("SAVE")) {
            ShowXPPopup(kPopupSaveExport);
        } else if (key == QLatin1String("PRINT")) {
            ShowXPPopup(kPopupPrint);
        } else if (key == QLatin1String("FIRST")) {
            c.SetPage(1);
        } else if (key == QLatin1String("PREV")) {
            StepPage(false);
        } else if (key == QLatin1String("NEXT")) {
            StepPage(true);
        } else if (key == QLatin1String("LAST")) {
            c.SetPage(c.PageCount());
        } else if (key == QLatin1String("UNDO")) {
            actUndo_->trigger();
        } else if (key == QLatin1String("REDO")) {
            actRedo_->trigger();
        } else if (key == QLatin1String("PAGESETUP")) {
            SetSheet();
        } else if (key == QLatin1String("ADDELEMENT")) {
            ShowXPPopup(kPopupLabelCell);
        } else if (key == QLatin1String("ELEMENTSETUP")) {
            if (state_.LastSelMov)
                ShowXPPopup(kPopupElement, 0, state_.LastSelMov->MoveableType());
        } else if (key == QLatin1String("VIEW")) {
            ShowXPPopup(kPopupView);
        } else if (key == QLatin1String("LOCK")) {
            ApplyLockState();
        } else if (key == QLatin1String("ZOOM")) {
            ShowXPPopup(kPopupZoom);
        } else if (key == QLatin1String("OPTIONS")) {
            ShowOptions();
        } else if (key == QLatin1String("HELP")) {
            ShowXPPopup(kPopupHelp);
        }
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbIconStop, this);
    }
}

void MainWindow::StepPage(bool forward)
{
    // Ctrl alone at the last press on the toolbar steps ten pages; the
    // engine keeps the page within the job.
    const int32_t step = toolbarShiftState_ == 2 ? 10 : 1;
    lbpMain_->SetPage(lbpMain_->Page() + (forward ? step : -step));
}

void MainWindow::ApplyLockState()
{
    QAction *lock = ToolbarAction(QStringLiteral("LOCK"));
    StatusPanel *panel = Panel(QStringLiteral("LOCK"));
    if (!lock)
        return;
    const int32_t pixels = mainIconPixels_ > 0 ? mainIconPixels_ : 16;
    if (lock->isChecked()) {
        lock->setIcon(ToolbarIcon(QStringLiteral("TLBLOCK%1").arg(pixels)));
        if (panel) {
            panel->SetPicture(ToolbarIcon(QStringLiteral("TLBLOCK16")));
            panel->setToolTip(GetText(110259));
            panel->setCursor(CursorFromResource(QStringLiteral("CLICK")));
        }
        state_.PositionsLocked = true;
    } else {
        if (panel) {
            panel->SetPicture(QIcon());
            panel->setToolTip(GetText(110659));
            panel->unsetCursor();
        }
        lock->setIcon(ToolbarIcon(QStringLiteral("TLBUNLOCK%1").arg(pixels)));
        state_.PositionsLocked = false;
    }
    update();
}

void MainWindow::SetElementSetupEnabled(bool enabled)
{
    if (QAction *action = ToolbarAction(QStringLiteral("ELEMENTSETUP")))
        action->setEnabled(enabled);
}

// ---------------------------------------------------------------- icons

void MainWindow::SetIconToolSize(int32_t size)
{
    state_.IconToolSize = size;
    StoreSetting(QStringLiteral("ToolbarIconSize"), size);
}

void MainWindow::LoadIconSizes()
{
    int32_t main = ReadSetting(QStringLiteral("MainIconSize"), DefaultIconSize(false)).toInt();
    if (main < 0 || main > kIconSizeAuto)
        main = DefaultIconSize(false);
    state_.IconMainSize = main;
    int32_t tool = ReadSetting(QStringLiteral("ToolbarIconSize"), DefaultIconSize(true)).toInt();
    if (tool < 0 || tool > 2)
        tool = DefaultIconSize(true);
    state_.IconToolSize = tool;
}

void MainWindow::IconLoadMain()
{
    const int32_t pixels = ToolbarIconPixels(tlbMain_, state_.IconMainSize);
    if (pixels <= 0 || pixels == mainIconPixels_)
        return;
    mainIconPixels_ = pixels;
    tlbMain_->setIconSize(QSize(pixels, pixels));
    for (const auto &[key, action] : toolbarActions_) {
        const bool unlocked = key == QLatin1String("LOCK") && !action->isChecked();
        action->setIcon(ToolbarIcon((unlocked ? QStringLiteral("TLBUNLOCK") : QStringLiteral("TLB") + key) +
                                    QString::number(pixels)));
    }
    tlbMain_->SetCaptions(pixels);
}

void MainWindow::IconShowText()
{
    for (const ToolbarButtonEntry &item : kToolbarButtons)
        if (item.kind != kSeparator)
            if (QAction *action = ToolbarAction(QString::fromLatin1(item.key)))
                action->setProperty("Description", GetText(item.description).trimmed());
    tlbMain_->SetCaptions(mainIconPixels_ > 0 ? mainIconPixels_ : 16);
    FormResize();
}

void MainWindow::LoadToolbarLanguage()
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
    if (actUndo_)
        UpdateUndoButtons();
    UpdatePrintToolTip();
    if (frmToolBox_)
        frmToolBox_->LoadLanguage();
    if (lbcCount_)
        lbcCount_->LoadLanguage();
}

// ---------------------------------------------------------------- engine notifications

void MainWindow::OnEngineFocusChange(QWidget *focus)
{
    // The count boxes take the focus without ending the insert tool.
    auto within = [focus](const QWidget *owner) {
        return owner && focus && (focus == owner || owner->isAncestorOf(focus));
    };
    if (focus == this)
        return;
    if (frmToolBox_ && (focus == frmToolBox_ || within(frmToolBox_->Count()) || within(lbcCount_)))
        return;
    gestures_->SetInsertMode(kInsertSelect);
}

} // namespace Quillmark5
