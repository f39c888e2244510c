#include "engine/print/PrintSheet.h"

#include "engine/control/SharedProcedures.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/ModelTypes.h"
#include "platform/OleColor.h"
#include "platform/VbMath.h"

#include <QPainterPath>
#include <algorithm>

namespace kvLabelPrinter5 {

LabelSequence::LabelSequence(const std::vector<std::shared_ptr<LabelGroup>> &groups)
{
    int64_t total = 0;
    for (const auto &g : groups) {
        if (!g || g->Quantity() <= 0)
            continue;
        total += g->Quantity();
        groups_.push_back(g);
        ends_.push_back(total);
    }
}

std::shared_ptr<LabelGroup> LabelSequence::GroupOf(int64_t n) const
{
    if (n < 1 || n > TotalLabels())
        return nullptr;
    const auto it = std::lower_bound(ends_.begin(), ends_.end(), n);
    return groups_[static_cast<size_t>(it - ends_.begin())];
}

SheetLabels LabelsOfPage(const SheetLayout &sheet, int64_t totalLabels, int32_t page)
{
    const int64_t perPage = sheet.PositionsPerPage();
    const int64_t skipped = sheet.SkippedPositions();
    SheetLabels r;
    if (page < 1 || perPage < 1)
        return r;
    r.first = page == 1 ? 1 : (static_cast<int64_t>(page) - 1) * perPage - skipped + 1;
    const int64_t onSheet = page == 1 ? perPage - skipped : perPage;
    r.last = std::min(totalLabels, r.first + onSheet - 1);
    return r;
}

void DrawPrintSheet(QPainter &painter, const SheetLayout &sheet, const LabelSequence &labels, int32_t page,
                    QPointF offset, const SheetSteps &steps, int32_t &printedLabels, std::vector<LabelBox> &boxes)
{
    const SheetLabels range = LabelsOfPage(sheet, labels.TotalLabels(), page);
    const int32_t first = static_cast<int32_t>(std::min<int64_t>(range.first, INT32_MAX));
    const int32_t last = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(range.last, 0), INT32_MAX));
    if (steps.pageBoxes)
        steps.pageBoxes(painter, kPageBoxesBelow, page, first, last);
    boxes.clear();
    for (int64_t n = range.first; n <= range.last; ++n) {
        const LabelPlace place = sheet.PlaceOfLabel(n);
        LabelBox box = sheet.LabelBoxAt(place.row, place.col);
        box.left -= offset.x();
        box.top -= offset.y();
        boxes.push_back(box);
        if (steps.label)
            steps.label(painter, labels.GroupOf(n), box, page, static_cast<int16_t>(place.col),
                        static_cast<int16_t>(place.row), static_cast<int32_t>(n));
        ++printedLabels;
    }
    if (steps.pageBoxes)
        steps.pageBoxes(painter, kPageBoxesAbove, page, first, last);
    DrawCropMarks(painter, sheet, boxes, offset);
}

void DrawCropMarks(QPainter &painter, const SheetLayout &sheet, const std::vector<LabelBox> &boxes, QPointF offset)
{
    if (sheet.cropMarksMode == kvCM_None || sheet.cropMarksColor == static_cast<platform::OleColor>(-1))
        return;
    const platform::OleColor rgb = platform::OleColorToRgb(sheet.cropMarksColor);
    QPen pen(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    pen.setCosmetic(true); // one device pixel
    pen.setWidth(1);
    pen.setStyle(Qt::DashDotLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double w = sheet.paperWidth, h = sheet.paperHeight;
    const double x0 = offset.x(), y0 = offset.y();
    auto line = [&](double xa, double ya, double xb, double yb) { painter.drawLine(QPointF(xa, ya), QPointF(xb, yb)); };
    auto horizontal = [&](double y) {
        switch (sheet.cropMarksMode) {
        case kvCM_ShortLines:
            line(-x0, y, 25.4 - x0, y);
            line(w - 25.4 - x0, y, w - x0, y);
            break;
        case kvCM_Margins:
            line(-x0, y, sheet.marginLeft - x0, y);
            line(w - sheet.marginRight - x0, y, w - x0, y);
            break;
        default: line(-x0, y, w - x0, y); break;
        }
    };
    auto vertical = [&](double x) {
        switch (sheet.cropMarksMode) {
        case kvCM_ShortLines:
            line(x, -y0, x, 25.4 - y0);
            line(x, h - 25.4 - y0, x, h - y0);
            break;
        case kvCM_Margins:
            line(x, -y0, x, sheet.marginTop - y0);
            line(x, h - sheet.marginBottom - y0, x, h - y0);
            break;
        default: line(x, -y0, x, h - y0); break;
        }
    };
    if (sheet.cropMarksMode == kvCM_LabelBorder) {
        double radius = 0;
        if (!boxes.empty() && sheet.labelShape == kvOTRoundRectangle) {
            const LabelBox &b = boxes.front();
            const double bw = platform::RoundHalfEven(b.left + b.width) - platform::RoundHalfEven(b.left);
            const double bh = platform::RoundHalfEven(b.top + b.height) - platform::RoundHalfEven(b.top);
            radius = platform::RoundHalfEven((bw + bh) / 2 * sheet.labelShapeRoundRectRatio);
        }
        for (const LabelBox &b : boxes) {
            const QRectF rounded(platform::RoundHalfEven(b.left), platform::RoundHalfEven(b.top),
                                 platform::RoundHalfEven(b.width), platform::RoundHalfEven(b.height));
            if (sheet.labelShape == kvOTRectangle || (sheet.labelShape == kvOTRoundRectangle && radius <= 0))
                painter.drawRect(rounded);
            else if (sheet.labelShape == kvOTRoundRectangle)
                painter.drawPath(RoundRectPath(static_cast<float>(b.left), static_cast<float>(b.top),
                                               static_cast<float>(b.width), static_cast<float>(b.height),
                                               static_cast<float>(radius)));
            else if (sheet.labelShape == kvOTElliptical)
                painter.drawEllipse(rounded);
        }
    } else if (sheet.cropMarksMode >= kvCM_ShortLines && sheet.cropMarksMode <= kvCM_CrossPage) {
        const double pitchY = sheet.labelSpaceY + sheet.LabelHeight();
        const double pitchX = sheet.labelSpaceX + sheet.LabelWidth();
        for (int j = 0; j < sheet.labelRows; ++j) {
            const double y = sheet.marginTop + j * pitchY - y0;
            if (y > 0)
                horizontal(y);
            const double y2 = y + sheet.LabelHeight();
            if (y2 < h)
                horizontal(y2);
        }
        for (int j = 0; j < sheet.labelCols; ++j) {
            const double x = sheet.marginLeft + j * pitchX - x0;
            if (x > 0)
                vertical(x);
            const double x2 = x + sheet.LabelWidth();
            if (x2 < w)
                vertical(x2);
        }
    }
    painter.restore();
}

} // namespace kvLabelPrinter5
