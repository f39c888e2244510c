// The status bar's label and group panels follow the job whatever changed
// its groups or quantities.
#include "StandInEditors.h"
#include "ToolbarFixture.h"

#include "app/editing/JobEditing.h"
#include "app/mainwindow/EditorDialogs.h"
#include "app/mainwindow/StatusTexts.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::ToolbarTest;

TEST_F(ToolbarTest, LabelAndGroupPanelsFollowEveryRoadThatChangesTheGroups)
{
    // One group of 10 labels on a sheet of 24; each road below changes the
    // groups or their quantities, and the panels name what the sheet then
    // shows: labels first-last of total, and the number of groups.
    QuillmarkTest::StandInWindows windows;
    windows.InstallOn(window_->Dialogs().Editors(), c_);
    Groups({10});
    window_->Session().ResetUndo();
    window_->Session().SetIsDirty(false);
    const QString job = WriteJob(sandbox_.Root() + QStringLiteral("/jobs/three.lpa"), 3, kvFT_Labels);

    struct Road {
        const char *name;
        std::function<void()> take;
        int groups;
        int first;
        int last;
        int total;
    };
    const Road roads[] = {
        {"paste label group",
         [&] {
             window_->Editing().CopyGroup();
             window_->Editing().PasteGroup();
         },
         2, 1, 20, 20},
        {"undo", [&] { window_->Session().Undo(); }, 1, 1, 10, 10},
        {"redo", [&] { window_->Session().Redo(); }, 2, 1, 20, 20},
        {"label-group dialog",
         [&] {
             windows.labelGroup->success = true;
             windows.labelGroup->duringRun = [&] { c_->LabelGroups()->Item(2)->SetQuantity(4); };
             window_->Dialogs().SetLabelGroup(c_->LabelGroups()->Item(2), QString(), 0);
         },
         2, 1, 14, 14},
        {"label-count box",
         [&] {
             window_->ToolPanel().ToolBox()->UpdateCount(c_->LabelGroups()->Item(1));
             TypeQuantity(window_->ToolPanel().ToolBox()->Count(), QStringLiteral("30"));
         },
         2, 25, 34, 34},
        {"undo of the count", [&] { window_->Session().Undo(); }, 2, 1, 14, 14},
        {"open",
         [&] {
             messages_->Answer(MrNo);
             ASSERT_NE(window_->Session().LoadFile(job, false, false), 0);
         },
         3, 1, 3, 3},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        road.take();
        ASSERT_EQ(c_->LabelGroups()->Count(), road.groups);
        EXPECT_EQ(Panel("GROUPS")->Text().trimmed().toStdString(), StatusTexts::Groups(road.groups).toStdString());
        EXPECT_EQ(Panel("LABELS")->Text().trimmed().toStdString(),
                  StatusTexts::Labels(road.first, road.last, road.total).toStdString());
    }
}

} // namespace KV_UNITY_ID
