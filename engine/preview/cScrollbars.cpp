#include "engine/preview/cScrollbars.h"

#include "platform/VbMath.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace kvLabelPrinter5 {

cScrollbars::~cScrollbars()
{
    AttachWindow(nullptr);
}

void cScrollbars::AttachWindow(QAbstractScrollArea *area)
{
    if (area == area_)
        return;
    QObject::disconnect(hConnection_);
    QObject::disconnect(vConnection_);
    area_ = area;
    if (!area)
        return;
    // The user's own work on a bar (arrows, page clicks, thumb) scrolls
    // like a scroll request; the positions set here raise nothing.
    hConnection_ = QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, area, [this](int value) {
        if (!updating_)
            ScrollH.Raise(value);
    });
    vConnection_ = QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, area, [this](int value) {
        if (!updating_)
            ScrollV.Raise(value);
    });
    const QFontMetrics metrics(area->font(), area->viewport());
    lineStepH_ = metrics.averageCharWidth();
    lineStepV_ = metrics.height();
    if (lineStepH_ == 0)
        lineStepH_ = 8;
    if (lineStepV_ == 0)
        lineStepV_ = 16;
    area->horizontalScrollBar()->setSingleStep(lineStepH_);
    area->verticalScrollBar()->setSingleStep(lineStepV_);
    UpdateBars(false);
}

void cScrollbars::SetContentWidth(int32_t value)
{
    if (value == contentWidth_)
        return;
    contentWidth_ = value;
    UpdateBars(false);
}

void cScrollbars::SetContentHeight(int32_t value)
{
    if (value == contentHeight_)
        return;
    contentHeight_ = value;
    UpdateBars(false);
}

void cScrollbars::SetContentSize(int32_t width, int32_t height)
{
    if (width == contentWidth_ && height == contentHeight_)
        return;
    contentWidth_ = width;
    contentHeight_ = height;
    UpdateBars(false);
}

QScrollBar *cScrollbars::Bar(bool horizontal) const
{
    if (!area_)
        return nullptr;
    return horizontal ? area_->horizontalScrollBar() : area_->verticalScrollBar();
}

void cScrollbars::SetBarPosition(QScrollBar *bar, int32_t value)
{
    // The bar keeps the position within 0..extent - page + 1.
    const bool wasUpdating = updating_;
    updating_ = true;
    bar->setValue(value);
    updating_ = wasUpdating;
}

int32_t cScrollbars::PositionH() const
{
    const QScrollBar *bar = Bar(true);
    return bar ? bar->value() : 0;
}

void cScrollbars::SetPositionH(int32_t value)
{
    if (QScrollBar *bar = Bar(true))
        SetBarPosition(bar, std::min(value, maxH_));
}

int32_t cScrollbars::PositionV() const
{
    const QScrollBar *bar = Bar(false);
    return bar ? bar->value() : 0;
}

void cScrollbars::SetPositionV(int32_t value)
{
    if (QScrollBar *bar = Bar(false))
        SetBarPosition(bar, std::min(value, maxV_));
}

bool cScrollbars::HasHBar() const
{
    const QScrollBar *bar = Bar(true);
    return bar && bar->maximum() > bar->minimum();
}

bool cScrollbars::HasVBar() const
{
    const QScrollBar *bar = Bar(false);
    return bar && bar->maximum() > bar->minimum();
}

int32_t cScrollbars::HBarHeight() const
{
    const QStyle *style = area_ ? area_->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
}

int32_t cScrollbars::VBarWidth() const
{
    const QStyle *style = area_ ? area_->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
}

void cScrollbars::WindowResized()
{
    UpdateBars(true);
}

void cScrollbars::UpdateBars(bool raiseResize)
{
    if (!area_ || updating_)
        return;
    updating_ = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{updating_};
    if (raiseResize)
        Resize.Raise(contentWidth_, contentHeight_);
    // The client extents as they are now; a bar that appears or goes away
    // resizes the client area, which comes back here as a new resize.
    const QSize client = area_->maximumViewportSize();
    int32_t clientW = area_->viewport()->width();
    int32_t clientH = area_->viewport()->height();
    if (clientW <= 0 || clientH <= 0) {
        clientW = client.width();
        clientH = client.height();
    }
    UpdateBar(area_->horizontalScrollBar(), maxH_, contentWidth_, clientW);
    UpdateBar(area_->verticalScrollBar(), maxV_, contentHeight_, clientH);
}

void cScrollbars::UpdateBar(QScrollBar *bar, int32_t &oldMaximum, int32_t content, int32_t client)
{
    int32_t position = platform::MulDiv(bar->value(), content, oldMaximum);
    position = std::min(position, content);
    oldMaximum = content;
    const int32_t top = std::max(0, content - std::max(client, 0) + 1);
    bar->setRange(0, content > 0 ? top : 0);
    bar->setPageStep(std::max(client, 1));
    bar->setValue(std::clamp(position, 0, bar->maximum()));
}

void cScrollbars::ScrollRequest(bool horizontal, int32_t code, int32_t trackPosition)
{
    QScrollBar *bar = Bar(horizontal);
    if (!bar)
        return;
    const int32_t position = bar->value();
    const int32_t page = bar->pageStep();
    const int32_t line = horizontal ? lineStepH_ : lineStepV_;
    const int32_t last = bar->maximum();
    int32_t target = position;
    switch (code) {
    case kLineUp: target = std::max(0, position - line); break;
    case kLineDown: target = std::min(last, position + line); break;
    case kPageUp: target = std::max(0, position - page); break;
    case kPageDown: target = std::min(last, position + page); break;
    case kThumbPosition:
        if (!continuosScroll_)
            return;
        target = trackPosition;
        break;
    case kThumbTrack: target = trackPosition; break;
    case kTop: target = 0; break;
    case kBottom: target = last; break;
    default: return;
    }
    if (target == position)
        return;
    SetBarPosition(bar, target);
    const int32_t now = bar->value();
    if (now == position)
        return;
    if (horizontal)
        ScrollH.Raise(now);
    else
        ScrollV.Raise(now);
}

void cScrollbars::ScrollKey(int16_t keyCode, int16_t shift)
{
    if (!(shift & 2))
        return;
    switch (keyCode) {
    case 33: ScrollRequest(false, kPageUp); break;
    case 34: ScrollRequest(false, kPageDown); break;
    case 35: ScrollRequest(false, kBottom); break;
    case 36: ScrollRequest(false, kTop); break;
    case 37: ScrollRequest(true, kLineUp); break;
    case 38: ScrollRequest(false, kLineUp); break;
    case 39: ScrollRequest(true, kLineDown); break;
    case 40: ScrollRequest(false, kLineDown); break;
    default: break;
    }
}

void cScrollbars::MouseWheel(int32_t delta, bool ctrl, bool overHBar)
{
    const int32_t notches = platform::RoundToInt(static_cast<int16_t>(delta) / 120.0);
    int32_t lines = QApplication::wheelScrollLines();
    if (lines < 1)
        lines = 3;
    const bool horizontal = (HasHBar() && !HasVBar()) || overHBar;
    if (ctrl) {
        MouseZoom.Raise(notches);
        return;
    }
    QScrollBar *bar = Bar(horizontal);
    if (!bar)
        return;
    const int32_t amount = lines * (horizontal ? lineStepH_ : lineStepV_) * notches;
    const int32_t before = bar->value();
    SetBarPosition(bar, before - amount);
    const int32_t now = bar->value();
    if (now == before)
        return;
    if (horizontal)
        ScrollH.Raise(now);
    else
        ScrollV.Raise(now);
}

} // namespace kvLabelPrinter5
