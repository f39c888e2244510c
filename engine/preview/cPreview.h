// The control's preview: a scroll area filling the control's view. It lays one
// page of the sheet out at the zoom, draws it into a back buffer (a QImage
// copied to the viewport when it paints), keeps the table of the label
// positions it drew for the hit tests, and reports what happens to its
// window (size, focus, paint, mouse entering and leaving, scrolling, the
// Ctrl+wheel zoom gesture) through its events. Coordinates are pixels of
// the viewport, the control's client area.
#pragma once

#include "engine/control/SharedProcedures.h"
#include "engine/preview/PreviewTypes.h"
#include "engine/preview/MouseRouter.h"
#include "engine/preview/cScrollbars.h"
#include "platform/ComError.h"
#include "platform/Event.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QImage>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class QDropEvent;
class QPainter;

namespace kvLabelPrinter5 {

class LabelGroup;
class LabelPrinter;

// One label position of the page shown.
struct PreviewLabelPosition {
    int32_t GroupIndex = 0;
    LongRect LabelRect{0, 0, 0, 0};
    int16_t Column = 0;
    int16_t Row = 0;
    int32_t LabelNumber = 0;
    bool OnScreen = false;
    bool IsReplica = false;
    bool IsSelected = false;
    // The group drawn there; a table older than a removal of groups finds
    // another group (or none) at GroupIndex and answers no label.
    std::weak_ptr<LabelGroup> Group;
};

// Left and right (or top and bottom) of one column (or row) of the grid;
// a far edge shared with the next one is 0.
struct GridExtent {
    int32_t first = 0;
    int32_t second = 0;
};

// The platform's key code of a Qt key (0 for keys without one).
int16_t VirtualKeyCode(int key);

class cPreview : public QAbstractScrollArea {
public:
    // A child of `parent` (the control's view) drawing `owner`'s job.
    cPreview(LabelPrinter &owner, QWidget *parent);
    ~cPreview() override;

    // ---- layout ----------------------------------------------------------
    // The entry of every redraw: optional re-layout, a drawing pass unless
    // noDrawing, then the scroll ranges after a re-layout.
    void RefreshPreview(bool runTime, bool relayout, bool forceScrollRanges, bool noDrawing, bool noZoomEvent);
    void ApplyZoomMode(int32_t zoomMode, bool noZoomEvent);
    void PlacePage();
    void UpdateScrollRanges();
    // Zoomed to a label, the view is scrolled to the sheet's first label,
    // from the change to that zoom until the user scrolls: the margins in
    // front of it would otherwise push it out of the window. True when the
    // scroll positions changed.
    bool ScrollToAnchoredLabel();
    void ReadLayoutMetrics();
    void CenterViewOnPoint(int32_t x, int32_t y);
    // The first position's rectangle of the grid and the pitches.
    void GetLabelGridMetrics(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom, double &columnPitch,
                             double &rowPitch) const;
    // Page size at the zoom and the page in client pixels.
    int32_t PageWidth() const { return W_; }
    int32_t PageHeight() const { return H_; }
    const LongRect &PageRect() const { return page_; }
    const LongRect &ClientRect() const { return client_; }
    bool RunTime() const { return runTime_; }

    // ---- hit tests (client pixels) -----------------------------------------
    bool IsPointOnPage(int32_t x, int32_t y) const;
    bool WindowToPagePoint(int32_t &x, int32_t &y) const;
    int32_t PositionAt(int32_t x, int32_t y) const;
    std::shared_ptr<LabelGroup> LabelGroupAt(int32_t x, int32_t y) const;
    bool HitTestLabelAt(std::shared_ptr<LabelGroup> &group, int32_t &x, int32_t &y, int32_t &column, int32_t &row,
                        int32_t &positionIndex) const;
    std::shared_ptr<ILabelElement> ElementInLabelAt(int32_t groupIndex, int32_t x, int32_t y, LongRect &box,
                                                    bool mouseAwareOnly, int32_t labelNumber) const;
    std::shared_ptr<ILabelElement> ElementAt(int32_t x, int32_t y, bool mouseAwareOnly) const;
    bool HitTestElementAt(std::shared_ptr<ILabelElement> &element, int32_t groupIndex, int32_t &x, int32_t &y,
                          int32_t positionIndex) const;
    bool ElementOffsetAt(const std::shared_ptr<ILabelElement> &element, int32_t positionIndex, int32_t &x, int32_t &y,
                         int32_t &column, int32_t &row) const;
    int16_t ColumnAt(int32_t x, int32_t y) const;
    int16_t RowAt(int32_t x, int32_t y) const;
    std::shared_ptr<PageBox> PageBoxAtPoint(int32_t x, int32_t y, int32_t page, int32_t pageCount,
                                            int32_t positionFilter, bool mouseAwareOnly) const;
    bool HitTestPageBoxAt(std::shared_ptr<PageBox> &box, int32_t &x, int32_t &y, int32_t page, int32_t pageCount,
                          int32_t positionFilter) const;
    // The public hit tests of the control.
    bool HitTestPage(int32_t x, int32_t y) const { return IsPointOnPage(x, y); }
    std::shared_ptr<PageBox> HitTestPageBox(int32_t x, int32_t y) const;
    int16_t HitTestColumn(int32_t x, int32_t y) const { return ColumnAt(x, y); }
    int16_t HitTestRow(int32_t x, int32_t y) const { return RowAt(x, y); }
    std::shared_ptr<ILabelElement> HitTestElement(int32_t x, int32_t y) const { return ElementAt(x, y, false); }
    std::shared_ptr<LabelGroup> HitTestLabelGroup(int32_t x, int32_t y) const { return LabelGroupAt(x, y); }

    // The table of the label positions of the page last drawn.
    const std::vector<PreviewLabelPosition> &Positions() const { return positions_; }
    void ClearPositions() { positions_.clear(); }
    const std::vector<GridExtent> &ColumnExtents() const { return columnExtents_; }
    const std::vector<GridExtent> &RowExtents() const { return rowExtents_; }
    int32_t FirstGroup() const { return firstGroup_; }
    int32_t LastGroup() const { return lastGroup_; }
    int32_t SelectedGroup() const { return selectedGroup_; }
    int32_t FirstLabelOfPage() const { return firstLabel_; }
    int32_t LastLabelOfPage() const { return lastLabel_; }
    int64_t LabelTotal() const { return labelTotal_; }

    // ---- drawing -----------------------------------------------------------
    // One drawing pass into the back buffer (ignored while one runs).
    void RenderPreview();
    // The back buffer to the window (with the mouse-tracking lines).
    void PaintWindow();
    const QImage &BackBuffer() const { return backBuffer_; }
    bool Drawing() const { return drawing_; }
    void SetMouseTracking(bool value) { mouseTracking_ = value; }
    bool GetMouseTracking() const { return mouseTracking_; }
    bool MouseInside() const { return mouseInside_; }
    // Passes run so far.
    int32_t PassCount() const { return passCount_; }

    // ---- scroll bars ---------------------------------------------------------
    cScrollbars &Scrollbars() { return scrollbars_; }
    const cScrollbars &Scrollbars() const { return scrollbars_; }
    bool ContinuosScroll() const { return scrollbars_.ContinuosScroll(); }
    void SetContinuosScroll(bool value) { scrollbars_.SetContinuosScroll(value); }
    void ScrollByKey(int16_t keyCode, int16_t shift) { scrollbars_.ScrollKey(keyCode, shift); }

    // The control's key handling: keyboard scrolling, then KeyDown / KeyUp.
    void KeyDown(int16_t keyCode, int16_t shift);
    void KeyUp(int16_t keyCode, int16_t shift);
    MouseRouter &Router() { return router_; }

    // ---- events to the control -----------------------------------------------
    platform::Event<int16_t> Zoom;
    platform::Event<> MouseEnter;
    platform::Event<> MouseLeave;
    platform::Event<> Paint;
    // (content width, content height by reference, page width, page height,
    // ruler height, ruler width)
    platform::Event<int32_t &, int32_t &, int32_t, int32_t, int32_t, int32_t> Resize;
    // GotFocus: the widget that had the focus before (the sheet's own
    // window when the focus comes back with the window's activation);
    // LostFocus: the widget that receives it (nullptr when the focus
    // leaves the program).
    platform::Event<QWidget *> GotFocus;
    platform::Event<QWidget *> LostFocus;
    platform::Event<bool> VisibilityChanged;
    platform::Event<int32_t> MouseZoom;
    platform::Event<> ScrollH;
    platform::Event<> ScrollV;

protected:
    bool viewportEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend class PreviewPainter;

    // The group of an entry when it is still the one drawn there.
    std::shared_ptr<LabelGroup> EntryGroup(const PreviewLabelPosition &entry) const;
    void FitPageInto(int32_t cw, int32_t ch, int32_t e2);
    void DrawPaper(QPainter &p);
    void DrawLabelGrid(QPainter &p);
    void DrawCropMarks(QPainter &p);
    void DrawSprocketHoles(QPainter &p);
    void DrawSelectedPositions(QPainter &p);
    void DrawPageEdge(QPainter &p);
    void DrawPrinterMargins(QPainter &p);
    void DrawRulers(QPainter &p);
    void DrawRulerHBack(QPainter &p);
    void DrawRulerH(QPainter &p);
    void DrawRulerV(QPainter &p);
    void RenderLabelPositions(QPainter *painter);
    void DrawPosition(QPainter *painter, PreviewLabelPosition &entry, int32_t &lastDrawnGroup);
    void HandleWindowResize();
    void RaiseDrag(QDropEvent *event, int16_t state);
    // Runs f; an error is kept (the first one) and the pass goes on.
    template <typename F> void Step(F &&f);
    void ReportPassError();
    // Runs the handling of a window event: nothing may be thrown from it,
    // so an error of a host handler goes to the control's DrawingError.
    template <typename F> auto InEvent(F &&f) -> decltype(f());
    bool ViewportEventImpl(QEvent *event);
    bool EventImpl(QEvent *event);
    bool FilterWheel(QObject *watched, QEvent *event);
    // The back buffer onto the viewport in its paint event.
    void PaintViewport();
    int32_t ScaleX10(double mm) const;
    int32_t ScaleY10(double mm) const;

    LabelPrinter &owner_;
    cScrollbars scrollbars_;
    MouseRouter router_{owner_, *this};
    bool doubleClickPending_ = false;
    QImage backBuffer_;

    bool runTime_ = true;
    bool scrollRangesSet_ = false;
    int32_t lastZoomMode_ = -1;
    bool labelAnchored_ = false;
    int32_t cw_ = 0, ch_ = 0;
    int32_t P_ = 0, Q_ = 0;
    int32_t labelWpx_ = 0, labelHpx_ = 0, spaceXpx_ = 0, spaceYpx_ = 0;
    int32_t marginLpx_ = 0, marginTpx_ = 0, marginRpx_ = 0, marginBpx_ = 0;
    int32_t RH_ = 0, RW_ = 0;
    int32_t W_ = 0, H_ = 0;
    LongRect page_{0, 0, 0, 0};
    LongRect client_{0, 0, 0, 0};

    std::vector<PreviewLabelPosition> positions_;
    std::vector<GridExtent> columnExtents_;
    std::vector<GridExtent> rowExtents_;
    bool extentsValid_ = false;
    int64_t labelTotal_ = 0;
    int32_t firstLabel_ = 0;
    int32_t lastLabel_ = 0;
    int32_t firstGroup_ = 0, lastGroup_ = 0, selectedGroup_ = 0;

    bool mouseTracking_ = false;
    bool mouseInside_ = false;
    QPoint lastMouse_;
    // The widget that has the program's focus, followed from the
    // application; while the sheet takes the focus it still names the one
    // that had it.
    QPointer<QWidget> focusHolder_;
    // The window's menu bar while it holds the keys the sheet had.
    QPointer<QWidget> menuBarHolds_;
    QMetaObject::Connection focusConnection_;
    bool drawing_ = false;
    bool inPaint_ = false;
    int32_t passCount_ = 0;
    // Resizes that arrive while a refresh runs are handled after it.
    int32_t refreshDepth_ = 0;
    int32_t eventDepth_ = 0;
    bool pendingResize_ = false;
    int32_t resizeDepth_ = 0;
    // The first error of a pass, raised again once the pass is done.
    std::exception_ptr passError_;
    platform::Connection passConnection_;
    platform::Connection clearConnection_;
    platform::Connection scrollHConnection_;
    platform::Connection scrollVConnection_;
    platform::Connection resizeConnection_;
    platform::Connection zoomConnection_;
    int32_t lastRelayoutCount_ = 0;
    // A pass asked for while the control was hidden; run at the next paint.
    bool deferredPass_ = false;
    void RunPass(bool shown = false);
};

} // namespace kvLabelPrinter5
