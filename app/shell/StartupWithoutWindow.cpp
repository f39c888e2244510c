// The steps of the start that need no window: the command line, the text
// table and language, the update check, the engine check and print mode (a
// job printed on a QGuiApplication).
#include "app/shell/Startup.h"

#include "app/printing/PrintModeJob.h"
#include "app/printing/PrintModeMessages.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/shell/UpdaterLaunch.h"
#include "engine/control/LibraryInfo.h"
#include "engine/control/LabelPrinter.h"
#include "engine/print/PrintSettings.h"
#include "platform/ProgramStart.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace Quillmark5 {

QString JoinArguments(const QStringList &arguments)
{
    // The line is trimmed as a whole: an argument with blanks at an end
    // goes in quotes, as the shell quotes a path, so that a file named
    // " a.lpa" or "a.lpa " keeps them. The quotes go again with the rest.
    QStringList parts;
    for (const QString &argument : arguments.mid(1)) {
        const bool blankEnd = !argument.isEmpty() && (argument.front().isSpace() || argument.back().isSpace());
        parts << (blankEnd ? QLatin1Char('"') + argument + QLatin1Char('"') : argument);
    }
    return parts.join(QLatin1Char(' '));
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
    // The switch alone asks for a print of nothing: print mode says so.
    if (file.toUpper() == QStringLiteral("/P")) {
        line.print = true;
        line.skipUpdateCheck = line.trimmed == QStringLiteral("/P");
        return line;
    }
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

PrintModeArguments::PrintModeArguments(int argc, char **argv, const Environment &environment)
{
    static char platformSwitch[] = "-platform";
    static char screenless[] = "offscreen";
    values_.assign(argv, argv + argc);
    // QGuiApplication takes the switch out of the arguments it keeps, so
    // the job's command line reads as it was given.
    if (argc > 0 && !platform::DisplayAvailable(argc, argv, environment))
        values_.insert(values_.begin() + 1, {platformSwitch, screenless});
    count_ = int(values_.size());
    values_.push_back(nullptr);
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

QString QuotedList(const QStringList &files)
{
    QStringList quoted;
    for (const QString &file : files)
        quoted << Quoted(file);
    return quoted.join(QStringLiteral(", "));
}

// The one line that tells why the job file was not opened or printed, in
// the interface language; one full stop at its end, where the reason (a
// reader's own text) has none.
// text-ids: 300562 300563
QString CannotLine(bool print, const QString &jobFile, const QString &why)
{
    const bool ended =
        why.endsWith(QLatin1Char('.')) || why.endsWith(QLatin1Char('!')) || why.endsWith(QLatin1Char('?'));
    return QStringLiteral("Quillmark5: ") + GetFilledText(print ? 300562 : 300563, {jobFile, why}) +
           (ended ? QString() : QStringLiteral("."));
}

} // namespace

bool JobFileExists(bool print, const QString &jobFile, QTextStream &err)
{
    if (FileExists(jobFile))
        return true;
    err << CannotLine(print, jobFile, GetText(300564)) << Qt::endl;
    return false;
}


int RunPrintMode(const QString &jobFile, QTextStream &err, const std::function<void(PrintModeJob &)> &beforePrint,
                 QTextStream *out)
{
    const auto cannot = [&jobFile](const QString &why) { return CannotLine(true, jobFile, why); };
    if (!JobFileExists(true, jobFile, err))
        return 2;
    const PrintModeMessages messages(err);
    // A stop asked for by a signal reaches the job at its next sheet.
    const platform::TerminationSignals termination(true);
    const auto stopped = [&] {
        QCoreApplication::processEvents();
        return termination.Received() != 0;
    };
    // The job's control measures text as it starts.
    AwaitFontConfiguration();
    PrintModeJob job;
    // Asked at each sheet and once more before the document is finished:
    // the signal is read from the event loop there.
    job.SetStopRequested(stopped);
    int status = 0;
    QString why;
    if (!job.Load(jobFile, &why)) {
        // Printing the template in its place would report success for a job
        // that was never printed.
        err << cannot(why.isEmpty() ? GetText(300565) : why) << Qt::endl;
        status = 3;
    } else {
        QCoreApplication::processEvents();
        if (beforePrint)
            beforePrint(job);
        QString failure;
        if (stopped()) {
            err << cannot(GetFilledText(300566, {platform::TerminationSignals::Name(termination.Received())}))
                << Qt::endl;
            status = 128 + termination.Received();
        } else if (job.Print(&failure)) {
            const QStringList written = job.Control()->PrintSettings()->PrintedFiles();
            if (out && !written.isEmpty())
                *out << "Quillmark5: printed " << Quoted(jobFile) << " to " << QuotedList(written) << "." << Qt::endl;
        } else if (termination.Received() != 0) {
            // The document being written was dropped; the ones finished
            // before (a job split into several) are named in the line.
            err << cannot(GetFilledText(300567, {platform::TerminationSignals::Name(termination.Received())}) +
                          JobPrinting::IncompleteSetNote(job.Control()->PrintSettings()->PrintedFiles()))
                << Qt::endl;
            status = 128 + termination.Received();
        } else {
            err << cannot(failure) << Qt::endl;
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

int RunStartSteps(const CommandLine &line, QTextStream &err)
{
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
    if (line.print && line.jobFile.isEmpty()) {
        err << "Quillmark5: /P needs the name of the job file to print (Quillmark5 /P file)." << Qt::endl;
        return 2;
    }
    if (!line.jobFile.isEmpty() && !JobFileExists(line.print, line.jobFile, err))
        return 2;
    LoadLocaleInfo();
    InstallFolder();
    return -1;
}

int RunPrintProgram(QGuiApplication &app)
{
    const CommandLine line = ParseCommandLine(JoinArguments(app.arguments()));
    QTextStream err(stderr);
    // Nobody watches a printing run: its messages are lines on stderr.
    const PrintModeMessages messages(err);
    if (const int status = RunStartSteps(line, err); status >= 0)
        return status;
    QTextStream out(stdout);
    return RunPrintMode(line.jobFile, err, {}, &out);
}

} // namespace Quillmark5
