// A check box or option button as the title line of a group box.
#pragma once

class QGroupBox;
class QWidget;

namespace Quillmark5 {

// Makes a check box or option button the title line of a group box: it takes
// the group's title as its caption and sits first in the group's layout.
// Any other control is left alone.
void AttachCaptionCheckBox(QWidget *control, QGroupBox *group);

} // namespace Quillmark5
