// After undo and redo the commands on the selection follow the selection
// rebuilt from the restored job: the toolbar's ELEMENTSETUP button and the
// tool palette's element tools.
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"
#include "ToolbarFixture.h"

#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::ToolbarTest;

TEST_F(ToolbarTest, UndoAndRedoSetTheSelectionCommandsFromTheRestoredSelection)
{
    Groups({10});
    window_->Session().ResetUndo();
    // A selected text, recorded; then nothing selected, recorded.
    auto text = c_->LabelGroups()->Item(1)->Texts()->Add(QStringLiteral("t"));
    text->SetSelected(true);
    window_->Session().SaveState(QStringLiteral("select"));
    text->SetSelected(false);
    window_->Session().SaveState(QStringLiteral("deselect"));
    window_->State().LastSelMov.reset();
    window_->Toolbar().SetElementSetupEnabled(false);
    window_->ToolPanel().UpdateToolBoxIcons();

    struct Step {
        const char *name;
        bool undo;
        bool selected;
    };
    const Step steps[] = {
        {"undo to the selected text", true, true},
        {"redo to nothing selected", false, false},
        {"undo again", true, true},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        if (step.undo)
            window_->Session().Undo();
        else
            window_->Session().Redo();
        ASSERT_EQ(window_->State().LastSelMov != nullptr, step.selected);
        EXPECT_EQ(Action("ELEMENTSETUP")->isEnabled(), step.selected);
        for (const char *key : {"CUT", "ELEMENTSETUP", "ZORDER"})
            EXPECT_EQ(Tool(key)->isEnabled(), step.selected) << key;
    }

    // A selected page box enables the button but not the element tools.
    c_->PageBoxes()->Add(QStringLiteral("box"))->SetSelected(true);
    window_->Session().SaveState(QStringLiteral("box"));
    window_->Session().Undo();
    window_->Session().Redo();
    ASSERT_TRUE(window_->State().LastSelMov);
    EXPECT_EQ(window_->State().LastSelMov->MoveableType(), kvET_PageBox);
    EXPECT_TRUE(Action("ELEMENTSETUP")->isEnabled());
    EXPECT_TRUE(Tool("CUT")->isEnabled());
    EXPECT_FALSE(Tool("ZORDER")->isEnabled());
}

} // namespace KV_UNITY_ID
