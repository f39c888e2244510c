#include "app/shell/Startup.h"

#include "app/mainwindow/MainWindow.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/TextTable.h"
#include "app/shell/UpdaterLaunch.h"
#include "app/widgets/PageKeys.h"
#include "platform/widgets/FocusFrameStyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

namespace Quillmark5 {

int RunProgram(QGuiApplication &app)
{
    const CommandLine line = ParseCommandLine(JoinArguments(app.arguments()));
    if (line.print)
        return RunPrintProgram(app);
    QTextStream err(stderr);
    if (const int status = RunStartSteps(line, err); status >= 0)
        return status;
    RegisterProgramWindows();
    // main chose the application object from the raw arguments; a window
    // cannot be made on a QGuiApplication.
    if (!qobject_cast<QApplication *>(&app)) {
        err << "Quillmark5: the window cannot be shown in this start." << Qt::endl;
        return 1;
    }

    ShowSplash();
    SplashText(GetText(111020));
    QCoreApplication::processEvents();
    ReplaceUpdaterExe();
    // The window lives until the event loop ends.
    auto *window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetCommandLineFile(line.jobFile);
    window->LoadWindow();
    // Shown on top: a window sent behind the others at start would be hidden
    // from the user who just started it.
    window->show();
    CloseSplash();
    if (!line.jobFile.isEmpty())
        QCoreApplication::processEvents();
    ListenForUpdater(*window);
    ListenForTermination(*window);
    if (line.jobFile.isEmpty())
        window->Dialogs().ShowStartUp(true);
    return app.exec();
}

void PrepareWindowApplication()
{
    // Ctrl+Tab and its kin turn a window's pages from any of its controls.
    InstallPageKeys();
    // The control with the focus shows it from the moment its window opens.
    platform::UseFocusFrameStyle();
}

} // namespace Quillmark5

// What the program calls when it opens this library for its window.
extern "C" int kvQuillmarkWindowMain(int *argc, char **argv)
{
    QApplication app(*argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillmark5"));
    Quillmark5::PrepareWindowApplication();
    return Quillmark5::RunProgram(app);
}
