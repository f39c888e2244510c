// The stored record filter and sort of a label group's data source, put back
// on its record set after a job was opened.
#pragma once

#include <QString>

namespace kvLabelPrinter5 {
class LabelGroup;
}

namespace Quillmark5 {

// The column that marks the records chosen for printing.
QString PrintSelectionColumn();

// Shows only the records marked for printing and sorts by the stored sort
// ("field<tab>1" sorts descending) when the group's sort is on. A group
// without a record set is left alone; any error leaves the record set's
// filter and sort as they were. The stored conditions of a filter that is
// on are not applied yet: the selection alone is.
void ReapplyFilterAndSort(kvLabelPrinter5::LabelGroup &group);

} // namespace Quillmark5
