// The text editor as the main window's program runs it: registered for
// text elements, and answered by the field, counter and reference popups
// through its IActiveTextMenu.
#include "TextDump.h"
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/ScriptedPopupSeam.h"

#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/text/TextEditor.h"
#include "app/shell/ProgramWindows.h"
#include "engine/model/DataHolder.h"
#include "platform/RecordSet.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class TextEditorPopupsTest : public QuillmarkTest::MainWindowTest {
protected:
    QuillmarkTest::PopupSeamScope popups;
};

QStringList Kinds(ActiveTextBox &box)
{
    std::shared_ptr<RtfStringExs> chunks = RtfStringExs::Create();
    box.GetRtfExCollection(chunks);
    QStringList kinds;
    for (const auto &c : *chunks)
        kinds << QStringLiteral("%1:%2:%3:%4").arg(c->ExStringType()).arg(c->Field()).arg(c->Reference()).arg(c->CounterType());
    return kinds;
}

} // namespace

TEST_F(TextEditorPopupsTest, RegisteredForTextsBesideTheOtherEditors)
{
    const auto before = RegisteredEditorWindows().elementEditor;
    RegisterTextEditor();
    RegisterTextEditor(); // a second call changes nothing
    auto &factory = RegisteredEditorWindows().elementEditor;
    ASSERT_TRUE(factory);
    const auto editor = factory(kEditText);
    EXPECT_TRUE(dynamic_cast<TextEditor *>(editor.get()));
    const auto other = factory(kEditBarcode);
    EXPECT_FALSE(dynamic_cast<TextEditor *>(other.get()));
    if (!before) {
        EXPECT_FALSE(other) << "kinds it does not edit go to the earlier registration";
    }
}

TEST_F(TextEditorPopupsTest, ThePopupsInsertIntoTheEditorsBox)
{
    auto window = std::make_unique<MainWindow>();
    auto group = window->lbpMain()->LabelGroups()->Add(1);
    auto records = platform::RecordSet::Create();
    records->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
    records->Fields().Append(QStringLiteral("Photo"), platform::adLongVarBinary, 50);
    records->Open();
    group->DataHolder()->SetRecordset(records);
    auto text = group->Texts()->Add(QStringLiteral("x"));

    TextEditor editor;
    editor.SetText(text);
    editor.ContentBox()->SetText(QString());
    popups.seam->Choose(GetText(110994));
    editor.ToolbarCommand(QStringLiteral("COUNTER"));
    popups.seam->Choose(GetText(300017));
    editor.ToolbarCommand(QStringLiteral("REFERENCE"));
    popups.seam->Choose(QStringLiteral("Name"));
    editor.ToolbarCommand(QStringLiteral("FIELD"));
    ASSERT_EQ(popups.seam->shown.size(), 3u);
    EXPECT_EQ(popups.seam->shown[1].items.size(), 18u) << "a text offers every reference";
    const auto &fields = popups.seam->shown[2].items;
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_TRUE(fields[0].enabled);
    EXPECT_FALSE(fields[1].enabled) << "a picture field does not go into a text";
    EXPECT_EQ(Kinds(*editor.ContentBox()),
              (QStringList{QStringLiteral("2::0:2"), QStringLiteral("1::17:1"), QStringLiteral("3:Name:0:1")}));

    // OK writes the inserted items into the element.
    editor.ButtonClicked(2);
    EXPECT_TRUE(editor.Success());
    EXPECT_EQ(text->RtfExs()->Count(), 3);
}

} // namespace KV_UNITY_ID
