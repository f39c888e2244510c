// The data wizard's pages after the source is chosen: the quantity field,
// the sort, the record list with its ticks and the summary of the link.
#pragma once

namespace Quillmark5 {

// Registers the build hooks of quantity, sorting, recordlist and summary.
void RegisterRecordPages();

} // namespace Quillmark5
