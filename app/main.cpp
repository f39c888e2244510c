// Quillmark5: the main program. Its windows are not built yet; for now it
// starts the engine and tells so.
#include <QApplication>
#include <QTextStream>

#include "engine/control/LibraryInfo.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream(stdout) << "Quillmark5 " << kvLabelPrinter5::LibraryVersionText()
                        << ": the main window is not built yet.\n";
    return 0;
}
