// OrvoUpdate: keeps a user's own installation of the suite current. Started by
// the main program with one argument string, or by the file manager with a
// restore-point file.
#include "updater/Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("OrvoUpdate"));
    app.setQuitOnLastWindowClosed(true);
    OrvoUpdate::StartupResult started = OrvoUpdate::RunStartup(
        OrvoUpdate::ProgramStartupEnvironment(QCoreApplication::arguments(), QCoreApplication::applicationFilePath()));
    if (!started.proceed)
        return started.exitCode;
    return app.exec();
}
