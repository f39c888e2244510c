// OrvoUpdate: keeps a user's own installation of the suite current. Started by
// the main program with one argument string, or by the file manager with a
// restore-point file.
#include "updater/Startup.h"
#include "platform/ProgramStart.h"
#include "platform/UserFolders.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // Before Qt looks for the runtime folder, and warns where the session
    // gives none.
    platform::SetPrivateRuntimeFolder();
    platform::MakeHomeAbsolute();
    const OrvoUpdate::CommandLineRequest request = OrvoUpdate::ClassifyArguments(argc, argv);
    if (request != OrvoUpdate::CommandLineRequest::Run) {
        std::fputs(OrvoUpdate::UsageText(), stderr);
        if (request == OrvoUpdate::CommandLineRequest::Help)
            return OrvoUpdate::kExitDone;
        // Started without its argument: the log says so as well. No
        // window is made, so no display is needed.
        QCoreApplication app(argc, argv);
        app.setApplicationName(QStringLiteral("OrvoUpdate"));
        return OrvoUpdate::RunStartup(OrvoUpdate::ProgramStartupEnvironment(QCoreApplication::arguments(),
                                                                             QCoreApplication::applicationFilePath()))
            .exitCode;
    }
    // The windows need a display: say so, where Qt would abort.
    if (const QByteArray missing = platform::MissingDisplay(argc, argv); !missing.isEmpty()) {
        std::fprintf(stderr, "OrvoUpdate: there is no display to show its window on (%s).\n", missing.constData());
        return OrvoUpdate::kExitNoDisplay;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("OrvoUpdate"));
    app.setQuitOnLastWindowClosed(true);
    OrvoUpdate::PrepareWindowApplication();
    OrvoUpdate::StartupResult started = OrvoUpdate::RunStartup(
        OrvoUpdate::ProgramStartupEnvironment(QCoreApplication::arguments(), QCoreApplication::applicationFilePath()));
    if (!started.proceed)
        return started.exitCode;
    return app.exec();
}
