#include "engine/render/SheetRenderer.h"

#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/render/DrawingResources.h"
#include "engine/render/LabelRenderer.h"
#include "engine/render/PageBoxRenderer.h"
#include "engine/render/RenderEvents.h"
#include "platform/VbMath.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace kvLabelPrinter5 {

namespace {

void CellOf(const LabelPrinter &control, int64_t cell, int16_t &column, int16_t &row)
{
    const int64_t rows = control.LabelRows();
    const int64_t cols = control.LabelCols();
    if (control.RenderingOrder() == kvRO_ColThenRow) {
        row = static_cast<int16_t>((cell - 1) / cols + 1);
        column = static_cast<int16_t>((cell - 1) % cols + 1);
    } else {
        column = static_cast<int16_t>((cell - 1) / rows + 1);
        row = static_cast<int16_t>((cell - 1) % rows + 1);
    }
}

} // namespace

std::vector<SheetLabel> LabelsOfPage(const LabelPrinter &control, int32_t page)
{
    std::vector<SheetLabel> labels;
    const int64_t rows = control.LabelRows();
    const int64_t cols = control.LabelCols();
    const int64_t perSheet = rows * cols;
    if (page < 1 || perSheet <= 0)
        return labels;
    const int64_t skipped = std::clamp<int64_t>(PositionNumber(control.RenderingOrder(), int32_t(rows), int32_t(cols),
                                                               std::max<int32_t>(1, control.StartRow()),
                                                               std::max<int32_t>(1, control.StartCol())) -
                                                    1,
                                                0, perSheet - 1);
    int64_t label = page == 1 ? 1 : perSheet - skipped + int64_t(page - 2) * perSheet + 1;
    int64_t cell = page == 1 ? skipped + 1 : 1;
    const int64_t total = control.TotalLabels();
    // The group of the first label, then on through the groups.
    const auto &groups = control.LabelGroupList();
    size_t g = 0;
    int64_t before = 0; // labels of the groups in front of groups[g]
    if (label <= total)
        std::tie(g, before) = control.LabelGroups()->GroupOfLabel(label);
    auto advanceTo = [&](int64_t n) {
        while (g < groups.size() && (!groups[g] || before + std::max(0, groups[g]->Quantity()) < n)) {
            before += groups[g] ? std::max(0, groups[g]->Quantity()) : 0;
            ++g;
        }
        return g < groups.size();
    };
    for (; cell <= perSheet && label <= total; ++cell, ++label) {
        if (!advanceTo(label))
            break;
        SheetLabel l;
        l.labelNumber = static_cast<int32_t>(label);
        l.groupIndex = static_cast<int32_t>(g + 1);
        CellOf(control, cell, l.column, l.row);
        labels.push_back(l);
    }
    return labels;
}

std::vector<QRectF> RenderSheetPage(LabelPrinter &control, const RenderSurface &s, int32_t page, double offsetX,
                                    double offsetY)
{
    const std::vector<SheetLabel> labels = LabelsOfPage(control, page);
    PageBoxPass pass;
    pass.page = page;
    pass.firstLabel = labels.empty() ? 0 : labels.front().labelNumber;
    pass.lastLabel = labels.empty() ? 0 : labels.back().labelNumber;
    pass.offsetX = offsetX;
    pass.offsetY = offsetY;
    pass.scale = 1.0f;
    pass.position = kvPBR_BelowLabels;
    RenderPageBoxes(control, s, pass);

    std::vector<QRectF> boxes;
    const double pitchX = double(control.LabelWidth()) + control.LabelSpaceX();
    const double pitchY = double(control.LabelHeight()) + control.LabelSpaceY();
    const auto &groups = control.LabelGroupList();
    for (const SheetLabel &l : labels) {
        const std::shared_ptr<LabelGroup> group = groups[size_t(l.groupIndex - 1)];
        const QRectF box(control.MarginLeft() + (l.column - 1) * pitchX - offsetX,
                         control.MarginTop() + (l.row - 1) * pitchY + offsetY, control.LabelWidth(),
                         control.LabelHeight());
        boxes.push_back(box);
        const LabelPosition pos{page, l.column, l.row, l.labelNumber};
        SetGroupQuantityLock(*group, true);
        try {
            RaiseRenderProcessPosition(control, group, true, pos, kvRP_Print);
            group->RenderForPrint(s, box, page, l.column, l.row, l.labelNumber, control);
        } catch (...) {
            SetGroupQuantityLock(*group, false);
            throw;
        }
        SetGroupQuantityLock(*group, false);
    }
    pass.position = kvPBR_AboveLabels;
    RenderPageBoxes(control, s, pass);
    return boxes;
}

void DrawCropMarks(LabelPrinter &control, const RenderSurface &s, const std::vector<QRectF> &labelBoxes, double x0,
                   double y0)
{
    const int32_t mode = control.CropMarksMode();
    if (mode == 0 || control.CropMarksColor() == platform::OleColor(-1))
        return;
    ColorPlus fill;
    fill.SetSolid(platform::OleColorToRgb(control.CropMarksColor()));
    const auto pen = GetSolidPen(&fill, 1, 3, 0, 0, 0);
    if (!pen)
        return;
    QPainter &painter = *s.painter;
    painter.save();
    painter.setTransform(s.base);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(PenOnSurface(*pen, s));
    const double W = control.PaperWidth();
    const double H = control.PaperHeight();
    if (mode == 4) {
        if (!labelBoxes.empty()) {
            const int32_t shape = control.LabelShape();
            float radius = 0;
            if (shape == 1) {
                const QRectF &f = labelBoxes.front();
                const LongRect r{platform::RoundToInt(f.left()), platform::RoundToInt(f.top()),
                                 platform::RoundToInt(f.left()) + platform::RoundToInt(f.width()),
                                 platform::RoundToInt(f.top()) + platform::RoundToInt(f.height())};
                int32_t cw = 0, ch = 0;
                RoundRegionCornerSize(r, control.LabelShapeRoundRectRatio(), cw, ch);
                radius = float(platform::RoundToInt((cw + ch) / 2.0));
            }
            for (const QRectF &b : labelBoxes) {
                const QRectF rounded(platform::RoundHalfEven(b.left()), platform::RoundHalfEven(b.top()),
                                     platform::RoundHalfEven(b.width()), platform::RoundHalfEven(b.height()));
                if (shape == 0 || (shape == 1 && (radius == 0 || control.LabelShapeRoundRectRatio() == 0)))
                    painter.drawRect(rounded);
                else if (shape == 2)
                    painter.drawEllipse(rounded);
                else if (shape == 1)
                    painter.drawPath(CreateShapePath(1, b, radius).value_or(QPainterPath()));
            }
        }
        painter.restore();
        return;
    }
    auto horizontal = [&](double y) {
        if (mode == 1) {
            painter.drawLine(QPointF(-x0, y), QPointF(25.4 - x0, y));
            painter.drawLine(QPointF(W - 25.4 - x0, y), QPointF(W - x0, y));
        } else if (mode == 2) {
            painter.drawLine(QPointF(-x0, y), QPointF(control.MarginLeft() - x0, y));
            painter.drawLine(QPointF(W - control.MarginRight() - x0, y), QPointF(W - x0, y));
        } else if (mode == 3) {
            painter.drawLine(QPointF(-x0, y), QPointF(W - x0, y));
        }
    };
    auto vertical = [&](double x) {
        if (mode == 1) {
            painter.drawLine(QPointF(x, -y0), QPointF(x, 25.4 - y0));
            painter.drawLine(QPointF(x, H - 25.4 - y0), QPointF(x, H - y0));
        } else if (mode == 2) {
            painter.drawLine(QPointF(x, -y0), QPointF(x, control.MarginTop() - y0));
            painter.drawLine(QPointF(x, H - control.MarginBottom() - y0), QPointF(x, H - y0));
        } else if (mode == 3) {
            painter.drawLine(QPointF(x, -y0), QPointF(x, H - y0));
        }
    };
    const double pitchX = double(control.LabelWidth()) + control.LabelSpaceX();
    const double pitchY = double(control.LabelHeight()) + control.LabelSpaceY();
    for (int j = 0; j < control.LabelRows(); ++j) {
        const double y = control.MarginTop() + j * pitchY - y0;
        if (y > 0)
            horizontal(y);
        const double y2 = y + control.LabelHeight();
        if (y2 < H)
            horizontal(y2);
    }
    for (int j = 0; j < control.LabelCols(); ++j) {
        const double x = control.MarginLeft() + j * pitchX - x0;
        if (x > 0)
            vertical(x);
        const double x2 = x + control.LabelWidth();
        if (x2 < W)
            vertical(x2);
    }
    painter.restore();
}

QImage RenderPageImage(LabelPrinter &control, int32_t page, float resolution)
{
    if (page < 1 || page > EffectivePageCount(control))
        return QImage();
    if (!(resolution > 0) || !std::isfinite(resolution))
        return QImage();
    QImage image = AllocateRenderImage(control.PaperWidth() / kMmPerInch * resolution,
                                       control.PaperHeight() / kMmPerInch * resolution, resolution);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    if (!painter.isActive())
        return QImage();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const RenderSurface s = RenderSurface::Millimetres(painter, resolution, resolution);
    const std::vector<QRectF> boxes = RenderSheetPage(control, s, page, 0, 0);
    DrawCropMarks(control, s, boxes, 0, 0);
    painter.end();
    return image;
}

} // namespace kvLabelPrinter5
