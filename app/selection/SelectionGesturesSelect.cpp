// Selection on the label view: what a click, a Ctrl+click or a band
// selects, kept in step with the window's selection state; the undo steps
// of selection changes; right-click popups.
//
// The control raises one family of mouse events for each action (page box,
// label cell, element, page, or outside the page) and keeps the family of a
// left-button press until its release, so a band measures from where it
// started in its own object's coordinates: a label band selects only in its
// label, a page band only page boxes.
#include "app/selection/SelectionGestures.h"

#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"

#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Geometrics.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "platform/VbMath.h"

#include <algorithm>
#include <cmath>

namespace Quillmark5 {

using namespace kvLabelPrinter5;
using platform::RoundToInt;

namespace {

QPoint Rounded(float x, float y) { return QPoint(RoundToInt(x), RoundToInt(y)); }

// The unrotated box in hundredths of a millimetre, as (left, top, right,
// bottom).
QRect HundredthsOf(const Geometrics &g)
{
    QRect r;
    r.setCoords(RoundToInt(g.PhysicalL() * 100.0), RoundToInt(g.PhysicalT() * 100.0),
                RoundToInt((g.PhysicalL() + g.PhysicalW()) * 100.0),
                RoundToInt((g.PhysicalT() + g.PhysicalH()) * 100.0));
    return r;
}

// Two (left, top, right, bottom) boxes share some area.
bool Meet(const QRect &a, const QRect &b)
{
    return std::max(a.left(), b.left()) < std::min(a.right(), b.right()) &&
           std::max(a.top(), b.top()) < std::min(a.bottom(), b.bottom());
}

} // namespace

void SelectionGestures::SelectLabel(const std::shared_ptr<LabelGroup> &group, bool skipElementIcon, bool skipUpdate,
                             bool skipUnselect)
{
    state_.LastSelMov.reset();
    state_.LastSelGroup.reset();
    control_->SetScreenUpdate(false);
    for (const auto &entry : *control_->PageBoxes())
        entry.item->SetSelected(false);
    for (const auto &each : *control_->LabelGroups()) {
        if (!skipUnselect)
            for (const auto &element : *each->LabelElements())
                element->SetSelected(false);
        if (each == group) {
            each->SetSelected(!each->Selected());
            if (each->Selected())
                state_.LastSelGroup = each;
        } else {
            each->SetSelected(false);
        }
    }
    if (!skipUpdate)
        control_->SetScreenUpdate(true);
    if (!skipElementIcon) {
        SetElementSetupEnabled(false);
        UpdateToolBoxIcons();
    }
}

void SelectionGestures::MouseDownElement(int16_t button, int16_t shift, float x, float y, float offsetX, float offsetY,
                                  const MoveableRef &element, const GroupRef &group, int32_t column, int32_t row)
{
    if (state_.InsertMode != kInsertSelect) {
        dragStart_ = Rounded(x, y);
        insertGroup_ = group ? group->Index() : 0;
        insertStartCol_ = column;
        insertStartRow_ = row;
        return;
    }
    try {
        lastButton_ = button;
        state_.LastSelCol = int16_t(column);
        state_.LastSelRow = int16_t(row);
        if (button == 2 && element->Selected())
            return;
        if (button == 1 && !options_.MoveContents())
            RememberCursorPos(x, y);
        lastPointerX_ = x;
        lastPointerY_ = y;
        if (control_->MousePointer() != 15 && control_->MousePointer() != 0)
            return; // a grip: the drag resizes the selection as it is
        const bool wasLast = state_.LastSelMov == element;
        bool selected = true;
        if (shift == 2 && state_.LastObjectClicked == kClickedElement && state_.LastGroupClicked == group->Index() &&
            group->SelectionCount() > 0) {
            selected = !element->Selected();
            SelectLabel(nullptr, true, true, true);
            state_.IsMulti = true;
        } else if (shift != 0 && shift != 2) {
            return; // the drag moves or rotates the selection as it is
        } else {
            if (state_.IsMulti && state_.LastGroupClicked == group->Index() &&
                state_.LastObjectClicked == kClickedElement) {
                state_.LastSelMov = element;
                state_.LastSelGroup = group;
                return;
            }
            SelectLabel(nullptr, true, true, false);
            state_.IsMulti = false;
        }
        state_.LastObjectClicked = kClickedElement;
        state_.LastGroupClicked = group->Index();
        state_.LastSelMov = element;
        state_.LastSelGroup = group;
        element->SetSelected(selected);
        UpdateGripCursor(element, offsetX, offsetY);
        SetElementSetupEnabled(element->Selected());
        UpdateToolBoxIcons();
        control_->SetScreenUpdate(true);
        if (!wasLast)
            SaveState(GetText(110260));
        if (state_.IsMulti)
            state_.IsMulti = group->SelectionCount() > 1;
    } catch (...) {
        // The selection stays as far as it was reached.
    }
}

void SelectionGestures::MouseDownPageBox(int16_t button, int16_t shift, float x, float y, float offsetX, float offsetY,
                                  const MoveableRef &box)
{
    state_.LastSelCol = 0;
    state_.LastSelRow = 0;
    if (state_.InsertMode != kInsertSelect) {
        dragStart_ = Rounded(x, y);
        if (const auto group = control_->HitTesLabelGroup(x, y)) {
            insertGroup_ = group->Index();
            insertStartCol_ = control_->HitTestColumn(x, y);
            insertStartRow_ = control_->HitTestRow(x, y);
        }
        return;
    }
    lastButton_ = button;
    if (button == 2 && box->Selected())
        return;
    if (button == 1 && !options_.MoveContents())
        RememberCursorPos(x, y);
    lastPointerX_ = x;
    lastPointerY_ = y;
    const auto onGrip = [this] { return control_->MousePointer() != 15 && control_->MousePointer() != 0; };
    if (onGrip())
        return;
    const bool wasLast = state_.LastSelMov == box;
    bool selected = true;
    if (shift == 2 && state_.LastObjectClicked == kClickedPageBox && state_.LastGroupClicked == 0 &&
        control_->PageBoxes()->SelectionCount() > 0) {
        if (onGrip())
            return;
        selected = !box->Selected();
        state_.IsMulti = true;
    } else if (shift != 0 && shift != 2) {
        return;
    } else {
        if (state_.IsMulti && state_.LastObjectClicked == kClickedPageBox) {
            state_.LastSelMov = box;
            return;
        }
        SelectLabel(nullptr, false, true, false);
        state_.IsMulti = false;
    }
    state_.LastObjectClicked = kClickedPageBox;
    state_.LastGroupClicked = 0;
    UpdateGripCursor(box, offsetX, offsetY);
    box->SetSelected(selected);
    if (!wasLast)
        SaveState(GetText(110262));
    control_->SetScreenUpdate(true);
    state_.LastSelMov = box;
    SetElementSetupEnabled(true);
    UpdateToolBoxIcons();
    if (state_.IsMulti)
        state_.IsMulti = control_->PageBoxes()->SelectionCount() > 1;
}

void SelectionGestures::MouseDownLabel(int16_t button, int16_t shift, float x, float y, float offsetX, float offsetY,
                                const GroupRef &group, int32_t column, int32_t row)
{
    if (state_.InsertMode != kInsertSelect) {
        dragStart_ = Rounded(x, y);
        insertGroup_ = group ? group->Index() : 0;
        insertStartCol_ = column;
        insertStartRow_ = row;
        UpdateToolBoxIcons();
        return;
    }
    lastButton_ = button;
    state_.LastSelCol = int16_t(column);
    state_.LastSelRow = int16_t(row);
    if (!group || (button == 2 && group->Selected()))
        return;
    if (shift == 0) {
        state_.LastGroupClicked = group->Index();
        SelectLabel(group, false, false, false);
        SaveState(GetText(110264));
        state_.LastObjectClicked = kClickedLabelCell;
        dragStart_ = Rounded(x, y);
        labelBandStart_ = Rounded(offsetX, offsetY);
        bandSelected_ = false;
    }
    UpdateToolBoxIcons();
}

void SelectionGestures::MouseDownOutside(int16_t button, int16_t shift, float x, float y)
{
    state_.LastSelCol = 0;
    state_.LastSelRow = 0;
    if (state_.InsertMode != kInsertSelect)
        return;
    lastButton_ = button;
    MouseDownPage(button, shift, x, y, 0, 0);
}

void SelectionGestures::MouseDownPage(int16_t button, int16_t shift, float x, float y, float offsetX, float offsetY)
{
    state_.LastSelCol = 0;
    state_.LastSelRow = 0;
    if (state_.InsertMode != kInsertSelect) {
        dragStart_ = Rounded(x, y);
        return;
    }
    lastButton_ = button;
    if (button != 1 || shift != 0)
        return;
    if (state_.LastSelGroup || state_.LastSelMov) {
        state_.LastGroupClicked = 0;
        SelectLabel(nullptr, false, false, false);
        SaveState(GetText(110261));
        state_.LastObjectClicked = kClickedSheet;
    }
    dragStart_ = Rounded(x, y);
    pageBandStart_ = Rounded(offsetX, offsetY);
    bandSelected_ = false;
}

void SelectionGestures::SelectByFrame(float offsetX, float offsetY, int32_t mode)
{
    const QPoint start = mode == 4 ? pageBandStart_ : labelBandStart_;
    try {
        std::shared_ptr<LabelGroup> group;
        if (mode == 2) {
            if (state_.LastGroupClicked == 0)
                return;
            group = control_->LabelGroups()->Item(state_.LastGroupClicked);
        }
        state_.LastSelMov.reset();
        state_.LastSelGroup.reset();
        // The band in hundredths of a millimetre at 100 %.
        const double toHundredths = 2540.0 / 1440.0 * 100.0 / double(control_->Zoom());
        const double left = std::min<double>(start.x(), offsetX);
        const double top = std::min<double>(start.y(), offsetY);
        const double width = std::fabs(double(start.x()) - offsetX);
        const double height = std::fabs(double(start.y()) - offsetY);
        const int32_t l = RoundToInt(left * toHundredths);
        const int32_t t = RoundToInt(top * toHundredths);
        const int32_t w = RoundToInt(width * toHundredths);
        const int32_t h = RoundToInt(height * toHundredths);
        QRect band;
        band.setCoords(l, t, l + w, t + h);
        control_->SetScreenUpdate(false);
        bandSelected_ = true;

        int32_t count = 0;
        const auto take = [&](const std::shared_ptr<IMoveable> &object, bool candidate) {
            const bool hit = candidate && Meet(HundredthsOf(*object->Geometrics()), band);
            object->SetSelected(hit);
            if (hit) {
                state_.LastSelMov = object;
                ++count;
            }
            return hit;
        };
        if (mode == 4) {
            const int32_t page = control_->Page();
            const int32_t pageCount = control_->PageCount();
            for (const auto &entry : *control_->PageBoxes()) {
                const auto &box = entry.item;
                // The engine's own rule, the one its drawing and its clicks
                // follow: a band never selects a box the page does not show.
                take(box, box->Visible() && box->MouseAware() &&
                              PageBoxShownOnPage(box->PageVisibility(), page, pageCount));
            }
            state_.LastObjectClicked = count > 0 ? kClickedPageBox : kClickedSheet;
        } else {
            for (const auto &element : *group->LabelElements())
                if (take(element, element->Visible() && element->MouseAware()))
                    group->SetSelected(false);
            state_.LastObjectClicked = count > 0 ? kClickedElement : kClickedLabelCell;
            state_.LastSelGroup = group;
        }
        SetElementSetupEnabled(count > 0);
        state_.IsMulti = count > 1;
    } catch (...) {
        control_->SetScreenUpdate(true);
    }
}

void SelectionGestures::MouseUpLabel(int16_t button, int16_t shift, float x, float y, const GroupRef &group,
                              int32_t column, int32_t row)
{
    EndDrawing();
    if (InsertModeRelease(button, x, y, false))
        return;
    if (!ZoomOrStartClick(button, shift, x, y)) {
        if (button == 2 && group && group->Selected()) {
            state_.LastSelGroup = group;
            ShowPopup(7, column, row);
        } else if (button == 1 && labelBandStart_.x() >= 0) {
            UpdateToolBoxIcons();
            control_->SetScreenUpdate(true);
            if (bandSelected_)
                SaveState(GetText(110260));
            labelBandStart_ = QPoint(-1, -1);
            bandSelected_ = false;
        }
    }
    if (group)
        state_.LastGroupClicked = group->Index();
}

void SelectionGestures::MouseUpPage(int16_t button, int16_t shift, float x, float y)
{
    EndDrawing();
    if (InsertModeRelease(button, x, y, true))
        return;
    if (ZoomOrStartClick(button, shift, x, y))
        return;
    if (button == 2) {
        ShowPopup(3, 0, 0);
    } else if (button == 1 && pageBandStart_.x() >= 0) {
        UpdateToolBoxIcons();
        control_->SetScreenUpdate(true);
        if (bandSelected_)
            SaveState(GetText(110260));
        pageBandStart_ = QPoint(-1, -1);
        bandSelected_ = false;
    }
}

} // namespace Quillmark5
