// Selecting with the mouse on the label view: clicks, Ctrl+clicks, bands in
// a label and on the page, right clicks and the undo steps of selection.
#include "app/mainwindow/MouseFixture.h"

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

class MouseSelectionTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        // Group 1 fills the first column, group 2 the second.
        g1_ = AddGroup(2);
        g2_ = AddGroup(2);
        for (int i = 0; i < 3; ++i)
            e_.push_back(AddBox(g1_, 10, 10 + 20 * i, 30, 10));
        other_ = AddBox(g2_, 10, 10, 30, 10);
        Redraw();
    }
    // The centre of element i (in label 1,1).
    QPoint Centre(int i) const { return InLabel(1, 1, 25, 15 + 20 * i); }

    std::shared_ptr<LabelGroup> g1_, g2_;
    std::vector<std::shared_ptr<Graphic>> e_;
    std::shared_ptr<Graphic> other_;
};

} // namespace

TEST_F(MouseSelectionTest, CtrlClickTogglesAndMultiFollowsTheGroup)
{
    auto &s = window_->State();
    Click(Centre(0));
    EXPECT_TRUE(e_[0]->Selected());
    EXPECT_FALSE(s.IsMulti);
    EXPECT_EQ(s.LastSelMov, std::static_pointer_cast<IMoveable>(e_[0]));
    EXPECT_EQ(s.LastSelGroup, g1_);
    EXPECT_EQ(s.LastObjectClicked, Quillmark5::kClickedElement);
    EXPECT_EQ(s.LastGroupClicked, 1);

    struct Step {
        int element;
        bool selectedAfter;
        bool multiAfter;
    } steps[] = {{1, true, true}, {2, true, true}, {1, false, true}, {2, false, false}, {2, true, true}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.element);
        Click(Centre(step.element), Qt::ControlModifier);
        EXPECT_EQ(e_[step.element]->Selected(), step.selectedAfter);
        EXPECT_EQ(s.IsMulti, step.multiAfter);
        EXPECT_TRUE(e_[0]->Selected());
    }
    EXPECT_EQ(g1_->SelectionCount(), 2);

    // A plain click inside the multi-selection keeps it.
    Click(Centre(2));
    EXPECT_TRUE(s.IsMulti);
    EXPECT_EQ(g1_->SelectionCount(), 2);
    EXPECT_EQ(s.LastSelMov, std::static_pointer_cast<IMoveable>(e_[2]));

    // Ctrl+click in another group selects only that element.
    Click(InLabel(2, 1, 25, 15), Qt::ControlModifier);
    EXPECT_TRUE(other_->Selected());
    EXPECT_EQ(g1_->SelectionCount(), 0);
    EXPECT_FALSE(s.IsMulti);
    EXPECT_EQ(s.LastGroupClicked, 2);

    // Shift or Alt clicks change no selection.
    Click(Centre(0), Qt::ShiftModifier);
    Click(Centre(1), Qt::AltModifier | Qt::ControlModifier);
    EXPECT_TRUE(other_->Selected());
    EXPECT_EQ(g1_->SelectionCount(), 0);
}

TEST_F(MouseSelectionTest, UndoStepsOfSelection)
{
    const int32_t before = UndoSteps();
    Click(Centre(0));
    EXPECT_EQ(UndoSteps(), before + 1);
    EXPECT_EQ(c_->UndoRedo()->DescriptionPrev(), Quillmark5::GetText(110260));
    // The same element again: no step.
    Click(Centre(0));
    EXPECT_EQ(UndoSteps(), before + 1);
    // A click on the page clears the selection: one step, the band that
    // never moved adds none.
    Click(OnPage(5, 5));
    EXPECT_EQ(UndoSteps(), before + 2);
    EXPECT_EQ(c_->UndoRedo()->DescriptionPrev(), Quillmark5::GetText(110261));
    EXPECT_FALSE(e_[0]->Selected());
    EXPECT_EQ(window_->State().LastObjectClicked, Quillmark5::kClickedSheet);
    // A label cell toggles its group, with a step each time.
    Click(InLabel(1, 1, 60, 120));
    EXPECT_TRUE(g1_->Selected());
    EXPECT_EQ(window_->State().LastSelGroup, g1_);
    Click(InLabel(1, 1, 60, 120));
    EXPECT_FALSE(g1_->Selected());
    EXPECT_EQ(UndoSteps(), before + 4);
    EXPECT_EQ(c_->UndoRedo()->DescriptionPrev(), Quillmark5::GetText(110264));
}

TEST_F(MouseSelectionTest, LabelBandSelectsOnlyInItsLabel)
{
    // Not selectable by a band: hidden, or not mouse-aware (selected before,
    // unselected by the band).
    auto hidden = AddBox(g1_, 50, 12, 10, 5);
    hidden->SetVisible(false);
    auto deaf = AddBox(g1_, 65, 12, 10, 5);
    deaf->SetMouseAware(false);
    deaf->SetSelected(true);
    Redraw();
    const int32_t before = UndoSteps();

    // From an empty spot of label (1,1) across into label (2,1) of group
    // 2: the band is measured in label (1,1), so it meets e_[0] and e_[1]
    // (5..45 mm down), not the element of group 2 under the pointer's way.
    const QPoint from = InLabel(1, 1, 5, 5);
    const QPoint to = InLabel(2, 1, 80, 45);
    Drag(from, to, Qt::NoModifier, 4);

    EXPECT_TRUE(e_[0]->Selected());
    EXPECT_TRUE(e_[1]->Selected());
    EXPECT_FALSE(e_[2]->Selected());
    EXPECT_FALSE(hidden->Selected());
    EXPECT_FALSE(deaf->Selected());
    EXPECT_FALSE(other_->Selected());
    EXPECT_FALSE(g1_->Selected());
    const auto &s = window_->State();
    EXPECT_TRUE(s.IsMulti);
    EXPECT_EQ(s.LastObjectClicked, Quillmark5::kClickedElement);
    EXPECT_EQ(s.LastSelGroup, g1_);
    EXPECT_TRUE(c_->ScreenUpdate());
    EXPECT_FALSE(window_->SelectionDrawing()->Showing());
    // The click on the label and the band: two steps.
    EXPECT_EQ(UndoSteps(), before + 2);
    EXPECT_EQ(c_->UndoRedo()->DescriptionPrev(), Quillmark5::GetText(110260));

    // A band that meets nothing leaves nothing selected.
    Drag(InLabel(1, 1, 45, 100), InLabel(1, 1, 80, 130), Qt::NoModifier, 2);
    EXPECT_EQ(g1_->SelectionCount(), 0);
    EXPECT_EQ(s.LastObjectClicked, Quillmark5::kClickedLabelCell);
    EXPECT_FALSE(s.IsMulti);
}

TEST_F(MouseSelectionTest, PageBandHonoursThePageOfABox)
{
    // Three pages.
    g2_->SetQuantity(9);
    c_->UpdatePageCount();
    ASSERT_GE(c_->PageCount(), 2);
    auto firstOnly = c_->PageBoxes()->Add(QStringLiteral("first"), kvPT_FirstOnly);
    firstOnly->Geometrics()->PhysicalMove(20, 2, 10, 5);
    auto every = c_->PageBoxes()->Add(QStringLiteral("every"));
    every->Geometrics()->PhysicalMove(40, 2, 10, 5);
    auto odd = c_->PageBoxes()->Add(QStringLiteral("odd"), kvPT_Odd);
    odd->Geometrics()->PhysicalMove(60, 2, 10, 5);
    auto hidden = c_->PageBoxes()->Add(QStringLiteral("hidden"));
    hidden->Geometrics()->PhysicalMove(80, 2, 10, 5);
    hidden->SetVisible(false);
    c_->SetPage(2);
    Redraw();

    Drag(OnPage(1, 1), OnPage(100, 8), Qt::NoModifier, 3);
    EXPECT_FALSE(firstOnly->Selected());
    EXPECT_TRUE(every->Selected());
    EXPECT_FALSE(odd->Selected());
    EXPECT_EQ(window_->State().LastObjectClicked, Quillmark5::kClickedPageBox);
    EXPECT_FALSE(window_->State().IsMulti);

    c_->SetPage(1);
    Redraw();
    Drag(OnPage(1, 1), OnPage(100, 8), Qt::NoModifier, 3);
    EXPECT_TRUE(firstOnly->Selected());
    EXPECT_TRUE(every->Selected());
    EXPECT_TRUE(odd->Selected());
    EXPECT_FALSE(hidden->Selected());
    EXPECT_TRUE(window_->State().IsMulti);
}

TEST_F(MouseSelectionTest, RightClicksOpenThePopups)
{
    struct Case {
        const char *name;
        QPoint at;
        int32_t menu, p1, p2;
    } cases[] = {
        {"element", Centre(1), 6, 1, kvET_Graphic},
        {"label cell", InLabel(1, 2, 60, 120), 7, 1, 2},
        {"page", OnPage(5, 5), 3, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.at, Qt::NoModifier, Qt::RightButton);
        const auto &request = window_->Menus().MenuRequest();
        EXPECT_TRUE(request.Pending());
        EXPECT_EQ(request.Number(), c.menu);
        EXPECT_EQ(request.Param1(), c.p1);
        EXPECT_EQ(request.Param2(), c.p2);
    }
    // A right click on what is not selected selects it first; the one on
    // the page changes nothing.
    EXPECT_TRUE(g1_->Selected());
    EXPECT_FALSE(e_[1]->Selected());
}

TEST_F(MouseSelectionTest, PageBoxesCtrlClickAndTheirUndoStep)
{
    auto a = c_->PageBoxes()->Add(QStringLiteral("a"));
    a->Geometrics()->PhysicalMove(20, 1, 20, 6);
    auto b = c_->PageBoxes()->Add(QStringLiteral("b"));
    b->Geometrics()->PhysicalMove(60, 1, 20, 6);
    Click(Centre(0));
    Redraw();
    const auto &s = window_->State();
    const int32_t before = UndoSteps();
    Click(OnPage(30, 4));
    EXPECT_TRUE(a->Selected());
    EXPECT_FALSE(e_[0]->Selected());
    EXPECT_EQ(s.LastObjectClicked, Quillmark5::kClickedPageBox);
    EXPECT_EQ(s.LastGroupClicked, 0);
    EXPECT_EQ(UndoSteps(), before + 1);
    EXPECT_EQ(c_->UndoRedo()->DescriptionPrev(), Quillmark5::GetText(110262));
    Click(OnPage(70, 4), Qt::ControlModifier);
    EXPECT_TRUE(a->Selected());
    EXPECT_TRUE(b->Selected());
    EXPECT_TRUE(s.IsMulti);
    Click(OnPage(30, 4), Qt::ControlModifier);
    EXPECT_FALSE(a->Selected());
    EXPECT_TRUE(b->Selected());
    EXPECT_FALSE(s.IsMulti);
}

} // namespace KV_UNITY_ID
