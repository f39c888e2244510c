// Saving a label file over an existing one must be atomic even when the
// saving process dies: a child process saves a large job over the file and
// is killed with SIGKILL at a random moment, a hundred times. After every
// kill the file on disk is byte for byte either the old file or the complete
// new one, and the loader accepts it with all of its groups.
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "support/BoundedChild.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <utility>
#include <random>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// A job of many groups, each with several elements' worth of entries; every
// value carries the job's generation so that old and new files differ
// everywhere.
class LargeJob : public ILabelFileJob {
public:
    LargeJob(int generation, int groups) : generation_(generation), groups_(groups) {}

    int32_t Generation() const { return generation_; }
    int32_t Groups() const { return groups_; }

    void WriteControlProperties(PropertyBag &bag, int32_t) override
    {
        bag.WriteProperty(QStringLiteral("Tag"), QStringLiteral("generation %1").arg(generation_));
        bag.WriteProperty(QStringLiteral("UCTag"), QVariant::fromValue(qint32(generation_)));
    }

    void WriteLabels(PropertyBag &bag) override
    {
        bag.WriteProperty(QStringLiteral("LabelGroups"), QVariant::fromValue(qint32(groups_)));
        for (int i = 1; i <= groups_; ++i) {
            const QString g = QStringLiteral("LabelGroup%1").arg(i);
            bag.WriteProperty(g + QStringLiteral("Key"), QStringLiteral("g%1-%2").arg(generation_).arg(i));
            bag.WriteProperty(g + QStringLiteral("Elements"), QVariant::fromValue(qint32(kElements)));
            for (int e = 1; e <= kElements; ++e) {
                const QString el = g + QStringLiteral("Element%1").arg(e);
                bag.WriteProperty(el + QStringLiteral("Text"), ElementText(i, e));
                bag.WriteProperty(el + QStringLiteral("Left"), double(e) * 1.25 + generation_);
                bag.WriteProperty(el + QStringLiteral("Top"), QVariant::fromValue(qint32(i * 10 + e)));
            }
        }
        bag.WriteProperty(QStringLiteral("PageBoxes"), QVariant::fromValue(qint32(0)));
    }

    void ReadControlProperties(PropertyBag &bag, int32_t) override
    {
        readGeneration = ToLong(bag.ReadProperty(QStringLiteral("UCTag"), qint32(-1))).value_or(-1);
    }

    void ReadLabels(PropertyBag &bag, bool) override
    {
        const int32_t n = ReadStoredCount(bag, QStringLiteral("LabelGroups"), QStringLiteral("LabelGroup"));
        readGroups = 0;
        textsMatch = true;
        for (int i = 1; i <= n; ++i) {
            const QString g = QStringLiteral("LabelGroup%1").arg(i);
            const int32_t elements = ToLong(bag.ReadProperty(g + QStringLiteral("Elements"))).value_or(0);
            for (int e = 1; e <= elements; ++e) {
                const QString text =
                    ToText(bag.ReadProperty(g + QStringLiteral("Element%1Text").arg(e))).value_or(QString());
                if (text != ElementText(i, e, readGeneration))
                    textsMatch = false;
            }
            ++readGroups;
        }
    }

    void CommitLoad(int32_t) override { ++commits; }

    int32_t readGeneration = -1;
    int32_t readGroups = -1;
    bool textsMatch = false;
    int commits = 0;

private:
    static constexpr int kElements = 6;

    QString ElementText(int group, int element, int generation = -1) const
    {
        if (generation < 0)
            generation = generation_;
        return QStringLiteral("Generation %1, group %2, element %3: Rue de la Paix 12, 75002 Paris")
            .arg(generation)
            .arg(group)
            .arg(element);
    }

    int32_t generation_;
    int32_t groups_;
};

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

constexpr int32_t kSaveType = kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings;

TEST(AtomicSaveKill, FileIsOldOrCompleteNewAfterEveryKill)
{
    // In memory where the system offers it: a kill cannot tell the file
    // systems apart, and the save's flush to disk would only slow every
    // round down on a busy machine.
    const QString base =
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir dir(base + QStringLiteral("/kv-atomic-save-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("job.lbl"));
    const QString newPath = dir.filePath(QStringLiteral("expected-new.lbl"));

    constexpr int kGroups = 1000;
    LargeJob oldJob(1, kGroups);
    LargeJob newJob(2, kGroups);
    QVariant target(path);
    ASSERT_EQ(SaveLabelFile(oldJob, target, kSaveType), kSaveType);
    const QByteArray oldBytes = ReadAll(path);

    // The complete new file.
    QVariant newTarget(newPath);
    ASSERT_EQ(SaveLabelFile(newJob, newTarget, kSaveType), kSaveType);
    const QByteArray newBytes = ReadAll(newPath);
    ASSERT_TRUE(QFile::remove(newPath));
    ASSERT_GT(oldBytes.size(), 1'000'000) << "the job should be large";
    ASSERT_NE(oldBytes, newBytes);

    // Both files load whole; after every kill the file is byte for byte one
    // of them, so it loads the same way.
    for (const auto &[bytes, generation] : {std::pair{oldBytes, 1}, std::pair{newBytes, 2}}) {
        LargeJob loaded(0, 0);
        ASSERT_EQ(LoadLabelFile(loaded, QVariant(bytes)), kSaveType);
        EXPECT_EQ(loaded.commits, 1);
        EXPECT_EQ(loaded.readGeneration, generation);
        EXPECT_EQ(loaded.readGroups, kGroups);
        EXPECT_TRUE(loaded.textsMatch);
    }

    // How long a saving child lives when it is not killed (fork to exit).
    auto saveInChild = [&]() -> pid_t {
        const pid_t child = testsupport::ForkCopyForKillTest(600);
        if (child == 0) {
            QVariant t(path);
            const int32_t saved = SaveLabelFile(newJob, t, kSaveType);
            _exit(saved == kSaveType ? 0 : 1);
        }
        return child;
    };
    auto restoreOld = [&] {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(oldBytes) == oldBytes.size();
    };
    qint64 saveNs = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        const pid_t child = saveInChild();
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        saveNs = std::max(saveNs, timer.nsecsElapsed());
        ASSERT_EQ(ReadAll(path), newBytes);
        ASSERT_TRUE(restoreOld());
    }

    // Kill moments spread over the save and a little beyond, so that both
    // outcomes occur.
    std::mt19937_64 rng(0x5eed2026u);
    std::uniform_int_distribution<qint64> moment(0, saveNs + saveNs / 5);
    int sawOld = 0, sawNew = 0;
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        const qint64 delayNs = moment(rng);
        const pid_t child = saveInChild();
        ASSERT_GT(child, 0);
        const timespec pause{static_cast<time_t>(delayNs / 1'000'000'000), static_cast<long>(delayNs % 1'000'000'000)};
        nanosleep(&pause, nullptr);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0) << "round " << round << ": the save itself failed";
        }

        const QByteArray now = ReadAll(path);
        const bool isOld = now == oldBytes;
        const bool isNew = now == newBytes;
        ASSERT_TRUE(isOld || isNew) << "round " << round << " (kill after " << delayNs / 1000 << " us): the file holds "
                                    << now.size() << " bytes, neither old (" << oldBytes.size() << ") nor new ("
                                    << newBytes.size() << ")";
        if (isOld) {
            ++sawOld;
        } else {
            ++sawNew;
            // Back to the old file, so that the next round overwrites it again.
            ASSERT_TRUE(restoreOld());
        }
    }
    // The file as the last round left it, through the loader's file road.
    LargeJob last(0, 0);
    ASSERT_EQ(LoadLabelFile(last, QVariant(path)), kSaveType);
    EXPECT_EQ(last.readGeneration, 1);
    EXPECT_EQ(last.readGroups, kGroups);

    // Both outcomes must have occurred, or the kills did not land inside the save.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);

    // A killed save may leave its temporary file behind, never a second
    // label file under the name.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_TRUE(left.contains(QStringLiteral("job.lbl")));
    std::printf("[ robust ] %d kills within %lld ms saves of %lld bytes: %d left the old file, %d the new one; "
                "%lld files in the folder\n",
                kRounds, static_cast<long long>(saveNs / 1'000'000), static_cast<long long>(newBytes.size()), sawOld,
                sawNew, static_cast<long long>(left.size()));
}

} // namespace

} // namespace KV_UNITY_ID
