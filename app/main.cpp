// Quillmark5: the main program. Everything but this entry point lives in the
// library QuillmarkApp.
#include <QApplication>
#include <QTextStream>

#include "engine/control/LibraryInfo.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream(stdout) << "Quillmark5 " << kvLabelPrinter5::LibraryVersionText()
                        << ": the main window comes with a later release.\n";
    return 0;
}
