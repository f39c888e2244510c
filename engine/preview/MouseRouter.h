// Mouse routing of the control: what lies under the pointer (nothing, the
// page, a label position, an element, a page box) decides which host event
// a press, move or release raises; a left-button press captures the object
// under it until the release, so that a drag reports offsets against the
// object where it started. Clicks and double clicks are routed by the kind
// last found. Points come in client pixels; the host gets twips.
#pragma once

#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class cPreview;
class ILabelElement;
class LabelGroup;
class LabelPrinter;
class PageBox;

enum MouseHitKind : int32_t {
    kHitNone = 0,
    kHitOutside = 1,
    kHitPage = 2,
    kHitLabel = 3,
    kHitElement = 4,
    kHitPageBox = 5,
};

enum MouseEventKind : int32_t {
    kMousePress = 0,
    kMouseMove = 1,
    kMouseRelease = 2,
};

// What one routed mouse event carries to the host (offsets and the point
// in twips).
struct RoutedMouseEvent {
    MouseEventKind kind = kMousePress;
    MouseHitKind hit = kHitOutside;
    int16_t button = 0;
    int16_t shift = 0;
    float x = 0;
    float y = 0;
    float offsetX = 0;
    float offsetY = 0;
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<ILabelElement> element;
    std::shared_ptr<PageBox> pageBox;
    int32_t column = 0;
    int32_t row = 0;
};

class MouseRouter {
public:
    MouseRouter(LabelPrinter &control, cPreview &preview) : control_(control), preview_(preview) {}

    // Window events; x and y are client pixels.
    void MouseDown(int16_t button, int16_t shift, float x, float y);
    void MouseMove(int16_t button, int16_t shift, float x, float y);
    void MouseUp(int16_t button, int16_t shift, float x, float y);
    // The second press of a double click: only its point is kept.
    void DoubleClickPress(float x, float y);
    void Click();
    void DblClick();
    // The preview lost the focus: the capture ends.
    void EndCapture();

    MouseHitKind HitKind() const { return hitKind_; }
    bool Captured() const { return capture_; }
    int32_t PositionIndex() const { return positionIndex_; }

private:
    void Route(int16_t button, int16_t shift, float x, float y, MouseEventKind kind);
    void RouteCaptured(int16_t button, int16_t shift, float x, float y, MouseEventKind kind);
    void Raise(RoutedMouseEvent &e);

    LabelPrinter &control_;
    cPreview &preview_;
    MouseHitKind hitKind_ = kHitNone;
    bool capture_ = false;
    std::shared_ptr<LabelGroup> capturedGroup_;
    int32_t positionIndex_ = 0;
    std::shared_ptr<ILabelElement> capturedElement_;
    std::shared_ptr<PageBox> capturedPageBox_;
    int32_t downX_ = 0;
    int32_t downY_ = 0;
};

} // namespace kvLabelPrinter5
