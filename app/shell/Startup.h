// The start procedure of the main program: text table and language, the
// engine check, the command line, the splash window, the main window in
// normal or print mode.
#pragma once

#include "app/shell/ProgramIdentity.h"
#include "platform/ProgramStart.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QGuiApplication;
class QTextStream;

namespace Quillmark5 {

class MainWindow;
class PrintModeJob;

// What the command line asks for.
struct CommandLine {
    // The arguments trimmed of leading and trailing blanks.
    QString trimmed;
    // The file to open or print, with every double quote removed; empty
    // when none was given.
    QString jobFile;
    // Started as "/P file" (either letter case): print and end.
    bool print = false;
    // The weekly update check is skipped only for a capital "/P ".
    bool skipUpdateCheck = false;
};

// The program's arguments after its own name (Qt has taken its own
// options), joined by single blanks; one with a blank at either end is put
// in double quotes, so that trimming the line leaves its blanks alone.
QString JoinArguments(const QStringList &arguments);
CommandLine ParseCommandLine(const QString &text);

// True when the engine linked at run time is the one the program was built
// against (builtAgainst: "major.minor.revision").
bool LabelEngineAvailable(const QString &builtAgainst = ProgramVersionText());

// A job file that does not exist ends the start: one line on err ("cannot
// print" or "cannot open" it) and the status 2. True when the file is there.
bool JobFileExists(bool print, const QString &jobFile, QTextStream &err);

// Prints jobFile without showing a window. Returns the process's exit
// status: 0 only when the job printed; otherwise one line on err says why.
// No widget is made: it runs on a QGuiApplication. beforePrint, when
// given, sees the loaded job just before it prints. After a job on the
// PDF printer one line on out (when given) names the files written.
// SIGTERM, SIGINT and SIGHUP stop the job at its next sheet, or after its last one
// before the document is finished: the document being
// written is dropped, one line says so, and the status is 128 plus the
// signal's number; a second signal ends the process at once.
int RunPrintMode(const QString &jobFile, QTextStream &err,
                 const std::function<void(PrintModeJob &)> &beforePrint = {}, QTextStream *out = nullptr);

// The interface language of this start: the "Language" setting (the system
// language when there is none), then the once-per-user language check.
void SelectStartLanguage();

// The steps every start takes before its window or its print: the text
// table and the language, the weekly update check (not for "/P"), the engine
// check, the job file's existence, the locale and the install folder.
// Returns the exit status when the start ends there, else -1.
int RunStartSteps(const CommandLine &line, QTextStream &err);

// The start of "/P file": returns the exit status of the process. It needs
// only a QGuiApplication and the window-free library.
int RunPrintProgram(QGuiApplication &app);

// The whole start: returns the exit status of the process (it runs the
// event loop in normal mode). Print mode needs only a QGuiApplication; the
// window of the normal start needs a QApplication. In the widgets library.
int RunProgram(QGuiApplication &app);

// While window lives, SIGTERM, SIGINT and SIGHUP ask it to close as its close box
// does (the save question of a changed job; Cancel keeps it open), once it
// is not busy printing or with a modal window. Where no question can be
// answered (a platform without a screen) it closes without saving, and a
// line on stderr says that changes were not kept. In the widgets library.
void ListenForTermination(MainWindow &window);

// What the window's start settles on the QApplication before any window
// is made: the keys that turn a window's pages from any control, and the
// style that frames the control with the focus. In the widgets library.
void PrepareWindowApplication();

// The normal start from main: opens the widgets library (the window, its
// dialogs and editors), which makes the QApplication and runs RunProgram.
// Returns the exit status; 1 with a line on stderr when the library cannot
// be opened.
int RunWindowLibrary(int &argc, char **argv);

// True when the program's arguments (argv as main gets it) ask for print
// mode, decided before the application object is made.
bool PrintModeRequested(int argc, char **argv);

// Gives an environment variable's value; the process's own where empty.
using StartEnvironment = platform::EnvironmentLookup;

// The arguments print mode makes its application object with. A print
// draws nothing on the screen, but Qt's own choice of platform connects to
// the display and ends the program where there is none (a script, a
// service, a remote shell). There, and only when neither QT_QPA_PLATFORM
// nor a "-platform" argument chooses one, print mode runs on Qt's platform
// without a screen. With a display it keeps Qt's choice (the monitors it
// reports are stored as the job ends).
class PrintModeArguments {
public:
    // environment gives a variable's value (the process's own by default).
    using Environment = StartEnvironment;
    PrintModeArguments(int argc, char **argv, const Environment &environment = {});
    PrintModeArguments(const PrintModeArguments &) = delete;
    PrintModeArguments &operator=(const PrintModeArguments &) = delete;
    // As QGuiApplication takes them; they live as long as this object.
    int &Count() { return count_; }
    char **Values() { return values_.data(); }

private:
    int count_ = 0;
    std::vector<char *> values_;
};

// Reads the system's font configuration (fontconfig's files and caches) on
// a thread of its own, while the application object, the text table and
// the settings are set up. AwaitFontConfiguration waits until it is read;
// it is called before the first font is used and before the process ends,
// and does nothing when nothing was started or it was read already.
void StartFontConfiguration();
void AwaitFontConfiguration();

} // namespace Quillmark5
