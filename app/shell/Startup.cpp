#include "app/shell/Startup.h"

#include "app/mainwindow/MainWindow.h"
#include "app/printing/PrintModeMessages.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/TextTable.h"
#include "app/shell/UpdaterLaunch.h"
#include "engine/control/LibraryInfo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <optional>

namespace Quillmark5 {

void SelectStartLanguage()
{
    SetLanguageName(ReadSetting(QStringLiteral("Language"), SystemLanguageName()).toString());
    CheckLanguageMisalignment();
}

int RunProgram(QGuiApplication &app)
{
    const CommandLine line = ParseCommandLine(JoinArguments(app.arguments()));
    QTextStream err(stderr);
    // Nobody watches a printing run: its messages are lines on stderr.
    std::optional<PrintModeMessages> messages;
    if (line.print)
        messages.emplace(err);
    if (!LoadLanguageFileOrReport())
        return 1;
    SelectStartLanguage();
    if (!line.skipUpdateCheck)
        WeeklyUpdateCheck();
    if (!LabelEngineAvailable()) {
        if (line.print)
            err << "Quillmark5: " << GetText(110881) << Qt::endl;
        else
            ShowMessage(GetText(110881), MbIconStop);
        return 1;
    }
    // A command line that names no existing file (also "/P" alone or a
    // mistyped switch) ends here, before any window: a script sees the
    // failure in the status.
    if (!line.jobFile.isEmpty() && !JobFileExists(line.print, line.jobFile, err))
        return 2;
    LoadLocaleInfo();
    InstallFolder();
    RegisterProgramWindows();

    if (line.print) {
        return RunPrintMode(line.jobFile, err);
    }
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
    if (line.jobFile.isEmpty())
        window->Dialogs().ShowStartUp(true);
    return app.exec();
}

} // namespace Quillmark5
