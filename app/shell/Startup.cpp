#include "app/shell/Startup.h"

#include "app/mainwindow/MainWindow.h"
#include "app/printing/PrintModeRun.h"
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

#include <fontconfig/fontconfig.h>

#include <optional>
#include <thread>

#ifndef KV_VERSION_MAJOR
#error "the build gives the program's version"
#endif

namespace Quillmark5 {

int32_t ProgramMajor()
{
    return KV_VERSION_MAJOR;
}

int32_t ProgramMinor()
{
    return KV_VERSION_MINOR;
}

int32_t ProgramRevision()
{
    return KV_VERSION_REVISION;
}

QString ProgramVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(ProgramMajor()).arg(ProgramMinor()).arg(ProgramRevision());
}

QString VersionLine()
{
    return GetText(111018) + QStringLiteral(" %1.%2.0 Build %3").arg(ProgramMajor()).arg(ProgramMinor()).arg(ProgramRevision());
}

QString JoinArguments(const QStringList &arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

CommandLine ParseCommandLine(const QString &text)
{
    CommandLine line;
    line.trimmed = text.trimmed();
    // The shell's print command passes a lower-case "/p", so only a capital
    // one skips the update check.
    line.skipUpdateCheck = line.trimmed.startsWith(QStringLiteral("/P "));
    if (line.trimmed.isEmpty())
        return line;
    QString file = line.trimmed;
    file.remove(QLatin1Char('"'));
    if (file.size() >= 3 && file.left(3).toUpper() == QStringLiteral("/P ")) {
        line.print = true;
        file = file.mid(3);
    }
    line.jobFile = file;
    return line;
}

bool PrintModeRequested(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return ParseCommandLine(JoinArguments(arguments)).print;
}

namespace {

std::thread &FontConfigurationReader()
{
    static std::thread reader;
    return reader;
}

} // namespace

void StartFontConfiguration()
{
    std::thread &reader = FontConfigurationReader();
    if (!reader.joinable())
        reader = std::thread([] { FcInit(); });
}

void AwaitFontConfiguration()
{
    std::thread &reader = FontConfigurationReader();
    if (reader.joinable())
        reader.join();
}

bool LabelEngineAvailable(const QString &builtAgainst)
{
    return kvLabelPrinter5::LibraryVersionText() == builtAgainst;
}

namespace {

QString Quoted(const QString &file)
{
    return QLatin1Char('"') + file + QLatin1Char('"');
}

// The start of the one line that tells why the job file was not opened or
// printed.
QString CannotLine(bool print, const QString &jobFile)
{
    return QStringLiteral("Quillmark5: cannot ") + (print ? QStringLiteral("print ") : QStringLiteral("open ")) +
           Quoted(jobFile) + QStringLiteral(": ");
}

// A job file that does not exist ends the start: one line on err and the
// status 2. True when the file is there.
bool JobFileExists(bool print, const QString &jobFile, QTextStream &err)
{
    if (FileExists(jobFile))
        return true;
    err << CannotLine(print, jobFile) << "there is no such file." << Qt::endl;
    return false;
}

} // namespace

int RunPrintMode(const QString &jobFile, QTextStream &err, const std::function<void(PrintModeJob &)> &beforePrint)
{
    const QString prefix = CannotLine(true, jobFile);
    if (!JobFileExists(true, jobFile, err))
        return 2;
    const PrintModeMessages messages(err);
    // The job's control measures text as it starts.
    AwaitFontConfiguration();
    PrintModeJob job;
    int status = 0;
    if (!job.Load(jobFile)) {
        // Printing the template in its place would report success for a job
        // that was never printed.
        err << prefix << "it is not a label file or it cannot be read." << Qt::endl;
        status = 3;
    } else {
        QCoreApplication::processEvents();
        if (beforePrint)
            beforePrint(job);
        QString failure;
        if (!job.Print(&failure)) {
            err << prefix << failure << '.' << Qt::endl;
            status = 4;
        }
        QCoreApplication::processEvents();
    }
    job.StoreMonitor();
    return status;
}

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
