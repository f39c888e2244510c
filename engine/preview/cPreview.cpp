#include "engine/preview/cPreview.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Geometrics.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/preview/PreviewHost.h"
#include "engine/preview/PreviewShapes.h"
#include "platform/VbMath.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <type_traits>

namespace kvLabelPrinter5 {

using platform::MulDiv;
using platform::RoundToInt;

cPreview::cPreview(LabelPrinter &owner, QWidget *parent) : QAbstractScrollArea(parent), owner_(owner)
{
    setFocusPolicy(Qt::StrongFocus);
    focusHolder_ = QApplication::focusWidget();
    focusConnection_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        focusHolder_ = now;
        // The menu bar gave the keys on: where they go now is where the
        // sheet's focus went.
        if (menuBarHolds_ && old == menuBarHolds_ && now != this) {
            menuBarHolds_ = nullptr;
            LostFocus.Raise(now);
        } else if (now == this) {
            menuBarHolds_ = nullptr;
        }
    });
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAcceptDrops(true);
    setAcceptDrops(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
    scrollbars_.AttachWindow(this);
    // The bars raise these for the user's scrolling only: it ends the
    // anchoring to a label.
    scrollHConnection_ = scrollbars_.ScrollH.Connect([this](int32_t) {
        labelAnchored_ = false;
        InEvent([this] { ScrollH.Raise(); });
    });
    scrollVConnection_ = scrollbars_.ScrollV.Connect([this](int32_t) {
        labelAnchored_ = false;
        InEvent([this] { ScrollV.Raise(); });
    });
    resizeConnection_ = scrollbars_.Resize.Connect(
        [this](int32_t &width, int32_t &height) { Resize.Raise(width, height, W_, H_, RH_, RW_); });
    zoomConnection_ = scrollbars_.MouseZoom.Connect([this](int32_t notches) { MouseZoom.Raise(notches); });
    clearConnection_ = owner.PreviewPositionsCleared.Connect([this] { ClearPositions(); });
    // Every redraw of the control ends in one pass here. A control that
    // drew before its view was made owes the new preview one pass, laid
    // out again when any redraw asked for it.
    lastRelayoutCount_ = 0;
    deferredPass_ = owner.RedrawCount() > 0;
    passConnection_ = owner.PreviewPass.Connect([this] { RunPass(); });
}

void cPreview::RunPass(bool shown)
{
    // A control that is not on screen draws nothing: its passes wait for the
    // first paint after it is shown, so that a job built or printed without
    // a window raises no preview events and changes no element on the way.
    if (!shown && !(parentWidget() && parentWidget()->isVisible())) {
        deferredPass_ = true;
        return;
    }
    deferredPass_ = false;
    {
        const bool relayout = owner_.RelayoutCount() != lastRelayoutCount_;
        lastRelayoutCount_ = owner_.RelayoutCount();
        RefreshPreview(owner_.AmbientUserMode(), relayout, relayout, false, false);
    }
}

void cPreview::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    if (deferredPass_)
        RunPass(true);
}

cPreview::~cPreview()
{
    // The widget's own ending moves the focus: this object no longer hears it.
    QObject::disconnect(focusConnection_);
    passConnection_.Disconnect();
    scrollbars_.AttachWindow(nullptr);
}

// ---- layout ------------------------------------------------------------------

void cPreview::RefreshPreview(bool runTime, bool relayout, bool forceScrollRanges, bool noDrawing, bool noZoomEvent)
{
    runTime_ = runTime;
    ++refreshDepth_;
    struct Depth {
        cPreview &p;
        ~Depth() { --p.refreshDepth_; }
    } depth{*this};
    if (relayout) {
        ReadLayoutMetrics();
        if (backBuffer_.width() != std::max(cw_, 1) || backBuffer_.height() != std::max(ch_, 1))
            backBuffer_ = QImage(std::max(cw_, 1), std::max(ch_, 1), QImage::Format_RGB32);
        ApplyZoomMode(runTime_ ? owner_.ZoomMode() : kvZMWholePage, noZoomEvent);
    } else {
        ReadLayoutMetrics();
        // The client may have changed without a re-layout: the buffer
        // always covers it.
        if (backBuffer_.width() < cw_ || backBuffer_.height() < ch_)
            backBuffer_ = QImage(std::max(cw_, 1), std::max(ch_, 1), QImage::Format_RGB32);
    }
    if (!noDrawing)
        RenderPreview();
    if (relayout && (!scrollRangesSet_ || forceScrollRanges))
        UpdateScrollRanges();
    if (relayout && ScrollToAnchoredLabel() && !noDrawing)
        RenderPreview();
    if (refreshDepth_ == 1 && pendingResize_) {
        pendingResize_ = false;
        HandleWindowResize();
    }
    if (refreshDepth_ == 1 && passError_)
        ReportPassError();
}

void cPreview::ReadLayoutMetrics()
{
    cw_ = owner_.ClientWidthPx();
    ch_ = owner_.ClientHeightPx();
    P_ = owner_.PaperWidthPx();
    Q_ = owner_.PaperHeightPx();
    labelWpx_ = RoundToInt(owner_.LabelWidthPx());
    labelHpx_ = RoundToInt(owner_.LabelHeightPx());
    spaceXpx_ = RoundToInt(owner_.LabelSpaceXPx());
    spaceYpx_ = owner_.LabelSpaceYPx();
    marginLpx_ = owner_.MarginLeftPx();
    marginTpx_ = owner_.MarginTopPx();
    marginRpx_ = owner_.MarginRightPx();
    marginBpx_ = owner_.MarginBottomPx();
    RH_ = owner_.RulerHeightPx();
    RW_ = owner_.RulerWidthPx();
    client_ = {0, 0, cw_, ch_};
}

void cPreview::FitPageInto(int32_t cw, int32_t ch, int32_t e2)
{
    bool across = Q_ > P_;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (across) {
            W_ = cw - e2;
            H_ = MulDiv(W_, Q_, P_);
            if (H_ <= ch - e2)
                return;
        } else {
            H_ = ch - e2;
            W_ = MulDiv(H_, P_, Q_);
            if (W_ <= cw - e2)
                return;
        }
        across = !across;
    }
}

void cPreview::ApplyZoomMode(int32_t zoomMode, bool noZoomEvent)
{
    const int32_t E = owner_.EmptySpace();
    const int32_t e2 = static_cast<int16_t>(2 * E);
    const int32_t rulerView = owner_.RulerView();
    W_ = 0;
    H_ = 0;
    if (zoomMode == kvZMLabel && lastZoomMode_ != kvZMLabel)
        labelAnchored_ = true;
    lastZoomMode_ = zoomMode;
    switch (zoomMode) {
    case kvZMPercentage:
        W_ = MulDiv(P_, owner_.Zoom(), 100);
        H_ = MulDiv(Q_, owner_.Zoom(), 100);
        break;
    case kvZMLabel: {
        bool byWidth = !(labelHpx_ > labelWpx_);
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (byWidth) {
                W_ = MulDiv(P_, cw_ - e2, labelWpx_);
                H_ = MulDiv(W_, Q_, P_);
                if (MulDiv(labelHpx_, H_, Q_) <= ch_)
                    break;
            } else {
                H_ = MulDiv(Q_, ch_ - e2, labelHpx_);
                W_ = MulDiv(H_, P_, Q_);
                if (MulDiv(labelWpx_, W_, P_) <= cw_)
                    break;
            }
            byWidth = !byWidth;
        }
        break;
    }
    case kvZMWholePage: FitPageInto(cw_, ch_, e2); break;
    case kvZMPageWidth:
        W_ = cw_ - e2;
        H_ = MulDiv(W_, Q_, P_);
        if (e2 + H_ > ch_ && !scrollbars_.HasVBar()) {
            const int32_t w = scrollbars_.VBarWidth();
            H_ = MulDiv(H_, W_ - w, W_);
            W_ = W_ - w;
        }
        break;
    default: break;
    }
    if (zoomMode >= kvZMLabel && zoomMode <= kvZMPageWidth) {
        const int32_t spare = rulerView != kvRVBoth ? E : 0;
        if (rulerView & kvRVHorizontal) {
            W_ = MulDiv(W_, H_ - RH_, H_);
            H_ = H_ - RH_ - spare;
        }
        if (rulerView & kvRVVertical) {
            H_ = MulDiv(H_, W_ - RW_, W_);
            W_ = W_ - RW_ - spare;
        }
    }
    if (W_ > 16 * P_) {
        H_ = MulDiv(H_, 16 * P_, W_);
        W_ = 16 * P_;
    }
    if (H_ > 16 * Q_) {
        W_ = MulDiv(W_, 16 * Q_, H_);
        H_ = 16 * Q_;
    }
    W_ = std::max(W_, 0);
    H_ = std::max(H_, 0);
    page_ = {0, 0, W_, H_};
    client_ = {0, 0, cw_, ch_};
    // A sheet without size has no zoom to report.
    if (!noZoomEvent && P_ > 0 && Q_ > 0) {
        const double mean = (MulDiv(W_, 100, P_) + MulDiv(H_, 100, Q_)) / 2.0;
        Zoom.Raise(static_cast<int16_t>(std::clamp(RoundToInt(mean), -32768, 32767)));
    }
}

void cPreview::PlacePage()
{
    const int32_t mode = runTime_ ? owner_.ZoomMode() : kvZMWholePage;
    const int32_t E = owner_.EmptySpace();
    const int32_t rulerView = owner_.RulerView();
    int32_t left = 0;
    int32_t top = 0;
    const auto centredTop = [&] { return RoundToInt((ch_ - H_) / 2.0); };
    switch (mode) {
    case kvZMWholePage:
        left = RoundToInt((cw_ - W_) / 2.0);
        top = centredTop();
        break;
    case kvZMPageWidth:
        left = E;
        top = scrollbars_.HasVBar() ? E - scrollbars_.PositionV() : centredTop();
        break;
    case kvZMPercentage:
    case kvZMLabel:
        left = scrollbars_.HasHBar() ? E - scrollbars_.PositionH() : RoundToInt((cw_ - W_) / 2.0);
        top = scrollbars_.HasVBar() ? E - scrollbars_.PositionV() : centredTop();
        break;
    default: break;
    }
    if (mode != kvZMWholePage) {
        if (rulerView & kvRVHorizontal)
            top += RH_;
        if (rulerView & kvRVVertical)
            left += RW_;
    }
    page_ = {left, top, left + W_, top + H_};
}

void cPreview::UpdateScrollRanges()
{
    if (!runTime_) {
        // Design mode shows the whole page: nothing to scroll.
        scrollbars_.SetContentSize(0, 0);
        return;
    }
    const int32_t E = owner_.EmptySpace();
    const int32_t rulerView = owner_.RulerView();
    const int32_t mode = owner_.ZoomMode();
    int32_t wc = W_ + 2 * E;
    int32_t hc = H_ + 2 * E;
    if (mode != kvZMWholePage) {
        if (rulerView & kvRVHorizontal) {
            wc = MulDiv(wc, hc + RH_, hc);
            hc += RH_;
        }
        if (rulerView & kvRVVertical) {
            hc = MulDiv(hc, wc + RW_, wc);
            wc += RW_;
        }
    }
    if (mode == kvZMWholePage) {
        wc = 0;
        hc = 0;
    } else if (mode == kvZMPageWidth) {
        wc = 0;
    }
    scrollbars_.AttachWindow(this);
    scrollbars_.SetContentSize(wc, hc);
    scrollRangesSet_ = true;
}

bool cPreview::ScrollToAnchoredLabel()
{
    if (!labelAnchored_ || !runTime_ || owner_.ZoomMode() != kvZMLabel || P_ <= 0 || Q_ <= 0)
        return false;
    // The first label's corner on the page, in the page's pixels: with the
    // page placed at the free space less the scroll position, the label
    // starts at the free space.
    const int32_t h = MulDiv(marginLpx_, W_, P_);
    const int32_t v = MulDiv(marginTpx_, H_, Q_);
    const int32_t oldH = scrollbars_.PositionH();
    const int32_t oldV = scrollbars_.PositionV();
    if (scrollbars_.HasHBar())
        scrollbars_.SetPositionH(h);
    if (scrollbars_.HasVBar())
        scrollbars_.SetPositionV(v);
    return scrollbars_.PositionH() != oldH || scrollbars_.PositionV() != oldV;
}

void cPreview::CenterViewOnPoint(int32_t x, int32_t y)
{
    WindowToPagePoint(x, y);
    if (scrollbars_.HasHBar())
        scrollbars_.SetPositionH(RoundToInt(x - cw_ / 2.0));
    if (scrollbars_.HasVBar())
        scrollbars_.SetPositionV(RoundToInt(y - ch_ / 2.0));
}

int32_t cPreview::ScaleX10(double mm) const
{
    return MulDiv(RoundToInt(mm * 10.0), W_, RoundToInt(owner_.PaperWidth() * 10.0));
}

int32_t cPreview::ScaleY10(double mm) const
{
    return MulDiv(RoundToInt(mm * 10.0), H_, RoundToInt(owner_.PaperHeight() * 10.0));
}

void cPreview::GetLabelGridMetrics(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom, double &columnPitch,
                                   double &rowPitch) const
{
    const double marginLeft = owner_.MarginLeft();
    const double marginTop = owner_.MarginTop();
    const double labelWidth = owner_.LabelWidth();
    const double labelHeight = owner_.LabelHeight();
    const int32_t pw = RoundToInt(owner_.PaperWidth() * 10.0);
    const int32_t ph = RoundToInt(owner_.PaperHeight() * 10.0);
    left = page_.left + ScaleX10(marginLeft);
    top = page_.top + ScaleY10(marginTop);
    right = page_.left + ScaleX10(marginLeft + labelWidth);
    bottom = page_.top + ScaleY10(marginTop + labelHeight);
    columnPitch = pw != 0 ? (double(owner_.LabelSpaceX()) + labelWidth) * 10.0 * W_ / pw : 0.0;
    rowPitch = ph != 0 ? (double(owner_.LabelSpaceY()) + labelHeight) * 10.0 * H_ / ph : 0.0;
}

// ---- hit tests -------------------------------------------------------------------

bool cPreview::IsPointOnPage(int32_t x, int32_t y) const
{
    return x >= page_.left && x <= page_.right && y >= page_.top && y <= page_.bottom;
}

bool cPreview::WindowToPagePoint(int32_t &x, int32_t &y) const
{
    if (!IsPointOnPage(x, y))
        return false;
    x -= page_.left;
    y -= page_.top;
    return true;
}

int32_t cPreview::PositionAt(int32_t x, int32_t y) const
{
    const int32_t shape = owner_.LabelShape();
    const float ratio = owner_.LabelShapeRoundRectRatio();
    for (size_t i = 0; i < positions_.size(); ++i) {
        const PreviewLabelPosition &p = positions_[i];
        if (p.GroupIndex <= 0 || p.IsReplica)
            continue;
        if (LabelShapeContains(p.LabelRect, shape, ratio, x, y))
            return static_cast<int32_t>(i + 1);
    }
    return 0;
}

std::shared_ptr<LabelGroup> cPreview::EntryGroup(const PreviewLabelPosition &entry) const
{
    const auto &groups = owner_.LabelGroupList();
    const int32_t g = entry.GroupIndex;
    if (g < 1 || g > static_cast<int32_t>(groups.size()))
        return nullptr;
    const std::shared_ptr<LabelGroup> &group = groups[size_t(g - 1)];
    if (!group || group != entry.Group.lock())
        return nullptr;
    return group;
}

std::shared_ptr<LabelGroup> cPreview::LabelGroupAt(int32_t x, int32_t y) const
{
    if (!IsPointOnPage(x, y))
        return nullptr;
    const int32_t p = PositionAt(x, y);
    if (p == 0)
        return nullptr;
    return EntryGroup(positions_[size_t(p - 1)]);
}

namespace {

void ApplyBarcodePositions(const LabelGroup &group, int32_t labelNumber)
{
    for (const auto &entry : group.BarcodeList())
        if (auto *barcode = dynamic_cast<Barcode *>(entry.item.get()))
            barcode->ApplyPositionGeometrics(labelNumber);
}

} // namespace

bool cPreview::HitTestLabelAt(std::shared_ptr<LabelGroup> &group, int32_t &x, int32_t &y, int32_t &column, int32_t &row,
                              int32_t &positionIndex) const
{
    if (positions_.empty() || positionIndex > static_cast<int32_t>(positions_.size()))
        return false;
    const int32_t p = PositionAt(x, y);
    if (positionIndex == 0)
        positionIndex = p;
    if (p == 0 || positionIndex <= 0)
        return false;
    const PreviewLabelPosition &entry = positions_[size_t(positionIndex - 1)];
    std::shared_ptr<LabelGroup> found = EntryGroup(entry);
    if (!found)
        return false;
    x -= entry.LabelRect.left;
    y -= entry.LabelRect.top;
    column = entry.Column;
    row = entry.Row;
    group = found;
    ApplyBarcodePositions(*group, entry.LabelNumber);
    return true;
}

std::shared_ptr<ILabelElement> cPreview::ElementInLabelAt(int32_t groupIndex, int32_t x, int32_t y, LongRect &box,
                                                          bool mouseAwareOnly, int32_t labelNumber) const
{
    const auto &groups = owner_.LabelGroupList();
    if (groupIndex < 1 || groupIndex > static_cast<int32_t>(groups.size()))
        return nullptr;
    const LabelGroup &group = *groups[size_t(groupIndex - 1)];
    const DrawingOrder &order = group.LabelElementList();
    const int32_t pw = RoundToInt(owner_.PaperWidth() * 100.0);
    const int32_t ph = RoundToInt(owner_.PaperHeight() * 100.0);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const std::shared_ptr<LabelElementBase> &element = *it;
        if (!element || !element->Visible() || !(element->Scope() & kvRP_Preview))
            continue;
        if (auto *barcode = dynamic_cast<Barcode *>(element.get()))
            barcode->ApplyPositionGeometrics(labelNumber);
        const auto geo = element->Geometrics();
        if (!geo)
            continue;
        const double l = geo->SelectionL();
        const double t = geo->SelectionT();
        double w = geo->SelectionW();
        double h = geo->SelectionH();
        if (geo->PhysicalW() < 1)
            w += 1.0;
        if (geo->PhysicalH() < 1)
            h += 1.0;
        const LongRect r{MulDiv(RoundToInt(l * 100.0), W_, pw), MulDiv(RoundToInt(t * 100.0), H_, ph),
                         MulDiv(RoundToInt((l + w) * 100.0), W_, pw), MulDiv(RoundToInt((t + h) * 100.0), H_, ph)};
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom)
            continue;
        if (mouseAwareOnly && !element->MouseAware())
            continue;
        box = r;
        return std::dynamic_pointer_cast<ILabelElement>(element);
    }
    return nullptr;
}

std::shared_ptr<ILabelElement> cPreview::ElementAt(int32_t x, int32_t y, bool mouseAwareOnly) const
{
    if (!IsPointOnPage(x, y))
        return nullptr;
    const int32_t p = PositionAt(x, y);
    if (p == 0)
        return nullptr;
    const PreviewLabelPosition &entry = positions_[size_t(p - 1)];
    if (!EntryGroup(entry))
        return nullptr;
    LongRect box{};
    return ElementInLabelAt(entry.GroupIndex, x - entry.LabelRect.left, y - entry.LabelRect.top, box, mouseAwareOnly,
                            entry.LabelNumber);
}

bool cPreview::HitTestElementAt(std::shared_ptr<ILabelElement> &element, int32_t groupIndex, int32_t &x, int32_t &y,
                                int32_t positionIndex) const
{
    if (positionIndex <= 0 || positionIndex > static_cast<int32_t>(positions_.size()))
        return false;
    LongRect box{};
    element = ElementInLabelAt(groupIndex, x, y, box, true, positions_[size_t(positionIndex - 1)].LabelNumber);
    if (!element)
        return false;
    x -= box.left;
    y -= box.top;
    return true;
}

bool cPreview::ElementOffsetAt(const std::shared_ptr<ILabelElement> &element, int32_t positionIndex, int32_t &x,
                               int32_t &y, int32_t &column, int32_t &row) const
{
    if (!element || positionIndex <= 0 || positionIndex > static_cast<int32_t>(positions_.size()))
        return false;
    const auto geo = element->Geometrics();
    if (!geo)
        return false;
    const PreviewLabelPosition &entry = positions_[size_t(positionIndex - 1)];
    x -= ScaleX10(geo->SelectionL()) + entry.LabelRect.left;
    y -= entry.LabelRect.top + ScaleY10(geo->SelectionT());
    column = entry.Column;
    row = entry.Row;
    return true;
}

namespace {

// The 1-based cell (column or row) that holds position pos along one axis:
// cells of size `size` with `gap` between them, the first `margin` after
// `start`; 0 in a margin, a gap or past the last cell.
int16_t CellAt(int64_t pos, int64_t start, int32_t margin, int32_t gap, int32_t size, int32_t count)
{
    for (int32_t c = 1; c <= count; ++c) {
        const int64_t from = start + margin + int64_t(c - 1) * (gap + size);
        if (from > pos)
            break;
        if (pos <= from + size)
            return static_cast<int16_t>(c);
    }
    return 0;
}

} // namespace

int16_t cPreview::ColumnAt(int32_t x, int32_t y) const
{
    if (!IsPointOnPage(x, y))
        return 0;
    return CellAt(x, page_.left, MulDiv(marginLpx_, W_, P_), MulDiv(spaceXpx_, W_, P_), MulDiv(labelWpx_, W_, P_),
                  owner_.LabelCols());
}

int16_t cPreview::RowAt(int32_t x, int32_t y) const
{
    if (!IsPointOnPage(x, y))
        return 0;
    return CellAt(y, page_.top, MulDiv(marginTpx_, H_, Q_), MulDiv(spaceYpx_, H_, Q_), MulDiv(labelHpx_, H_, Q_),
                  owner_.LabelRows());
}

std::shared_ptr<PageBox> cPreview::PageBoxAtPoint(int32_t x, int32_t y, int32_t page, int32_t pageCount,
                                                  int32_t positionFilter, bool mouseAwareOnly) const
{
    if (!WindowToPagePoint(x, y))
        return nullptr;
    const auto boxes = owner_.PageBoxes();
    if (!boxes)
        return nullptr;
    const int32_t pw = RoundToInt(owner_.PaperWidth());
    const int32_t ph = RoundToInt(owner_.PaperHeight());
    for (int32_t order = boxes->Count(); order >= 1; --order) {
        std::shared_ptr<PageBox> candidate;
        for (const auto &entry : *boxes)
            if (entry.item && entry.item->RenderOrder() == order) {
                candidate = entry.item;
                break;
            }
        if (!candidate)
            return nullptr;
        if (!candidate->Visible() || !(candidate->Scope() & kvRP_Preview) ||
            !PageBoxShownOnPage(candidate->PageVisibility(), page, pageCount))
            continue;
        const auto geo = candidate->Geometrics();
        if (!geo)
            continue;
        const double l = geo->SelectionL();
        const double t = geo->SelectionT();
        const LongRect r{MulDiv(RoundToInt(l), W_, pw), MulDiv(RoundToInt(t), H_, ph),
                         MulDiv(RoundToInt(l + geo->SelectionW()), W_, pw),
                         MulDiv(RoundToInt(t + geo->SelectionH()), H_, ph)};
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom)
            continue;
        if (positionFilter <= 0)
            return candidate;
        if (candidate->Position() == positionFilter && (!mouseAwareOnly || candidate->MouseAware()))
            return candidate;
    }
    return nullptr;
}

bool cPreview::HitTestPageBoxAt(std::shared_ptr<PageBox> &box, int32_t &x, int32_t &y, int32_t page, int32_t pageCount,
                                int32_t positionFilter) const
{
    if (!box)
        box = PageBoxAtPoint(x, y, page, pageCount, positionFilter, true);
    if (!box || !(box->Scope() & kvRP_Preview))
        return false;
    const auto geo = box->Geometrics();
    if (!geo)
        return false;
    WindowToPagePoint(x, y);
    x -= ScaleX10(geo->SelectionL());
    y -= ScaleY10(geo->SelectionT());
    return true;
}

std::shared_ptr<PageBox> cPreview::HitTestPageBox(int32_t x, int32_t y) const
{
    return PageBoxAtPoint(x, y, owner_.Page(), owner_.PageCount(), 0, false);
}

// ---- window events ---------------------------------------------------------------

void cPreview::HandleWindowResize()
{
    if (resizeDepth_ > 2)
        return;
    ++resizeDepth_;
    struct Depth {
        int32_t &d;
        ~Depth() { --d; }
    } depth{resizeDepth_};
    // The control's own resize handling first, then the bars follow the
    // new client size (the Resize handler may change the content size).
    owner_.ResizePreview();
    scrollbars_.WindowResized();
}

template <typename F> auto cPreview::InEvent(F &&f) -> decltype(f())
{
    ++eventDepth_;
    struct Depth {
        int32_t &d;
        ~Depth() { --d; }
    } depth{eventDepth_};
    try {
        return f();
    } catch (...) {
        PreviewHost::ReportError(owner_, std::current_exception(), false);
    }
    if constexpr (!std::is_void_v<decltype(f())>)
        return decltype(f()){};
}

bool cPreview::viewportEvent(QEvent *event)
{
    return InEvent([&] { return ViewportEventImpl(event); }) || event->type() == QEvent::Paint;
}

bool cPreview::event(QEvent *event)
{
    return InEvent([&] { return EventImpl(event); });
}

bool cPreview::ViewportEventImpl(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (refreshDepth_ > 0)
            pendingResize_ = true;
        else
            HandleWindowResize();
        return true;
    case QEvent::Paint: PaintViewport(); return true;
    case QEvent::Enter: return QAbstractScrollArea::viewportEvent(event);
    case QEvent::Leave:
        if (mouseInside_) {
            mouseInside_ = false;
            MouseLeave.Raise();
        }
        return true;
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->angleDelta();
        const int32_t d = delta.y() != 0 ? delta.y() : delta.x();
        scrollbars_.MouseWheel(d, wheel->modifiers() & Qt::ControlModifier, false);
        wheel->accept();
        return true;
    }
    default: return QAbstractScrollArea::viewportEvent(event);
    }
}

bool cPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && (watched == horizontalScrollBar() || watched == verticalScrollBar()))
        return InEvent([&] { return FilterWheel(watched, event); });
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool cPreview::FilterWheel(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && (watched == horizontalScrollBar() || watched == verticalScrollBar())) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->angleDelta();
        const int32_t d = delta.y() != 0 ? delta.y() : delta.x();
        scrollbars_.MouseWheel(d, wheel->modifiers() & Qt::ControlModifier, watched == horizontalScrollBar());
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void cPreview::scrollContentsBy(int, int)
{
    // The page is placed from the bar positions at every pass; the scroll
    // events ask the control for that pass.
}

namespace {

// Whether widget is the menu bar of window: it takes the focus to keep the
// keys while a user moves through the menus, and gives it back.
bool IsMenuBarOf(const QWidget *widget, const QWidget *window)
{
    return widget && qobject_cast<const QMenuBar *>(widget) && widget->window() == window;
}

} // namespace

void cPreview::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The focus that comes back with the window (a closed dialog, another
    // window or program left, a popup menu closed) passes through the
    // window itself; so does a focus that had no holder or whose holder
    // is gone from the screen, and one the window's menu bar held for its
    // keys (after Alt, or a menu closed with Esc).
    QWidget *from = focusHolder_;
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !from || from == this ||
        !from->isVisible() || IsMenuBarOf(from, window()))
        from = window();
    GotFocus.Raise(from);
}

void cPreview::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // The application names the new holder before the old one hears of
    // it. A popup menu takes the keys without taking the focus: the focus
    // stays in the window.
    // The window's menu bar holds the keys for a while (after Alt, or a
    // menu closed with Esc): the focus is still the window's until the
    // menu bar gives it on.
    QWidget *to = QApplication::focusWidget();
    menuBarHolds_ = IsMenuBarOf(to, window()) ? to : nullptr;
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason || to == this ||
        menuBarHolds_)
        to = window();
    LostFocus.Raise(to);
}

} // namespace kvLabelPrinter5
