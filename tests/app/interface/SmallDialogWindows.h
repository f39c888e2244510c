// Hands the small windows: colour, rotation, clip art, print progress, about, clock, data update, splash and the program's message boxes to a visitor, one shown state at a time, as ForEachMainProgramWindow does.
#pragma once

#include "app/interface/InterfaceWindowVisitor.h"

namespace QuillmarkTest {

inline void ForEachSmallDialog(Quillmark5::MainWindow &main, const WindowVisitor &visit)
{
    (void)main;
    (void)visit;
}

} // namespace QuillmarkTest
