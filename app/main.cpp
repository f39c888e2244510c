// Quillmark5: the main program. Everything but this entry point lives in
// the libraries QuillmarkCore (window-free) and QuillmarkApp (the window),
// which the normal start opens.
#include "app/shell/Startup.h"
#include "platform/ProgramStart.h"
#include "platform/UserFolders.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // Before Qt looks for the runtime folder, and warns where the session
    // gives none.
    platform::SetPrivateRuntimeFolder();
    platform::MakeHomeAbsolute();
    // Printing from the command line shows nothing: it runs without the
    // widgets' set-up, and without their libraries.
    if (Quillmark5::PrintModeRequested(argc, argv)) {
        // Before anything slow: a SIGTERM, SIGINT or SIGHUP while the run starts
        // ends it with its one line, as one while it prints does.
        platform::TerminationSignals::InstallEarly(true);
        // The font configuration is read while the application object and
        // the text table are set up. The locale the application object
        // sets as it starts is set first, so that the reader never sees it
        // change under it.
        std::setlocale(LC_ALL, "");
        Quillmark5::StartFontConfiguration();
        Quillmark5::PrintModeArguments arguments(argc, argv);
        QGuiApplication app(arguments.Count(), arguments.Values());
        QCoreApplication::setApplicationName(QStringLiteral("Quillmark5"));
        const int status = Quillmark5::RunPrintProgram(app);
        // The font configuration may still be writing its caches when a
        // run ends early.
        Quillmark5::AwaitFontConfiguration();
        // What the run leaves is on the disk by now: the printed file is
        // synced as it takes its name, each setting as it is stored, and
        // every file of the run's own is closed and gone. The process ends
        // here rather than take the application and some sixty libraries
        // down piece by piece, which a print would wait for.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    // The window needs a display: say so, where Qt would abort.
    if (const QByteArray missing = platform::MissingDisplay(argc, argv); !missing.isEmpty()) {
        std::fprintf(stderr,
                     "Quillmark5: there is no display to show the window on (%s). A job prints without one: "
                     "Quillmark5 /P file\n",
                     missing.constData());
        return 1;
    }
    return Quillmark5::RunWindowLibrary(argc, argv);
}
