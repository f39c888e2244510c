// The inch-fraction picker of measure boxes. In inch mode the right quarter
// of a measure box shows the click cursor, and a left click there offers the
// sixteenths of an inch: the choice replaces the box's fraction and keeps
// its whole inches (2.75 and "3/16" give 2.1875). In centimetres the box is
// left alone.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class QLineEdit;

namespace Quillmark5 {

// One entry of the popup: a caption with its item data (-1 for ".0000",
// k for k/16, 0 for a separator, whose caption is "-").
struct InchPopupItem {
    QString caption;
    int32_t itemData = 0;
};

// The popup's entries in order. The popup is shown through the popup seam;
// each entry's action carries its item data.
std::vector<InchPopupItem> InchPopupItems();

// True when x lies in the right quarter of a box width wide.
bool InRightQuarter(float x, float width);

// The mouse handlers of a measure box: button is the pressed button (1 left),
// buttons the buttons held (0 none, 1 left only), x the pointer's distance
// from the box's left edge in pixels.
void MeasureBoxMouseDown(QLineEdit *box, int button, float x);
void MeasureBoxMouseMove(QLineEdit *box, int buttons, float x);
void MeasureBoxMouseUp(QLineEdit *box, float x);

// Routes box's mouse events to the handlers above for the life of the box.
void AttachInchPicker(QLineEdit *box);

} // namespace Quillmark5
