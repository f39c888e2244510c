// The two scroll bars of the preview: the size of the scrollable drawing,
// line steps from the window's font, scroll requests, Ctrl+navigation keys
// and the mouse wheel turned into positions, Ctrl+wheel into a zoom
// request. Each bar's range is 0..content extent with the client extent as
// its page, so its position runs from 0 to extent - page + 1.
#pragma once

#include "platform/Event.h"

#include <QMetaObject>
#include <cstdint>

class QAbstractScrollArea;
class QScrollBar;

namespace kvLabelPrinter5 {

class cScrollbars {
public:
    // Scroll request codes, the same for both bars.
    enum Request {
        kLineUp = 0,
        kLineDown = 1,
        kPageUp = 2,
        kPageDown = 3,
        kThumbPosition = 4,
        kThumbTrack = 5,
        kTop = 6,
        kBottom = 7,
        kEndScroll = 8,
    };

    cScrollbars() = default;
    ~cScrollbars();
    cScrollbars(const cScrollbars &) = delete;
    cScrollbars &operator=(const cScrollbars &) = delete;

    // Manage the bars of that area (null releases). The line steps are the
    // average character width and the height of the area's font (8 and 16
    // when they read 0). The same area again does nothing.
    void AttachWindow(QAbstractScrollArea *area);
    QAbstractScrollArea *AttachedWindow() const { return area_; }

    int32_t ContentWidth() const { return contentWidth_; }
    void SetContentWidth(int32_t value);
    int32_t ContentHeight() const { return contentHeight_; }
    void SetContentHeight(int32_t value);
    // Stores both and recomputes the bars (no Resize) when either differs.
    void SetContentSize(int32_t width, int32_t height);

    // 0 without a window; a let is held to the range maximum, raises
    // nothing and does nothing without a window.
    int32_t PositionH() const;
    void SetPositionH(int32_t value);
    int32_t PositionV() const;
    void SetPositionV(int32_t value);

    bool HasHBar() const;
    bool HasVBar() const;
    // What the preview subtracts for a shown bar.
    int32_t HBarHeight() const;
    int32_t VBarWidth() const;
    int32_t LineStepH() const { return lineStepH_; }
    int32_t LineStepV() const { return lineStepV_; }

    bool ContinuosScroll() const { return continuosScroll_; }
    void SetContinuosScroll(bool value) { continuosScroll_ = value; }

    // A scroll request on one bar; raises ScrollH / ScrollV when the
    // position changes. trackPosition serves the thumb requests.
    void ScrollRequest(bool horizontal, int32_t code, int32_t trackPosition = 0);
    // Keyboard scrolling while Ctrl (bit 2) is in the shift state.
    void ScrollKey(int16_t keyCode, int16_t shift);
    // The wheel: delta in 1/120 notches, ctrl held, pointer over the
    // horizontal bar.
    void MouseWheel(int32_t delta, bool ctrl, bool overHBar);
    // The client area changed size: Resize (the handler may change the
    // content size), then both bars follow.
    void WindowResized();

    platform::Event<int32_t> ScrollH;
    platform::Event<int32_t> ScrollV;
    platform::Event<int32_t &, int32_t &> Resize;
    platform::Event<int32_t> MouseZoom;

private:
    void UpdateBars(bool raiseResize);
    void UpdateBar(QScrollBar *bar, int32_t &oldMaximum, int32_t content, int32_t client);
    QScrollBar *Bar(bool horizontal) const;
    int32_t BarMaximum(bool horizontal) const { return horizontal ? maxH_ : maxV_; }
    void SetBarPosition(QScrollBar *bar, int32_t value);

    QAbstractScrollArea *area_ = nullptr;
    int32_t lineStepH_ = 0;
    int32_t lineStepV_ = 0;
    int32_t contentWidth_ = 0;
    int32_t contentHeight_ = 0;
    // The bars' range maxima as last set (the content extents).
    int32_t maxH_ = 0;
    int32_t maxV_ = 0;
    bool continuosScroll_ = true;
    bool updating_ = false;
    QMetaObject::Connection hConnection_;
    QMetaObject::Connection vConnection_;
};

} // namespace kvLabelPrinter5
