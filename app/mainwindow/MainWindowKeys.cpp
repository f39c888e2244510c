// The main window's keys. Commands with a modifier (Ctrl+S, Ctrl+Z,
// Ctrl+Shift+Z, Alt+F4...) are actions of the window: they work whatever
// control of the window has the focus, match their modifiers exactly and
// run once per stroke. F1 alone opens the window's help page. The keys
// without a modifier (Esc, A, W, E, Delete, the page and zoom keys, the
// arrows and Tab) belong to the sheet and to the tool palette, so that a
// letter or Delete typed into a box of the window stays in that box.
//
// The arrows move the selection in small steps, with Alt they resize it;
// the steps up to the arrow key's release are one undo step. Tab and
// Shift+Tab walk the objects drawn on the page (TabNavigation).
#include "app/help/HelpLinks.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowToolbarParts.h"
#include "app/mainwindow/TabNavigation.h"
#include "app/mainwindow/ToolPalette.h"

#include "app/menus/MenuCommands.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/IMoveable.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/preview/cPreview.h"
#include "platform/ComError.h"

#include <QAction>
#include <QWindow>
#include <QKeyEvent>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kMainHelpTopic = 1240;
constexpr int16_t kZoomStep = 25;
constexpr int16_t kZoomMinimum = 25;
constexpr int16_t kZoomMaximum = 1600;

// The key code of an arrow key (37 left, 38 up, 39 right, 40 down); 0 for
// any other key.
int16_t ArrowCode(int key)
{
    switch (key) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
    }
}

// 1 Shift, 2 Ctrl, 4 Alt.
int16_t ShiftBits(Qt::KeyboardModifiers modifiers)
{
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

// A key's command; an engine error it raises is shown with its own
// description.
template <class Command> void RunKeyCommand(QWidget *owner, Command &&command)
{
    try {
        command();
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbIconStop, owner);
    }
}

} // namespace

void MainWindow::InstallKeyboard()
{
    auto make = [this](const char *name, const QList<QKeySequence> &keys, auto &&command) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setAutoRepeat(false);
        QObject::connect(action, &QAction::triggered, this, [this, command] { RunKeyCommand(this, command); });
        addAction(action);
    };
    make("actEditSelection", {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
         [this] { EditSelection(); });
    make("actCut", {QKeySequence(Qt::CTRL | Qt::Key_X)}, [this] { MenuCommandTarget().CutMoveable(); });
    make("actCopy", {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
         [this] { MenuCommandTarget().CopyMoveable(); });
    make("actPaste", {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
         [this] { MenuCommandTarget().PasteMoveble(); });
    // Ctrl+Q as the File menu shows it.
    make("actQuit", {QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { Quit(); });
    // F1 on the floating palette reaches this shortcut too: the palette's page.
    make("actHelp", {QKeySequence(Qt::Key_F1)}, [this] {
        const bool onPalette = frmToolBox_ && frmToolBox_->windowHandle() && frmToolBox_->windowHandle()->isActive();
        ShowHelpTopic(onPalette ? ToolPalette::kHelpTopic : kMainHelpTopic);
    });
    // The job's own commands keep their actions: once per stroke too.
    for (QAction *action : {actNew_, actOpen_, actSave_, actUndo_, actRedo_, actPrint_})
        if (action)
            action->setAutoRepeat(false);

    sheetKeyHook_ = new EventHook([this](QObject *, QEvent *event) { return SheetKeyEvent(event); }, this);
    sheetKeyHook_->Watch(lbpMain_->Preview());

    keyHandlers_.push_back(lbpMain_->TabKeyDown.Connect([this](int16_t &shift, bool &) {
        // The sheet keeps the focus (Cancel stays unset), so that the next
        // Tab goes on from the object selected now.
        try {
            if (shift & 1)
                TabBackward();
            else
                TabForward();
        } catch (const std::exception &) {
            // The walk ends where it failed.
        }
        try {
            lbpMain_->SetScreenUpdate(true);
        } catch (const std::exception &) {
        }
    }));
}

void MainWindow::ShowHelpTopic(int32_t topic)
{
    Quillmark5::ShowHelpTopic(topic);
}

// ---------------------------------------------------------------- the sheet

bool MainWindow::SheetKeyEvent(QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const int16_t arrow = ArrowCode(key->key());
    if (event->type() == QEvent::KeyRelease) {
        if (arrow != 0 && !key->isAutoRepeat())
            EndNudge();
        return false;
    }
    if (arrow != 0) {
        try {
            NudgeSelection(arrow, ShiftBits(key->modifiers()));
            lbpMain_->SetScreenUpdate(true);
        } catch (const std::exception &) {
            // A value the model refused: this step changes nothing.
            lbpMain_->SetScreenUpdate(true);
        }
    } else {
        SelectionKey(key->key(), key->modifiers(), key->isAutoRepeat());
    }
    // The control's own key handling and its key events follow.
    return false;
}

bool MainWindow::SelectionKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    LabelPrinter &c = *lbpMain_;
    const auto zoomBy = [&c](int step) {
        const int zoom = c.Zoom() + step;
        if (zoom >= kZoomMinimum && zoom <= kZoomMaximum)
            c.SetZoom(int16_t(zoom));
    };
    // Pages and zoom repeat while the key is held; the modifiers are not
    // looked at.
    switch (key) {
    case Qt::Key_PageDown: RunKeyCommand(this, [this] { StepPage(false); }); return true;
    case Qt::Key_PageUp: RunKeyCommand(this, [this] { StepPage(true); }); return true;
    case Qt::Key_Home: RunKeyCommand(this, [&c] { c.SetPage(1); }); return true;
    case Qt::Key_End: RunKeyCommand(this, [&c] { c.SetPage(c.PageCount()); }); return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        // Only the keypad's plus and minus zoom.
        if (!(modifiers & Qt::KeypadModifier))
            return false;
        RunKeyCommand(this, [&] { zoomBy(key == Qt::Key_Plus ? kZoomStep : -kZoomStep); });
        return true;
    default: break;
    }
    // The selection's commands run once per stroke, with any modifiers.
    if (autoRepeat)
        return false;
    MenuCommands &commands = MenuCommandTarget();
    switch (key) {
    case Qt::Key_Escape:
        RunKeyCommand(this, [this, &c] {
            SetInsertMode(kInsertSelect);
            c.SetMousePointer(0);
            c.Refresh();
        });
        return true;
    case Qt::Key_A: RunKeyCommand(this, [&commands] { commands.MultiElementSetFont(); }); return true;
    case Qt::Key_W: RunKeyCommand(this, [&commands] { commands.MultiElementSetForecolor(); }); return true;
    case Qt::Key_E: RunKeyCommand(this, [&commands] { commands.MultiElementSetBackcolor(); }); return true;
    case Qt::Key_Delete: RunKeyCommand(this, [&commands] { commands.DeleteMoveble(); }); return true;
    default: return false;
    }
}

void MainWindow::ToolPaletteKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    // The palette is a window of its own: the main window's shortcuts are
    // looked up here.
    const QKeySequence pressed(QKeyCombination(modifiers & ~Qt::KeypadModifier, Qt::Key(key)));
    for (QAction *action : actions()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            if (!autoRepeat || action->autoRepeat())
                action->trigger();
            return;
        }
    }
    SelectionKey(key, modifiers, autoRepeat);
}

void MainWindow::EditSelection()
{
    MenuCommands &commands = MenuCommandTarget();
    const auto group = state_.LastSelGroup;
    if (group && group->Selected())
        commands.SetLabelGroup(group, QString(), 0);
    else if (state_.LastSelMov)
        commands.SetMoveable();
    else if (!group)
        commands.SetSheet();
}

// ---------------------------------------------------------------- nudging

void MainWindow::NudgeSelection(int16_t keyCode, int16_t shift)
{
    const auto moveable = state_.LastSelMov;
    if (!moveable)
        return;
    const float step = (shift & 1) ? 1.0f : 0.2f;
    float dx = 0;
    float dy = 0;
    switch (keyCode) {
    case 37: dx = -step; break;
    case 38: dy = -step; break;
    case 39: dx = step; break;
    case 40: dy = step; break;
    default: return;
    }
    if (!(shift & 4)) {
        MoveSelection(moveable, 0, dx, dy, true);
        return;
    }
    // Alt: the right edge for left and right, the bottom edge for up and
    // down. A resize marks the job changed as a move does.
    activeGrip_ = dx != 0 ? 2 : 4;
    if (ResizeSelection(moveable, dx, dy, 0, true)) {
        gestureChanged_ = true;
        SetIsDirty(true);
    }
}

void MainWindow::EndNudge()
{
    const auto moveable = state_.LastSelMov;
    EndGesture(moveable && moveable->MoveableType() == kvET_PageBox);
}

// ---------------------------------------------------------------- Tab

void MainWindow::TabForward()
{
    SelectTabTarget(TabNavigation(TabNavigation::Gather(*lbpMain_)).Forward());
}

void MainWindow::TabBackward()
{
    SelectTabTarget(TabNavigation(TabNavigation::Gather(*lbpMain_)).Backward());
}

void MainWindow::SelectTabTarget(const TabTarget &target)
{
    switch (target.kind) {
    case TabTarget::kGroup: TabSelectGroup(target.group); break;
    case TabTarget::kElement: TabSelectElement(target.group, target.element); break;
    case TabTarget::kPageBox: TabSelectPageBox(target.pageBox); break;
    case TabTarget::kNone: break;
    }
}

void MainWindow::TabSelectGroup(int32_t index)
{
    const auto group = lbpMain_->LabelGroups()->Item(index);
    SelectOnlyGroup(group);
    lbpMain_->SetScreenUpdate(true);
}

void MainWindow::TabSelectElement(int32_t groupIndex, int32_t elementIndex)
{
    const auto element = lbpMain_->LabelGroups()->Item(groupIndex)->LabelElements()->Item(elementIndex);
    SelectOnlyElement(groupIndex, element);
    lbpMain_->SetScreenUpdate(true);
}

void MainWindow::TabSelectPageBox(int32_t index)
{
    SelectOnlyPageBox(lbpMain_->PageBoxes()->Item(index));
    lbpMain_->SetScreenUpdate(true);
}

void MainWindow::SelectOnlyGroup(const std::shared_ptr<LabelGroup> &group)
{
    state_.LastGroupClicked = group->Index();
    SelectLabel(nullptr, true, true, false);
    state_.IsMulti = false;
    group->SetSelected(true);
    state_.LastSelGroup = group;
    state_.LastObjectClicked = kClickedLabelCell;
    SetElementSetupEnabled(false);
    UpdateToolBoxIcons();
    SaveState(GetText(105001), false);
}

void MainWindow::SelectOnlyElement(int32_t groupIndex, const std::shared_ptr<ILabelElement> &element)
{
    SelectLabel(nullptr, true, true, false);
    state_.IsMulti = false;
    state_.LastObjectClicked = kClickedElement;
    state_.LastGroupClicked = groupIndex;
    state_.LastSelMov = element;
    element->SetSelected(true);
    SetElementSetupEnabled(true);
    UpdateToolBoxIcons();
    SaveState(GetText(105002), false);
}

void MainWindow::SelectOnlyPageBox(const std::shared_ptr<PageBox> &box)
{
    SelectLabel(nullptr, false, true, false);
    state_.IsMulti = false;
    state_.LastObjectClicked = kClickedPageBox;
    box->SetSelected(true);
    state_.LastSelMov = box;
    SetElementSetupEnabled(true);
    UpdateToolBoxIcons();
}

} // namespace Quillmark5
