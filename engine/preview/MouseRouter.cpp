#include "engine/preview/MouseRouter.h"

#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/PageBox.h"
#include "engine/preview/PreviewHost.h"
#include "engine/preview/cPreview.h"
#include "platform/VbMath.h"

namespace kvLabelPrinter5 {

using platform::RoundToInt;

void MouseRouter::MouseDown(int16_t button, int16_t shift, float x, float y)
{
    downX_ = RoundToInt(x);
    downY_ = RoundToInt(y);
    Route(button, shift, x, y, kMousePress);
}

void MouseRouter::DoubleClickPress(float x, float y)
{
    downX_ = RoundToInt(x);
    downY_ = RoundToInt(y);
}

void MouseRouter::MouseMove(int16_t button, int16_t shift, float x, float y)
{
    if (capture_)
        RouteCaptured(button, shift, x, y, kMouseMove);
    else
        Route(button, shift, x, y, kMouseMove);
}

void MouseRouter::MouseUp(int16_t button, int16_t shift, float x, float y)
{
    if (capture_)
        RouteCaptured(button, shift, x, y, kMouseRelease);
    else
        Route(button, shift, x, y, kMouseRelease);
}

void MouseRouter::EndCapture()
{
    hitKind_ = kHitOutside;
    capture_ = false;
    capturedGroup_.reset();
    positionIndex_ = 0;
    capturedElement_.reset();
    capturedPageBox_.reset();
}

void MouseRouter::Route(int16_t button, int16_t shift, float x, float y, MouseEventKind kind)
{
    const int32_t tx = control_.ScreenTwipsPerPixelX();
    const int32_t ty = control_.ScreenTwipsPerPixelY();
    RoutedMouseEvent e;
    e.kind = kind;
    e.button = button;
    e.shift = shift;
    hitKind_ = kHitOutside;
    int32_t px = RoundToInt(x);
    int32_t py = RoundToInt(y);
    int32_t offX = px;
    int32_t offY = py;
    if (preview_.WindowToPagePoint(offX, offY)) {
        hitKind_ = kHitPage;
        const int32_t page = control_.Page();
        const int32_t pageCount = control_.PageCount();
        const auto tryPageBoxes = [&](int32_t filter) {
            std::shared_ptr<PageBox> box;
            int32_t bx = px;
            int32_t by = py;
            if (!preview_.HitTestPageBoxAt(box, bx, by, page, pageCount, filter))
                return false;
            hitKind_ = kHitPageBox;
            offX = bx;
            offY = by;
            e.pageBox = box;
            if (kind == kMousePress)
                capturedPageBox_ = box;
            else
                capturedPageBox_.reset();
            return true;
        };
        if (!tryPageBoxes(kvPBR_AboveLabels)) {
            std::shared_ptr<LabelGroup> group;
            int32_t lx = px;
            int32_t ly = py;
            int32_t column = 0;
            int32_t row = 0;
            if (preview_.HitTestLabelAt(group, lx, ly, column, row, positionIndex_)) {
                hitKind_ = kHitLabel;
                offX = lx;
                offY = ly;
                e.group = group;
                e.column = column;
                e.row = row;
                std::shared_ptr<ILabelElement> element;
                int32_t ex = lx;
                int32_t ey = ly;
                if (preview_.HitTestElementAt(element, group->Index(), ex, ey, positionIndex_)) {
                    hitKind_ = kHitElement;
                    offX = ex;
                    offY = ey;
                    e.element = element;
                    if (kind == kMousePress)
                        capturedElement_ = element;
                    else
                        capturedElement_.reset();
                } else if (kind == kMousePress) {
                    capturedGroup_ = group;
                } else {
                    positionIndex_ = 0;
                    capturedGroup_.reset();
                }
            }
            if (hitKind_ == kHitPage)
                tryPageBoxes(kvPBR_BelowLabels);
        }
    }
    capture_ = kind == kMousePress && button == 1;
    e.hit = hitKind_;
    e.x = x * float(tx);
    e.y = y * float(ty);
    e.offsetX = float(offX) * float(tx);
    e.offsetY = float(offY) * float(ty);
    Raise(e);
}

void MouseRouter::RouteCaptured(int16_t button, int16_t shift, float x, float y, MouseEventKind kind)
{
    const int32_t tx = control_.ScreenTwipsPerPixelX();
    const int32_t ty = control_.ScreenTwipsPerPixelY();
    RoutedMouseEvent e;
    e.kind = kind;
    e.hit = hitKind_;
    e.button = button;
    e.shift = shift;
    e.x = x * float(tx);
    e.y = y * float(ty);
    int32_t offX = RoundToInt(x);
    int32_t offY = RoundToInt(y);
    switch (hitKind_) {
    case kHitPage: preview_.WindowToPagePoint(offX, offY); break;
    case kHitLabel: {
        std::shared_ptr<LabelGroup> under;
        int32_t column = 0;
        int32_t row = 0;
        if (preview_.HitTestLabelAt(under, offX, offY, column, row, positionIndex_)) {
            e.column = column;
            e.row = row;
        }
        e.group = capturedGroup_;
        break;
    }
    case kHitElement: {
        int32_t column = 0;
        int32_t row = 0;
        preview_.ElementOffsetAt(capturedElement_, positionIndex_, offX, offY, column, row);
        e.column = column;
        e.row = row;
        e.element = capturedElement_;
        break;
    }
    case kHitPageBox: {
        std::shared_ptr<PageBox> box = capturedPageBox_;
        preview_.HitTestPageBoxAt(box, offX, offY, control_.Page(), control_.PageCount(), 0);
        e.pageBox = capturedPageBox_;
        break;
    }
    default: break;
    }
    e.offsetX = float(offX) * float(tx);
    e.offsetY = float(offY) * float(ty);
    if (kind == kMouseRelease) {
        capture_ = false;
        capturedGroup_.reset();
        positionIndex_ = 0;
        capturedElement_.reset();
        capturedPageBox_.reset();
    }
    Raise(e);
}

void MouseRouter::Raise(RoutedMouseEvent &e)
{
    PreviewHost::RaiseMouse(control_, e);
}

void MouseRouter::Click()
{
    switch (hitKind_) {
    case kHitOutside:
    case kHitPage: PreviewHost::RaiseClick(control_, false, hitKind_, nullptr, nullptr, nullptr); break;
    case kHitLabel:
        if (auto group = preview_.LabelGroupAt(downX_, downY_))
            PreviewHost::RaiseClick(control_, false, hitKind_, group, nullptr, nullptr);
        break;
    case kHitElement:
        if (auto element = preview_.ElementAt(downX_, downY_, true))
            PreviewHost::RaiseClick(control_, false, hitKind_, nullptr, element, nullptr);
        break;
    case kHitPageBox:
        if (auto box = preview_.PageBoxAtPoint(downX_, downY_, control_.Page(), control_.PageCount(), 0, false))
            PreviewHost::RaiseClick(control_, false, hitKind_, nullptr, nullptr, box);
        break;
    default: break;
    }
}

void MouseRouter::DblClick()
{
    switch (hitKind_) {
    case kHitOutside:
    case kHitPage: PreviewHost::RaiseClick(control_, true, hitKind_, nullptr, nullptr, nullptr); break;
    case kHitLabel:
        if (auto group = preview_.LabelGroupAt(downX_, downY_))
            PreviewHost::RaiseClick(control_, true, hitKind_, group, nullptr, nullptr);
        break;
    case kHitElement:
        if (auto element = preview_.ElementAt(downX_, downY_, true))
            PreviewHost::RaiseClick(control_, true, hitKind_, nullptr, element, nullptr);
        break;
    case kHitPageBox:
        if (auto box = preview_.PageBoxAtPoint(downX_, downY_, control_.Page(), control_.PageCount(), 0, false))
            PreviewHost::RaiseClick(control_, true, hitKind_, nullptr, nullptr, box);
        break;
    default: break;
    }
}

} // namespace kvLabelPrinter5
