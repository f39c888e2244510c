// The keys of the sheet and the tool palette: the sheet's rows of the window
// key table (Esc, A, W, E, Delete), the page and zoom keys, the arrows and
// Tab; the commands on several objects.
//
// The arrows move the selection in small steps, with Alt they resize it;
// the steps up to the arrow key's release are one undo step. Tab and
// Shift+Tab walk the objects drawn on the page (TabNavigation).
#include "app/selection/SelectionGestures.h"

#include "app/mainwindow/MainWindowState.h"
#include "app/selection/SheetKeys.h"
#include "app/selection/TabNavigation.h"
#include "app/selection/WindowKeys.h"

#include "app/menus/MenuCommands.h"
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


namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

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
} // namespace

template <class Command> void SelectionGestures::RunKeyCommand(Command &&command)
{
    try {
        command();
    } catch (const platform::ComError &e) {
        if (hooks_.showError)
            hooks_.showError(e.Description().isEmpty() ? GetText(110204) : e.Description());
    }
}

void SelectionGestures::KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    const int16_t arrow = ArrowCode(key);
    if (arrow == 0) {
        SelectionKey(key, modifiers, autoRepeat);
        return;
    }
    try {
        NudgeSelection(arrow, ShiftBits(modifiers));
        control_->SetScreenUpdate(true);
    } catch (const std::exception &) {
        // A value the model refused: this step changes nothing.
        control_->SetScreenUpdate(true);
    }
}

void SelectionGestures::KeyRelease(int key, bool autoRepeat)
{
    if (ArrowCode(key) != 0 && !autoRepeat)
        EndNudge();
}

bool SelectionGestures::SelectionKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    LabelPrinter &c = *control_;
    const auto zoomBy = [&c](int step) {
        const int zoom = c.Zoom() + step;
        if (zoom >= kZoomMinimum && zoom <= kZoomMaximum)
            c.SetZoom(int16_t(zoom));
    };
    // Pages and zoom repeat while the key is held; of the modifiers only
    // the keypad's counts, for the zoom keys.
    if (const SheetKey *row = FindSheetKey(key, modifiers)) {
        switch (row->command) {
        case SheetKeyCommand::NextPage:
            RunKeyCommand([this] { if (hooks_.stepPage) hooks_.stepPage(true); });
            break;
        case SheetKeyCommand::PreviousPage:
            RunKeyCommand([this] { if (hooks_.stepPage) hooks_.stepPage(false); });
            break;
        case SheetKeyCommand::FirstPage: RunKeyCommand([&c] { c.SetPage(1); }); break;
        case SheetKeyCommand::LastPage: RunKeyCommand([&c] { c.SetPage(c.PageCount()); }); break;
        case SheetKeyCommand::ZoomIn: RunKeyCommand([&] { zoomBy(kZoomStep); }); break;
        case SheetKeyCommand::ZoomOut: RunKeyCommand([&] { zoomBy(-kZoomStep); }); break;
        }
        return true;
    }
    // The keypad's plus and minus zoom; the others are no command here.
    if (key == Qt::Key_Plus || key == Qt::Key_Minus)
        return false;
    // The selection's commands run once per stroke, with any modifiers.
    if (autoRepeat)
        return false;
    if (const WindowKey *row = FindSheetCommandKey(key); row && row->command == WindowKeyCommand::LeaveInsertTool) {
        RunKeyCommand([this, &c] {
            SetInsertMode(kInsertSelect);
            c.SetMousePointer(0);
            c.Refresh();
        });
        return true;
    }
    const WindowKey *row = FindSheetCommandKey(key);
    if (!row || !hooks_.commands)
        return false;
    MenuCommands &commands = hooks_.commands();
    switch (row->command) {
    case WindowKeyCommand::Font: RunKeyCommand([&commands] { commands.MultiElementSetFont(); }); return true;
    case WindowKeyCommand::ForeColor: RunKeyCommand([&commands] { commands.MultiElementSetForecolor(); }); return true;
    case WindowKeyCommand::BackColor: RunKeyCommand([&commands] { commands.MultiElementSetBackcolor(); }); return true;
    case WindowKeyCommand::Delete: RunKeyCommand([&commands] { commands.DeleteMoveble(); }); return true;
    default: return false;
    }
}

void SelectionGestures::EditSelection()
{
    if (!hooks_.commands)
        return;
    MenuCommands &commands = hooks_.commands();
    const auto group = state_.LastSelGroup;
    if (group && group->Selected())
        commands.SetLabelGroup(group, QString(), 0);
    else if (state_.LastSelMov)
        commands.SetMoveable();
    else if (!group)
        commands.SetSheet();
}

// ---------------------------------------------------------------- nudging

void SelectionGestures::NudgeSelection(int16_t keyCode, int16_t shift)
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
        NoteChange();
    }
}

void SelectionGestures::EndNudge()
{
    const auto moveable = state_.LastSelMov;
    EndGesture(moveable && moveable->MoveableType() == kvET_PageBox);
}

// ---------------------------------------------------------------- Tab

void SelectionGestures::TabKey(int16_t shift)
{
    // The sheet keeps the focus (Cancel stays unset), so that the next Tab
    // goes on from the object selected now.
    const WindowKey *row = FindSheetCommandKey((shift & 1) ? Qt::Key_Backtab : Qt::Key_Tab);
    try {
        if (row && row->command == WindowKeyCommand::SelectPrevious)
            TabBackward();
        else if (row && row->command == WindowKeyCommand::SelectNext)
            TabForward();
    } catch (const std::exception &) {
        // The walk ends where it failed.
    }
    try {
        control_->SetScreenUpdate(true);
    } catch (const std::exception &) {
    }
}

void SelectionGestures::TabForward()
{
    SelectTabTarget(TabNavigation(TabNavigation::Gather(*control_)).Forward());
}

void SelectionGestures::TabBackward()
{
    SelectTabTarget(TabNavigation(TabNavigation::Gather(*control_)).Backward());
}

void SelectionGestures::SelectTabTarget(const TabTarget &target)
{
    switch (target.kind) {
    case TabTarget::kGroup: TabSelectGroup(target.group); break;
    case TabTarget::kElement: TabSelectElement(target.group, target.element); break;
    case TabTarget::kPageBox: TabSelectPageBox(target.pageBox); break;
    case TabTarget::kNone: break;
    }
}

void SelectionGestures::TabSelectGroup(int32_t index)
{
    const auto group = control_->LabelGroups()->Item(index);
    SelectOnlyGroup(group);
    control_->SetScreenUpdate(true);
}

void SelectionGestures::TabSelectElement(int32_t groupIndex, int32_t elementIndex)
{
    const auto element = control_->LabelGroups()->Item(groupIndex)->LabelElements()->Item(elementIndex);
    SelectOnlyElement(groupIndex, element);
    control_->SetScreenUpdate(true);
}

void SelectionGestures::TabSelectPageBox(int32_t index)
{
    SelectOnlyPageBox(control_->PageBoxes()->Item(index));
    control_->SetScreenUpdate(true);
}

void SelectionGestures::SelectOnlyGroup(const std::shared_ptr<LabelGroup> &group)
{
    state_.LastGroupClicked = group->Index();
    SelectLabel(nullptr, true, true, false);
    state_.IsMulti = false;
    group->SetSelected(true);
    state_.LastSelGroup = group;
    state_.LastObjectClicked = kClickedLabelCell;
    SetElementSetupEnabled(false);
    UpdateToolBoxIcons();
    SaveState(GetText(105001));
}

void SelectionGestures::SelectOnlyElement(int32_t groupIndex, const std::shared_ptr<ILabelElement> &element)
{
    SelectLabel(nullptr, true, true, false);
    state_.IsMulti = false;
    state_.LastObjectClicked = kClickedElement;
    state_.LastGroupClicked = groupIndex;
    state_.LastSelMov = element;
    element->SetSelected(true);
    SetElementSetupEnabled(true);
    UpdateToolBoxIcons();
    SaveState(GetText(105002));
}

void SelectionGestures::SelectOnlyPageBox(const std::shared_ptr<PageBox> &box)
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

namespace Quillmark5 {

// ---------------------------------------------------------------- several

Quillmark5::MultiOperation SelectionGestures::Commands()
{
    return Quillmark5::MultiOperation(control_, state_, hooks_.multiHost ? hooks_.multiHost() : Quillmark5::MultiOperation::Host{});
}

bool SelectionGestures::SelectionHasFont() const
{
    return Quillmark5::MultiOperation::SelectionHasFont(*control_);
}

void SelectionGestures::MultiElementSetFont()
{
    Commands().SetFont();
}

void SelectionGestures::MultiElementSetForecolor()
{
    Commands().SetForecolor();
}

void SelectionGestures::MultiElementSetBackcolor()
{
    Commands().SetBackcolor();
}

void SelectionGestures::MultiOperation(int32_t index, int32_t operation)
{
    Commands().Run(index, operation);
}

} // namespace Quillmark5
