#include "updater/Startup.h"

#include "updater/Connection.h"
#include "updater/FileHelpers.h"
#include "updater/InstallSwap.h"
#include "updater/LanguageTable.h"
#include "updater/MessageBoxes.h"
#include "updater/Security.h"
#include "updater/UpdateLog.h"
#include "updater/RestoreWindow.h"
#include "updater/UpdateWindow.h"
#include "updater/UpdateWindowInstall.h"
#include "updater/UpdaterArguments.h"
#include "updater/UpdaterChannel.h"
#include "updater/UpdaterPaths.h"
#include "updater/UpdaterSettings.h"
#include "updater/UpdaterState.h"
#include "platform/widgets/FocusFrameStyle.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace OrvoUpdate {

namespace {

// Texts of the update program's table used here.
constexpr int32_t kTextAlreadyRunning = 52;
constexpr int32_t kTextOffline = 53;
constexpr int32_t kTextDownloadingInformation = 54;
constexpr int32_t kTextPackageManager = 100;
constexpr int32_t kTextNoUpdateAddress = 106;
constexpr int32_t kTextAddressRefused = 107;
constexpr int32_t kTextRuntimeFolder = 108;

UpdateWindowFactory &InstalledUpdateWindowFactory()
{
    static UpdateWindowFactory factory;
    return factory;
}

RestorePointOpener &InstalledRestorePointOpener()
{
    static RestorePointOpener opener;
    return opener;
}

StartupResult EndStartup(int exitCode)
{
    StartupResult result;
    result.exitCode = exitCode;
    return result;
}

StartupResult EndStartupWithLog(const QString &logText, int exitCode)
{
    WriteLogAndEndSession(logText);
    return EndStartup(exitCode);
}

bool ShowsQuestions(int32_t mode) { return mode == kModeInteractive || mode == kModeAutomatic; }

// The single-instance lock was not taken: another copy runs, or the lock
// cannot be had at all, which is told as it is (never as a copy that
// runs): in the log, on standard error and, where the mode shows
// messages, in a box. logRunning: another copy is logged, with the end of
// the session.
StartupResult EndWithoutInstance(const UpdaterInstance &instance, bool tell, bool logRunning)
{
    const QString problem = instance.Problem();
    if (problem.isEmpty()) {
        if (tell)
            HookedMessageBox(UpdaterTitle() + GetLangText(kTextAlreadyRunning), kMbIconExclamation);
        return logRunning ? EndStartupWithLog(QStringLiteral("Previous instance running"), kExitRunning)
                          : EndStartup(kExitRunning);
    }
    std::fprintf(stderr, "OrvoUpdate: %s\n", problem.toLocal8Bit().constData());
    if (tell)
        HookedMessageBox(GetLangText(kTextRuntimeFolder).replace(QStringLiteral("|1"), problem), kMbIconStop);
    return EndStartupWithLog(QStringLiteral("Single instance lock failed: ") + problem, kExitRuntimeFolder);
}

StartupResult OpenRestorePointFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return EndStartupWithLog(QStringLiteral("Invalid command line"), kExitCommandLine);
    auto instance = std::make_unique<UpdaterInstance>();
    if (!instance->Acquire()) {
        // The user opened the file: a copy at work is told (its update
        // window brought to the front), never passed over in silence.
        const bool anotherCopy = instance->Problem().isEmpty();
        if (anotherCopy)
            AskRunningUpdater(Channel::kRequestRaiseUpdate);
        return EndWithoutInstance(*instance, anotherCopy, true);
    }
    FinishInterruptedInstalls(SharedState().InstallFolder);
    const RestorePointOpener &opener = InstalledRestorePointOpener();
    if (!opener)
        return EndStartupWithLog(QStringLiteral("Restore not available"), kExitNotAvailable);
    instance->SetState(Channel::kStateRestore);
    // The opener has told and logged why it could not open the file.
    if (!opener(file.absoluteFilePath(), *instance))
        return EndStartup(kExitCommandLine);
    StartupResult result;
    result.proceed = true;
    result.instance = std::move(instance);
    return result;
}

void StoreArguments(const UpdaterArguments &args)
{
    UpdaterSharedState &state = SharedState();
    state.ArgumentFields = args.fields;
    state.MainProgramTitle = args.MainProgramTitle;
    state.MainWindowCaptionPattern = args.MainWindowCaptionPattern;
    state.MainWindowClassPattern = args.MainWindowClassPattern;
    state.HelpFile = args.HelpFile;
    state.HelpTopic = args.HelpTopic;
    state.RestoreHelpTopic = args.RestoreHelpTopic;
    state.UpdateMode = args.UpdateMode;
    state.MainProgramPath = MainProgramPathOf(state.InstallFolder);
}

void SelectLanguage(const UpdaterArguments &args)
{
    SetLanguageByIndex(kUpdaterEnglish);
    if (!args.HasLanguageCode || !SetLanguageByCode(args.LanguageCode))
        SetLanguageBySystemLocale();
}

} // namespace

CommandLineRequest ClassifyArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString line = JoinArguments(arguments).trimmed();
    if (line.isEmpty())
        return CommandLineRequest::Empty;
    if (line == QStringLiteral("--help") || line == QStringLiteral("-h"))
        return CommandLineRequest::Help;
    return CommandLineRequest::Run;
}

const char *UsageText()
{
    return "OrvoUpdate keeps a user's own installation of Quillmark5 current: it fetches the update\n"
           "information, downloads the newer components and installs them, keeping a restore point\n"
           "of the files it replaces. It is not started by hand:\n"
           "  Quillmark5 starts it (Help > Check for updates, and its weekly check) with one argument\n"
           "  of 9 to 11 fields separated by \"|\":\n"
           "    OrvoUpdate \"address|title|program|caption|class|help file|help topic|"
           "restore help topic|mode[|language[|no restore point]]\"\n"
           "  the file manager starts it with a restore point, to put its files back:\n"
           "    OrvoUpdate \"file.kvr\"\n";
}

void SetUpdateWindowFactory(UpdateWindowFactory factory) { InstalledUpdateWindowFactory() = std::move(factory); }

void SetRestorePointOpener(RestorePointOpener opener) { InstalledRestorePointOpener() = std::move(opener); }

StartupEnvironment ProgramStartupEnvironment(const QStringList &arguments, const QString &programPath)
{
    SetUpdateWindowFactory(WithInstallation(ProgramUpdateWindowFactory()));
    RegisterRestoreWindow();
    StartupEnvironment environment;
    environment.commandLine = JoinArguments(arguments);
    environment.installFolder = InstallFolderOf(programPath);
    environment.checkWebConnection = [](const QUrl &address) { return CheckWebConnection(address); };
    environment.isOnline = [] { return IsOnline(); };
    return environment;
}

void PrepareWindowApplication()
{
    platform::UseFocusFrameStyle();
}

StartupResult RunStartup(const StartupEnvironment &environment)
{
    WriteLog(QStringLiteral("Session Start"));
    const QString commandLine = environment.commandLine.trimmed();

    UpdaterSharedState &state = SharedState();
    state.InstallFolder = environment.installFolder;
    state.AdminRights = InstallFolderWritable(environment.installFolder);

    if (commandLine.isEmpty())
        return EndStartupWithLog(QStringLiteral("No command line"), kExitCommandLine);
    if (!LoadLanguageTable(environment.languageFolder))
        return EndStartupWithLog(QStringLiteral("Init language failed"), kExitLanguage);

    if (AskRunningUpdater(Channel::kRequestRaiseRestore) == Channel::kStateRestore)
        return EndStartupWithLog(QStringLiteral("Previous instance running"), kExitRunning);

    const UpdaterArguments args = ParseCommandLine(commandLine);
    if (args.kind == CommandLineKind::RestorePoint)
        return OpenRestorePointFile(args.RestorePointPath);
    if (args.kind != CommandLineKind::Arguments)
        return EndStartupWithLog(QStringLiteral("Wrong number of parameters in command line"), kExitCommandLine);

    StoreArguments(args);

    if (AskRunningUpdater(Channel::kRequestRaiseUpdate) == Channel::kStateUpdate)
        return EndStartupWithLog(QStringLiteral("Previous instance running"), kExitRunning);

    SelectLanguage(args);
    if (args.fields.size() == 11)
        state.NoRestorePoint = args.NoRestorePoint;

    if (!state.AdminRights) {
        if (ShowsQuestions(state.UpdateMode))
            HookedMessageBox(GetLangText(kTextPackageManager), kMbIconExclamation);
        return EndStartupWithLog(QStringLiteral("Installation not writable: updates come from the package manager"),
                                 kExitSystemInstall);
    }

    // Without an address the program never goes to the network; a refused
    // one is told, never replaced by another.
    QString rejected;
    state.InformationAddress = InformationAddress(&rejected);
    if (!rejected.isEmpty()) {
        if (ShowsQuestions(state.UpdateMode))
            HookedMessageBox(GetLangText(kTextAddressRefused).replace(QStringLiteral("|1"), rejected),
                             kMbIconExclamation);
        return EndStartupWithLog(QStringLiteral("Information address refused: ") + rejected, kExitNoUpdateAddress);
    }
    if (state.InformationAddress.isEmpty()) {
        if (ShowsQuestions(state.UpdateMode))
            HookedMessageBox(GetLangText(kTextNoUpdateAddress), kMbIconInformation);
        return EndStartupWithLog(QStringLiteral("No update address configured"), kExitNoUpdateAddress);
    }

    if (state.UpdateMode == kModeSilentCheck && environment.checkWebConnection
        && !environment.checkWebConnection(state.InformationAddress))
        return EndStartup(kExitNoConnection);

    auto instance = std::make_unique<UpdaterInstance>();
    if (!instance->Acquire())
        return EndWithoutInstance(*instance, ShowsQuestions(state.UpdateMode), false);
    FinishInterruptedInstalls(state.InstallFolder);

    // A loopback host needs no route: the system's connection state says
    // nothing about it.
    if (environment.isOnline && !IsLoopbackHost(state.InformationAddress.host()) && !environment.isOnline()) {
        if (ShowsQuestions(state.UpdateMode))
            HookedMessageBox(UpdaterTitle() + GetLangText(kTextOffline), kMbIconExclamation);
        return EndStartup(kExitNoConnection);
    }

    const UpdateWindowFactory &factory = InstalledUpdateWindowFactory();
    if (!factory)
        return EndStartupWithLog(QStringLiteral("Update window not available"), kExitNotAvailable);
    StartupResult result;
    result.window = factory();
    IUpdateWindow *window = result.window.get();
    instance->SetState(Channel::kStateUpdate);
    window->AttachInstance(*instance);
    instance->SetRaiseUpdateWindow([window] { window->RaiseWindow(); });
    if (ShowsQuestions(state.UpdateMode))
        window->ShowWindow();
    QCoreApplication::processEvents();
    SetStatusText(GetLangText(kTextDownloadingInformation), QColor(Qt::black));
    window->StartInfoDownload(state.InformationAddress);
    result.instance = std::move(instance);
    result.proceed = true;
    return result;
}

} // namespace OrvoUpdate
