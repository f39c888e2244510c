// Where the label view and the docked tool panel go inside the main
// window's central area, from the panel's placement, the area's size and
// the size of one tool button. Knows no widget: the tool panel applies the
// rectangles it answers.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>

namespace Quillmark5 {

class WindowLayout {
public:
    struct Result {
        // Empty where the panel is not docked.
        QRect panel;
        QRect view;
        // An upright panel too short for one column of buttons takes two.
        bool twoColumns = false;
    };

    // placement: a ToolBoxPlacement (floating or unknown: the view takes
    // the whole area). A negative height counts as 0.
    static Result Place(int32_t placement, const QSize &area, const QSize &button);

    // The panel is docked on a side; upright on the left or right.
    static bool Docked(int32_t placement);
    static bool Upright(int32_t placement);
    // The height of the shaded strips above and below the buttons of a
    // docked panel: upright 16 pixels, across by the tool icon size.
    static int32_t FadeStrip(int32_t placement, int32_t toolIconSize);
};

} // namespace Quillmark5
