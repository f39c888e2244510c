#include "app/support/ScriptedMessageSeam.h"

#include "app/shell/MessageBoxes.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::MessageSeamScope;

TEST(MessageSeam, ScriptedSeamAnswersAndRecordsThenStandardComesBack)
{
    {
        MessageSeamScope scope;
        scope.seam->Answer(MrNo);
        scope.seam->Answer(MrOk, 1);
        EXPECT_EQ(ShowMessage("Save changes?", MbYesNo | MbIconQuestion), MrNo);
        int32_t check = 0;
        EXPECT_EQ(ShowMessageWithCheck("Copied.", MbIconInformation, "Don't show again", check), MrOk);
        EXPECT_EQ(check, 1);
        ASSERT_EQ(scope.seam->shown.size(), 2u);
        EXPECT_EQ(scope.seam->shown[0].style, 36);
        EXPECT_EQ(scope.seam->shown[1].checkPrompt, "Don't show again");
        EXPECT_EQ(&CurrentMessageSeam(), scope.seam.get());
    }
    EXPECT_EQ(&CurrentMessageSeam(), StandardMessageSeam().get());
}

// A program linking the widgets library shows real boxes: its standard seam
// is the message-box one, installed before any code asks for it, although
// nothing in the program names the file that installs it.
TEST(MessageSeam, WithTheWidgetsTheStandardSeamShowsBoxes)
{
    EXPECT_NE(dynamic_cast<QtMessageSeam *>(StandardMessageSeam().get()), nullptr);
}

} // namespace KV_UNITY_ID
