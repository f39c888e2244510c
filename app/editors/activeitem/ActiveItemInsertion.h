// Inserting a data field, counter or reference chosen in the field, counter
// or reference popup into an editor's active-text box: at once with the
// engine's defaults, or, when the show-on-insert setting of the kind asks
// for it, after the active-item dialog on a new item (Cancel inserts
// nothing).
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

namespace kvLabelPrinter5 {
class IMoveable;
}

namespace Quillmark5 {

class ActiveTextBox;

// kind: 1 reference (value the reference type), 2 counter (value the
// alphabet), 3 data field (field the name). groupIndex is the 1-based index
// of the element's label group (0 for a page box). An error is shown as a
// critical message over window and nothing is inserted.
void InsertActiveItem(ActiveTextBox &box, QWidget *window, const std::shared_ptr<kvLabelPrinter5::IMoveable> &element,
                      int32_t groupIndex, int32_t kind, const QString &field, int32_t value);

} // namespace Quillmark5
