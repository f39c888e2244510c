// What the sheet layout dialog's controls hold, as plain values: the boxes
// as the texts they show (lengths in the rulers' unit), the lists as their
// chosen index (or the chosen paper's code), the sliders as their value.
// The dialog fills its controls from one and reads one back; the
// transaction and the preview work on it without a window.
#pragma once

#include "app/shell/ResizeOptions.h"

#include <QString>
#include <array>
#include <cstdint>

namespace Quillmark5 {

// Indexes of the margin boxes.
enum LayoutMarginBox : int {
    kMarginLeft = 0,
    kMarginRight = 1,
    kMarginTop = 2,
    kMarginBottom = 3,
    kGapX = 4,
    kGapY = 5,
};

struct LayoutForm {
    // The value of the chosen paper item (the paper code); -1 none chosen.
    int32_t paperCode = -1;
    // Paper width and height as laid in the orientation.
    QString paperWidth;
    QString paperHeight;
    // 0 portrait, 1 landscape.
    int orientation = 0;
    // 0 sheets, 1 continuous form.
    int paperType = 0;
    QString columns;
    QString rows;
    std::array<QString, 6> margins;
    QString tolerance;
    // LabelPrinterShapeType; the corner ratio in hundredths (0..50).
    int shape = 0;
    int roundRect = 0;
    // The rendering order less 1.
    int rendering = 0;
    QString brand;
    QString model;
    QString description;
    // The screen image: sizing index (0 own size, 1 zoom, 2 stretch; -1
    // none), alignment index 0..8 (-1 none), transparency 0..255,
    // interpolation index 0..6.
    int sizing = 2;
    int alignment = 4;
    int transparency = 0;
    int interpolation = 1;
    ResizeOptions resize;
};

} // namespace Quillmark5
