// Undo and redo of a step that changed a group's data source (the data
// wizard): the group gets back the records of the source its restored
// settings name, while a source that a step left alone keeps its live,
// possibly refreshed, records.
#include "JobFilesFixture.h"

#include "app/editors/IEditor.h"
#include "app/mainwindow/StatusPanel.h"
#include "app/mainwindow/StatusPanels.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Texts.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::JobFilesTest;

namespace {

// A wizard that links the group to a delimited-text file, as the real one
// commits its link: the source's settings and its records at once.
class LinkingWizard final : public IDataWizard {
public:
    LinkingWizard(QString file, std::shared_ptr<platform::RecordSet> records)
        : file_(std::move(file)), records_(std::move(records))
    {
    }
    QString Caption() const override { return QStringLiteral("wizard"); }
    void SetGroup(const std::shared_ptr<LabelGroup> &group) override { group_ = group; }
    void ShowModal(QWidget *) override { Link(*group_->DataHolder(), file_, records_); }
    bool Success() const override { return true; }

    static void Link(DataHolder &holder, const QString &file, const std::shared_ptr<platform::RecordSet> &records)
    {
        holder.SetConnectionType(6);
        holder.SetFile(file);
        holder.SetFieldDelimiter(QStringLiteral(","));
        holder.SetUseHeader(true);
        holder.SetRecordset(records);
        holder.SetCount(records->RecordCount());
    }

private:
    QString file_;
    std::shared_ptr<platform::RecordSet> records_;
    std::shared_ptr<LabelGroup> group_;
};

// The real wizard's commit also sets the group's quantity to its records.
class CountingWizard final : public IDataWizard {
public:
    explicit CountingWizard(std::shared_ptr<platform::RecordSet> records) : records_(std::move(records)) {}
    QString Caption() const override { return QStringLiteral("wizard"); }
    void SetGroup(const std::shared_ptr<LabelGroup> &group) override { group_ = group; }
    void ShowModal(QWidget *) override
    {
        LinkingWizard::Link(*group_->DataHolder(), QStringLiteral("/data/people.csv"), records_);
        group_->SetQuantity(int32_t(records_->RecordCount()));
    }
    bool Success() const override { return true; }

private:
    std::shared_ptr<platform::RecordSet> records_;
    std::shared_ptr<LabelGroup> group_;
};

class UndoDataWizardTest : public JobFilesTest {
protected:
    // A started window whose job is one group, the history reset on it.
    std::unique_ptr<MainWindow> OneGroupWindow()
    {
        auto window = StartedWindow();
        window->lbpMain()->LabelGroups()->Clear();
        window->lbpMain()->LabelGroups()->Add(1);
        window->Session().ResetUndo();
        return window;
    }
    void RunWizard(MainWindow &window, const QString &file, const std::shared_ptr<platform::RecordSet> &records)
    {
        window.Dialogs().Editors().dataWizard = [file, records] { return std::make_unique<LinkingWizard>(file, records); };
        window.Dialogs().ShowDataWizard();
    }
    static std::shared_ptr<DataHolder> Holder(MainWindow &window) { return Group(window, 1)->DataHolder(); }
};

} // namespace

TEST_F(UndoDataWizardTest, UndoGivesBackTheRecordsTheGroupHadBefore)
{
    struct Case {
        const char *name;
        bool sourceBefore; // linked to "old.csv" before the wizard
    };
    for (const Case c : {Case{"no source before", false}, Case{"another source before", true}}) {
        SCOPED_TRACE(c.name);
        auto window = OneGroupWindow();
        std::shared_ptr<platform::RecordSet> oldRecords;
        if (c.sourceBefore) {
            // Linked by the label-group dialog, recorded without its records
            // (the snapshot before the wizard does not hold them).
            oldRecords = Records(QStringLiteral("old"), 2);
            LinkingWizard::Link(*Holder(*window), QStringLiteral("/data/old.csv"), oldRecords);
            window->Session().SaveState(QStringLiteral("link old"));
        }
        const auto wizardRecords = Records(QStringLiteral("new"), 3);
        RunWizard(*window, QStringLiteral("/data/new.csv"), wizardRecords);
        ASSERT_EQ(Holder(*window)->Recordset(), wizardRecords);
        EXPECT_TRUE(window->Session().IsDirty());

        window->Session().Undo();
        EXPECT_EQ(Holder(*window)->File(), c.sourceBefore ? QStringLiteral("/data/old.csv") : QString());
        EXPECT_EQ(Holder(*window)->Recordset(), oldRecords) << "the records of the source before the wizard";
        EXPECT_EQ(Holder(*window)->HasRecordset(), c.sourceBefore);

        window->Session().Redo();
        EXPECT_EQ(Holder(*window)->File(), QStringLiteral("/data/new.csv"));
        ASSERT_TRUE(Holder(*window)->Recordset());
        EXPECT_EQ(Names(*Holder(*window)->Recordset()), (QStringList{"new1", "new2", "new3"}));
        EXPECT_TRUE(messages_->shown.empty());
    }
}

// After the link the status bar counts the labels of the records at once.
TEST_F(UndoDataWizardTest, TheStatusBarCountsTheLinkedLabels)
{
    auto window = OneGroupWindow();
    window->StatusPanels().SetLabelNumber();
    ASSERT_TRUE(window->StatusPanels().Panel(QStringLiteral("LABELS"))->Text().contains(QStringLiteral("/1")));
    const auto records = Records(QStringLiteral("p"), 3);
    window->Dialogs().Editors().dataWizard = [records] { return std::make_unique<CountingWizard>(records); };
    window->Dialogs().ShowDataWizard();
    const QString labels = window->StatusPanels().Panel(QStringLiteral("LABELS"))->Text();
    EXPECT_TRUE(labels.contains(QStringLiteral("/3"))) << labels.toStdString();
}

TEST_F(UndoDataWizardTest, ASourceTheStepLeftAloneKeepsItsLiveRecords)
{
    auto window = OneGroupWindow();
    RunWizard(*window, QStringLiteral("/data/people.csv"), Records(QStringLiteral("read"), 2));
    // The source is read again (no undo step), then a text is added.
    const auto refreshed = Records(QStringLiteral("refreshed"), 4);
    Holder(*window)->SetRecordset(refreshed);
    Group(*window, 1)->Texts()->Add(QStringLiteral("name"));
    window->Session().SaveState(QStringLiteral("add text"));

    window->Session().Undo();
    EXPECT_EQ(Group(*window, 1)->Texts()->Count(), 0);
    EXPECT_EQ(Holder(*window)->Recordset(), refreshed);
    window->Session().Redo();
    EXPECT_EQ(Holder(*window)->Recordset(), refreshed);
}

TEST_F(UndoDataWizardTest, RecordsFollowTheHistoryWhenItDropsOldStates)
{
    auto window = OneGroupWindow();
    window->lbpMain()->UndoRedo()->SetMaxLevels(3);
    window->Session().ResetUndo();
    const auto first = Records(QStringLiteral("first"), 1);
    const auto second = Records(QStringLiteral("second"), 2);
    RunWizard(*window, QStringLiteral("/data/first.csv"), first);
    RunWizard(*window, QStringLiteral("/data/second.csv"), second);
    // Two more steps push the oldest states out of the full history.
    Group(*window, 1)->Texts()->Add(QStringLiteral("a"));
    window->Session().SaveState(QStringLiteral("a"));
    window->Session().Undo();
    window->Session().Undo();
    ASSERT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), 0);
    EXPECT_EQ(Holder(*window)->File(), QStringLiteral("/data/first.csv"));
    EXPECT_EQ(Holder(*window)->Recordset(), first);
    window->Session().Redo();
    EXPECT_EQ(Holder(*window)->Recordset(), second);
}

} // namespace KV_UNITY_ID
