// One printed sheet of the control's job: where its labels go, which label
// group each of them comes from, and the crop marks around them. The
// drawing of a label and of the page boxes is handed in as steps, so the
// sheet walk does not depend on the renderer.
#pragma once

#include "engine/control/SheetLayout.h"

#include <QPainter>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {

class LabelGroup;

// Which group prints label n of the job: the groups in their order, each
// repeated Quantity times (a group of quantity 0 adds nothing). Keeps one
// running total per group, not one entry per label.
class LabelSequence {
public:
    explicit LabelSequence(const std::vector<std::shared_ptr<LabelGroup>> &groups);
    int64_t TotalLabels() const { return ends_.empty() ? 0 : ends_.back(); }
    // The group of label n (1-based); null outside 1..TotalLabels.
    std::shared_ptr<LabelGroup> GroupOf(int64_t n) const;

private:
    std::vector<std::shared_ptr<LabelGroup>> groups_;
    std::vector<int64_t> ends_; // label number of each group's last label
};

// Page boxes are drawn below (2) or above (1) the labels.
constexpr int32_t kPageBoxesAbove = 1;
constexpr int32_t kPageBoxesBelow = 2;

struct SheetSteps {
    // The page boxes of one layer, told the page and its first and last label.
    std::function<void(QPainter &, int32_t layer, int32_t page, int32_t firstLabel, int32_t lastLabel)> pageBoxes;
    // One label position: the group, the label's box (mm, on the painter),
    // page, column, row and the label's number in the job.
    std::function<void(QPainter &, const std::shared_ptr<LabelGroup> &, const LabelBox &, int32_t page,
                       int16_t column, int16_t row, int32_t labelNumber)>
        label;
};

// First and last label number of a page; last < first when it has none.
struct SheetLabels {
    int64_t first = 0;
    int64_t last = -1;
};
SheetLabels LabelsOfPage(const SheetLayout &sheet, int64_t totalLabels, int32_t page);

// Draws sheet `page`: page boxes below, every label position in the
// rendering order, page boxes above, crop marks. `offset` is the paper's
// unprintable left and top margin in mm (subtracted from every box).
// Adds the labels drawn to printedLabels; the boxes drawn are left in
// boxes (for the label-border crop marks).
void DrawPrintSheet(QPainter &painter, const SheetLayout &sheet, const LabelSequence &labels, int32_t page,
                    QPointF offset, const SheetSteps &steps, int32_t &printedLabels, std::vector<LabelBox> &boxes);

// The crop marks of the sheet's CropMarksMode in CropMarksColor (none for
// mode 0 or colour -1): a dash-dot line one device pixel wide.
void DrawCropMarks(QPainter &painter, const SheetLayout &sheet, const std::vector<LabelBox> &boxes, QPointF offset);

} // namespace kvLabelPrinter5
