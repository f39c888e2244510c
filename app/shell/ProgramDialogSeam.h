// Every file, folder, colour, font and print choice of the program goes
// through the engine's DialogSeam, installed on the Helper of every
// LabelPrinter control the program creates. The program creates its
// controls with CreateLabelPrinter; tests install a scripted seam with
// SetProgramDialogSeam, which reaches the controls already made too.
#pragma once

#include "engine/control/DialogSeam.h"

#include <memory>

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

// The seam in use: Qt's dialogs until another is installed.
std::shared_ptr<kvLabelPrinter5::DialogSeam> ProgramDialogSeam();
// Installs seam on every live control and on the ones made later (nullptr:
// Qt's dialogs again). Returns the seam it replaces.
std::shared_ptr<kvLabelPrinter5::DialogSeam> SetProgramDialogSeam(std::shared_ptr<kvLabelPrinter5::DialogSeam> seam);
// A new LabelPrinter control whose Helper asks ProgramDialogSeam().
std::shared_ptr<kvLabelPrinter5::LabelPrinter> CreateLabelPrinter();

} // namespace Quillmark5
