#include "app/shell/UpdaterLaunch.h"

#include "app/shell/FilesAndPaths.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "platform/DateSerial.h"
#include "platform/VbMath.h"
#include "updater/UpdateAddress.h"
#include "updater/UpdaterChannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace Quillmark5 {

namespace {

int &ListeningChannelsHere()
{
    static int count = 0;
    return count;
}

// How long the update program gets to answer one request.
constexpr int kUpdaterAnswerMs = 1000;
// How long a closing update program gets to end, and how often it is asked.
constexpr int kUpdaterClosingWaitMs = 3000;
constexpr int kUpdaterClosingPollMs = 100;
// A stored day further than this from today starts the weekly check.
constexpr double kWeeklyCheckDays = 7;

QString &ProgramFolderOverride()
{
    static QString folder;
    return folder;
}

// The address built in with -DQUILLMARK_UPDATE_URL (top-level CMakeLists).
const char kBuiltInUpdateAddress[] = KV_UPDATE_URL;

std::optional<QString> &BuiltInUpdateAddressOverride()
{
    static std::optional<QString> address;
    return address;
}

// The running update program's state ("" when none answers).
QByteArray UpdaterStateWithin(int timeoutMs)
{
    using namespace OrvoUpdate::Channel;
    return AskChannel(ChannelSocketPath(), kRequestState, timeoutMs);
}

// Another copy of the main program holds its channel, answering or busy.
// The channel this copy holds itself is not another one.
bool OtherMainProgramRuns()
{
    using namespace OrvoUpdate::Channel;
    if (MainProgramChannelHeldHere())
        return false;
    return ProbeChannel(MainProgramSocketPath()) == ChannelPeer::Present;
}

double WeeklyCheckToday() { return std::floor(platform::DateSerialFromDate(QDate::currentDate())); }

} // namespace

bool MainProgramChannelHeldHere() { return ListeningChannelsHere() > 0; }

void CountMainProgramChannel(int change) { ListeningChannelsHere() += change; }

QString UpdaterProgramFolder()
{
    const QString &folder = ProgramFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void SetUpdaterProgramFolder(const QString &folder) { ProgramFolderOverride() = folder; }

QString UpdaterProgramPath() { return UpdaterProgramFolder() + QStringLiteral("/OrvoUpdate"); }

QString WaitingUpdaterPath() { return UpdaterProgramFolder() + QStringLiteral("/OrvoUpdate.ex_"); }

QString UpdaterInstallFolder()
{
    QDir folder(UpdaterProgramFolder());
    if (folder.dirName() == QLatin1String("bin"))
        folder.cdUp();
    return folder.absolutePath();
}

bool UpdatesFromPackageManager()
{
    // The real test: a file made and removed again, not a guess from the
    // permission bits.
    const QString folder = UpdaterInstallFolder();
    if (!QFileInfo(folder).isDir())
        return true;
    QTemporaryFile probe(folder + QStringLiteral("/.quillmark-write-test-XXXXXX"));
    return !probe.open();
}

bool UpdateAddressConfigured()
{
    const std::optional<QString> &set = BuiltInUpdateAddressOverride();
    return !OrvoUpdate::UpdateAddress::ConfiguredText(set ? *set : QString::fromUtf8(kBuiltInUpdateAddress)).isEmpty();
}

void SetBuiltInUpdateAddress(std::optional<QString> address) { BuiltInUpdateAddressOverride() = std::move(address); }

QString LastUpdateCheckSetting() { return QStringLiteral("LastUpdateCheck"); }

void CheckForUpdates(int32_t mode, QWidget *owner)
{
    if (!FileExists(UpdaterProgramPath()))
        return;
    if (UpdatesFromPackageManager()) {
        ShowMessage(GetText(kTextUpdatesFromPackageManager), MbIconExclamation, owner);
        return;
    }
    if (!UpdateAddressConfigured()) {
        ShowMessage(GetText(kTextNoUpdateAddress), MbIconInformation, owner);
        return;
    }
    StartUpdater(mode);
}

void WeeklyUpdateCheck()
{
    if (UpdatesFromPackageManager() || !UpdateAddressConfigured())
        return;
    // The day lives with the user only: a machine-wide value that a
    // standard user cannot write would stop the check for good.
    const QString stored = ReadSetting(LastUpdateCheckSetting(), QString()).toString();
    const double last = platform::Val(stored);
    const double today = WeeklyCheckToday();
    if (!(std::abs(today - last) > kWeeklyCheckDays))
        return;
    if (CheckUpdaterWindows(true))
        return;
    // A day that cannot be kept would start the check at every start.
    if (!WriteSetting(LastUpdateCheckSetting(), QString::number(qint64(today))))
        return;
    StartUpdater(kUpdateModeSilent);
}

void StartUpdater(int32_t mode)
{
    const QString program = UpdaterProgramPath();
    if (!FileExists(program))
        return;
    CheckUpdaterWindows(false);
    QProcess::startDetached(program, {UpdaterCommandLine(mode)});
}

QString UpdaterCommandLine(int32_t mode)
{
    const QString title = ProgramTitle();
    const QStringList fields = {
        QString(),  // the update program has the address of its information file built in
        title,
        UpdaterProgramFolder() + QStringLiteral("/Quillmark5"),
        QString(),  // no window caption or class to look for here
        QString(),
        QString(),  // no help file and topics: the update program has its own
        QString(),
        QString(),
        QString::number(mode),
        LanguageCode(LanguageIndex()),
        QStringLiteral("1"),  // no restore point for updates the main program starts
    };
    return fields.join(QLatin1Char('|'));
}

bool CheckUpdaterWindows(bool endClosing)
{
    using namespace OrvoUpdate::Channel;
    if (endClosing) {
        const QByteArray state = UpdaterStateWithin(kUpdaterAnswerMs);
        return state == kStateUpdate || state == kStateRestore;
    }
    // A closing update program is asked again until it has gone, never
    // ended by force.
    // Every question gets its full answer time: one cut short near the end
    // would read as an update program that has gone.
    const QDeadlineTimer deadline(kUpdaterClosingWaitMs);
    while (UpdaterStateWithin(kUpdaterAnswerMs) == kStateClosing) {
        if (deadline.hasExpired())
            return true;
        QThread::msleep(kUpdaterClosingPollMs);
    }
    return false;
}

void ReplaceUpdaterExe()
{
    const QString waiting = WaitingUpdaterPath();
    const QFileInfo waitingInfo(waiting);
    // Only a regular file of its own is put in place, never what a link
    // points to.
    if (waitingInfo.isSymLink() || !waitingInfo.isFile())
        return;
    if (OtherMainProgramRuns())
        return;
    // An update program still there keeps its file, whether it answers or
    // is too busy to.
    if (CheckUpdaterWindows(false)
        || OrvoUpdate::Channel::ProbeChannel(OrvoUpdate::Channel::ChannelSocketPath())
               == OrvoUpdate::Channel::ChannelPeer::Present)
        return;
    // Holding the update program's own lock, none can start while the copy
    // changes places.
    std::unique_ptr<QLockFile> lock;
    if (QFileInfo(OrvoUpdate::Channel::ChannelFolder()).isDir()) {
        lock = std::make_unique<QLockFile>(OrvoUpdate::Channel::InstanceLockPath());
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            return;
    }
    const QByteArray from = QFile::encodeName(waiting);
    const QByteArray to = QFile::encodeName(UpdaterProgramPath());
    // One rename: at every moment there is an update program, old or new.
    if (::chmod(from.constData(), 0755) != 0)
        return;
    ::rename(from.constData(), to.constData());
}

} // namespace Quillmark5
