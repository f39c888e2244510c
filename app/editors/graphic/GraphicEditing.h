// What the graphic editor does to its element, without the window: the
// values the editor's controls hold, and the write-back of OK and Apply
// with the checks that come before it. The snapshot Cancel writes back is
// GraphicSnapshot.
#pragma once

#include "app/editors/common/PicturePanel.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {
class ColorPlus;
class Graphic;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The cap lists show the caps 0, 2, 3, 17, 18, 19, 20 in this order; any
// other value stands for the first item, and the first item for cap 0.
int32_t LineCapToListIndex(int32_t cap);
int32_t ListIndexToLineCap(int32_t index);
// The dash-cap list shows 0, 2, 3.
int32_t DashCapToListIndex(int32_t cap);
int32_t ListIndexToDashCap(int32_t index);

// The colour of the line lists' samples: the foreground fill while the
// line is drawn (a gradient turned by 90 degrees for a vertical line), the
// system's grey-text colour while it is not. A new fill; foreground is not
// changed.
std::shared_ptr<kvLabelPrinter5::ColorPlus>
LineSampleColor(bool lineDrawn, bool vertical, const std::shared_ptr<kvLabelPrinter5::ColorPlus> &foreground);

// The editor's tabs, numbered from 1.
enum GraphicTab : int32_t {
    kTabPicture = 1,
    kTabForeground = 2,
    kTabBackground = 3,
    kTabBorder = 4,
    kTabHatch = 5,
    kTabLine = 6,
    kTabShape = 7,
    kTabPosition = 8,
};

// What the editor's controls hold, as they are written back.
struct GraphicEdit {
    int32_t Shape = 0;
    // The corner slider, 0 to 50 (hundredths).
    int32_t RoundRect = 0;
    bool Back = false;
    bool Frame = false;
    QString FrameWidth;
    bool Hatch = false;
    // -1: no item chosen.
    int32_t HatchIndex = -1;
    bool HatchReverse = false;
    bool Line = false;
    // Start cap, end cap, dash style, dash cap, orientation; -1 none chosen.
    std::array<int32_t, 5> LineIndex{-1, -1, -1, -1, -1};
    QString LineWidth;
    // Left, top, width, height as the boxes show them.
    std::array<QString, 4> Coordinates;
    QString Rotation;
    QString Name;
    bool MouseAware = false;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> ForeColors;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> BackColors;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> BorderColors;
    // Not empty: the picture comes from this data field.
    QString Field;
    PictureValues Picture;
};

// Where a refused write-back leads the user.
enum GraphicApplyFocus : int32_t {
    kFocusNone = -1,
    kFocusSizeList = 0,
    kFocusAlignList = 1,
    kFocusHatchList = 2,
    kFocusLineList = 3, // + the index of the line list
    kFocusWidthBox = 10,
    kFocusHeightBox = 11,
};

// The message for a width or height that is not above 0.
constexpr int32_t kSizeNotAboveZeroText = 111131;

struct GraphicApplyResult {
    bool Written = false;
    // The tab to show and the message to give when nothing or not all was
    // written (0: none).
    int32_t Tab = 0;
    int32_t TextId = 0;
    int32_t Style = 0;
    int32_t Focus = kFocusNone;
};

// The write-back of OK and Apply: the four list checks first (a list
// without a selection: its tab, text 110930, 110931, 110601 or 110604,
// nothing written), then the size: a width or height that is not above 0
// (the element would not be drawn, or would keep its old size without a
// word) shows the position tab and kSizeNotAboveZeroText, nothing written.
// Then every property in order, drawing switched off meanwhile. A value the
// element refuses ends the write with text 110605; what was written before
// stays.
GraphicApplyResult ApplyGraphic(kvLabelPrinter5::Graphic &graphic, const GraphicEdit &edit);

} // namespace Quillmark5
