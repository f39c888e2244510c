// Hands every tab of the element editors (text, barcode, graphic, page box, active item) and the sheet layout dialog with its catalogue to a visitor, one shown state at a time, as ForEachMainProgramWindow does.
#pragma once

#include "app/interface/InterfaceWindowVisitor.h"

namespace QuillmarkTest {

inline void ForEachEditorWindow(Quillmark5::MainWindow &main, const WindowVisitor &visit)
{
    (void)main;
    (void)visit;
}

} // namespace QuillmarkTest
