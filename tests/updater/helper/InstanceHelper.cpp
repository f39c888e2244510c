// Holds the update program's single-instance lock in another process for the
// tests: updater_instance_helper <state>. Prints "ready" once it holds the
// lock ("busy" when another copy does), "raised" for every raise request of
// its window, and ends after 60 s at the latest.
#include "updater/SingleInstance.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("updater_instance_helper"));
    OrvoUpdate::UpdaterInstance instance;
    if (!instance.Acquire()) {
        std::printf("busy\n");
        return 4;
    }
    instance.SetState(argc > 1 ? QByteArray(argv[1]) : QByteArray("idle"));
    const auto raised = [] {
        std::printf("raised\n");
        std::fflush(stdout);
    };
    instance.SetRaiseUpdateWindow(raised);
    instance.SetRaiseRestoreWindow(raised);
    std::printf("ready\n");
    std::fflush(stdout);
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
