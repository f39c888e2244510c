// The barcode editor's copy of an element as it was handed in: every
// property the label file keeps of it (content, options, colours, name,
// tag, geometry). Cancel puts it back; the write-back uses one to undo a
// write that failed halfway.
#pragma once

#include "app/editors/common/ScreenUpdateOff.h"
#include "engine/file/ElementEntries.h"

namespace kvLabelPrinter5 {
class Barcode;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class BarcodeSnapshot {
public:
    BarcodeSnapshot();
    ~BarcodeSnapshot();

    // Copies the element's values: every property its label-file entry
    // holds, the tags as the element holds them.
    void Take(const kvLabelPrinter5::Barcode &barcode);
    // Writes the copied values back between ScreenUpdate off and on of the
    // element's control; a value the element refuses is skipped, as a file
    // load skips it.
    void Restore(kvLabelPrinter5::Barcode &barcode) const;
    // Drops the copy.
    void Clear();
    bool IsEmpty() const { return properties_.IsEmpty(); }

private:
    kvLabelPrinter5::PropertyRecord properties_;
};


} // namespace Quillmark5
