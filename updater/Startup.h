// The update program's main procedure: log session, rights, command line,
// language, single instance, connection, then the update window (or, for a
// restore-point file, the restore window). Windows are plugged in by their
// own modules through the two factories below; the procedure itself shows no
// window but its message boxes.
#pragma once

#include "updater/SingleInstance.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace OrvoUpdate {

// How the program ends when it does not go on to a window.
enum StartupExitCode : int {
    kExitDone = 0,            // a window ran, or nothing was to be done (also --help)
    kExitNoDisplay = 1,       // there is no display to show a window on
    kExitCommandLine = 2,     // no command line, wrong field count, invalid restore path
    kExitLanguage = 3,        // the text table could not be loaded
    kExitRunning = 4,         // another copy is running
    kExitNoConnection = 5,    // the update host cannot be reached
    kExitSystemInstall = 6,   // the package manager keeps this installation
    kExitNotAvailable = 7,    // no window of that kind is built into this program
    kExitNoUpdateAddress = 8, // no update address is configured, or the one set is refused
    kExitUpdateFailed = 9,    // the update information was unusable, or a download or the
                              // installation failed (the window unloaded)
    kExitRuntimeFolder = 10,  // the folder of the single-instance lock cannot be used
};

// What the program's arguments ask for before anything else is made.
enum class CommandLineRequest {
    Run,    // an argument string or a restore-point file: the start below
    Help,   // "--help" or "-h" alone: the usage, and the program ends
    Empty,  // no argument, or only blanks: the usage, and the start ends there
};
CommandLineRequest ClassifyArguments(int argc, char **argv);
// What the program is for and how it is started, for standard error.
const char *UsageText();

// The update window as the start-up needs it.
class IUpdateWindow {
public:
    virtual ~IUpdateWindow() = default;
    virtual void ShowWindow() = 0;
    virtual void RaiseWindow() = 0;
    // Starts the download of the update-information file.
    virtual void StartInfoDownload(const QUrl &address) = 0;
    // The running instance, whose channel reports the window's state.
    virtual void AttachInstance(UpdaterInstance &) {}
};
using UpdateWindowFactory = std::function<std::unique_ptr<IUpdateWindow>()>;
void SetUpdateWindowFactory(UpdateWindowFactory factory);

// Opens the restore window for a restore-point file; the instance (state
// "restore" already set) is handed over for its raise request. False when
// the file could not be opened.
using RestorePointOpener = std::function<bool(const QString &path, UpdaterInstance &instance)>;
void SetRestorePointOpener(RestorePointOpener opener);

struct StartupEnvironment {
    // The whole command line (the arguments joined by blanks).
    QString commandLine;
    // The folder of the compiled text tables; "" for the built-in ones.
    QString languageFolder;
    // The installation kept current (the folder above the program's bin/).
    QString installFolder;
    // Connection tests; tests replace them.
    std::function<bool(const QUrl &)> checkWebConnection;
    std::function<bool()> isOnline;
};

// The environment of the running program.
StartupEnvironment ProgramStartupEnvironment(const QStringList &arguments, const QString &programPath);

struct StartupResult {
    // True: the event loop runs the window; false: exit with exitCode.
    bool proceed = false;
    int exitCode = kExitDone;
    std::unique_ptr<UpdaterInstance> instance;
    std::unique_ptr<IUpdateWindow> window;
};

StartupResult RunStartup(const StartupEnvironment &environment);

// What the program settles on its QApplication before a window is made:
// the style that frames the control with the focus, as the main program's
// windows do.
void PrepareWindowApplication();

} // namespace OrvoUpdate
