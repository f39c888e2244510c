// The command line of the update program. The main program starts it with one
// argument string of 9 to 11 fields separated by "|"; the file manager starts
// it with the path of a restore-point file (".kvr"). ParseCommandLine tells
// the two apart and reads the fields; it never touches the file system.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace OrvoUpdate {

// The update modes.
enum UpdateModes : int32_t {
    kModeInteractive = 0,  // window shown, questions asked
    kModeSilentCheck = 1,  // hidden until the user accepts an offered update
    kModeAutomatic = 2,    // window shown, download and install by themselves
    kModeSilent = 3,       // never shown; every question takes its preset reply
};

enum class CommandLineKind {
    Empty,            // nothing but blanks
    RestorePoint,     // a ".kvr" path; RestorePointPath holds it
    Arguments,        // 9 to 11 fields
    WrongFieldCount,  // any other count of fields
};

struct UpdaterArguments {
    CommandLineKind kind = CommandLineKind::Empty;
    // The split command line, fields as they stand (never trimmed).
    QStringList fields;
    // The quotation marks removed; not checked for existence here.
    QString RestorePointPath;

    // [0] and [2] are read but not used: the information address is compiled
    // into the program and the main program's path follows from the install
    // folder, so no caller chooses where code comes from or what runs.
    QString MainProgramTitle;          // [1]
    QString MainWindowCaptionPattern;  // [3], no use on this platform
    QString MainWindowClassPattern;    // [4], no use on this platform
    QString HelpFile;                  // [5]
    int32_t HelpTopic = 0;             // [6] when numeric
    int32_t RestoreHelpTopic = 0;      // [7] when numeric
    int32_t UpdateMode = kModeInteractive;  // [8] rounded, kept when 0..3
    bool HasLanguageCode = false;      // 10 or 11 fields
    QString LanguageCode;              // [9]
    bool NoRestorePoint = false;       // [10] not 0
};

// The whole command line (the program's arguments joined by blanks); leading
// and trailing blanks are trimmed first.
UpdaterArguments ParseCommandLine(const QString &commandLine);

// The command line of a started program: its arguments after the program
// name, joined by single blanks.
QString JoinArguments(const QStringList &arguments);

// True when text is a number as a whole (blanks around it allowed).
bool IsNumericText(const QString &text);

} // namespace OrvoUpdate
