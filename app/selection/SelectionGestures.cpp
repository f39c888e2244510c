// The control's events, the hooks, moving, resizing and rotating the
// selection with the mouse, the pointer shapes and tooltips over the label
// view, the frames and bands drawn while dragging, and drawing out new
// elements with the insert tools.
#include "app/selection/SelectionGestures.h"

#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/selection/GripResize.h"

#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Geometrics.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <algorithm>
#include <cmath>

namespace Quillmark5 {

using namespace kvLabelPrinter5;
using platform::RoundToInt;

namespace {

enum Pointer : int16_t {
    kPointerDefault = 0,
    kPointerCross = 2,
    kPointerSizeNESW = 6,
    kPointerSizeNS = 7,
    kPointerSizeNWSE = 8,
    kPointerSizeWE = 9,
    kPointerUpArrow = 10,
    kPointerSizeAll = 15,
};

// The selection box moved by (dx, dy) mm; with Alt held, Ctrl keeps the
// left and Shift the top. A step along one axis writes only that edge.
bool MoveGeometrics(Geometrics &g, int16_t shift, float dx, float dy)
{
    const float left = g.SelectionL();
    const float top = g.SelectionT();
    float newLeft = left + dx;
    float newTop = top + dy;
    if (shift & 4) {
        if (shift & 2)
            newLeft = left;
        if (shift & 1)
            newTop = top;
    }
    const bool leftMoves = newLeft != g.SelectionL();
    const bool topMoves = newTop != g.SelectionT();
    if (leftMoves && topMoves)
        g.SelectionMove(newLeft, newTop, -1, -1);
    else if (leftMoves)
        g.SetSelectionL(newLeft);
    else if (topMoves)
        g.SetSelectionT(newTop);
    return leftMoves || topMoves;
}

// Brings an angle in degrees into 0 <= a < 360.
float NormalizedAngle(double angle)
{
    double a = std::fmod(angle, 360.0);
    if (a < 0)
        a += 360.0;
    float result = float(a);
    if (!(result >= 0.0f) || result >= 360.0f)
        result = 0.0f;
    return result;
}

bool IsAutosizedBarcode(const std::shared_ptr<IMoveable> &moveable)
{
    const auto barcode = std::dynamic_pointer_cast<Barcode>(moveable);
    return barcode && barcode->Autosize() != kvAS_Manual;
}

} // namespace

SelectionGestures::SelectionGestures(std::shared_ptr<LabelPrinter> control, MainWindowState &state,
                                     const MainWindowOptions &options, Hooks hooks)
    : control_(std::move(control)), state_(state), options_(options), hooks_(std::move(hooks))
{
}

SelectionGestures::~SelectionGestures() = default;

void SelectionGestures::ConnectControlEvents()
{
    auto &c = *control_;
    auto &h = connections_;
    const auto groupOf = [](const std::shared_ptr<ILabelElement> &e) { return e ? e->Parent() : nullptr; };

    h.push_back(c.MouseDown.Connect(
        [this](int16_t &button, int16_t &shift, float &x, float &y) { MouseDownOutside(button, shift, x, y); }));
    h.push_back(c.MouseDownPage.Connect(
        [this](int16_t &button, int16_t &shift, float &x, float &y, float &ox, float &oy) {
            MouseDownPage(button, shift, x, y, ox, oy);
        }));
    h.push_back(c.MouseDownLabel.Connect([this](int16_t &button, int16_t &shift, float &x, float &y, float &ox,
                                                float &oy, LabelGroupRef group, int32_t &column, int32_t &row) {
        MouseDownLabel(button, shift, x, y, ox, oy, group, column, row);
    }));
    h.push_back(c.MouseDownElement.Connect([this, groupOf](int16_t &button, int16_t &shift, float &x, float &y,
                                                           float &ox, float &oy, LabelElementRef element,
                                                           int32_t &column, int32_t &row) {
        if (element)
            MouseDownElement(button, shift, x, y, ox, oy, element, groupOf(element), column, row);
    }));
    h.push_back(c.MouseDownPageBox.Connect(
        [this](int16_t &button, int16_t &shift, float &x, float &y, float &ox, float &oy, PageBoxRef box) {
            if (box)
                MouseDownPageBox(button, shift, x, y, ox, oy, box);
        }));

    h.push_back(c.MouseMove.Connect([this](int16_t &, int16_t &, float &, float &) { MouseMoveOutside(); }));
    h.push_back(c.MouseMovePage.Connect([this](int16_t &button, int16_t &, float &x, float &y, float &ox,
                                               float &oy) { MouseMoveOnPage(button, x, y, ox, oy); }));
    h.push_back(c.MouseMoveLabel.Connect([this](int16_t &button, int16_t &, float &x, float &y, float &ox, float &oy,
                                                LabelGroupRef group, int32_t &, int32_t &) {
        MouseMoveOnLabel(button, x, y, ox, oy, group);
    }));
    h.push_back(c.MouseMoveElement.Connect([this](int16_t &button, int16_t &shift, float &x, float &y, float &ox,
                                                  float &oy, LabelElementRef element, int32_t &, int32_t &) {
        if (element)
            MouseMoveMoveable(button, shift, x, y, ox, oy, element);
    }));
    h.push_back(c.MouseMovePageBox.Connect(
        [this](int16_t &button, int16_t &shift, float &x, float &y, float &ox, float &oy, PageBoxRef box) {
            if (box)
                MouseMoveMoveable(button, shift, x, y, ox, oy, box);
        }));

    h.push_back(c.MouseUp.Connect([this](int16_t &, int16_t &, float &, float &) { MouseUpOutside(); }));
    h.push_back(c.MouseUpPage.Connect([this](int16_t &button, int16_t &shift, float &x, float &y, float &,
                                             float &) { MouseUpPage(button, shift, x, y); }));
    h.push_back(c.MouseUpLabel.Connect([this](int16_t &button, int16_t &shift, float &x, float &y, float &, float &,
                                              LabelGroupRef group, int32_t &column, int32_t &row) {
        MouseUpLabel(button, shift, x, y, group, column, row);
    }));
    h.push_back(c.MouseUpElement.Connect([this, groupOf](int16_t &button, int16_t &shift, float &x, float &y, float &,
                                                         float &, LabelElementRef element, int32_t &, int32_t &) {
        if (element)
            MouseUpMoveable(button, shift, x, y, element, groupOf(element));
    }));
    h.push_back(c.MouseUpPageBox.Connect(
        [this](int16_t &button, int16_t &shift, float &x, float &y, float &, float &, PageBoxRef box) {
            if (box)
                MouseUpMoveable(button, shift, x, y, box, nullptr);
        }));
    h.push_back(c.MouseLeave.Connect([this] { MouseLeave(); }));

    h.push_back(c.DblClickLabelElement.Connect([this](LabelElementRef element) {
        if (element)
            DoubleClickMoveable();
    }));
    h.push_back(c.DblClickPageBox.Connect([this](PageBoxRef box) {
        if (box)
            DoubleClickMoveable();
    }));
    h.push_back(c.DblClickLabelGroup.Connect([this](LabelGroupRef group) {
        if (group)
            DoubleClickGroup(group);
    }));
    h.push_back(c.DblClickPage.Connect([this] { DoubleClickPage(); }));
    h.push_back(c.TabKeyDown.Connect([this](int16_t &shift, bool &) { TabKey(shift); }));
}

// ---- the hooks -----------------------------------------------------------------

void SelectionGestures::SetInsertMode(int32_t mode)
{
    if (mode == state_.InsertMode)
        return;
    state_.InsertMode = mode;
    UpdateToolBoxIcons();
}

void SelectionGestures::SetElementSetupEnabled(bool enabled)
{
    if (hooks_.setElementSetupEnabled)
        hooks_.setElementSetupEnabled(enabled);
}

void SelectionGestures::UpdateToolBoxIcons()
{
    if (hooks_.updateToolBoxIcons)
        hooks_.updateToolBoxIcons();
}

void SelectionGestures::SaveState(const QString &description)
{
    if (hooks_.saveState)
        hooks_.saveState(description);
}

void SelectionGestures::ShowPopup(int32_t menu, int32_t param1, int32_t param2)
{
    if (hooks_.showPopup)
        hooks_.showPopup(menu, param1, param2);
}

void SelectionGestures::NoteChange()
{
    gestureChanged_ = true;
    if (hooks_.markDirty)
        hooks_.markDirty();
}

// ---- double clicks -------------------------------------------------------------

bool SelectionGestures::Editing() const
{
    return state_.InsertMode == kInsertSelect && lastButton_ == 1;
}

void SelectionGestures::DoubleClickMoveable()
{
    if (Editing() && hooks_.editMoveable)
        hooks_.editMoveable();
}

void SelectionGestures::DoubleClickGroup(const GroupRef &group)
{
    if (Editing() && hooks_.editGroup)
        hooks_.editGroup(group);
}

void SelectionGestures::DoubleClickPage()
{
    if (Editing() && hooks_.editSheet)
        hooks_.editSheet();
}

// ---- moving the pointer ----------------------------------------------------

bool SelectionGestures::InsertModeMove(int16_t button, float x, float y)
{
    if (state_.InsertMode == kInsertSelect)
        return false;
    const bool start = state_.InsertMode == kInsertStartPosition;
    SetPointer(start ? kPointerUpArrow : kPointerCross);
    if (!start && button == 1)
        DrawRubberBand(x, y);
    return true;
}

void SelectionGestures::MouseMoveOutside()
{
    SetPreviewToolTip(QString());
    SetPointer(kPointerDefault);
}

void SelectionGestures::MouseMoveOnPage(int16_t button, float x, float y, float offsetX, float offsetY)
{
    if (InsertModeMove(button, x, y))
        return;
    if (button == 1 && pageBandStart_.x() >= 0) {
        SelectByFrame(offsetX, offsetY, 4);
        DrawRubberBand(x, y);
        return;
    }
    SetPointer(kPointerDefault);
    SetPreviewToolTip(
        GetFilledText(300480, {QString::number(control_->Page()), QString::number(control_->PageCount())}));
}

void SelectionGestures::MouseMoveOnLabel(int16_t button, float x, float y, float offsetX, float offsetY,
                                  const GroupRef &group)
{
    if (InsertModeMove(button, x, y))
        return;
    if (button == 1 && labelBandStart_.x() >= 0) {
        SelectByFrame(offsetX, offsetY, 2);
        DrawRubberBand(x, y);
        return;
    }
    SetPointer(kPointerDefault);
    SetPreviewToolTip(group ? group->Name() : QString());
}

void SelectionGestures::MouseMoveMoveable(int16_t button, int16_t shift, float x, float y, float offsetX, float offsetY,
                                   const MoveableRef &moveable)
{
    if (InsertModeMove(button, x, y))
        return;
    try {
        SetPreviewToolTip(moveable->Name());
        if (!moveable->Selected()) {
            SetPointer(kPointerDefault);
            return;
        }
        if (button == 0) {
            UpdateGripCursor(moveable, offsetX, offsetY);
            return;
        }
        if (button != 1)
            return;
        if (control_->MousePointer() == kPointerSizeAll) {
            if ((shift & 3) != 0 && (shift & 4) == 0) {
                RotateSelection(moveable, shift, x, y);
                return;
            }
            MoveSelection(moveable, shift, x, y, false);
            if (!options_.MoveContents())
                DrawDragFrames(true, shift, x, y);
        } else if (ResizeSelection(moveable, x, y, shift, false)) {
            NoteChange();
            if (!options_.MoveContents())
                DrawDragFrames(false, shift, x, y);
        }
    } catch (const platform::ComError &) {
        // A value the model refused: this step changes nothing.
        control_->SetScreenUpdate(options_.MoveContents());
    }
}

// ---- releasing the button ----------------------------------------------------

bool SelectionGestures::InsertModeRelease(int16_t button, float x, float y, bool noteEndCell)
{
    if (state_.InsertMode == kInsertSelect)
        return false;
    if (state_.InsertMode == kInsertStartPosition) {
        if (button == 1)
            SetStartPositionAt(x, y, true);
        return true;
    }
    if (noteEndCell)
        NoteInsertEndCell(x, y);
    InsertByDrag(x, y);
    return true;
}

void SelectionGestures::MouseUpOutside()
{
    EndDrawing();
}

void SelectionGestures::MouseLeave()
{
    EndDrawing();
    control_->SetScreenUpdate(true);
}

bool SelectionGestures::ZoomOrStartClick(int16_t button, int16_t shift, float x, float y)
{
    if (shift == 4) {
        ZoomAtPoint(button == 1, x, y);
        return true;
    }
    if (shift == 7) {
        if (button == 1)
            SetStartPositionAt(x, y, false);
        return true;
    }
    return false;
}

void SelectionGestures::MouseUpMoveable(int16_t button, int16_t shift, float x, float y, const MoveableRef &moveable,
                                 const GroupRef &group)
{
    EndDrawing();
    const bool pageBox = moveable->MoveableType() == kvET_PageBox;
    if (InsertModeRelease(button, x, y, pageBox))
        return;
    if (!ZoomOrStartClick(button, shift, x, y)) {
        if (button == 2 && moveable->Selected()) {
            state_.LastSelMov = moveable;
            if (pageBox) {
                ShowPopup(6, 0, kvET_PageBox);
            } else if (group) {
                state_.LastSelGroup = group;
                ShowPopup(6, group->Index(), moveable->MoveableType());
            }
        } else if (button == 1 && moveable->Selected() && !options_.MoveContents()) {
            control_->SetScreenUpdate(true);
        }
    }
    EndGesture(pageBox);
}

void SelectionGestures::EndGesture(bool pageBox)
{
    if (!gestureChanged_)
        return;
    gestureChanged_ = false;
    SaveState(GetText(pageBox ? 110266 : 110265));
}

void SelectionGestures::ZoomAtPoint(bool zoomIn, float x, float y)
{
    if (zoomIn)
        control_->ZoomIn(x, y, 50);
    else
        control_->ZoomOut(x, y, 50);
    if (!options_.MoveContents())
        control_->SetScreenUpdate(true);
}

// ---- moving, rotating and resizing -------------------------------------------

std::vector<SelectionGestures::MoveableRef> SelectionGestures::GestureTargets(const MoveableRef &moveable) const
{
    std::vector<MoveableRef> targets;
    if (!state_.IsMulti) {
        targets.push_back(moveable);
        return targets;
    }
    if (moveable->MoveableType() == kvET_PageBox) {
        for (const auto &entry : *control_->PageBoxes())
            if (entry.item->Selected())
                targets.push_back(entry.item);
    } else if (const auto element = std::dynamic_pointer_cast<ILabelElement>(moveable)) {
        if (const auto group = element->Parent())
            for (const auto &each : *group->LabelElements())
                if (each->Selected())
                    targets.push_back(each);
    }
    return targets;
}

void SelectionGestures::PointerDeltaToMm(float &x, float &y)
{
    float dx = x - lastPointerX_;
    float dy = y - lastPointerY_;
    lastPointerX_ = x;
    lastPointerY_ = y;
    const float zoom = float(control_->Zoom());
    dx = dx * 25.4f / 1440.0f * 100.0f / zoom;
    dy = dy * 25.4f / 1440.0f * 100.0f / zoom;
    x = dx;
    y = dy;
}

void SelectionGestures::MoveSelection(const MoveableRef &moveable, int16_t shift, float x, float y, bool skipConvert)
{
    if (state_.PositionsLocked)
        return;
    if (!skipConvert)
        PointerDeltaToMm(x, y);
    control_->SetScreenUpdate(false);
    bool changed = false;
    try {
        for (const auto &target : GestureTargets(moveable))
            if (MoveGeometrics(*target->Geometrics(), shift, x, y))
                changed = true;
    } catch (...) {
        control_->SetScreenUpdate(options_.MoveContents());
        throw;
    }
    if (changed) {
        NoteChange();
    }
    control_->SetScreenUpdate(options_.MoveContents());
    SetPointer(kPointerSizeAll);
}

void SelectionGestures::RotateSelection(const MoveableRef &moveable, int16_t shift, float x, float y)
{
    if (state_.PositionsLocked)
        return;
    bool changed = false;
    if (!state_.IsMulti) {
        changed = RotateMoveable(moveable, shift, x, y);
    } else {
        control_->SetScreenUpdate(false);
        try {
            for (const auto &target : GestureTargets(moveable))
                if (RotateMoveable(target, shift, x, y))
                    changed = true;
        } catch (...) {
            control_->SetScreenUpdate(true);
            throw;
        }
        control_->SetScreenUpdate(true);
    }
    if (shift & 2)
        lastPointerX_ = x;
    lastPointerY_ = y;
    if (changed) {
        NoteChange();
    }
}

bool SelectionGestures::RotateMoveable(const MoveableRef &moveable, int16_t shift, float x, float y)
{
    Geometrics &g = *moveable->Geometrics();
    const float before = g.Rotation();
    if (shift & 2) {
        const float tx = float(RoundToInt(10.0 * control_->ScreenTwipsPerPixelX()));
        const float ty = float(RoundToInt(10.0 * control_->ScreenTwipsPerPixelY()));
        if (x + tx < lastPointerX_)
            g.SetRotation(90);
        else if (y + ty < lastPointerY_)
            g.SetRotation(180);
        else if (x - tx > lastPointerX_)
            g.SetRotation(270);
        else if (y - ty > lastPointerY_)
            g.SetRotation(0);
    } else {
        const double degrees = double(lastPointerY_ - y) / double(control_->ScreenTwipsPerPixelY());
        g.SetRotation(NormalizedAngle(double(g.Rotation()) + degrees));
    }
    return g.Rotation() != before;
}

bool SelectionGestures::ResizeSelection(const MoveableRef &moveable, float x, float y, int16_t shift, bool skipConvert)
{
    if (state_.PositionsLocked)
        return false;
    const float previousX = lastPointerX_;
    const float previousY = lastPointerY_;
    if (!skipConvert)
        PointerDeltaToMm(x, y);
    control_->SetScreenUpdate(false);
    bool result = false;
    try {
        if (!state_.IsMulti) {
            result = ResizeMoveable(moveable, x, y, shift, previousX, previousY);
        } else {
            for (const auto &target : GestureTargets(moveable))
                if (!IsAutosizedBarcode(target) && ResizeMoveable(target, x, y, shift, previousX, previousY))
                    result = true;
        }
    } catch (...) {
        control_->SetScreenUpdate(options_.MoveContents());
        throw;
    }
    control_->SetScreenUpdate(options_.MoveContents());
    return result;
}

bool SelectionGestures::ResizeMoveable(const MoveableRef &moveable, float dx, float dy, int16_t shift, float previousX,
                                float previousY)
{
    const int32_t flags = ResizeSelectionByGrip(*moveable->Geometrics(), shift, activeGrip_, dx, dy);
    if (moveable != state_.LastSelMov)
        return false;
    // An axis on which the object could not follow keeps its anchor, so the
    // grip stays under the pointer when the movement turns back.
    if (!(flags & 1))
        lastPointerX_ = previousX;
    if (!(flags & 2))
        lastPointerY_ = previousY;
    return flags != 0;
}

// ---- pointer shapes and tooltips ---------------------------------------------

void SelectionGestures::SetPointer(int16_t pointer)
{
    if (control_->MousePointer() != pointer)
        control_->SetMousePointer(pointer);
}

void SelectionGestures::UpdateGripCursor(const MoveableRef &moveable, float offsetX, float offsetY)
{
    if (!moveable || !moveable->Geometrics())
        return;
    if (state_.PositionsLocked) {
        SetPointer(kPointerDefault);
        return;
    }
    const auto &g = *moveable->Geometrics();
    const double tx = RoundToInt(10.0 * control_->ScreenTwipsPerPixelX());
    const double ty = RoundToInt(10.0 * control_->ScreenTwipsPerPixelY());
    const double zoom = control_->Zoom();
    const double w = RoundToInt(RoundToInt(g.SelectionW() * 1440.0 / 25.4) * zoom / 100.0);
    const double h = RoundToInt(RoundToInt(g.SelectionH() * 1440.0 / 25.4) * zoom / 100.0);
    const double p = offsetX;
    const double q = offsetY;
    int16_t pointer = kPointerSizeAll;
    int32_t grip = -1;
    if (moveable->MoveableType() == kvET_Barcode && IsAutosizedBarcode(moveable)) {
        pointer = kPointerSizeAll;
    } else if (q <= ty && p <= tx) {
        pointer = kPointerSizeNWSE, grip = 7;
    } else if (q <= ty && p >= w - tx) {
        pointer = kPointerSizeNESW, grip = 1;
    } else if (q <= ty) {
        pointer = kPointerSizeNS, grip = 0;
    } else if (q >= h - ty && p <= tx) {
        pointer = kPointerSizeNESW, grip = 5;
    } else if (q >= h - ty && p >= w - tx) {
        pointer = kPointerSizeNWSE, grip = 3;
    } else if (q >= h - ty) {
        pointer = kPointerSizeNS, grip = 4;
    } else if (p <= tx) {
        pointer = kPointerSizeWE, grip = 6;
    } else if (p >= w - tx) {
        pointer = kPointerSizeWE, grip = 2;
    }
    if (grip >= 0)
        activeGrip_ = grip;
    SetPointer(pointer);
}

void SelectionGestures::SetPreviewToolTip(const QString &text)
{
    const QString tip = options_.ShowToolTip() ? text : QString();
    if (control_->View()->toolTip() != tip)
        control_->View()->setToolTip(tip);
}

// ---- frames and bands --------------------------------------------------------

void SelectionGestures::RememberCursorPos(float x, float y)
{
    dragCursorPos_ = QPointF(RoundToInt(x / double(control_->ScreenTwipsPerPixelX())),
                             RoundToInt(y / double(control_->ScreenTwipsPerPixelY())));
}

void SelectionGestures::DrawDragFrames(bool moving, int16_t shift, float x, float y)
{
    if (!hooks_.showFrames || !state_.LastSelMov || state_.FrameList.empty())
        return;
    const QPointF cursor(RoundToInt(x / double(control_->ScreenTwipsPerPixelX())),
                         RoundToInt(y / double(control_->ScreenTwipsPerPixelY())));
    float dx = float(cursor.x() - dragCursorPos_.x());
    float dy = float(cursor.y() - dragCursorPos_.y());
    if (moving && (shift & 4)) {
        if (shift & 2)
            dx = 0;
        if (shift & 1)
            dy = 0;
    }
    dragCursorPos_ = cursor;
    for (QRect &frame : state_.FrameList) {
        if (moving)
            frame.translate(RoundToInt(dx), RoundToInt(dy));
        else
            ResizeRectByGrip(frame, shift, activeGrip_, dx, dy);
    }
    hooks_.showFrames(state_.FrameList, state_.PageRect);
}

void SelectionGestures::DrawRubberBand(float x, float y)
{
    if (!hooks_.showBand)
        return;
    const double px = control_->ScreenTwipsPerPixelX();
    const double py = control_->ScreenTwipsPerPixelY();
    const int32_t rx = RoundToInt(x);
    const int32_t ry = RoundToInt(y);
    QRect band;
    band.setCoords(RoundToInt(std::min(dragStart_.x(), rx) / px), RoundToInt(std::min(dragStart_.y(), ry) / py),
                   RoundToInt(std::max(dragStart_.x(), rx) / px), RoundToInt(std::max(dragStart_.y(), ry) / py));
    hooks_.showBand(band, state_.PageRect);
}

void SelectionGestures::EndDrawing()
{
    if (hooks_.clearDrawing)
        hooks_.clearDrawing();
}

// ---- inserting -----------------------------------------------------------------

void SelectionGestures::NoteInsertEndCell(float x, float y)
{
    const int32_t mode = state_.InsertMode;
    if (mode < kInsertBarcode || mode > kInsertGraphic)
        return;
    if (const auto group = control_->HitTesLabelGroup(x, y)) {
        if (insertGroup_ == 0)
            insertGroup_ = group->Index();
        insertEndCol_ = control_->HitTestColumn(x, y);
        insertEndRow_ = control_->HitTestRow(x, y);
    }
}

void SelectionGestures::InsertByDrag(float x, float y)
{
    try {
        const double tpx = control_->ScreenTwipsPerPixelX();
        const double tpy = control_->ScreenTwipsPerPixelY();
        const int32_t rx = RoundToInt(x);
        const int32_t ry = RoundToInt(y);
        double left = std::min(dragStart_.x(), rx);
        double top = std::min(dragStart_.y(), ry);
        double width = std::abs(dragStart_.x() - rx);
        double height = std::abs(dragStart_.y() - ry);
        const int32_t mode = state_.InsertMode;
        if (width >= 10 * tpx || height >= 10 * tpy) {
            left = left / tpx - state_.PageRect.left();
            top = top / tpy - state_.PageRect.top();
            width /= tpx;
            height /= tpy;
            const double zoom = control_->Zoom();
            const auto toMm = [zoom](double pixels, double twipsPerPixel) {
                return float(pixels * twipsPerPixel * 25.4 / 1440.0 * 100.0 / zoom);
            };
            float l = toMm(left, tpx);
            float t = toMm(top, tpy);
            const float w = toMm(width, tpx);
            const float h = toMm(height, tpy);
            if (mode == kInsertPageBox) {
                if (InsertRequested)
                    InsertRequested(mode, 0, l, t, w, h);
                if (hooks_.addPageBoxAt)
                    hooks_.addPageBoxAt(l, t, w, h);
            } else if ((insertStartRow_ == 0 && insertEndRow_ == 0) || (insertStartCol_ == 0 && insertEndCol_ == 0)) {
                if (hooks_.beep)
                    hooks_.beep();
                control_->Refresh();
            } else {
                const int32_t row = (insertStartRow_ != 0 ? insertStartRow_ : insertEndRow_) - 1;
                const int32_t column = (insertStartCol_ != 0 ? insertStartCol_ : insertEndCol_) - 1;
                l = l - control_->MarginLeft() - (control_->LabelWidth() + control_->LabelSpaceX()) * float(column);
                t = t - control_->MarginTop() - (control_->LabelHeight() + control_->LabelSpaceY()) * float(row);
                if (InsertRequested)
                    InsertRequested(mode, insertGroup_, l, t, w, h);
                if (hooks_.addElementAt)
                    hooks_.addElementAt(mode, insertGroup_, l, t, w, h);
            }
        }
        dragStart_ = QPoint();
        insertGroup_ = insertStartCol_ = insertStartRow_ = insertEndCol_ = insertEndRow_ = 0;
        SetInsertMode(kInsertSelect);
        SetPointer(kPointerDefault);
    } catch (const platform::ComError &e) {
        // The tool stays on, so that the user can try again.
        if (hooks_.showError)
            hooks_.showError(e.Description());
    }
}

void SelectionGestures::SetStartPositionAt(float x, float y, bool leaveInsertMode)
{
    const int16_t column = control_->HitTestColumn(x, y);
    const int16_t row = control_->HitTestRow(x, y);
    control_->SetScreenUpdate(false);
    control_->SetPage(1);
    if (column > 0 && row > 0)
        control_->SetStarPosition(row, column);
    control_->SetScreenUpdate(true);
    if (hooks_.labelNumberChanged)
        hooks_.labelNumberChanged();
    if (leaveInsertMode) {
        UpdateToolBoxIcons();
        SetPointer(kPointerDefault);
        state_.InsertMode = kInsertSelect;
    }
}

} // namespace Quillmark5
