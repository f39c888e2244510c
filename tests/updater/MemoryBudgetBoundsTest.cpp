// The update program's bounds follow the memory budget: an install journal
// or update information larger than the round numbers they once had is read
// whole, and one beyond what the budget holds is refused without anything
// being touched.
#include "InstallSandbox.h"
#include "support/UpdateFileBytes.h"
#include "updater/InstallSwap.h"
#include "updater/UpdateInformation.h"

#include "platform/MemoryBudget.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

struct BudgetGuard {
    explicit BudgetGuard(int64_t bytes) { platform::SetMemoryBudget(bytes); }
    ~BudgetGuard() { platform::SetMemoryBudget(0); }
};

// A stopped installation whose journal lists the program (kept old file) and
// `others` more files new to the installation, none of them there: 100,001
// lines of about 60 bytes, past the 100,000 lines and 4 MiB a journal once
// had.
QString StoppedSwapListing(const InstallSandbox &box, int others)
{
    const QString staging = box.Install(".orvoupdate-staging-Ab12Cd");
    QDir().mkpath(staging);
    InstallSandbox::WriteFile(box.Install("Quillmark5"), "new main");
    InstallSandbox::WriteFile(staging + "/old-0", "old main");
    QByteArray journal = "OrvoUpdate install journal 1\n0\t1\t" + QFile::encodeName(box.Install("Quillmark5")) + "\n";
    const QByteArray folder = QFile::encodeName(box.Install());
    for (int n = 1; n <= others; ++n)
        journal += QByteArray::number(n) + "\t0\t" + folder + "/component-file-" + QByteArray::number(n) + "\n";
    InstallSandbox::WriteFile(staging + "/journal", journal);
    return staging;
}

constexpr int64_t kMiB = int64_t(1) << 20;

// Temporary folders (the sandbox's) in memory where the system offers it:
// a rollback flushes the install folder to disk after each of its 100,001
// entries, which on a busy disk takes minutes and proves nothing more than
// the same rollback in memory.
class TemporaryFoldersInMemory {
public:
    TemporaryFoldersInMemory() : saved_(qgetenv("TMPDIR")), had_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            qputenv("TMPDIR", "/dev/shm");
    }
    ~TemporaryFoldersInMemory()
    {
        if (had_)
            qputenv("TMPDIR", saved_);
        else
            qunsetenv("TMPDIR");
    }
    TemporaryFoldersInMemory(const TemporaryFoldersInMemory &) = delete;
    TemporaryFoldersInMemory &operator=(const TemporaryFoldersInMemory &) = delete;

private:
    QByteArray saved_;
    bool had_;
};

} // namespace

TEST(UpdaterBounds, ReadsFollowTheMemoryBudget)
{
    // 45,000 advertisements: 1.2 MB of update information.
    QStringList ads{QString()};
    for (int n = 0; n < 45000; ++n)
        ads << QStringLiteral("k%1,https://ad.example/").arg(n);
    const QByteArray information = InformationFileBytes(ads);

    struct Case {
        const char *what;
        int64_t budget; // 0: the machine's
        std::function<bool()> read; // true: read and used
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"journal of 100,001 files, 5 MB", 0,
         [] {
             const TemporaryFoldersInMemory memory;
             InstallSandbox box;
             StoppedSwapListing(box, 100000);
             const bool done = FinishInterruptedInstalls(box.Install());
             return done && InstallSandbox::ReadFile(box.Install("Quillmark5")) == "old main";
         },
         true},
        // The file fits the budget, the entries made of it do not: refused
        // while they are read, and the program stays as it is.
        {"journal of more files than the budget holds", 0,
         [] {
             const TemporaryFoldersInMemory memory;
             InstallSandbox box;
             const QString staging = StoppedSwapListing(box, 100000);
             const BudgetGuard justTheFile(QFileInfo(staging + "/journal").size() + kMiB);
             const bool done = FinishInterruptedInstalls(box.Install());
             EXPECT_EQ(InstallSandbox::ReadFile(box.Install("Quillmark5")), "new main");
             EXPECT_TRUE(box.sandbox.LogText().contains("more files than memory holds"));
             return done;
         },
         false},
        {"journal larger than the budget", 1 * kMiB,
         [] {
             const TemporaryFoldersInMemory memory;
             InstallSandbox box;
             StoppedSwapListing(box, 20000);
             const bool done = FinishInterruptedInstalls(box.Install());
             EXPECT_EQ(InstallSandbox::ReadFile(box.Install("Quillmark5")), "new main");
             EXPECT_TRUE(box.sandbox.LogText().contains("The journal cannot be read"));
             return done;
         },
         false},
        {"update information of 1.2 MB", 0,
         [&information] {
             const UpdateInformationFile file = ReadUpdateInformation(information);
             return file.Outcome == InformationOutcome::Read && file.Advertisements.size() == 45000;
         },
         true},
        // A budget of 16 MiB allows 1 MiB.
        {"update information beyond the budget", 16 * kMiB,
         [&information] { return ReadUpdateInformation(information).Outcome != InformationOutcome::TwoLines; },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const BudgetGuard guard(c.budget);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(c.read(), c.accepted);
        // Only a hang passes this: the longest case (a rollback of 100,001
        // files) takes under a second with its sandbox in memory, seven on
        // an idle disk.
        EXPECT_LT(timer.elapsed(), 120000);
        std::printf("%s: %lld ms\n", c.what, static_cast<long long>(timer.elapsed()));
    }
}

} // namespace KV_UNITY_ID
