#include "SampleJob.h"

#include "engine/file/UndoHistory.h"
#include "platform/ComError.h"

#include <QPoint>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using kvtest::SampleJob;

namespace {

// The live job and its restores: a restore reads into a fresh SampleJob
// and, on commit, replaces the live job's layout, tags, groups and boxes.
class UndoJob : public IUndoJob {
public:
    SampleJob live;
    bool lastIncludeRecordsets = false;
    // The next restore fails after reading this many groups (-1: never).
    int failAfterGroups = -1;
    int restores = 0;

    class RestoreJob : public SampleJob {
    public:
        RestoreJob(UndoJob &owner) : owner_(owner) {}
        void ReadLabels(PropertyBag &bag, bool legacy) override
        {
            SampleJob::ReadLabels(bag, legacy);
            if (owner_.failAfterGroups >= 0) {
                groups.resize(std::min<size_t>(groups.size(), size_t(owner_.failAfterGroups)));
                platform::RaiseRuntimeError(platform::kErrKeyAlreadyAssociated);
            }
        }
        void CommitLoad(int32_t fileType) override
        {
            ASSERT_EQ(fileType, kvFT_Layout | kvFT_Labels);
            owner_.live.labelWidth = labelWidth;
            owner_.live.tag = tag;
            owner_.live.ucTag = ucTag;
            owner_.live.groups = std::move(groups);
            owner_.live.boxes = std::move(boxes);
            ++owner_.restores;
        }

    private:
        UndoJob &owner_;
    };

    ILabelFileJob &SnapshotSource(bool includeRecordsets) override
    {
        lastIncludeRecordsets = includeRecordsets;
        return live;
    }
    std::unique_ptr<ILabelFileJob> NewRestoreJob(const QByteArray &) override
    {
        return std::make_unique<RestoreJob>(*this);
    }
};

// The job's visible state in one text: layout, then group and box keys.
QString Shape(const SampleJob &job)
{
    QString s = QString::number(double(job.labelWidth));
    for (const auto &g : job.groups)
        s += QStringLiteral(" g:") + g.key;
    for (const auto &b : job.boxes)
        s += QStringLiteral(" b:") + b.key;
    return s;
}

void AddGroup(SampleJob &job, const QString &key)
{
    kvtest::SampleGroup g;
    g.key = key;
    g.content->Add(kvest_PlainText, QStringLiteral("text of ") + key);
    job.groups.push_back(std::move(g));
}

class UndoHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        job = std::make_shared<UndoJob>();
        history = UndoRedo::Create();
        history->SetLabelPrinterPtr(job);
    }
    // Reset, then one state per step: step i adds group "g<i>".
    void Record(int steps)
    {
        history->Reset();
        for (int i = 1; i <= steps; ++i) {
            AddGroup(job->live, QStringLiteral("g%1").arg(i));
            history->SaveState(QStringLiteral("step %1").arg(i));
        }
    }
    int32_t Error(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const platform::ComError &e) {
            return e.Number();
        }
        return 0;
    }

    std::shared_ptr<UndoJob> job;
    std::shared_ptr<UndoRedo> history;
};

TEST_F(UndoHistoryTest, CountsAndDescriptionsFollowTheSteps)
{
    EXPECT_EQ(history->UndoCount(), -1);
    EXPECT_EQ(history->RedoCount(), 0);
    EXPECT_EQ(history->DescriptionPrev(), QString());
    history->Undo();
    history->Redo();
    EXPECT_EQ(job->restores, 0);

    job->live.labelWidth = 40;
    AddGroup(job->live, QStringLiteral("a"));
    history->Reset();
    EXPECT_EQ(history->UndoCount(), 0);
    EXPECT_EQ(history->RedoCount(), 0);
    EXPECT_EQ(history->DescriptionPrev(), QString());
    const QString before = Shape(job->live);

    job->live.labelWidth = 70;
    job->live.groups.clear();
    AddGroup(job->live, QStringLiteral("b"));
    job->live.boxes.push_back(kvtest::SamplePageBox{QStringLiteral("foot")});
    history->SaveState(QStringLiteral("move"));
    const QString after = Shape(job->live);
    EXPECT_EQ(history->UndoCount(), 1);
    EXPECT_EQ(history->DescriptionPrev(), QStringLiteral("move"));
    EXPECT_EQ(history->DescriptionNext(), QString());

    history->Undo();
    EXPECT_EQ(Shape(job->live), before);
    EXPECT_EQ(history->UndoCount(), 0);
    EXPECT_EQ(history->RedoCount(), 1);
    EXPECT_EQ(history->DescriptionNext(), QStringLiteral("move"));
    EXPECT_EQ(history->DescriptionPrev(), QString());
    history->Undo(); // at the first state: nothing
    EXPECT_EQ(job->restores, 1);

    history->Redo();
    EXPECT_EQ(Shape(job->live), after);
    EXPECT_EQ(JoinRtfCaptions(job->live.groups[0].content), QStringLiteral("text of b"));
    history->Redo(); // at the last state: nothing
    EXPECT_EQ(job->restores, 2);
    EXPECT_EQ(history->RedoCount(), 0);
}

TEST_F(UndoHistoryTest, FullHistoryDropsTheOldestAndANewStepDropsTheRedoTail)
{
    history->SetMaxLevels(3);
    Record(3); // four states: Reset and three steps
    EXPECT_EQ(history->Count(), 3);
    EXPECT_EQ(history->UndoCount(), 2);
    history->Undo();
    history->Undo();
    EXPECT_EQ(Shape(job->live), QStringLiteral("50 g:g1"));
    EXPECT_EQ(history->DescriptionPrev(), QStringLiteral("step 1"));

    history->Undo(); // the empty job's state was dropped
    EXPECT_EQ(Shape(job->live), QStringLiteral("50 g:g1"));

    AddGroup(job->live, QStringLiteral("x"));
    history->SaveState(QStringLiteral("other"));
    EXPECT_EQ(history->RedoCount(), 0);
    EXPECT_EQ(history->Count(), 2);
    history->Undo();
    EXPECT_EQ(Shape(job->live), QStringLiteral("50 g:g1"));
    EXPECT_EQ(history->DescriptionNext(), QStringLiteral("other"));
}

TEST_F(UndoHistoryTest, LoweringMaxLevelsKeepsTheCurrentStateCurrent)
{
    struct Case {
        int undos; // from the eighth of eight states
        uint8_t limit;
        int count;        // states left
        int current;      // position of the current state afterwards
        const char *prev; // its description
        int firstKept;    // the step whose state is now at position 1 (0: Reset)
    };
    const Case cases[] = {
        {0, 5, 5, 5, "step 7", 3}, // current beyond the limit: the oldest go
        {5, 5, 5, 3, "step 2", 0}, // current within: the newest go
        {2, 5, 5, 5, "step 5", 1}, // the redo tail goes first, then the oldest
        {0, 9, 8, 8, "step 7", 0}, // a limit above the count drops nothing
        {7, 1, 1, 1, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "undos " << c.undos << " limit " << int(c.limit));
        job->live = SampleJob();
        history = UndoRedo::Create();
        history->SetLabelPrinterPtr(job);
        Record(7);
        for (int i = 0; i < c.undos; ++i)
            history->Undo();
        const QString shown = Shape(job->live);
        const QByteArray currentState = history->State(history->Current());
        const QByteArray firstState = history->State(c.firstKept + 1);

        history->SetMaxLevels(c.limit);
        EXPECT_EQ(history->MaxLevels(), c.limit);
        EXPECT_EQ(history->Count(), c.count);
        EXPECT_EQ(history->Current(), c.current);
        EXPECT_EQ(history->DescriptionPrev(), QString::fromLatin1(c.prev));
        EXPECT_EQ(history->State(history->Current()), currentState);
        EXPECT_EQ(history->State(1), firstState);
        EXPECT_EQ(Shape(job->live), shown);
        // An undo and a redo come back to the job that was shown.
        if (history->UndoCount() > 0) {
            history->Undo();
            history->Redo();
            EXPECT_EQ(Shape(job->live), shown);
        }
    }
}

TEST_F(UndoHistoryTest, MaxLevelsZeroIsRefused)
{
    Record(4);
    EXPECT_EQ(Error([&] { history->SetMaxLevels(0); }), platform::kErrInvalidPropertyValue);
    EXPECT_EQ(history->MaxLevels(), 32);
    EXPECT_EQ(history->Count(), 5);
    history->SetMaxLevels(255);
    EXPECT_EQ(history->Count(), 5);
}

TEST_F(UndoHistoryTest, AJobThatCannotBeWrittenRecordsNothing)
{
    Record(1);
    job->live.tag = QVariant::fromValue(QPoint(1, 2)); // no bag can store it
    history->SaveState(QStringLiteral("bad"));
    EXPECT_EQ(history->Count(), 2);
    EXPECT_EQ(history->DescriptionPrev(), QStringLiteral("step 1"));
    job->live.tag = QVariant();
    job->live.failWritingLabels = true;
    history->Reset();
    EXPECT_EQ(history->Count(), 0);
    EXPECT_EQ(history->UndoCount(), -1);
}

TEST_F(UndoHistoryTest, ARestoreThatFailsPartWayKeepsTheJobAndThePosition)
{
    Record(3);
    history->Undo();
    const QString shown = Shape(job->live);
    ASSERT_EQ(shown, QStringLiteral("50 g:g1 g:g2"));

    job->failAfterGroups = 1;
    EXPECT_EQ(Error([&] { history->Undo(); }), platform::kErrKeyAlreadyAssociated);
    EXPECT_EQ(Shape(job->live), shown);
    EXPECT_EQ(history->Current(), 3);
    EXPECT_EQ(Error([&] { history->Redo(); }), platform::kErrKeyAlreadyAssociated);
    EXPECT_EQ(Shape(job->live), shown);
    EXPECT_EQ(history->Current(), 3);
    EXPECT_EQ(job->restores, 1);

    job->failAfterGroups = -1;
    history->Undo();
    EXPECT_EQ(Shape(job->live), QStringLiteral("50 g:g1"));
    EXPECT_EQ(history->Current(), 2);
}

TEST_F(UndoHistoryTest, ADamagedSnapshotIsNotCommitted)
{
    UndoJob::RestoreJob staging(*job);
    for (const QByteArray &bytes : {QByteArray("not a bag"), QByteArray("KVPB\x01\x00\x00\x00\xFF\xFF\xFF\x7F", 12)}) {
        EXPECT_EQ(Error([&] { ReadUndoSnapshot(staging, bytes); }), platform::kErrInvalidFileFormat);
    }
    // A snapshot cut short fails on its counts.
    AddGroup(job->live, QStringLiteral("a"));
    const QByteArray whole = *WriteUndoSnapshot(job->live);
    PropertyBag cut;
    job->live.WriteControlProperties(cut, kvFT_Layout);
    cut.WriteProperty(QStringLiteral("LabelGroups"), QVariant::fromValue(qint32(3)));
    EXPECT_NE(Error([&] { ReadUndoSnapshot(staging, cut.Contents()); }), 0);
    EXPECT_EQ(job->restores, 0);
    ReadUndoSnapshot(staging, whole);
    EXPECT_EQ(job->restores, 1);
}

TEST_F(UndoHistoryTest, TheSnapshotHoldsLayoutAndLabelsButNoIdentity)
{
    job->live.caption = QStringLiteral("a setting");
    job->live.copies = 7;
    job->live.labelWidth = 33;
    job->live.tag = QStringLiteral("t");
    AddGroup(job->live, QStringLiteral("a"));
    PropertyBag bag;
    bag.SetContents(*WriteUndoSnapshot(job->live));
    EXPECT_FALSE(bag.TryReadProperty(QStringLiteral("Caption")));
    EXPECT_FALSE(bag.TryReadProperty(QStringLiteral("Copies")));
    EXPECT_FALSE(bag.TryReadProperty(LabelFileIdentityName()));
    EXPECT_FALSE(bag.TryReadProperty(QStringLiteral("FileType")));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("LabelWidth")).toFloat(), 33.0f);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Tag")).toString(), QStringLiteral("t"));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("LabelGroups")).toInt(), 1);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("PageBoxes")).toInt(), 0);
}

TEST_F(UndoHistoryTest, UnchangedStepsShareTheirSnapshot)
{
    history->Reset();
    history->SaveState(QStringLiteral("select"));
    history->SaveState(QStringLiteral("select again"));
    EXPECT_EQ(history->Count(), 3);
    EXPECT_EQ(history->State(1).constData(), history->State(3).constData());
    EXPECT_EQ(history->MemoryBytes(), history->State(1).size());

    AddGroup(job->live, QStringLiteral("a"));
    history->SaveState(QStringLiteral("add"));
    EXPECT_NE(history->State(4).constData(), history->State(3).constData());
    EXPECT_EQ(history->MemoryBytes(), history->State(1).size() + history->State(4).size());
}

TEST_F(UndoHistoryTest, RecordSetsAreAskedForOnlyWhenSaveGroupDataHolderIsSet)
{
    EXPECT_FALSE(history->SaveGroupDataHolder());
    history->SaveState();
    EXPECT_FALSE(job->lastIncludeRecordsets);
    history->SetSaveGroupDataHolder(true);
    history->SaveState();
    EXPECT_TRUE(job->lastIncludeRecordsets);
}

TEST_F(UndoHistoryTest, NothingHappensOnceTheJobIsGone)
{
    Record(2);
    history->Undo();
    job.reset();
    history->SaveState(QStringLiteral("late"));
    history->Undo();
    history->Redo();
    EXPECT_EQ(history->Count(), 3);
    EXPECT_EQ(history->Current(), 2);
    EXPECT_EQ(Error([&] { history->State(4); }), platform::kErrSubscriptOutOfRange);
}

} // namespace

} // namespace KV_UNITY_ID
