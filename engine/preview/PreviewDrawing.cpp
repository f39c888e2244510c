// One drawing pass of the preview into its back buffer, and the copy of the
// back buffer to the window.
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/HatchStyles.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/ModelTypes.h"
#include "engine/model/PageBox.h"
#include "engine/preview/PreviewHost.h"
#include "engine/preview/PreviewShapes.h"
#include "engine/preview/cPreview.h"
#include "platform/OleColor.h"
#include "platform/VbMath.h"

#include <QCursor>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

namespace kvLabelPrinter5 {

using platform::MulDiv;
using platform::RoundToInt;

namespace {

constexpr platform::OleColor kNoColor = 0xFFFFFFFFu;

QColor Rgb(platform::OleColor color)
{
    return platform::ToQColor(color);
}

// Dash styles of the selection frames (0..5, 5 drawn solid) and pen styles
// of the margin lines (0..6, 5 none).
Qt::PenStyle DashStyle(int32_t style)
{
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QPen CosmeticPen(const QColor &color, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(color);
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setStyle(style);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

template <typename F> void cPreview::Step(F &&f)
{
    try {
        f();
    } catch (...) {
        if (!passError_)
            passError_ = std::current_exception();
    }
}

void cPreview::ReportPassError()
{
    std::exception_ptr error = passError_;
    passError_ = nullptr;
    PreviewHost::ReportError(owner_, error, eventDepth_ == 0);
}

void cPreview::RenderPreview()
{
    if (drawing_)
        return;
    drawing_ = true;
    struct Running {
        bool &flag;
        ~Running() { flag = false; }
    } running{drawing_};
    ++passCount_;
    firstGroup_ = lastGroup_ = selectedGroup_ = 0;
    if (backBuffer_.isNull())
        backBuffer_ = QImage(std::max(cw_, 1), std::max(ch_, 1), QImage::Format_RGB32);

    QPainter painter(&backBuffer_);
    // Background.
    painter.fillRect(QRect(0, 0, cw_ + 1, ch_ + 1), Rgb(owner_.ColorBack()));
    PlacePage();
    Step([&] { PreviewHost::ClearRenderedFlags(owner_); });

    if (owner_.ShouldDrawContent()) {
        const QRect pageClip(page_.left, page_.top, page_.right - page_.left + 1, page_.bottom - page_.top + 1);
        Step([&] { PreviewHost::RaisePreviewDraw(owner_, &painter, page_, true); });
        painter.save();
        painter.setClipRect(pageClip);
        Step([&] { DrawPaper(painter); });
        if (runTime_) {
            Step([&] { PreviewHost::DrawLayoutScreenImage(owner_, painter, page_); });
            Step([&] {
                PreviewHost::RenderPageBoxes(owner_, painter, page_, client_, kvPBR_BelowLabels, firstLabel_,
                                             lastLabel_);
            });
            Step([&] { RenderLabelPositions(&painter); });
        } else {
            positions_.clear();
        }
        Step([&] { DrawLabelGrid(painter); });
        if (runTime_) {
            Step([&] {
                PreviewHost::RenderPageBoxes(owner_, painter, page_, client_, kvPBR_AboveLabels, firstLabel_,
                                             lastLabel_);
            });
            Step([&] { DrawCropMarks(painter); });
            if (owner_.LayoutContinousForm())
                Step([&] { DrawSprocketHoles(painter); });
            // An error here ends only this step.
            try {
                DrawSelectedPositions(painter);
            } catch (...) {
            }
        }
        painter.restore();
        Step([&] { DrawPageEdge(painter); });
        if (runTime_)
            Step([&] { DrawPrinterMargins(painter); });
        Step([&] { DrawRulers(painter); });
        Step([&] { PreviewHost::RaisePreviewDraw(owner_, &painter, page_, false); });
    }
    painter.end();
    PaintWindow();
    Step([&] { PreviewHost::RaisePreviewRenderComplete(owner_, firstGroup_, lastGroup_, selectedGroup_); });
}

void cPreview::DrawPaper(QPainter &p)
{
    const int32_t x = std::max(page_.left, 0);
    const int32_t y = std::max(page_.top, 0);
    const int32_t width = std::min(page_.right, cw_) - x + 1;
    const int32_t height = std::min(page_.bottom, ch_) - y - 1;
    p.setClipping(false);
    const int32_t s = owner_.ShadowSize();
    if (s != 0) {
        platform::OleColor back = owner_.ColorBack();
        const QColor shadow = Rgb(DarkenRgb(back, 64));
        if (height > 0 && s > 0)
            p.fillRect(QRect(x + width, y + s, s, height), shadow);
        if (width > 0 && s > 0)
            p.fillRect(QRect(x + s, y + height, width, s), shadow);
    }
    if (width > 0 && height > 0)
        p.fillRect(QRect(x, y, width, height), Rgb(owner_.ColorPaper()));
    p.setClipping(true);
}

void cPreview::RenderLabelPositions(QPainter *painter)
{
    positions_.clear();
    const auto &groups = owner_.LabelGroupList();
    labelTotal_ = 0;
    firstLabel_ = 0;
    lastLabel_ = 0;
    if (groups.empty())
        return;
    // Label numbers run across the groups in collection order.
    std::vector<int64_t> groupEnds;
    groupEnds.reserve(groups.size());
    for (const auto &g : groups) {
        labelTotal_ += g ? g->Quantity() : 0;
        groupEnds.push_back(labelTotal_);
        if (g)
            PreviewHost::ResetFirstDisplay(*g);
    }
    const int32_t rows = owner_.LabelRows();
    const int32_t cols = owner_.LabelCols();
    const int32_t cells = static_cast<int16_t>(rows * cols);
    const int32_t order = owner_.RenderingOrder();
    const int32_t page = owner_.Page();
    int32_t row = 1;
    int32_t col = 1;
    int64_t first = 1;
    if (page <= 1) {
        row = owner_.StartRow();
        col = owner_.StartCol();
    } else {
        first = int64_t(page - 1) * cells - PositionNumber(order, rows, cols, owner_.StartRow(), owner_.StartCol()) + 2;
    }
    firstLabel_ = static_cast<int32_t>(first);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    double colPitch = 0, rowPitch = 0;
    GetLabelGridMetrics(left, top, right, bottom, colPitch, rowPitch);
    positions_.reserve(size_t(std::max(cells, 0)));
    int32_t lastDrawnGroup = 0;
    size_t groupCursor = 0;
    for (int64_t n = first;
         n <= labelTotal_ && n <= first + cells && row <= rows && col <= cols && row >= 1 && col >= 1; ++n) {
        lastLabel_ = static_cast<int32_t>(n);
        while (groupCursor < groupEnds.size() && groupEnds[groupCursor] < n)
            ++groupCursor;
        PreviewLabelPosition entry;
        if (groupCursor < groups.size() && groups[groupCursor]) {
            entry.GroupIndex = groups[groupCursor]->Index();
            entry.Group = groups[groupCursor];
        }
        const int32_t dx = RoundToInt((col - 1) * colPitch);
        const int32_t dy = RoundToInt((row - 1) * rowPitch);
        entry.LabelRect = {left + dx, top + dy, right + dx, bottom + dy};
        entry.Column = static_cast<int16_t>(col);
        entry.Row = static_cast<int16_t>(row);
        entry.LabelNumber = static_cast<int32_t>(n);
        positions_.push_back(entry);
        PreviewLabelPosition &stored = positions_.back();
        const int32_t g = stored.GroupIndex;
        if (RectsOverlap(stored.LabelRect, client_)) {
            stored.OnScreen = true;
            if (g > 0) {
                if (firstGroup_ == 0)
                    firstGroup_ = g;
                lastGroup_ = g;
                PreviewHost::NoteFirstDisplay(*groups[size_t(g - 1)], page, row, col);
            }
        }
        if (g > 0)
            DrawPosition(painter, stored, lastDrawnGroup);
        // Next cell.
        if (order == kvRO_RowThenCol) {
            if (++row > rows) {
                row = 1;
                if (++col > cols)
                    break;
            }
        } else {
            if (++col > cols) {
                col = 1;
                if (++row > rows)
                    break;
            }
        }
    }
}

void cPreview::DrawPosition(QPainter *painter, PreviewLabelPosition &entry, int32_t &lastDrawnGroup)
{
    const auto &groups = owner_.LabelGroupList();
    std::shared_ptr<LabelGroup> group = groups[size_t(entry.GroupIndex - 1)];
    const int32_t page = owner_.Page();
    if (!entry.OnScreen) {
        Step([&] {
            PreviewHost::RaiseRenderProcessPosition(owner_, group, false, page, entry.Column, entry.Row,
                                                    entry.LabelNumber);
        });
        return;
    }
    if (owner_.PreviewHideReplicas() && entry.GroupIndex == lastDrawnGroup) {
        entry.IsReplica = true;
        Step([&] {
            PreviewHost::RaiseRenderPreviewReplica(owner_, group, page, entry.Column, entry.Row, entry.LabelNumber);
        });
        Step([&] { PreviewHost::DrawReplicaCross(owner_, *painter, entry.LabelRect); });
        return;
    }
    bool selected = false;
    Step([&] {
        PreviewHost::QuantityLock lock(*group);
        PreviewHost::RaiseRenderProcessPosition(owner_, group, true, page, entry.Column, entry.Row, entry.LabelNumber);
        selected = PreviewHost::RenderLabel(owner_, *group, *painter, entry.LabelRect, page_, client_, page,
                                            entry.Column, entry.Row, entry.LabelNumber);
    });
    if (selected)
        selectedGroup_ = entry.GroupIndex;
    if (group->Selected() && owner_.IsSelectionShown()) {
        selectedGroup_ = entry.GroupIndex;
        entry.IsSelected = true;
    }
    lastDrawnGroup = entry.GroupIndex;
}

void cPreview::DrawLabelGrid(QPainter &p)
{
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    double colPitch = 0, rowPitch = 0;
    GetLabelGridMetrics(left, top, right, bottom, colPitch, rowPitch);
    if (right <= left || bottom <= top)
        return;
    const platform::OleColor outline = owner_.ColorOutline();
    const platform::OleColor empty = owner_.ColorEmpty();
    const bool drawOutline = outline != kNoColor;
    const bool hatch =
        platform::OleColorToRgb(owner_.ColorPaper()) != platform::OleColorToRgb(empty) && empty != kNoColor;
    const int32_t shape = owner_.LabelShape();
    const double ratio = owner_.LabelShapeRoundRectRatio();
    const int32_t radius = GridCornerRadius({left, top, right, bottom}, shape, ratio);
    const int32_t rows = owner_.LabelRows();
    const int32_t cols = owner_.LabelCols();
    columnExtents_.assign(size_t(std::max(cols, 0)), GridExtent{});
    rowExtents_.assign(size_t(std::max(rows, 0)), GridExtent{});
    extentsValid_ = true;
    int64_t total = 0;
    for (const auto &g : owner_.LabelGroupList())
        total += g ? g->Quantity() : 0;
    const int32_t order = owner_.RenderingOrder();
    const int32_t start = PositionNumber(order, rows, cols, owner_.StartRow(), owner_.StartCol());
    const int64_t cells = int64_t(cols) * rows;
    // A control that has not yet been given a page shows page 1.
    const int32_t page = std::max(owner_.Page(), 1);
    const bool lastPage = page >= owner_.PageCount();
    const bool spaceX = RoundToInt(owner_.LabelSpaceX()) != 0;
    const bool spaceY = RoundToInt(owner_.LabelSpaceY()) != 0;
    const QBrush hatchBrush = HatchBrush(kvHS_HatchStyleDarkUpwardDiagonal, Rgb(empty));
    const QPen pen = CosmeticPen(Rgb(outline));
    p.setRenderHint(QPainter::Antialiasing, shape != kvOTRectangle);
    for (int32_t r = 1; r <= rows; ++r) {
        const int32_t dy = RoundToInt((r - 1) * rowPitch);
        GridExtent &re = rowExtents_[size_t(r - 1)];
        re.first = top + dy;
        if (spaceY || r == rows)
            re.second = bottom + dy;
        // Whole rows below the window need no cells drawn.
        const bool rowVisible = top + dy <= ch_ && bottom + dy >= 0;
        for (int32_t c = 1; c <= cols; ++c) {
            const int32_t dx = RoundToInt((c - 1) * colPitch);
            if (r == 1) {
                GridExtent &ce = columnExtents_[size_t(c - 1)];
                ce.first = left + dx;
                if (spaceX || c == cols)
                    ce.second = right + dx;
            }
            if (!rowVisible)
                continue;
            const LongRect cell{left + dx, top + dy, right + dx, bottom + dy};
            if (!RectsOverlap(cell, client_))
                continue;
            const QPainterPath path =
                LabelShapePath(shape, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top, radius);
            if (hatch && runTime_) {
                const int32_t number = PositionNumber(order, rows, cols, r, c);
                const bool before = page == 1 && number < start;
                const bool after = lastPage && number + cells * (page - 1) > total + start - 1;
                if (before || after)
                    p.fillPath(path, hatchBrush);
            }
            if (drawOutline) {
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawPath(path);
            }
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void cPreview::DrawCropMarks(QPainter &p)
{
    const int32_t mode = owner_.CropMarksMode();
    if (mode == kvCM_None)
        return;
    p.setPen(CosmeticPen(Rgb(owner_.CropMarksColor()), Qt::DashDotLine));
    p.setBrush(Qt::NoBrush);
    if (mode == kvCM_LabelBorder) {
        if (positions_.empty())
            return;
        const int32_t shape = owner_.LabelShape();
        const int32_t radius = GridCornerRadius(positions_.front().LabelRect, shape, owner_.LabelShapeRoundRectRatio());
        for (const auto &e : positions_) {
            if (!e.OnScreen)
                continue;
            const LongRect &r = e.LabelRect;
            p.drawPath(LabelShapePath(shape, r.left, r.top, r.right - r.left, r.bottom - r.top, radius));
        }
        return;
    }
    const bool noTop = owner_.MarginTop() == 0;
    const bool noBottom = owner_.MarginBottom() == 0;
    const bool noLeft = owner_.MarginLeft() == 0;
    const bool noRight = owner_.MarginRight() == 0;
    int32_t lenL = 0, lenR = 0, lenT = 0, lenB = 0;
    const int32_t pw = RoundToInt(owner_.PaperWidth() * 10.0);
    const int32_t ph = RoundToInt(owner_.PaperHeight() * 10.0);
    if (mode == kvCM_Margins) {
        lenL = ScaleX10(owner_.MarginLeft());
        lenR = ScaleX10(owner_.MarginRight());
        lenT = ScaleY10(owner_.MarginTop());
        lenB = ScaleY10(owner_.MarginBottom());
    } else if (mode == kvCM_ShortLines) {
        lenL = lenR = MulDiv(254, W_, pw);
        lenT = lenB = MulDiv(254, H_, ph);
    }
    const auto lineH = [&](int32_t y, int32_t x1, int32_t x2) { p.drawLine(x1, y, x2, y); };
    const auto lineV = [&](int32_t x, int32_t y1, int32_t y2) { p.drawLine(x, y1, x, y2); };
    const size_t rows = rowExtents_.size();
    const size_t cols = columnExtents_.size();
    for (size_t i = 0; extentsValid_ && i < rows; ++i) {
        const GridExtent &e = rowExtents_[i];
        const bool topOk = !(i == 0 && noTop);
        const bool bottomOk = e.second != 0 && !(i + 1 == rows && noBottom);
        for (int side = 0; side < 2; ++side) {
            const bool ok = side == 0 ? topOk : bottomOk;
            const int32_t y = side == 0 ? e.first : e.second;
            if (!ok)
                continue;
            if (mode == kvCM_CrossPage) {
                lineH(y, page_.left, page_.right);
            } else {
                lineH(y, page_.left, page_.left + lenL);
                lineH(y, page_.right - lenR, page_.right);
            }
        }
    }
    for (size_t i = 0; extentsValid_ && i < cols; ++i) {
        const GridExtent &e = columnExtents_[i];
        const bool leftOk = !(i == 0 && noLeft);
        const bool rightOk = e.second != 0 && !(i + 1 == cols && noRight);
        for (int side = 0; side < 2; ++side) {
            const bool ok = side == 0 ? leftOk : rightOk;
            const int32_t x = side == 0 ? e.first : e.second;
            if (!ok)
                continue;
            if (mode == kvCM_CrossPage) {
                lineV(x, page_.top, page_.bottom);
            } else {
                lineV(x, page_.top, page_.top + lenT);
                lineV(x, page_.bottom - lenB, page_.bottom);
            }
        }
    }
}

void cPreview::DrawSprocketHoles(QPainter &p)
{
    const float marginLeft = owner_.MarginLeft();
    const float marginRight = owner_.MarginRight();
    if (!(marginLeft > 7.5f || marginRight > 7.5f))
        return;
    const int32_t pw = RoundToInt(owner_.PaperWidth() * 10.0);
    const int32_t ph = RoundToInt(owner_.PaperHeight() * 10.0);
    const QRect leftHole(QPoint(page_.left + MulDiv(40, W_, pw), page_.top + MulDiv(90, H_, ph)),
                         QPoint(page_.left + MulDiv(75, W_, pw) - 1, page_.top + MulDiv(125, H_, ph) - 1));
    const int32_t shift = W_ - MulDiv(115, W_, pw);
    const int32_t pitch = MulDiv(125, H_, ph);
    if (pitch <= 0)
        return;
    const QRect client(0, 0, cw_, ch_);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(owner_.ColorOutline()));
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int32_t offset = 0; offset <= H_; offset += pitch) {
        const QRect l = leftHole.translated(0, offset);
        if (marginLeft >= 7.5f && l.intersects(client))
            p.drawEllipse(l);
        const QRect r = l.translated(shift, 0);
        if (marginRight >= 7.5f && r.intersects(client))
            p.drawEllipse(r);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void cPreview::DrawSelectedPositions(QPainter &p)
{
    bool any = false;
    for (const auto &e : positions_)
        any = any || e.IsSelected;
    if (!any)
        return;
    for (const auto &e : positions_)
        if (e.IsSelected)
            PreviewHost::DrawLabelSelection(owner_, p, e.LabelRect);
}

void cPreview::DrawPageEdge(QPainter &p)
{
    p.setPen(CosmeticPen(Rgb(owner_.ColorEdge())));
    p.setBrush(Qt::NoBrush);
    p.drawRect(page_.left, page_.top, page_.right - page_.left, page_.bottom - page_.top - 1);
}

void cPreview::DrawPrinterMargins(QPainter &p)
{
    const int32_t mode = owner_.MarginMode();
    if (mode == 5)
        return;
    float left = 0, top = 0, right = 0, bottom = 0;
    if (!PreviewHost::PrinterMarginsMm(owner_, left, top, right, bottom))
        return;
    const int32_t x1 = page_.left + ScaleX10(left);
    const int32_t y1 = page_.top + ScaleY10(top);
    const int32_t x2 = page_.left + W_ - ScaleX10(right);
    const int32_t y2 = page_.top + H_ - ScaleY10(bottom);
    p.setPen(CosmeticPen(Rgb(owner_.ColorMargins()), DashStyle(mode)));
    p.drawLine(x1, 0, x1, ch_);
    p.drawLine(x2, 0, x2, ch_);
    p.drawLine(0, y1, cw_, y1);
    p.drawLine(0, y2, cw_, y2);
}

// ---- the copy to the window ------------------------------------------------------

void cPreview::PaintWindow()
{
    if (!viewport()->isVisible()) {
        viewport()->update();
        return;
    }
    if (inPaint_)
        viewport()->update();
    else
        viewport()->repaint();
}

void cPreview::PaintViewport()
{
    inPaint_ = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{inPaint_};
    Paint.Raise();
    QPainter p(viewport());
    if (!owner_.ScreenUpdate() || backBuffer_.isNull()) {
        p.fillRect(viewport()->rect(), Rgb(owner_.ColorBack()));
        PreviewHost::RaisePaint(owner_);
        return;
    }
    Step([&] { PreviewHost::RaisePreviewRender(owner_, &p, page_, true); });
    p.drawImage(0, 0, backBuffer_);
    if (backBuffer_.width() < viewport()->width() || backBuffer_.height() < viewport()->height()) {
        const QColor back = Rgb(owner_.ColorBack());
        p.fillRect(QRect(backBuffer_.width(), 0, viewport()->width(), viewport()->height()), back);
        p.fillRect(QRect(0, backBuffer_.height(), viewport()->width(), viewport()->height()), back);
    }
    if (mouseTracking_ && mouseInside_) {
        const QPoint cursor = lastMouse_;
        p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
        p.setPen(CosmeticPen(Rgb(owner_.ColorRulerVFore())));
        p.drawLine(4, cursor.y(), viewport()->width() - 4, cursor.y());
        p.setPen(CosmeticPen(Rgb(owner_.ColorRulerHFore())));
        p.drawLine(cursor.x(), 4, cursor.x(), viewport()->height() - 4);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    Step([&] { PreviewHost::RaisePreviewRender(owner_, &p, page_, false); });
    p.end();
    PreviewHost::RaisePaint(owner_);
    if (passError_ && refreshDepth_ == 0)
        ReportPassError();
}

} // namespace kvLabelPrinter5
