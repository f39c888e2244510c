#include "app/shell/ProgramDialogSeam.h"
#include "app/support/ScriptedDialogSeam.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::DialogKind;
using QuillmarkTest::DialogSeamScope;

TEST(ProgramDialogSeam, EveryControlOfTheProgramAsksTheInstalledSeam)
{
    auto before = CreateLabelPrinter(); // made before the seam: reached too
    DialogSeamScope scope;
    auto after = CreateLabelPrinter();

    scope.seam->AnswerFolder("/srv/labels");
    EXPECT_EQ(before->Helper()->ShowBrowseFolder(nullptr, 1, "Pick"), "/srv/labels");

    scope.seam->AnswerFile({"/srv/labels/a.lpa"}, 1);
    QString fileName, fileTitle, filter = "Labels|*.lpa", initDir;
    bool readOnly = false;
    int32_t filterIndex = 1;
    EXPECT_TRUE(after->Helper()->ShowOpenFile(nullptr, fileName, 0, fileTitle, true, false, readOnly, false, filter,
                                              filterIndex, initDir));
    EXPECT_EQ(fileName, "/srv/labels/a.lpa");
    EXPECT_EQ(fileTitle, "a.lpa");
    ASSERT_EQ(scope.seam->fileRequests.size(), 1u);
    ASSERT_EQ(scope.seam->fileRequests[0].filters.size(), 1u);
    EXPECT_EQ(scope.seam->fileRequests[0].filters[0].pattern, "*.lpa");

    scope.seam->Cancel(DialogKind::Color);
    platform::OleColor color = 0x123456;
    EXPECT_FALSE(after->Helper()->ShowChooseColor(nullptr, color));
    EXPECT_EQ(color, 0x123456);
    EXPECT_TRUE(scope.seam->answers.empty());
    EXPECT_EQ(scope.seam->asked, (std::vector<DialogKind>{DialogKind::Folder, DialogKind::File, DialogKind::Color}));
}

} // namespace KV_UNITY_ID
