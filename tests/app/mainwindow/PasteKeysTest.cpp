// Ctrl+V on the shown window, whatever the buffer holds: a copied label
// group is pasted as a new group, and whatever a paste puts into the job
// is shown or hidden as the View menu shows or hides its kind.
#include "app/mainwindow/MouseFixture.h"

#include "app/mainwindow/MainMenus.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/menus/MenuCodeRouter.h"
#include "app/shell/TextTable.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QStatusBar>

namespace QuillmarkTest {
namespace {

using namespace kvLabelPrinter5;
using Quillmark5::ElementKindVisible;
using Quillmark5::GetText;
using Quillmark5::ShowAllElementKinds;

// One group holding a barcode and a text, on the shown window.
class PasteKeysTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        ShowAllElementKinds();
        window_->Options().SetWarningDelete(false);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        group_ = AddGroup(1);
        barcode_ = group_->Barcodes()->Add(kvCode128, QStringLiteral("A1"), 0xFFFFFF, 0, QStringLiteral("Arial"), 10,
                                           10, 40, 15);
        text_ = group_->Texts()->Add(QStringLiteral("T1"), kvTA_Left | kvTA_Middle, kvBS_Transparent,
                                     kvBS_Transparent, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 8, false, 10, 60, 30, 10);
        Redraw();
        window_->Session().ResetUndo();
        window_->Session().SetIsDirty(false);
    }
    void TearDown() override
    {
        ShowAllElementKinds();
        MouseTest::TearDown();
    }

    // Copy label group, as the Labels menu runs it on the group.
    void CopyGroup() { window_->Menus().Codes().RunManageCode(80, group_); }
    // Hides the kind as the View menu does.
    void HideKind(int32_t kind)
    {
        ElementKindVisible()[size_t(kind - 1)] = false;
        for (const auto &group : *c_->LabelGroups())
            for (const auto &element : *group->LabelElements())
                if (element->MoveableType() == kind)
                    element->SetVisible(false);
    }
    std::shared_ptr<LabelGroup> Group(int32_t index) const { return c_->LabelGroups()->Item(index); }

    std::shared_ptr<LabelGroup> group_;
    std::shared_ptr<Barcode> barcode_;
    std::shared_ptr<Text> text_;
};

} // namespace

TEST_F(PasteKeysTest, CtrlVAfterCopyLabelGroupPastesTheGroup)
{
    CopyGroup();
    ASSERT_TRUE(window_->Editing().CanPasteGroup());
    ASSERT_EQ(window_->Editing().IsCopyPaste(), 0) << "no element was copied";
    window_->statusBar()->clearMessage();

    SheetStroke(Qt::Key_V, Qt::ControlModifier);

    ASSERT_EQ(c_->LabelGroups()->Count(), 2);
    const auto pasted = Group(2);
    EXPECT_EQ(pasted->Barcodes()->Count(), 1);
    EXPECT_EQ(pasted->Texts()->Count(), 1);
    EXPECT_EQ(pasted->Barcodes()->Item(1)->code(), QStringLiteral("A1"));
    EXPECT_NE(window_->statusBar()->currentMessage(), GetText(300340));
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_TRUE(window_->Session().IsDirty());
    EXPECT_EQ(UndoSteps(), 1);

    // Again: one more group each time.
    SheetStroke(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c_->LabelGroups()->Count(), 3);
    EXPECT_EQ(UndoSteps(), 2);
}

// Copied elements stay what Ctrl+V pastes while they are held, a group copy
// beside them or not.
TEST_F(PasteKeysTest, CopiedElementsGoBeforeACopiedGroup)
{
    CopyGroup();
    Click(InLabel(1, 1, 20, 15));
    ASSERT_EQ(window_->State().LastSelMov, std::static_pointer_cast<IMoveable>(barcode_));
    SheetStroke(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(window_->Editing().IsCopyPaste(), 1);
    const int32_t steps = UndoSteps();

    SheetStroke(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(c_->LabelGroups()->Count(), 1);
    EXPECT_EQ(group_->Barcodes()->Count(), 2);
    EXPECT_EQ(UndoSteps(), steps + 1);
}

// Whatever was pasted, by element copy or by group copy, a barcode comes
// hidden while barcodes are hidden, and a text stays shown.
TEST_F(PasteKeysTest, APastedObjectIsHiddenWhileItsKindIsHidden)
{
    const struct {
        const char *name;
        bool group; // the group copied, else the barcode
    } ways[] = {{"label group", true}, {"elements", false}}; // copied elements would go before a group
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        ShowAllElementKinds();
        barcode_->SetVisible(true);
        Redraw();
        if (way.group) {
            CopyGroup();
        } else {
            Click(InLabel(1, 1, 20, 15));
            ASSERT_EQ(window_->State().LastSelMov, std::static_pointer_cast<IMoveable>(barcode_));
            SheetStroke(Qt::Key_C, Qt::ControlModifier);
            ASSERT_EQ(window_->Editing().IsCopyPaste(), 1);
        }
        HideKind(kvET_Barcode);
        const int32_t groups = c_->LabelGroups()->Count();
        const int32_t barcodes = group_->Barcodes()->Count();

        SheetStroke(Qt::Key_V, Qt::ControlModifier);

        const auto target = way.group ? Group(groups + 1) : group_;
        ASSERT_TRUE(target);
        ASSERT_EQ(target->Barcodes()->Count(), way.group ? 1 : barcodes + 1);
        const auto pastedBarcode = target->Barcodes()->Item(target->Barcodes()->Count());
        EXPECT_FALSE(pastedBarcode->Visible()) << "barcodes are hidden";
        if (way.group) {
            ASSERT_EQ(target->Texts()->Count(), 1);
            EXPECT_TRUE(target->Texts()->Item(1)->Visible()) << "texts are shown";
        }
    }
}

} // namespace QuillmarkTest
