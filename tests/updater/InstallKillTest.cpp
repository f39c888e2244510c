// The installation stopped by a kill at every step of its swap, and the
// start-up clean-up stopped at every one of its steps: every installed file
// is always the whole old or the whole new one, and after the next start
// the installation is all old (stopped before the journal went) or all new,
// with no staging folder left.
//
// The installation runs in a child process (this test program again, with
// only InstallKillTest.ChildProcess selected) that kills itself with
// SIGKILL right after step N.
#include "FakeInstallView.h"
#include "HandMadeZip.h"
#include "InstallSandbox.h"
#include "updater/FileHelpers.h"
#include "updater/InstallSwap.h"
#include "updater/Installer.h"
#include "updater/Restore.h"
#include "updater/RestorePoint.h"
#include "updater/RestorePointFile.h"
#include "updater/UpdaterPaths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcess>
#include <csignal>
#include <functional>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

// The installation of the kill tests: a program that is replaced, a page
// that is replaced, and a library new to the installation.
struct KillFile {
    const char *name;
    const char *kind;
    const char *file;
    QByteArray old; // empty: not installed before
    QByteArray fresh;
};

QVector<KillFile> KillFiles()
{
    return {
        {"Main program", "app", "Quillmark5", QByteArray(64 * 1024, 'o'), QByteArray(96 * 1024, 'n')},
        {"Manual", "html", "manual.html", "old manual", "new manual, longer than the old one"},
        {"Library", "app", "libnew.so", QByteArray(), QByteArray(32 * 1024, 'l')},
    };
}

constexpr mode_t kProgramMode = 0750;

unsigned KillModeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0u;
}

// The archives in the download cache and the needed components; both
// processes make the same.
void PrepareKillComponents()
{
    QVector<ComponentRecord> components;
    for (const KillFile &f : KillFiles()) {
        const QByteArray zip = HandMadeZip().AddFile(f.file, f.fresh).Bytes();
        ComponentRecord record = InstallSandbox::Component(f.name, f.kind, f.file);
        record.ArchiveSha256 = QString::fromLatin1(QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex());
        record.ZipSize = zip.size();
        InstallSandbox::WriteFile(CachedArchivePath(record), zip);
        components << record;
    }
    RunState().NeededComponents = components;
}

void InstallOldFiles(InstallSandbox &box)
{
    QDir().mkpath(box.Install("share/quillmark/help"));
    for (const KillFile &f : KillFiles()) {
        if (f.old.isEmpty())
            continue;
        const QString path = InstallTargetOf(f.kind, f.file);
        InstallSandbox::WriteFile(path, f.old);
        if (QByteArray(f.file) == "Quillmark5")
            ::chmod(QFile::encodeName(path).constData(), kProgramMode);
    }
}

// "old", "new" or "absent" per file; anything else is a fault.
QStringList InstalledState()
{
    QStringList states;
    for (const KillFile &f : KillFiles()) {
        const QString path = InstallTargetOf(f.kind, f.file);
        const bool exists = QFileInfo::exists(path);
        const QByteArray bytes = InstallSandbox::ReadFile(path);
        QString state = !exists ? "absent" : bytes == f.old ? "old" : bytes == f.fresh ? "new" : "other";
        if (exists && QByteArray(f.file) == "Quillmark5" && KillModeOf(path) != kProgramMode)
            state += " with mode " + QString::number(KillModeOf(path), 8);
        states << state;
    }
    return states;
}

QStringList AllOld() { return {"old", "old", "absent"}; }
QStringList AllNew() { return {"new", "new", "new"}; }
std::string Joined(const QStringList &states) { return states.join(", ").toStdString(); }

// Each file whole: the old one (or none, when it was not installed) or the new one.
bool EachFileWhole(const QStringList &states)
{
    for (qsizetype i = 0; i < states.size(); ++i) {
        if (states[i] != AllOld()[i] && states[i] != AllNew()[i])
            return false;
    }
    return true;
}

QStringList StagingFolders(const InstallSandbox &box)
{
    return QDir(box.Install()).entryList({".orvoupdate-staging-*"}, QDir::AllEntries | QDir::Hidden);
}

// The restore of the kill tests: its window and a main program that is
// not running.
class KillRestoreView : public IRestoreView {
public:
    void SetEntryState(qsizetype row, const QString &text, const QString &, const QColor &) override
    {
        if (onState)
            onState(row, text);
    }
    void SetRestoreEnabled(bool) override {}
    void SetStatus(const QString &) override {}
    QWidget *Owner() override { return nullptr; }
    std::function<void(qsizetype row, const QString &text)> onState;
};

class StoppedMainProgram : public IMainProgramLink {
public:
    bool IsRunning() override { return false; }
    void RequestClose() override {}
    QByteArray CloseReply() override { return {}; }
};

// The installation after an update: the restore point of its old files
// (the library was new, so it has none), and the new files in place.
QString InstallNewFilesWithARestorePoint(InstallSandbox &box)
{
    InstallOldFiles(box);
    PrepareKillComponents();
    const RestorePointResult point = CreateRestorePoint(nullptr);
    for (const KillFile &f : KillFiles()) {
        const QString path = InstallTargetOf(f.kind, f.file);
        InstallSandbox::WriteFile(path, f.fresh);
        if (QByteArray(f.file) == "Quillmark5")
            ::chmod(QFile::encodeName(path).constData(), kProgramMode);
    }
    return point.filePath;
}

QStringList Restored() { return {"old", "old", "new"}; }

struct ChildResult {
    bool killed = false;
    bool finished = false;
    QStringList steps;
    QString output;
};

// Runs the child: stage "install" (the file work of an installation) or
// "recover" (the start-up clean-up), killed right after step `after` (0:
// not at all).
ChildResult RunChild(const InstallSandbox &box, const char *stage, qsizetype after, const QString &point = {})
{
    QProcess child;
    QProcessEnvironment env = box.sandbox.ChildEnvironment();
    env.insert("ORVO_KILL_STAGE", stage);
    env.insert("ORVO_KILL_AFTER", QString::number(after));
    env.insert("ORVO_KILL_INSTALL", box.Install());
    env.insert("ORVO_KILL_POINT", point);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=InstallKillTest.ChildProcess"});
    ChildResult result;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    result.output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    result.killed = child.exitStatus() == QProcess::CrashExit;
    for (const QString &line : result.output.split('\n')) {
        if (line.startsWith("step "))
            result.steps << line.mid(5);
        result.finished = result.finished || line == "finished";
    }
    return result;
}

// The restore point taken by the installation (when it got that far)
// holds the old files.
void ExpectRestorePointOfOldFiles(const std::string &what)
{
    const QStringList points = QDir(RestoreRoot()).entryList({"*.kvr"}, QDir::Files);
    if (points.isEmpty())
        return;
    RestorePointData data;
    QString error;
    ASSERT_TRUE(ParseRestorePointText(InstallSandbox::ReadFile(RestoreRoot() + "/" + points[0]), &data, &error)) << what;
    for (const KillFile &f : KillFiles()) {
        if (!f.old.isEmpty()) {
            EXPECT_EQ(InstallSandbox::ReadFile(data.BackupFolder + "/" + f.file), f.old) << what << " " << f.file;
        }
    }
}

TEST(InstallKillTest, ChildProcess)
{
    const QByteArray stage = qgetenv("ORVO_KILL_STAGE");
    if (stage.isEmpty())
        GTEST_SKIP() << "the child process of the kill tests";
    const qsizetype after = qEnvironmentVariableIntValue("ORVO_KILL_AFTER");
    ResetSharedState();
    ResetRunState();
    UpdaterSharedState &state = SharedState();
    state.InstallFolder = qEnvironmentVariable("ORVO_KILL_INSTALL");
    state.AdminRights = true;
    state.MainProgramTitle = QStringLiteral("Quillmark");
    SetOwnExecutablePath(state.InstallFolder + "/bin/OrvoUpdate");
    ASSERT_TRUE(LoadLanguageTable());
    const auto messages = ScriptedUpdaterMessages::Install(kMrOk);
    SetStatusTextSink([](const QString &, const QColor &) {});
    PrepareKillComponents();

    qsizetype steps = 0;
    const auto stepDone = [&](const QString &step) {
        std::printf("step %s\n", qPrintable(step));
        std::fflush(stdout);
        if (++steps == after)
            ::raise(SIGKILL);
    };
    SetInstallStepHook(stepDone);
    if (stage == "restore") {
        RestoreSession session;
        ASSERT_TRUE(session.Open(qEnvironmentVariable("ORVO_KILL_POINT")));
        KillRestoreView view;
        // A row whose file is being restored is a step too.
        view.onState = [&](qsizetype row, const QString &text) {
            if (text == GetLangText(51))
                stepDone(QStringLiteral("restoring ") + QString::number(row));
        };
        StoppedMainProgram mainProgram;
        EXPECT_TRUE(session.PerformRestore(view, mainProgram));
    } else if (stage == "install") {
        FakeInstallView view;
        Installer installer(view);
        EXPECT_TRUE(installer.InstallComponents());
    } else {
        EXPECT_TRUE(FinishInterruptedInstalls(state.InstallFolder));
    }
    SetInstallStepHook(nullptr);
    SetStatusTextSink(nullptr);
    std::printf("finished\n");
}

TEST(InstallKillTest, EveryStepOfTheSwap)
{
    QStringList steps;
    {
        InstallSandbox box;
        InstallOldFiles(box);
        PrepareKillComponents();
        const ChildResult run = RunChild(box, "install", 0);
        ASSERT_TRUE(run.finished && !run.killed) << run.output.toStdString();
        EXPECT_EQ(Joined(InstalledState()), Joined(AllNew()));
        EXPECT_TRUE(StagingFolders(box).isEmpty());
        steps = run.steps;
    }
    // Every step is there: staged, kept (not for the new library), journal,
    // swapped, commit, removal.
    for (const char *step : {"staging", "staged 0", "staged 1", "staged 2", "kept 0", "kept 1", "journal", "swapped 0",
                             "swapped 1", "swapped 2", "journal removed", "removed staging"})
        EXPECT_TRUE(steps.contains(step)) << step << " in " << steps.join(", ").toStdString();
    EXPECT_FALSE(steps.contains("kept 2"));

    for (qsizetype n = 1; n <= steps.size(); ++n) {
        const std::string what = "killed after " + steps[n - 1].toStdString();
        InstallSandbox box;
        InstallOldFiles(box);
        PrepareKillComponents();
        const ChildResult run = RunChild(box, "install", n);
        ASSERT_TRUE(run.killed) << what << run.output.toStdString();
        const QStringList killed = InstalledState();
        EXPECT_TRUE(EachFileWhole(killed)) << what << ": " << Joined(killed);

        // The next start.
        EXPECT_TRUE(FinishInterruptedInstalls(box.Install())) << what;
        const bool committed = steps.mid(0, n).contains("journal removed");
        EXPECT_EQ(Joined(InstalledState()), Joined(committed ? AllNew() : AllOld())) << what;
        EXPECT_TRUE(StagingFolders(box).isEmpty()) << what;
        ExpectRestorePointOfOldFiles(what);
        if (!committed && steps.mid(0, n).contains("journal")) {
            EXPECT_TRUE(box.sandbox.LogText().contains("Rolled back a stopped installation: ")) << what;
        }
    }
}

TEST(InstallKillTest, EveryStepOfTheCleanUp)
{
    // Stopped with one file swapped and with all swapped, the journal still
    // there: the clean-up rolls back, and is itself killed at every step.
    for (const char *stoppedAfter : {"swapped 0", "swapped 2"}) {
        qsizetype killAt = 0;
        QStringList cleanUpSteps;
        {
            InstallSandbox box;
            InstallOldFiles(box);
            PrepareKillComponents();
            const ChildResult learn = RunChild(box, "install", 0);
            killAt = learn.steps.indexOf(stoppedAfter) + 1;
            ASSERT_GT(killAt, 0) << learn.output.toStdString();
        }
        {
            InstallSandbox box;
            InstallOldFiles(box);
            PrepareKillComponents();
            ASSERT_TRUE(RunChild(box, "install", killAt).killed);
            const ChildResult run = RunChild(box, "recover", 0);
            ASSERT_TRUE(run.finished) << run.output.toStdString();
            EXPECT_EQ(Joined(InstalledState()), Joined(AllOld())) << stoppedAfter;
            EXPECT_TRUE(StagingFolders(box).isEmpty());
            cleanUpSteps = run.steps;
        }
        EXPECT_TRUE(cleanUpSteps.contains("rolled back 0")) << cleanUpSteps.join(", ").toStdString();
        EXPECT_TRUE(cleanUpSteps.contains("removed staging"));

        for (qsizetype m = 1; m <= cleanUpSteps.size(); ++m) {
            const std::string what = std::string("stopped after ") + stoppedAfter + ", clean-up killed after "
                                     + cleanUpSteps[m - 1].toStdString();
            InstallSandbox box;
            InstallOldFiles(box);
            PrepareKillComponents();
            ASSERT_TRUE(RunChild(box, "install", killAt).killed) << what;
            ASSERT_TRUE(RunChild(box, "recover", m).killed) << what;
            EXPECT_TRUE(EachFileWhole(InstalledState())) << what << ": " << Joined(InstalledState());
            EXPECT_TRUE(FinishInterruptedInstalls(box.Install())) << what;
            EXPECT_EQ(Joined(InstalledState()), Joined(AllOld())) << what;
            EXPECT_TRUE(StagingFolders(box).isEmpty()) << what;
        }
    }
}

// A restore killed at any moment leaves every file whole, and the next
// start makes the installation as it was before the restore or wholly
// restored, never some files of each.
TEST(InstallKillTest, EveryStepOfTheRestore)
{
    QStringList steps;
    {
        InstallSandbox box;
        const QString point = InstallNewFilesWithARestorePoint(box);
        ASSERT_FALSE(point.isEmpty());
        const ChildResult run = RunChild(box, "restore", 0, point);
        ASSERT_TRUE(run.finished && !run.killed) << run.output.toStdString();
        EXPECT_EQ(Joined(InstalledState()), Joined(Restored()));
        EXPECT_TRUE(StagingFolders(box).isEmpty());
        steps = run.steps;
    }
    EXPECT_TRUE(steps.contains("restoring 1")) << steps.join(", ").toStdString();

    for (qsizetype n = 1; n <= steps.size(); ++n) {
        const std::string what = "killed after " + steps[n - 1].toStdString();
        InstallSandbox box;
        const QString point = InstallNewFilesWithARestorePoint(box);
        const ChildResult run = RunChild(box, "restore", n, point);
        ASSERT_TRUE(run.killed) << what << run.output.toStdString();
        const QStringList killed = InstalledState();
        for (qsizetype i = 0; i < killed.size(); ++i) {
            EXPECT_TRUE(killed[i] == AllNew()[i] || killed[i] == Restored()[i]) << what << ": " << Joined(killed);
        }

        // The next start.
        EXPECT_TRUE(FinishInterruptedInstalls(box.Install())) << what;
        const bool committed = steps.mid(0, n).contains("journal removed");
        EXPECT_EQ(Joined(InstalledState()), Joined(committed ? Restored() : AllNew())) << what;
        EXPECT_TRUE(StagingFolders(box).isEmpty()) << what;
    }
}

} // namespace KV_UNITY_ID
