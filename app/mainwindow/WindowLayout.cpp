#include "app/mainwindow/WindowLayout.h"
#include "app/mainwindow/MainWindowState.h"

#include <algorithm>

namespace Quillmark5 {

namespace {

// The buttons of the tool box, and the room an upright panel leaves above
// them for its grip strip and count box.
constexpr int32_t kToolButtonRows = 24;
constexpr int32_t kUprightExtra = 64;

} // namespace

bool WindowLayout::Docked(int32_t placement)
{
    return placement >= kToolBoxLeft && placement <= kToolBoxBottom;
}

bool WindowLayout::Upright(int32_t placement)
{
    return placement == kToolBoxLeft || placement == kToolBoxRight;
}

int32_t WindowLayout::FadeStrip(int32_t placement, int32_t toolIconSize)
{
    if (Upright(placement))
        return 16;
    return toolIconSize == 0 ? 4 : toolIconSize == 1 ? 6 : 8;
}

WindowLayout::Result WindowLayout::Place(int32_t placement, const QSize &area, const QSize &button)
{
    const int32_t W = area.width();
    const int32_t H = std::max(0, area.height());
    Result r;
    if (Upright(placement)) {
        r.twoColumns = H < kToolButtonRows * button.height() + kUprightExtra;
        const int32_t panel = r.twoColumns ? 2 * button.width() + 4 : button.width();
        const int32_t rest = std::max(0, W - panel);
        if (placement == kToolBoxLeft) {
            r.panel = QRect(0, 0, panel, H);
            r.view = QRect(panel, 0, rest, H);
        } else {
            r.panel = QRect(rest, 0, panel, H);
            r.view = QRect(0, 0, rest, H);
        }
    } else if (placement == kToolBoxTop || placement == kToolBoxBottom) {
        const int32_t bh = button.height();
        const int32_t rest = std::max(0, H - bh);
        if (placement == kToolBoxTop) {
            r.panel = QRect(0, 0, W, bh);
            r.view = QRect(0, bh, W, rest);
        } else {
            r.panel = QRect(0, rest, W, bh);
            r.view = QRect(0, 0, W, rest);
        }
    } else {
        r.view = QRect(0, 0, W, H);
    }
    return r;
}

} // namespace Quillmark5
