// The page-box editor opened from the main window: registered among the
// element editors, the references popup with the page box's references
// only, the preview through the main window's reference values, and one
// undo step named by the caption on OK.
#include "app/support/PositionControls.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/ScriptedPopupSeam.h"
#include "app/support/SettingsSandbox.h"

#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

// Runs step on the editor once its modal run has started.
void WhenEditorShows(std::function<void(PageBoxEditor &)> step)
{
    QTimer::singleShot(0, [step = std::move(step)] {
        auto *editor = dynamic_cast<PageBoxEditor *>(QApplication::activeModalWidget());
        if (!editor) {
            ADD_FAILURE() << "no page-box editor on the screen";
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        step(*editor);
    });
}

} // namespace

TEST(PageBoxEditorInMainWindow, EditsThePageBoxWithReferencesAndOneUndoStep)
{
    SettingsSandbox sandbox;
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    SetLanguageIndex(kEnglish);
    MessageSeamScope messages;
    PopupSeamScope popups;
    auto saved = RegisteredEditorWindows();
    RegisterPageBoxEditor();
    RegisterPageBoxEditor(); // a second call changes nothing

    auto window = std::make_unique<MainWindow>();
    window->LoadWindow();
    auto box = window->lbpMain()->PageBoxes()->Add(QStringLiteral("box"));
    box->RtfExs()->Clear();
    window->Session().ResetUndo();
    window->Session().SetIsDirty(false);

    popups.seam->ChooseCode(kvmt_CurrentDateTime);
    QString previewText;
    WhenEditorShows([&](PageBoxEditor &editor) {
        // The button opens the popup at once, as the other editors' do.
        editor.ReferenceButton()->trigger();
        // The date reference with a date format previews today's date.
        std::shared_ptr<RtfStringEx> item;
        for (const auto &stored : editor.TextBox()->Items())
            item = stored;
        if (item) {
            item->SetFormat(QStringLiteral("yyyy-mm-dd"));
            editor.TextBox()->ActiveTextUpdate(item);
        }
        editor.PreviewButton()->trigger();
        previewText = editor.TextBox()->toPlainText();
        editor.PreviewButton()->trigger();
        QuillmarkTest::PositionBox(&editor, "positionName")->setText(QStringLiteral("Header"));
        editor.OkButton()->click();
    });
    window->Dialogs().EditPageBox(box);

    ASSERT_EQ(popups.seam->shown.size(), 1u);
    int references = 0;
    for (const ShownPopupItem &item : popups.seam->shown[0].items)
        references += item.separator ? 0 : 1;
    EXPECT_EQ(references, 13) << "references 0 to 12 only";
    EXPECT_EQ(previewText, QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(box->Name(), QStringLiteral("Header"));
    ASSERT_EQ(box->RtfExs()->Count(), 1);
    EXPECT_EQ(box->RtfExs()->Item(1)->Reference(), kvmt_CurrentDateTime);
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), 1);
    EXPECT_EQ(window->lbpMain()->UndoRedo()->DescriptionPrev(), GetText(110816) + " - Header");

    // A second use ended by the close box: no success, no further step.
    WhenEditorShows([](PageBoxEditor &editor) { editor.close(); });
    window->Dialogs().EditPageBox(box);
    EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), 1);

    // Apply then the close box: the written name stays, so it can be undone
    // and the job counts as changed. Apply then Cancel leaves nothing.
    const struct {
        const char *name;
        const char *typed;
        bool cancel;
        const char *left;
        int32_t steps;
    } applied[] = {{"close box", "Footer", false, "Footer", 2}, {"Cancel", "Other", true, "Footer", 2}};
    for (const auto &t : applied) {
        SCOPED_TRACE(t.name);
        window->Session().SetIsDirty(false);
        WhenEditorShows([&](PageBoxEditor &editor) {
            QuillmarkTest::PositionBox(&editor, "positionName")->setText(QString::fromLatin1(t.typed));
            editor.ApplyButton()->click();
            if (t.cancel)
                editor.CancelButton()->click();
            else
                editor.close();
        });
        window->Dialogs().EditPageBox(box);
        EXPECT_EQ(box->Name(), QString::fromLatin1(t.left));
        EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), t.steps);
        EXPECT_EQ(window->Session().IsDirty(), !t.cancel);
    }
    window->Session().Undo();
    EXPECT_EQ(window->lbpMain()->PageBoxes()->Item(1)->Name(), QStringLiteral("Header"));

    window.reset();
    RegisteredEditorWindows() = saved;
}

} // namespace KV_UNITY_ID
