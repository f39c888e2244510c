// The main window opens the registered graphic editor on a graphic and
// records one undo step, named by the editor's caption, when it succeeds.
#include "app/mainwindow/JobFilesFixture.h"
#include "app/support/PositionControls.h"
#include "app/support/ScriptedPopupSeam.h"

#include "app/editors/graphic/GraphicEditor.h"
#include "app/shell/ProgramWindows.h"
#include "engine/model/Graphic.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class GraphicEditorMainWindowTest : public QuillmarkTest::JobFilesTest {
protected:
    void SetUp() override
    {
        JobFilesTest::SetUp();
        saved_ = RegisteredEditorWindows();
        RegisterGraphicEditor();
    }
    void TearDown() override
    {
        RegisteredEditorWindows() = saved_;
        JobFilesTest::TearDown();
    }

    // Runs action on the editor once it shows.
    std::shared_ptr<Graphic> GraphicInFirstGroup(MainWindow &window)
    {
        auto groups = window.lbpMain()->LabelGroups();
        auto group = groups->Count() > 0 ? groups->Item(1) : groups->Add(1);
        return group->Graphics()->Add();
    }
    static void WhenShown(std::function<void(GraphicEditor &)> action)
    {
        QTimer::singleShot(0, [action] {
            auto *editor = dynamic_cast<GraphicEditor *>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            action(*editor);
        });
    }

    EditorWindows saved_;
};

TEST_F(GraphicEditorMainWindowTest, EditElementRunsTheEditorAndRecordsItsStep)
{
    auto window = StartedWindow();
    auto groups = window->lbpMain()->LabelGroups();
    auto group = groups->Count() > 0 ? groups->Item(1) : groups->Add(1);
    auto graphic = group->Graphics()->Add();
    graphic->SetName(QStringLiteral("Frame"));
    const bool aware = graphic->MouseAware();
    window->Session().ResetUndo();
    const int32_t steps = window->lbpMain()->UndoRedo()->UndoCount();

    WhenShown([](GraphicEditor &editor) {
        QuillmarkTest::MouseAwareBox(&editor)->click();
        editor.ClickButton(2);
    });
    window->Dialogs().EditElement(graphic);
    EXPECT_EQ(graphic->MouseAware(), !aware);
    EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), steps + 1);
    // The step is named by the editor's caption as shown, the element's
    // name in its own case.
    EXPECT_EQ(window->lbpMain()->UndoRedo()->DescriptionPrev(), GetText(110606) + QStringLiteral(" - Frame"));

    // Cancel: the element as it was, no step.
    WhenShown([](GraphicEditor &editor) {
        QuillmarkTest::MouseAwareBox(&editor)->click();
        editor.ClickButton(1);
        editor.ClickButton(0);
    });
    window->Dialogs().EditElement(graphic);
    EXPECT_EQ(graphic->MouseAware(), !aware);
    EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), steps + 1);
}

} // namespace

TEST_F(GraphicEditorMainWindowTest, FieldOffersTheGroupsFieldsAndBindsThePicture)
{
    auto window = StartedWindow();
    auto graphic = GraphicInFirstGroup(*window);
    auto records = platform::RecordSet::Create();
    records->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
    records->Fields().Append(QStringLiteral("Photo"), platform::adLongVarBinary, 50);
    records->Fields().Append(QStringLiteral("Count"), platform::adInteger, 4);
    records->Open();
    graphic->Parent()->DataHolder()->SetRecordset(records);

    QuillmarkTest::PopupSeamScope popups;
    popups.seam->Choose(QStringLiteral("Photo"));
    WhenShown([](GraphicEditor &editor) {
        editor.Picture()->RunButton(QStringLiteral("FIELD"));
        EXPECT_EQ(editor.CurrentField(), QStringLiteral("Photo"));
        editor.ClickButton(2);
    });
    window->Dialogs().EditElement(graphic);
    ASSERT_EQ(popups.seam->shown.size(), 1u);
    const QuillmarkTest::ShownPopup &popup = popups.seam->shown[0];
    ASSERT_NE(popup.Find(QStringLiteral("Photo")), nullptr);
    EXPECT_TRUE(popup.Find(QStringLiteral("Photo"))->enabled);
    EXPECT_FALSE(popup.Find(QStringLiteral("Count"))->enabled) << "numbers name no picture";
    EXPECT_EQ(graphic->DataMode(), 2);
    EXPECT_EQ(graphic->DataField(), QStringLiteral("Photo"));

    // Opened again, the bound field is the popup's default item.
    popups.seam->Dismiss();
    WhenShown([](GraphicEditor &editor) {
        editor.Picture()->RunButton(QStringLiteral("FIELD"));
        editor.ClickButton(0);
    });
    window->Dialogs().EditElement(graphic);
    ASSERT_EQ(popups.seam->shown.size(), 2u);
    EXPECT_TRUE(popups.seam->shown[1].Find(QStringLiteral("Photo"))->bold);
    EXPECT_EQ(graphic->DataField(), QStringLiteral("Photo"));
}

TEST_F(GraphicEditorMainWindowTest, AskingForTheDataWizardClosesTheEditorWithoutWriting)
{
    auto window = StartedWindow();
    auto graphic = GraphicInFirstGroup(*window);
    const int32_t mode = graphic->DataMode();
    window->Session().ResetUndo();
    const int32_t steps = window->lbpMain()->UndoRedo()->UndoCount();
    messages_->Answer(MrYes);
    WhenShown([](GraphicEditor &editor) { editor.Picture()->RunButton(QStringLiteral("FIELD")); });
    window->Dialogs().EditElement(graphic);
    ASSERT_GE(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110973));
    EXPECT_EQ(graphic->DataMode(), mode);
    EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), steps);
}

} // namespace KV_UNITY_ID
