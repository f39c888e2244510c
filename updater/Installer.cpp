#include "updater/Installer.h"

#include "updater/Archive.h"
#include "updater/FileHelpers.h"
#include "updater/InstallSwap.h"
#include "updater/InstallTargets.h"
#include "updater/LanguageTable.h"
#include "updater/MessageBoxes.h"
#include "updater/RestorePoint.h"
#include "updater/UpdateComponents.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterArguments.h"
#include "updater/UpdaterChannel.h"
#include "updater/UpdaterState.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sys/stat.h>

namespace OrvoUpdate {

namespace {

constexpr int32_t kTextMainProgramRunning = 14;
constexpr int32_t kTextMainProgramNotClosed = 15;
constexpr int32_t kTextInstalled = 16;
constexpr int32_t kTextRestartManually = 17;
constexpr int32_t kTextNotCompleted = 18;
constexpr int32_t kTextTryAgain = 19;
constexpr int32_t kTextErrorPrefix = 30;
constexpr int32_t kTextError = 34;
constexpr int32_t kTextVerifying = 36;
constexpr int32_t kTextVerifyFailed = 37;
constexpr int32_t kTextSourceLocked = 38;
constexpr int32_t kTextVerified = 39;
constexpr int32_t kTextTargetLocked = 40;
constexpr int32_t kTextRestorePointFailed = 41;
constexpr int32_t kTextStartCopying = 42;
constexpr int32_t kTextUpdating = 43;
constexpr int32_t kTextUpdated = 44;
constexpr int32_t kTextUpdateSucceeded = 45;
constexpr int32_t kTextUpdateFailed = 46;
constexpr int32_t kTextRestoring = 51;
constexpr int32_t kTextAdminNeeded = 87;

const QColor kInstallRed(Qt::red);

QString WithProgramTitle(int32_t text)
{
    return GetLangText(text).replace(QLatin1String("|1"), SharedState().MainProgramTitle);
}

// The archive's SHA-256 matches the one the update information declared
// (an empty declaration checks nothing).
bool ArchiveHashMatches(const QString &path, const QString &declared)
{
    if (declared.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    return QString::fromLatin1(hash.result().toHex()).compare(declared, Qt::CaseInsensitive) == 0;
}

} // namespace

Installer::Installer(IInstallView &view, std::unique_ptr<IMainProgramLink> link)
    : view_(view), link_(link ? std::move(link) : std::make_unique<ChannelMainProgramLink>())
{
}

Installer::~Installer() = default;

void Installer::SetRow(qsizetype row, int32_t text, const char *icon, const QColor &color)
{
    view_.SetComponentState(row, GetLangText(text), QString::fromLatin1(icon), color);
}

bool Installer::WaitForMainProgram()
{
    const int32_t mode = SharedState().UpdateMode;
    if (!link_->IsRunning())
        return true;
    if (mode != kModeSilent) {
        const int32_t answer = HookedMessageBox(WithProgramTitle(kTextMainProgramRunning),
                                                kMbOkCancel | kMbIconExclamation, view_.Owner(), kMrCancel);
        if (answer != kMrOk)
            return false;
        view_.SetBusyCursor(true);
        QCoreApplication::processEvents();
        link_->RequestClose();
        QCoreApplication::processEvents();
    }
    int polls = 0;
    while (link_->IsRunning()) {
        WaitWithEvents(timing_.pollIntervalMs);
        ++polls;
        if (mode == kModeSilent) {
            if (view_.UnloadAccepted()) {
                view_.SetBusyCursor(false);
                return false;
            }
            continue;
        }
        // The main program answered that it stays open: no use waiting.
        if (polls >= timing_.maxPolls || link_->CloseReply() == Channel::kMainReplyKept)
            break;
    }
    view_.SetBusyCursor(false);
    view_.BringToFront();
    QCoreApplication::processEvents();
    if (link_->IsRunning()) {
        HookedMessageBox(WithProgramTitle(kTextMainProgramNotClosed), kMbIconExclamation, view_.Owner());
        return false;
    }
    return true;
}

void Installer::Unzip()
{
    const UpdaterSharedState &state = SharedState();
    UpdateRunState &run = RunState();
    for (const ComponentRecord &component : run.NeededComponents) {
        if (!component.RegisterServer)
            continue;
        if (!state.AdminRights) {
            HookedMessageBox(GetLangText(kTextAdminNeeded), kMbIconExclamation, view_.Owner());
            if (state.UpdateMode == kModeSilent)
                view_.Unload();
            return;
        }
        break;
    }
    if (!WaitForMainProgram())
        return;

    WaitWithEvents(timing_.settleMs);
    view_.SetInstallRunning(true);
    view_.SetInstallEnabled(false);
    InstallComponents();
    view_.SetInstallRunning(false);

    if (state.UpdateMode == kModeSilent) {
        view_.Unload();
        return;
    }
    if (!run.InstallSucceeded) {
        HookedMessageBox(GetLangText(kTextNotCompleted) + GetLangText(kTextTryAgain), kMbIconStop, view_.Owner());
        return;
    }
    if (state.UpdateMode == kModeInteractive) {
        QString text = GetLangText(kTextInstalled);
        if (run.SelfUpdatePending)
            text += QStringLiteral("\r\n\r\n") + WithProgramTitle(kTextRestartManually);
        HookedMessageBox(text, kMbIconInformation, view_.Owner());
    }
    view_.Unload();
}

bool Installer::WaitUntilWritable(qsizetype row, const QString &path, int32_t lockedText, const char *logText)
{
    for (;;) {
        const FileWriteAccess access = WriteAccessOf(path);
        if (access == FileWriteAccess::Writable)
            return true;
        // Mode 3 waits for a lock to go, never for what does not end by
        // itself (a file of another owner, a folder or a pipe in its place).
        if (SharedState().UpdateMode != kModeSilent || access == FileWriteAccess::NotWritable) {
            const ComponentRecord &component = RunState().NeededComponents.at(row);
            HookedMessageBox(GetLangText(lockedText) + QStringLiteral("\r\n\r\n") + component.FileName,
                             kMbIconExclamation, view_.Owner());
            WriteLog(QLatin1String(logText) + path);
            SetRow(row, kTextVerifyFailed, "sError", kInstallRed);
            QCoreApplication::processEvents();
            view_.SetInstallEnabled(true);
            return false;
        }
        if (view_.UnloadAccepted())
            return false;
        WaitWithEvents(timing_.lockRetryMs);
    }
}

bool Installer::VerifyComponents()
{
    const QVector<ComponentRecord> &components = RunState().NeededComponents;
    for (qsizetype row = 0; row < components.size(); ++row) {
        const ComponentRecord &component = components.at(row);
        SetRow(row, kTextVerifying, "NeedsUpdate");
        QCoreApplication::processEvents();
        if (!WaitUntilWritable(row, CachedArchivePath(component), kTextSourceLocked, "Source file is locked: "))
            return false;
        // The running update program cannot pass a lock test; a file not
        // installed yet has nothing to lock.
        const QString target = InstallTargetOf(component.FolderKind, component.FileName);
        if (!IsOwnExecutable(component.FolderKind, component.FileName) && QFileInfo::exists(target)
            && !WaitUntilWritable(row, target, kTextTargetLocked, "Destination file is locked: "))
            return false;
        SetRow(row, kTextVerified, "Downloaded");
        QCoreApplication::processEvents();
    }
    return true;
}

void Installer::FailWithError(const QString &description)
{
    view_.SetBusyCursor(false);
    SetStatusText(GetLangText(kTextUpdateFailed), kInstallRed);
    HookedMessageBox(GetLangText(kTextErrorPrefix) + description + QStringLiteral("\r\n") + GetLangText(kTextUpdateFailed),
                     kMbIconStop, view_.Owner());
    WriteLog(QStringLiteral("Error while unzipping files: ") + description);
}

bool Installer::InstallComponents()
{
    UpdateRunState &run = RunState();
    run.InstallSucceeded = false;
    const QVector<ComponentRecord> components = run.NeededComponents;
    view_.SetBusyCursor(true);
    struct CursorBack {
        IInstallView &view;
        ~CursorBack() { view.SetBusyCursor(false); }
    } cursorBack{view_};

    if (!VerifyComponents())
        return false;

    const RestorePointResult restorePoint = CreateRestorePoint(
        view_.Owner(), [this](qsizetype row) { SetRow(row, kTextRestoring, "Updating"); });
    if (!restorePoint.ok) {
        WriteLog(QStringLiteral("Restore point failed"));
        if (HookedMessageBox(GetLangText(kTextRestorePointFailed), kMbYesNo | kMbIconQuestion, view_.Owner(), kMrNo)
            != kMrYes)
            return false;
        WriteLog(QStringLiteral("Restore point failed -> Proceed"));
    }

    SetStatusText(GetLangText(kTextStartCopying) + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")),
                  QColor(Qt::black));
    WriteLog(QStringLiteral("Start unzipping"));

    InstallSwap swap(SharedState().InstallFolder);
    if (!swap.Ready()) {
        FailWithError(QStringLiteral("The staging folder cannot be made in ") + SharedState().InstallFolder);
        return false;
    }

    // Stage: every declared file out of its archive, checked, with its mode.
    bool anyFailed = false;
    QVector<qsizetype> staged;
    for (qsizetype row = 0; row < components.size(); ++row) {
        const ComponentRecord &component = components.at(row);
        SetRow(row, kTextUpdating, "Updating");
        QCoreApplication::processEvents();
        const bool self = IsOwnExecutable(component.FolderKind, component.FileName);
        const QString target = InstallTargetOf(component.FolderKind, component.FileName);
        const QString source = CachedArchivePath(component);
        const QString stagedPath = swap.StagedPath(row);

        ArchiveResult result;
        Archive archive;
        bool archiveRead = false;
        if (target.isEmpty())
            result = ArchiveResult::Failure(QStringLiteral("Unknown folder kind: ") + component.FolderKind);
        else if (!MakeTargetFolder(component.FolderKind, component.FileName))
            result = ArchiveResult::Failure(QStringLiteral("The folder cannot be made: ") + QFileInfo(target).path());
        else {
            archiveRead = true;
            if (!ArchiveHashMatches(source, component.ArchiveSha256))
                result = ArchiveResult::Failure(QStringLiteral("The archive does not match its SHA-256: ") + source);
            else if ((result = archive.Open(source)).ok)
                result = archive.ExtractEntryToFile(component.FileName, stagedPath);
        }
        // An archive refused for what it holds would be found waiting and
        // refused again by every later run: it goes now, as a completed
        // run's archives go.
        if (!result.ok && archiveRead && !result.local && QFile::remove(source))
            WriteLog(QStringLiteral("Removed temporary file: ") + source);
        if (result.ok) {
            qsizetype index = -1;
            // Extracted already: only its entry is looked up here.
            archive.CheckFor(component.FileName, &index, std::numeric_limits<qint64>::max());
            struct stat old {};
            mode_t mode = archive.Entries().at(index).Executable || self ? 0755 : 0644;
            if (::stat(QFile::encodeName(target).constData(), &old) == 0 && S_ISREG(old.st_mode))
                mode = old.st_mode & 0777;
            QString error;
            if (::chmod(QFile::encodeName(stagedPath).constData(), mode) != 0)
                result = ArchiveResult::Failure(QString::fromLocal8Bit(std::strerror(errno)));
            else if (!swap.AddStaged(row, self ? PendingSelfUpdatePath() : target, &error))
                result = ArchiveResult::Failure(error);
        }
        if (!result.ok) {
            SetRow(row, kTextError, "sError", kInstallRed);
            WriteLog(QStringLiteral("Unzip failed on: ") + component.FileName);
            WriteLog(QStringLiteral("  ") + result.error, true);
            anyFailed = true;
            continue;
        }
        if (component.RegisterServer)
            WriteLog(QStringLiteral("Registration not needed: ") + component.FileName, true);
        staged.append(row);
    }

    // Swap: every installed file is the whole old or the whole new one at
    // every instant; a failure puts every old file back (InstallSwap.h).
    QString swapError;
    if (!swap.Swap(swapHook_, &swapError)) {
        for (qsizetype row : staged)
            SetRow(row, kTextError, "sError", kInstallRed);
        FailWithError(swapError);
        return false;
    }
    for (qsizetype row : staged) {
        SetRow(row, kTextUpdated, "Updated");
        WriteLog(QStringLiteral("Unzip success on: ") + components.at(row).FileName);
    }
    QCoreApplication::processEvents();

    if (anyFailed)
        return false;
    run.InstallSucceeded = true;
    run.SelfUpdatePending = QFileInfo::exists(PendingSelfUpdatePath());
    SetStatusText(WithProgramTitle(kTextUpdateSucceeded), QColor(Qt::black));
    WriteLog(QStringLiteral("Finished unzipping"));
    run.InstallFinished = true;
    return true;
}

} // namespace OrvoUpdate
