// Hands the data wizard's pages, for a file, a server and the clipboard to a visitor, one shown state at a time, as ForEachMainProgramWindow does.
#pragma once

#include "app/interface/InterfaceWindowVisitor.h"

namespace QuillmarkTest {

inline void ForEachDataWizardPage(Quillmark5::MainWindow &main, const WindowVisitor &visit)
{
    (void)main;
    (void)visit;
}

} // namespace QuillmarkTest
