// Quillmark5: the main program. Everything but this entry point lives in
// the libraries QuillmarkCore (window-free) and QuillmarkApp (the window),
// which the normal start opens.
#include "app/shell/Startup.h"

#include <QGuiApplication>

#include <clocale>

int main(int argc, char **argv)
{
    // Printing from the command line shows nothing: it runs without the
    // widgets' set-up, and without their libraries.
    if (Quillmark5::PrintModeRequested(argc, argv)) {
        // The font configuration is read while the application object and
        // the text table are set up. The locale the application object
        // sets as it starts is set first, so that the reader never sees it
        // change under it.
        std::setlocale(LC_ALL, "");
        Quillmark5::StartFontConfiguration();
        int status = 0;
        {
            QGuiApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("Quillmark5"));
            status = Quillmark5::RunPrintProgram(app);
        }
        Quillmark5::AwaitFontConfiguration();
        return status;
    }
    return Quillmark5::RunWindowLibrary(argc, argv);
}
