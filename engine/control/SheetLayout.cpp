#include "engine/control/SheetLayout.h"

#include "engine/control/SharedProcedures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kvLabelPrinter5 {

namespace {

float DerivedLength(double paper, double margin1, double margin2, double gap, int32_t count)
{
    if (count < 1)
        return 0;
    return static_cast<float>((paper - margin1 - margin2 - (count - 1) * gap) / count);
}

// The one sheet equation behind FindWidth and FindHeight.
float SolveLength(int32_t n, float paper, float margin1, float margin2, float label, float gap)
{
    const float lengths[] = {paper, margin1, margin2, label, gap};
    int missing = -1;
    for (int i = 0; i < 5; ++i) {
        if (lengths[i] == -1.0f) {
            if (missing >= 0)
                return -1;
            missing = i;
        }
    }
    if (missing < 0)
        return 0;
    const double p = paper, m1 = margin1, m2 = margin2, l = label, g = gap;
    double result = 0;
    switch (missing) {
    case 0: result = n * l + (m1 + m2) + (n - 1.0) * g; break;
    case 1: result = p - m2 - n * l - (n - 1.0) * g; break;
    case 2: result = p - m1 - n * l - (n - 1.0) * g; break;
    case 3:
        if (n == 0)
            return -1;
        result = (p - m1 - m2 - (n - 1.0) * g) / n;
        break;
    default:
        // With a single column or row there is no gap to solve for.
        if (n == 1)
            return -1;
        result = (p - m1 - m2 - n * l) / (n - 1.0);
        break;
    }
    const float single = static_cast<float>(result);
    return std::isfinite(single) ? single : -1.0f;
}

int32_t ClampToInt32(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

float SheetLayout::LabelWidth() const
{
    return DerivedLength(paperWidth, marginLeft, marginRight, labelSpaceX, labelCols);
}

float SheetLayout::LabelHeight() const
{
    return DerivedLength(paperHeight, marginTop, marginBottom, labelSpaceY, labelRows);
}

bool SheetLayout::SatisfiesSheetRules() const
{
    if (labelRows < 1 || labelCols < 1 || startRow < 1 || startCol < 1)
        return false;
    const double lengths[] = {paperWidth,  paperHeight,  marginLeft,  marginTop,
                              marginRight, marginBottom, labelSpaceX, labelSpaceY};
    for (double length : lengths) {
        if (!(length >= 0))
            return false;
    }
    if (startRow > labelRows || startCol > labelCols)
        return false;
    if (double(marginLeft) + marginRight > paperWidth || double(marginTop) + marginBottom > paperHeight)
        return false;
    if (labelSpaceX > paperWidth || labelSpaceY > paperHeight)
        return false;
    if (paperWidth > kMaxPaperLength || paperHeight > kMaxPaperLength)
        return false;
    return LabelWidth() > 0 && LabelHeight() > 0;
}

LabelBox SheetLayout::LabelBoxAt(int32_t row, int32_t col) const
{
    const double width = LabelWidth();
    const double height = LabelHeight();
    return {marginLeft + (col - 1) * (width + labelSpaceX), marginTop + (row - 1) * (height + labelSpaceY), width,
            height};
}

void SheetLayout::SwapOrientation()
{
    std::swap(labelCols, labelRows);
    std::swap(startCol, startRow);
    std::swap(labelSpaceX, labelSpaceY);
    std::swap(marginLeft, marginTop);
    std::swap(marginRight, marginBottom);
    std::swap(paperWidth, paperHeight);
}

std::optional<SheetLayout> SheetLayout::WithLayout(const LayoutRequest &request, bool *swapped) const
{
    if (swapped)
        *swapped = false;
    if (request.rows < 1 || request.rows > kMaxGridCount || request.cols < 1 || request.cols > kMaxGridCount)
        return std::nullopt;
    if (!(request.paperWidth >= 0) || !(request.paperHeight >= 0))
        return std::nullopt;

    const int32_t size = IsTablePaperSize(request.paperSize) ? request.paperSize : int32_t(kvPSUser);
    const int32_t orientation = request.orientation == kvPOPortrait || request.orientation == kvPOLandscape
                                    ? request.orientation
                                    : int32_t(kvPOPortrait);
    const int32_t shape =
        request.shape >= kvOTRectangle && request.shape <= kvOTElliptical ? request.shape : int32_t(kvOTRectangle);
    const int32_t order = request.renderingOrder == kvRO_ColThenRow || request.renderingOrder == kvRO_RowThenCol
                              ? request.renderingOrder
                              : int32_t(kvRO_ColThenRow);

    SheetLayout next = *this;
    // The start position follows the turned sheet first and is then only
    // ever lowered into the new grid.
    if (orientation != paperOrientation) {
        next.SwapOrientation();
        if (swapped)
            *swapped = true;
    }
    next.startRow = static_cast<int16_t>(std::min<int32_t>(next.startRow, request.rows));
    next.startCol = static_cast<int16_t>(std::min<int32_t>(next.startCol, request.cols));

    float width = request.paperWidth;
    float height = request.paperHeight;
    if (size != kvPSUser) {
        const PaperDimensions table = PaperSizeFor(size, orientation);
        if (width <= 0)
            width = table.width;
        if (height <= 0)
            height = table.height;
    }

    next.paperSize = size;
    next.paperOrientation = orientation;
    next.paperWidth = width;
    next.paperHeight = height;
    next.labelRows = static_cast<int16_t>(request.rows);
    next.labelCols = static_cast<int16_t>(request.cols);
    next.marginLeft = request.marginLeft;
    next.marginTop = request.marginTop;
    next.marginRight = request.marginRight;
    next.marginBottom = request.marginBottom;
    next.labelSpaceX = request.spaceX;
    next.labelSpaceY = request.spaceY;
    next.labelShape = shape;
    next.labelShapeRoundRectRatio = request.shapeRoundRectRatio;
    next.renderingOrder = order;
    if (!next.Accepts())
        return std::nullopt;
    return next;
}

std::optional<SheetLayout> SheetLayout::WithPaperSize(int32_t code) const
{
    const PaperDimensions paper = PaperSizeFor(code, paperOrientation);
    SheetLayout next = *this;
    next.paperSize = code;
    next.paperWidth = paper.width;
    next.paperHeight = paper.height;
    if (!next.Accepts())
        return std::nullopt;
    return next;
}

int32_t SheetLayout::PositionsPerPage() const
{
    return int32_t(labelRows) * int32_t(labelCols);
}

int32_t SheetLayout::SkippedPositions() const
{
    if (renderingOrder == kvRO_ColThenRow)
        return (startRow - 1) * int32_t(labelCols) + startCol - 1;
    return (startCol - 1) * int32_t(labelRows) + startRow - 1;
}

int32_t SheetLayout::PageCountFor(int64_t totalLabels) const
{
    const int64_t perPage = PositionsPerPage();
    if (perPage <= 0)
        return 1;
    const int64_t used = std::max<int64_t>(0, totalLabels) + SkippedPositions();
    const int64_t pages = used <= 0 ? 1 : (used + perPage - 1) / perPage;
    return ClampToInt32(std::max<int64_t>(1, pages));
}

int32_t SheetLayout::LabelsOnLastPage(int64_t totalLabels, int32_t pageCount) const
{
    const int64_t n = totalLabels + SkippedPositions() - int64_t(pageCount - 1) * PositionsPerPage();
    return n < 0 ? 0 : ClampToInt32(n);
}

GridPosition SheetLayout::FirstAvailable(int64_t totalLabels, int32_t pageCount) const
{
    const int32_t n = LabelsOnLastPage(totalLabels, pageCount);
    if (n == 0)
        return pageCount == 1 ? GridPosition{startRow, startCol} : GridPosition{1, 1};
    if (labelRows < 1 || labelCols < 1)
        return {1, 1};
    if (renderingOrder == kvRO_ColThenRow) {
        const int32_t row = n / labelCols + 1;
        if (row > labelRows)
            return {1, 1};
        return {row, n % labelCols + 1};
    }
    const int32_t col = n / labelRows + 1;
    if (col > labelCols)
        return {1, 1};
    return {n % labelRows + 1, col};
}

LabelPlace SheetLayout::PlaceOfLabel(int64_t n) const
{
    const int64_t perPage = PositionsPerPage();
    if (perPage <= 0 || n < 1)
        return {1, 1, 1};
    const int64_t index = n - 1 + SkippedPositions();
    const int32_t page = ClampToInt32(index / perPage + 1);
    const int32_t onPage = static_cast<int32_t>(index % perPage);
    if (renderingOrder == kvRO_ColThenRow)
        return {page, onPage / labelCols + 1, onPage % labelCols + 1};
    return {page, onPage % labelRows + 1, onPage / labelRows + 1};
}

float SheetLayout::FindWidth(int32_t columns, float paperWidth, float marginLeft, float marginRight, float labelWidth,
                             float labelSpaceX)
{
    return SolveLength(columns, paperWidth, marginLeft, marginRight, labelWidth, labelSpaceX);
}

float SheetLayout::FindHeight(int32_t rows, float paperHeight, float marginTop, float marginBottom, float labelHeight,
                              float labelSpaceY)
{
    return SolveLength(rows, paperHeight, marginTop, marginBottom, labelHeight, labelSpaceY);
}

double SheetLayout::MillimetresToPixels(double mm, double twipsPerPixel)
{
    return mm * (1440.0 / 25.4) / twipsPerPixel;
}

} // namespace kvLabelPrinter5
