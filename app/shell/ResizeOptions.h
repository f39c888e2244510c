#pragma once

namespace Quillmark5 {

// The three settings "LayoutResizeElements", "LayoutResizeFonts" and
// "LayoutResizePageBox" (Booleans, false when missing).
struct ResizeOptions {
    bool elements = false;
    bool fonts = false;
    bool pageBoxes = false;
    bool operator==(const ResizeOptions &) const = default;
};
ResizeOptions ReadResizeOptions();
void WriteResizeOptions(const ResizeOptions &options);

} // namespace Quillmark5
