// The clean-up of stopped installations: run by the start-up, and safe
// against a journal that is damaged or names files outside the
// installation.
#include "InstallSandbox.h"
#include "updater/InstallSwap.h"
#include "updater/Startup.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

// A staging folder as a run stopped after its first swap leaves it: the
// program already new, its old file kept, the journal naming it.
QString StoppedSwap(const InstallSandbox &box, const QByteArray &journal)
{
    const QString staging = box.Install(".orvoupdate-staging-Ab12Cd");
    QDir().mkpath(staging);
    InstallSandbox::WriteFile(box.Install("Quillmark5"), "new main");
    InstallSandbox::WriteFile(staging + "/old-0", "old main");
    InstallSandbox::WriteFile(staging + "/journal", journal);
    return staging;
}

QByteArray JournalOf(const QString &destination, const QByteArray &n = "0", const QByteArray &hadOld = "1")
{
    return "OrvoUpdate install journal 1\n" + n + "\t" + hadOld + "\t" + QFile::encodeName(destination) + "\n";
}

TEST(InstallSwapTest, TheRestoreStartFinishesAStoppedInstallationFirst)
{
    InstallSandbox box;
    StoppedSwap(box, JournalOf(box.Install("Quillmark5")));
    // A run stopped while staging: no journal, only files to drop.
    const QString staged = box.Install(".orvoupdate-staging-Zz99Yy");
    QDir().mkpath(staged);
    InstallSandbox::WriteFile(staged + "/new-0", QByteArray(100000, 'n'));

    const QString kvr = box.sandbox.Path("point.kvr");
    InstallSandbox::WriteFile(kvr, "");
    QString fileAtOpen;
    SetRestorePointOpener([&](const QString &, UpdaterInstance &) {
        fileAtOpen = QString::fromLatin1(InstallSandbox::ReadFile(box.Install("Quillmark5")));
        return true;
    });
    StartupEnvironment environment;
    environment.installFolder = box.Install();
    environment.commandLine = "\"" + kvr + "\"";
    const StartupResult result = RunStartup(environment);
    SetRestorePointOpener(nullptr);

    EXPECT_TRUE(result.proceed);
    EXPECT_EQ(fileAtOpen, "old main") << "rolled back before the restore window opened";
    EXPECT_TRUE(QDir(box.Install()).entryList({".orvoupdate-staging-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    const QString log = box.sandbox.LogText();
    EXPECT_TRUE(log.contains("Rolled back a stopped installation: ")) << log.toStdString();
    EXPECT_TRUE(log.contains("Removed the staging folder of a stopped installation: " + staged));
}

TEST(InstallSwapTest, ABadJournalTouchesNothing)
{
    InstallSandbox box;
    const QString outside = box.sandbox.Path("outside.txt");
    const struct {
        const char *what;
        QByteArray journal;
    } cases[] = {
        {"another header", "OrvoUpdate install journal 2\n0\t1\t" + QFile::encodeName(box.Install("Quillmark5")) + "\n"},
        {"a file outside the installation", JournalOf(outside)},
        {"a way out through ..", JournalOf(box.Install("../outside.txt"))},
        {"a relative path", JournalOf("outside.txt")},
        {"a negative entry", JournalOf(box.Install("Quillmark5"), "-1")},
        {"no number", JournalOf(box.Install("Quillmark5"), "x")},
        {"an unknown flag", JournalOf(box.Install("Quillmark5"), "0", "2")},
        {"a missing field", "OrvoUpdate install journal 1\n0\t1\n"},
        {"one entry twice", JournalOf(box.Install("Quillmark5")) + "0\t1\t" + QFile::encodeName(box.Install("Quillmark5")) + "\n"},
        {"too large", JournalOf(box.Install("Quillmark5")) + QByteArray(5 * 1024 * 1024, '\n')},
    };
    for (const auto &c : cases) {
        InstallSandbox::WriteFile(outside, "outside");
        const QString staging = StoppedSwap(box, c.journal);
        EXPECT_FALSE(FinishInterruptedInstalls(box.Install())) << c.what;
        EXPECT_EQ(InstallSandbox::ReadFile(outside), QByteArray("outside")) << c.what;
        EXPECT_EQ(InstallSandbox::ReadFile(box.Install("Quillmark5")), QByteArray("new main")) << c.what;
        // The kept old file stays for a person to look at.
        EXPECT_EQ(InstallSandbox::ReadFile(staging + "/old-0"), QByteArray("old main")) << c.what;
        EXPECT_TRUE(box.sandbox.LogText().contains("A stopped installation cannot be rolled back: ")) << c.what;
        QDir(staging).removeRecursively();
    }
}

// The temporary file a kill leaves beside a file being copied goes at the
// next start; files that only look alike stay.
TEST(InstallSwapTest, TemporariesOfStoppedCopiesAreRemoved)
{
    InstallSandbox box;
    const QStringList stray{"bin/.orvo-Ab12Cd", "lib/.orvo-zz99YY", ".orvo-000000"};
    const QStringList kept{"bin/.orvo-longer-name", "bin/orvo-Ab12Cd", "lib/libkv.so"};
    for (const QString &name : stray + kept) {
        QDir().mkpath(QFileInfo(box.Install(name)).absolutePath());
        ASSERT_TRUE(InstallSandbox::WriteFile(box.Install(name), "x"));
    }
    EXPECT_TRUE(FinishInterruptedInstalls(box.Install()));
    for (const QString &name : stray)
        EXPECT_FALSE(QFileInfo::exists(box.Install(name))) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(QFileInfo::exists(box.Install(name))) << name.toStdString();
    EXPECT_TRUE(box.sandbox.LogText().contains("Removed the temporary file of a stopped copy: "));
}

// A second copy that starts while an installation runs (another user of a
// shared install folder, or a session with another runtime folder, so the
// single-instance lock does not keep it out) finds a staging folder in use:
// it leaves it alone, and the running installation ends whole and new.
TEST(InstallSwapTest, AnotherCopysStartLeavesARunningInstallationAlone)
{
    for (const char *at : {"staged 1", "journal", "swapped 0"}) {
        InstallSandbox box;
        const QStringList files{"bin/Quillmark5", "lib/libkv.so"};
        for (const QString &file : files)
            InstallSandbox::WriteFile(box.Install(file), "old");
        bool othersDone = false;
        {
            InstallSwap swap(box.Install());
            ASSERT_TRUE(swap.Ready());
            SetInstallStepHook([&](const QString &step) {
                if (step == QLatin1String(at))
                    othersDone = FinishInterruptedInstalls(box.Install());
            });
            QString error;
            for (qsizetype n = 0; n < files.size(); ++n) {
                InstallSandbox::WriteFile(swap.StagedPath(n), "new");
                ASSERT_TRUE(swap.AddStaged(n, box.Install(files[n]), &error)) << error.toStdString();
            }
            EXPECT_TRUE(swap.Swap(nullptr, &error)) << at << ": " << error.toStdString();
            SetInstallStepHook(nullptr);
        }
        EXPECT_TRUE(othersDone) << at;
        for (const QString &file : files)
            EXPECT_EQ(InstallSandbox::ReadFile(box.Install(file)), QByteArray("new")) << at << " " << file.toStdString();
        EXPECT_TRUE(QDir(box.Install()).entryList({".orvoupdate-staging-*"}, QDir::AllEntries | QDir::Hidden).isEmpty())
            << at;
        EXPECT_TRUE(box.sandbox.LogText().contains("A staging folder is in use by a running copy: ")) << at;
    }
}

} // namespace KV_UNITY_ID
