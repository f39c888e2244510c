// Quillmark5: the main program. Everything but this entry point lives in the
// library QuillmarkApp.
#include "app/shell/Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark5"));
    return Quillmark5::RunProgram(app);
}
