// Enumerations of the control's view (zoom, rulers, window border) and the
// forward declaration of the preview, shared by the control and the preview.
#pragma once

#include <cstdint>

namespace kvLabelPrinter5 {

enum LabelPrinterZoomMode {
    kvZMPercentage = 0,
    kvZMLabel = 1,
    kvZMWholePage = 2,
    kvZMPageWidth = 3,
};

enum LabelPrinterRulerView {
    kvRVNone = 0,
    kvRVHorizontal = 1,
    kvRVVertical = 2,
    kvRVBoth = 3,
};

enum LabelPrinterRulerMode {
    kvRM_Centimeters = 1,
    kvRM_Inches = 2,
};

enum LabelPrinterBorderStyleType {
    kvFTNone = 0,
    kvFTFlat = 1,
    kvFTSunken = 2,
    kvFTRaised = 3,
    kvFTTheme = 4,
};

// Pen styles of margin lines and selection frames.
enum LabelPrinterPenStyle {
    kvPS_Solid = 0,
    kvPS_Dash = 1,
    kvPS_Dot = 2,
    kvPS_DashDot = 3,
    kvPS_DashDotDot = 4,
    kvPS_Invisible = 5,
    kvPS_InsideSolid = 6,
};

constexpr int16_t kMinZoom = 1;
constexpr int16_t kMaxZoom = 1600;

class cPreview;
class ILabelElement;
class PageBox;

} // namespace kvLabelPrinter5
