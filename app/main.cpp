// Quillmark5: the main program. Everything but this entry point lives in the
// library QuillmarkApp.
#include "app/shell/Startup.h"

#include <QApplication>
#include <QGuiApplication>

#include <clocale>

namespace {

int Run(QGuiApplication &app)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillmark5"));
    return Quillmark5::RunProgram(app);
}

} // namespace

int main(int argc, char **argv)
{
    // Printing from the command line shows nothing: it runs without the
    // widgets' set-up.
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
            status = Run(app);
        }
        Quillmark5::AwaitFontConfiguration();
        return status;
    }
    QApplication app(argc, argv);
    return Run(app);
}
