// Saving a label file over an existing one must be atomic even when the
// saving process dies: a child process (the test started again) saves a
// large job over the file and is killed with SIGKILL at a random moment, a
// hundred times. After every
// kill the file on disk is byte for byte either the old file or the complete
// new one, and the loader accepts it with all of its groups.
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "support/KillRounds.h"

#include <QFile>
#include <gtest/gtest.h>

#include <utility>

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
    const QuillmarkTest::KillTestFolder dir(QStringLiteral("kv-atomic-save"));
    ASSERT_TRUE(dir.IsValid());
    const QString path = dir.FilePath(QStringLiteral("job.lbl"));
    const QString newPath = dir.FilePath(QStringLiteral("expected-new.lbl"));

    constexpr int kGroups = 1000;
    LargeJob oldJob(1, kGroups);
    LargeJob newJob(2, kGroups);
    QByteArray oldBytes, newBytes;
    // The files and what they hold are the test's alone; a saving child
    // makes the new job again.
    if (!testsupport::InBoundedChild()) {
        QVariant target(path);
        ASSERT_EQ(SaveLabelFile(oldJob, target, kSaveType), kSaveType);
        oldBytes = ReadAll(path);

        // The complete new file.
        QVariant newTarget(newPath);
        ASSERT_EQ(SaveLabelFile(newJob, newTarget, kSaveType), kSaveType);
        newBytes = ReadAll(newPath);
        ASSERT_TRUE(QFile::remove(newPath));
        ASSERT_GT(oldBytes.size(), 1'000'000) << "the job should be large";
        ASSERT_NE(oldBytes, newBytes);

        // Both files load whole; after every kill the file is byte for byte
        // one of them, so it loads the same way.
        for (const auto &[bytes, generation] : {std::pair{oldBytes, 1}, std::pair{newBytes, 2}}) {
            LargeJob loaded(0, 0);
            ASSERT_EQ(LoadLabelFile(loaded, QVariant(bytes)), kSaveType);
            EXPECT_EQ(loaded.commits, 1);
            EXPECT_EQ(loaded.readGeneration, generation);
            EXPECT_EQ(loaded.readGroups, kGroups);
            EXPECT_TRUE(loaded.textsMatch);
        }
    }

    QuillmarkTest::FileSaveKillRounds rounds(dir.Path(), QStringLiteral("job.lbl"), oldBytes, newBytes);
    rounds.save = [&] {
        QVariant target(path);
        return SaveLabelFile(newJob, target, kSaveType) == kSaveType;
    };
    constexpr int kRounds = 100;
    // Up to 400 more rounds until one kill lands inside the write.
    rounds.Run(kRounds, 0x5eed2026u, 400);
    ASSERT_FALSE(HasFatalFailure());

    // The file as the last round left it, through the loader's file road.
    LargeJob last(0, 0);
    ASSERT_EQ(LoadLabelFile(last, QVariant(path)), kSaveType);
    EXPECT_EQ(last.readGeneration, rounds.Now() == oldBytes ? 1 : 2);
    EXPECT_EQ(last.readGroups, kGroups);
    EXPECT_TRUE(last.textsMatch);

    // Both outcomes must have occurred, and some kills must have hit the
    // save while it wrote, or the rounds proved nothing.
    EXPECT_GT(rounds.sawOld, 0);
    EXPECT_GT(rounds.sawNew, 0);
    EXPECT_GT(rounds.killedWhileWriting, 0);
    std::printf("[ robust ] %d kills within %lld ms saves of %lld bytes: %d left the old file (%d killed while "
                "writing), %d the new one (%d saves had ended)\n",
                kRounds, static_cast<long long>(rounds.SaveNs() / 1'000'000), static_cast<long long>(newBytes.size()),
                rounds.sawOld, rounds.killedWhileWriting, rounds.sawNew, rounds.finishedRounds);
}

} // namespace

} // namespace KV_UNITY_ID
