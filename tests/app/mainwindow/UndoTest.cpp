// The undo glue of the main window: record sets follow their groups through
// undo and redo, the record limit of snapshots with data, the selection
// rebuilt after a step, and the state of the undo and redo commands.
#include "JobFilesFixture.h"

#include "engine/model/DataHolder.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QAction>
#include <QStatusBar>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::JobFilesTest;

namespace {

class UndoTest : public JobFilesTest {
protected:
    std::unique_ptr<MainWindow> EmptyWindow()
    {
        auto window = StartedWindow();
        window->lbpMain()->LabelGroups()->Clear();
        window->Session().ResetUndo();
        return window;
    }
    static std::shared_ptr<platform::RecordSet> RecordsOf(MainWindow &window, int32_t index)
    {
        return window.lbpMain()->LabelGroups()->Item(index)->DataHolder()->Recordset();
    }
};

} // namespace

TEST_F(UndoTest, RecordSetsFollowTheirGroupsWhenADeletionIsUndone)
{
    auto window = EmptyWindow();
    auto groups = window->lbpMain()->LabelGroups();
    const auto recordsA = Records(QStringLiteral("a"), 3);
    const auto recordsB = Records(QStringLiteral("b"), 2);
    groups->Add(1)->DataHolder()->SetRecordset(recordsA);
    window->Session().SaveState(QStringLiteral("add a"), true);
    groups->Add(1)->DataHolder()->SetRecordset(recordsB);
    window->Session().SaveState(QStringLiteral("add b"), true);
    const QString keyA = Group(*window, 1)->Key();
    const QString keyB = Group(*window, 2)->Key();
    ASSERT_FALSE(keyA.isEmpty());
    ASSERT_FALSE(keyB.isEmpty());
    ASSERT_NE(keyA, keyB);

    // The first group is deleted, then the deletion undone.
    groups->Remove(1);
    window->Session().SaveState(QStringLiteral("delete"), true);
    window->Session().Undo();
    ASSERT_EQ(GroupCount(*window), 2);
    EXPECT_EQ(Group(*window, 1)->Key(), keyA);
    ASSERT_TRUE(RecordsOf(*window, 1));
    EXPECT_EQ(Names(*RecordsOf(*window, 1)), (QStringList{"a1", "a2", "a3"})) << "the restored group has its own";
    EXPECT_EQ(RecordsOf(*window, 2), recordsB) << "the group that lived on keeps its live record set";

    // Redo deletes it again; the other group still has its records.
    window->Session().Redo();
    ASSERT_EQ(GroupCount(*window), 1);
    EXPECT_EQ(Group(*window, 1)->Key(), keyB);
    EXPECT_EQ(RecordsOf(*window, 1), recordsB);

    // Undoing the add of the second group leaves the first with its own.
    window->Session().Undo();
    window->Session().Undo();
    ASSERT_EQ(GroupCount(*window), 1);
    EXPECT_EQ(Group(*window, 1)->Key(), keyA);
    EXPECT_EQ(Names(*RecordsOf(*window, 1)), (QStringList{"a1", "a2", "a3"}));
}

TEST_F(UndoTest, RecordLimitOfSnapshotsWithData)
{
    struct Case {
        int first;
        int second;
        bool withData;
        bool stepAdded;
    };
    const Case cases[] = {
        {1000, 1000, true, true},
        {1000, 1001, true, false},
        {1000, 1001, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first + c.second << " records, with data " << c.withData);
        auto window = EmptyWindow();
        auto groups = window->lbpMain()->LabelGroups();
        groups->Add(1)->DataHolder()->SetRecordset(Records(QStringLiteral("a"), c.first));
        groups->Add(1)->DataHolder()->SetRecordset(Records(QStringLiteral("b"), c.second));
        window->Session().SaveState(QStringLiteral("first"));
        ASSERT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), 1);
        window->Session().SaveState(QStringLiteral("data"), c.withData);
        const auto history = window->lbpMain()->UndoRedo();
        if (c.stepAdded) {
            EXPECT_EQ(history->UndoCount(), 2);
            EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
        } else {
            EXPECT_EQ(history->Count(), 1) << "the history starts again";
            EXPECT_FALSE(window->UndoAction()->isEnabled());
            EXPECT_EQ(window->statusBar()->currentMessage(), GetText(110282));
        }
        EXPECT_TRUE(messages_->shown.empty());
    }
}

TEST_F(UndoTest, SelectionIsRebuiltFromTheRestoredFlags)
{
    auto window = EmptyWindow();
    auto groups = window->lbpMain()->LabelGroups();
    auto first = groups->Add(1);
    auto second = groups->Add(1);
    first->Texts()->Add(QStringLiteral("one"))->SetSelected(true);
    auto early = second->Texts()->Add(QStringLiteral("early"));
    auto late = second->Texts()->Add(QStringLiteral("late"));
    second->Texts()->Add(QStringLiteral("unselected"));
    early->SetSelected(true);
    late->SetSelected(true);
    window->Session().SaveState(QStringLiteral("select"));
    window->lbpMain()->PageBoxes()->Add(QStringLiteral("box"));
    window->Session().SaveState(QStringLiteral("box"));
    window->lbpMain()->PageBoxes()->Item(1)->SetSelected(true);
    window->Session().SaveState(QStringLiteral("select box"));

    window->Session().Undo();
    window->Session().Undo();
    ASSERT_TRUE(window->State().LastSelMov);
    EXPECT_EQ(window->State().LastSelGroup, Group(*window, 2)) << "the last group with a selection";
    EXPECT_EQ(window->State().LastSelMov->Name(), late->Name()) << "the selected element latest in drawing order";

    // A selected page box wins over elements; the group stays.
    window->Session().Redo();
    window->Session().Redo();
    EXPECT_EQ(window->State().LastSelMov, window->lbpMain()->PageBoxes()->Item(1));
    EXPECT_EQ(window->State().LastSelGroup, Group(*window, 2));
}

TEST_F(UndoTest, CommandsFollowTheHistory)
{
    auto window = EmptyWindow();
    QAction *undo = window->UndoAction();
    QAction *redo = window->RedoAction();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->toolTip(), GetText(110773));
    EXPECT_EQ(redo->toolTip(), GetText(110774));

    window->lbpMain()->LabelGroups()->Add(1);
    window->Session().SaveState(QStringLiteral(" add label "));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), GetText(110773) + QStringLiteral(" add label"));
    EXPECT_FALSE(window->Session().IsDirty()) << "recording a step does not mark the job";

    undo->trigger();
    EXPECT_EQ(GroupCount(*window), 0);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->toolTip(), GetText(110774) + QStringLiteral(" add label"));

    // Nothing to undo: the job does not change.
    undo->trigger();
    EXPECT_EQ(GroupCount(*window), 0);
    redo->trigger();
    EXPECT_EQ(GroupCount(*window), 1);
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_TRUE(messages_->shown.empty());

    // Each language sets the command and the step in its own order, and the
    // step keeps the case its text has.
    const struct {
        int32_t language;
        const char *undo;
    } languages[] = {{3, "R\u00fcckg\u00e4ngig: Anzahl"}, {6, "Annuler : Anzahl"}};
    for (const auto &l : languages) {
        SetLanguageIndex(l.language);
        window->Session().SaveState(QStringLiteral("Anzahl"));
        EXPECT_EQ(undo->toolTip(), QString::fromUtf8(l.undo));
    }
    SetLanguageIndex(kEnglish);
}

} // namespace KV_UNITY_ID
