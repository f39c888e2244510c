// The sheet on which labels are printed, as a plain value: paper, grid of
// label positions, margins, gaps, start position, shape and fill order,
// with the rules a layout must keep, the derived label size, the positions
// of labels and the paging of a job. The control holds one and forwards to
// it; nothing here raises or draws.
#pragma once

#include "engine/control/PaperSizes.h"
#include "engine/model/ModelTypes.h"
#include "platform/OleColor.h"

#include <cstdint>
#include <optional>

namespace kvLabelPrinter5 {

enum LabelPrinterCropMarksMode {
    kvCM_None = 0,
    kvCM_ShortLines = 1,
    kvCM_Margins = 2,
    kvCM_CrossPage = 3,
    kvCM_LabelBorder = 4,
};

// Largest row or column count, start row or start column.
constexpr int32_t kMaxGridCount = 32767;
// Largest paper width or height in millimetres.
constexpr double kMaxPaperLength = 3200.0;

// A 1-based grid position.
struct GridPosition {
    int32_t row;
    int32_t col;
    bool operator==(const GridPosition &) const = default;
};

// Where a label of the job lands: 1-based page, row and column.
struct LabelPlace {
    int32_t page;
    int32_t row;
    int32_t col;
    bool operator==(const LabelPlace &) const = default;
};

// A label's box on the sheet in millimetres.
struct LabelBox {
    double left;
    double top;
    double width;
    double height;
};

// Everything SetLayout takes at once.
struct LayoutRequest {
    int32_t rows;
    int32_t cols;
    float paperWidth;
    float paperHeight;
    int32_t paperSize;
    int32_t orientation;
    float marginLeft;
    float marginTop;
    float marginRight;
    float marginBottom;
    float spaceX;
    float spaceY;
    int32_t shape;
    float shapeRoundRectRatio;
    int32_t renderingOrder;
};

struct SheetLayout {
    int32_t paperSize = 0;
    // 0 until first set.
    int32_t paperOrientation = 0;
    // As laid out (already exchanged for landscape), mm.
    float paperWidth = 0;
    float paperHeight = 0;
    int16_t labelRows = 0;
    int16_t labelCols = 0;
    int16_t startRow = 0;
    int16_t startCol = 0;
    float marginLeft = 0;
    float marginTop = 0;
    float marginRight = 0;
    float marginBottom = 0;
    float labelSpaceX = 0;
    float labelSpaceY = 0;
    int32_t labelShape = kvOTRectangle;
    float labelShapeRoundRectRatio = 0;
    // kvRO_ColThenRow (1) or kvRO_RowThenCol (2).
    int32_t renderingOrder = 0;
    float tollerance = 0;
    int32_t cropMarksMode = kvCM_None;
    platform::OleColor cropMarksColor = 0;
    // While false (stored values still arriving one by one) the sheet rules
    // are not enforced.
    bool propertiesRead = false;

    bool operator==(const SheetLayout &) const = default;

    // Label size left by paper, margins, gaps and grid, in single
    // precision; 0 for a grid without rows or columns.
    float LabelWidth() const;
    float LabelHeight() const;

    // Rows, columns and start position in range, lengths not negative,
    // margins and gaps inside the paper, paper at most 3200 mm, and a label
    // size above 0 both ways.
    bool SatisfiesSheetRules() const;
    // The check a change must pass: always when the stored values are
    // still being read, else the sheet rules.
    bool Accepts() const { return !propertiesRead || SatisfiesSheetRules(); }

    // The box of the label at (row, col), 1-based.
    LabelBox LabelBoxAt(int32_t row, int32_t col) const;

    // Exchanges columns and rows, start column and row, the gaps, left and
    // top, right and bottom margins, and paper width and height. The
    // orientation code is left alone.
    void SwapOrientation();

    // The layout SetLayout stores, or nothing when the request is refused
    // (the caller raises 380). Out-of-range codes are replaced (paper size
    // by 256, orientation by portrait, shape by rectangle, order by column
    // then row). Rows and columns must lie within 1..32,767 and the paper
    // lengths must not be negative; a zero paper length of a table size
    // comes from the table. A start position beyond the new grid is
    // lowered into it. `swapped` tells whether the orientation changed.
    std::optional<SheetLayout> WithLayout(const LayoutRequest &request, bool *swapped = nullptr) const;

    // The paper of `code` for the current orientation, or nothing when the
    // layout would break the sheet rules.
    std::optional<SheetLayout> WithPaperSize(int32_t code) const;

    // Label positions on one sheet (rows x columns).
    int32_t PositionsPerPage() const;
    // Positions before the start position on page 1.
    int32_t SkippedPositions() const;
    // Sheets a job of `totalLabels` needs: at least 1, at most the largest
    // 32-bit count.
    int32_t PageCountFor(int64_t totalLabels) const;
    // Positions in use on the last of `pageCount` sheets; 0 when none.
    int32_t LabelsOnLastPage(int64_t totalLabels, int32_t pageCount) const;
    // The first free position after the job's last label, in the fill
    // order: where the next run should start.
    GridPosition FirstAvailable(int64_t totalLabels, int32_t pageCount) const;
    // Page and position of the job's label number n (1-based), counting the
    // skipped positions of page 1.
    LabelPlace PlaceOfLabel(int64_t n) const;

    // Solves paper = margin1 + margin2 + n x label + (n - 1) x gap for the
    // one length given as -1. Gives -1 when more than one is missing, when
    // the gap is asked for with a single column or row, or when the
    // result is not a finite number; 0 when nothing is missing.
    static float FindWidth(int32_t columns, float paperWidth, float marginLeft, float marginRight, float labelWidth,
                           float labelSpaceX);
    static float FindHeight(int32_t rows, float paperHeight, float marginTop, float marginBottom, float labelHeight,
                            float labelSpaceY);

    // Screen pixels of a length in millimetres at `twipsPerPixel`
    // (1440 / 25.4 twips per millimetre), unrounded.
    static double MillimetresToPixels(double mm, double twipsPerPixel);
};

} // namespace kvLabelPrinter5
