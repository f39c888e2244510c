// The editing commands on a job with no window at all: what adding, cutting,
// pasting and deleting do to the job, its undo history and the selection,
// and what they ask of the window through the hooks.
#include "app/merge/ControlFixture.h"

#include "app/editing/JobEditing.h"
#include "app/editing/NewObjects.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/session/JobSession.h"
#include "app/shell/TextTable.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphics.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelElements.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class JobEditingTest : public QuillmarkTest::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        ShowAllElementKinds();
        session_ = std::make_unique<JobSession>(control_, JobSession::Host{});
        JobEditing::Hooks hooks;
        hooks.selectLabel = [this](const JobEditing::GroupRef &group, bool, bool, bool) {
            selected_.push_back(group);
        };
        hooks.setElementSetupEnabled = [this](bool on) { elementSetup_.push_back(on); };
        hooks.editElement = [this](const std::shared_ptr<ILabelElement> &e) { edited_.push_back(e); };
        hooks.editPageBox = [this](const std::shared_ptr<PageBox> &b) { edited_.push_back(b); };
        hooks.editGroup = [this](const JobEditing::GroupRef &g) { editedGroups_.push_back(g); };
        editing_ = std::make_unique<JobEditing>(control_, *session_, state_, options_, std::move(hooks));
    }
    void TearDown() override
    {
        ExpectOnlyTheControl();
        editing_.reset();
        session_.reset();
        ControlTest::TearDown();
    }

    QString LastStep() const { return control_->UndoRedo()->DescriptionPrev(); }
    std::shared_ptr<LabelGroup> Group(int32_t index) const { return control_->LabelGroups()->Item(index); }
    int32_t ElementCount(int32_t group) const { return Group(group)->LabelElements()->Count(); }

    MainWindowState state_;
    MainWindowOptions options_;
    std::unique_ptr<JobSession> session_;
    std::unique_ptr<JobEditing> editing_;
    std::vector<JobEditing::GroupRef> selected_;
    std::vector<bool> elementSetup_;
    std::vector<std::shared_ptr<IMoveable>> edited_;
    std::vector<JobEditing::GroupRef> editedGroups_;
};

} // namespace

// Each kind lands in its place, selected, as one named undo step, and opens
// its editor only while the editor starts by itself.
TEST_F(JobEditingTest, AddElementMakesOneSelectedObjectAndOneStep)
{
    struct Case {
        int32_t mode;
        bool autoEditor;
        int32_t clicked;
    };
    const Case cases[] = {
        {kvET_Barcode, true, kClickedElement},  {kvET_Text, false, kClickedElement},
        {kvET_Graphic, true, kClickedElement},  {kvET_PageBox, true, kClickedPageBox},
        {kvET_PageBox, false, kClickedPageBox},
    };
    control_->LabelGroups()->Add(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        options_.SetAutoStartEditor(c.autoEditor);
        edited_.clear();
        session_->SetIsDirty(false);
        const int32_t before = ElementCount(1) + control_->PageBoxes()->Count();
        editing_->AddElement(c.mode);
        EXPECT_EQ(ElementCount(1) + control_->PageBoxes()->Count(), before + 1);
        ASSERT_TRUE(state_.LastSelMov);
        EXPECT_EQ(state_.LastSelMov->MoveableType(), c.mode);
        EXPECT_TRUE(state_.LastSelMov->Selected());
        EXPECT_EQ(state_.LastObjectClicked, c.clicked);
        EXPECT_EQ(LastStep(), GetText(AddElementTextId(c.mode)));
        EXPECT_TRUE(session_->IsDirty());
        EXPECT_EQ(elementSetup_.back(), true);
        ASSERT_EQ(edited_.size(), c.autoEditor ? 1u : 0u);
        if (c.autoEditor) {
            EXPECT_EQ(edited_[0], state_.LastSelMov);
        }
    }
}

TEST_F(JobEditingTest, AnElementNeedsAGroupToGoInto)
{
    editing_->AddElement(kvET_Text);
    control_->LabelGroups()->Add(1);
    control_->LabelGroups()->Add(1);
    editing_->AddElement(kvET_Text);
    EXPECT_EQ(ElementCount(1) + ElementCount(2), 0) << "two groups and none selected: nowhere to go";
    state_.LastSelGroup = Group(2);
    editing_->AddElement(kvET_Text);
    EXPECT_EQ(ElementCount(2), 1);
    EXPECT_TRUE(messages_->shown.empty());
}

// Cut and paste go through the buffer; the window's state and undo follow
// each change, and the pasted object becomes the current one.
TEST_F(JobEditingTest, CutThenPasteRestoresTheElementAndTheSelection)
{
    control_->LabelGroups()->Add(1);
    options_.SetAutoStartEditor(false);
    options_.SetWarningDelete(false);
    editing_->AddElement(kvET_Text);
    const QString caption = std::dynamic_pointer_cast<Text>(state_.LastSelMov)->Caption();
    state_.IsMulti = true;
    state_.LastGroupClicked = 1;
    selected_.clear();

    editing_->CutMoveable();
    EXPECT_EQ(ElementCount(1), 0);
    EXPECT_EQ(editing_->IsCopyPaste(), kAreaElements);
    EXPECT_EQ(LastStep(), GetText(110074));
    EXPECT_EQ(state_.LastGroupClicked, 0);
    EXPECT_EQ(state_.LastObjectClicked, kClickedNothing);
    EXPECT_FALSE(editing_->IsMulti());
    ASSERT_EQ(selected_.size(), 1u);
    EXPECT_EQ(selected_[0], nullptr);

    state_.LastGroupClicked = 1;
    editing_->PasteMoveble();
    ASSERT_EQ(ElementCount(1), 1);
    const auto pasted = std::dynamic_pointer_cast<Text>(state_.LastSelMov);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted, Group(1)->Texts()->Item(1)) << "the pasted text, not the one cut";
    EXPECT_EQ(pasted->Caption(), caption);
    EXPECT_EQ(LastStep(), GetText(110076));
    EXPECT_EQ(state_.LastObjectClicked, kClickedElement);
}

// The cut question follows the delete warning option, also when it changes
// after the buffer was made; "don't ask again" turns the option off.
TEST_F(JobEditingTest, TheCutQuestionFollowsTheWarningOption)
{
    control_->LabelGroups()->Add(1);
    options_.SetAutoStartEditor(false);
    options_.SetWarningDelete(false);
    EXPECT_FALSE(editing_->ElementBuffer()->WarnOnCut());
    options_.SetWarningDelete(true);
    EXPECT_TRUE(editing_->ElementBuffer()->WarnOnCut());

    editing_->AddElement(kvET_Barcode);
    messages_->Answer(MrYes, 1);
    editing_->DeleteMoveble();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(Group(1)->Barcodes()->Count(), 0);
    EXPECT_FALSE(options_.WarningDelete());
    EXPECT_FALSE(editing_->ElementBuffer()->WarnOnCut());
}

TEST_F(JobEditingTest, ACopiedGroupPastesAsANewGroupWithItsElements)
{
    editing_->AddLabel(false);
    EXPECT_FALSE(editing_->CanPasteGroup());
    editing_->CopyGroup();
    EXPECT_TRUE(editing_->CanPasteGroup());
    editing_->PasteGroup();
    ASSERT_EQ(control_->LabelGroups()->Count(), 2);
    EXPECT_EQ(ElementCount(2), ElementCount(1));
    EXPECT_FALSE(LastStep().contains(QLatin1Char('&'))) << LastStep().toStdString();
    EXPECT_EQ(state_.LastSelMov, nullptr);
    EXPECT_EQ(selected_.back(), Group(2));
}

TEST_F(JobEditingTest, ANewGroupHasItsSampleAndOpensItsDialogOnRequest)
{
    editing_->AddLabel(false);
    EXPECT_TRUE(editedGroups_.empty());
    editing_->AddLabel(true);
    ASSERT_EQ(control_->LabelGroups()->Count(), 2);
    ASSERT_EQ(editedGroups_.size(), 1u);
    EXPECT_EQ(editedGroups_[0], Group(2));
    EXPECT_EQ(Group(2)->Texts()->Count(), 1);
    EXPECT_EQ(Group(2)->Barcodes()->Count(), 1);
    EXPECT_EQ(LastStep(), GetText(110274));
    EXPECT_EQ(editing_->CurrentBarcodeCount(), 2);
    EXPECT_TRUE(editing_->JobHasLabelElements());
}

// The question before a group goes: Cancel keeps it; OK removes it and
// forgets an element of it as the current object.
TEST_F(JobEditingTest, DeleteLabelAsksAndForgetsTheGroupsObjects)
{
    options_.SetWarningDelete(true);
    editing_->AddLabel(false);
    state_.LastSelGroup = Group(1);
    state_.LastSelMov = Group(1)->Texts()->Item(1);
    state_.LastGroupClicked = 1;

    messages_->Answer(MrCancel);
    editing_->DeleteLabel();
    EXPECT_EQ(control_->LabelGroups()->Count(), 1);
    EXPECT_TRUE(messages_->shown[0].text.contains(Group(1)->Name()));

    messages_->Answer(MrOk);
    editing_->DeleteLabel();
    EXPECT_EQ(control_->LabelGroups()->Count(), 0);
    EXPECT_EQ(state_.LastSelGroup, nullptr);
    EXPECT_EQ(state_.LastSelMov, nullptr);
    EXPECT_EQ(state_.LastGroupClicked, 0);
    EXPECT_EQ(LastStep(), GetText(110277));
    EXPECT_FALSE(editing_->JobHasLabelElements());
    EXPECT_EQ(editing_->CurrentBarcodeCount(), 0);
}

} // namespace KV_UNITY_ID
