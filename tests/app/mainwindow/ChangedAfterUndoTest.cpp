// Whether the job differs from its file once undo and redo have moved it:
// a job saved and then taken back with Undo is changed, one brought back to
// the saved state by Undo or Redo is not. Every command that replaces or
// ends the job asks then exactly when it is changed, and Yes writes the job
// as the window shows it. Everything is done with the shown window's keys
// and menus.
#include "app/mainwindow/MouseFixture.h"
#include "app/support/ScriptedDialogSeam.h"
#include "support/HangBound.h"

#include "app/menus/MenuControl.h"
#include "app/menus/TopMenus.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelElements.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

namespace KV_UNITY_ID {

using namespace QuillmarkTest;
using namespace kvLabelPrinter5;
using Quillmark5::GetText;
using Quillmark5::MrYes;

enum class Road { Close, New, Open, Quit, RecentFile };

const char *RoadName(Road road)
{
    switch (road) {
    case Road::Close: return "Close";
    case Road::New: return "New";
    case Road::Open: return "Open";
    case Road::Quit: return "Quit";
    case Road::RecentFile: return "RecentFile";
    }
    return "?";
}

struct Steps {
    // M: the box one millimetre to the right (one undo step); S: Ctrl+S;
    // Z: Ctrl+Z; Y: Ctrl+Shift+Z.
    const char *keys;
    // Where the box stands at the end, and whether that is not the saved job.
    double left;
    bool changed;
};

// The job is opened with its box at 10 mm, which is selected and saved.
const Steps kSteps[] = {
    {"MSZ", 10, true},     // the undo after the save
    {"MMSZZ", 10, true},   // two steps below the saved state
    {"MSZY", 11, false},   // redone back to the saved state
    {"MMSZY", 12, false},  // the same with a step before
    {"SMZ", 10, false},    // undone back to the saved state
    {"MZSY", 11, true},    // redone away from the saved state
    {"MZSYZ", 10, false},  // and undone back to it
    {"MSZM", 11, true},    // a new step after going below the saved state
    {"MSZMZ", 10, true},   // ... and undone: the saved state is out of reach
};

class ChangedAfterUndoTest : public MouseTest, public testing::WithParamInterface<std::tuple<Road, Steps>> {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        window_->Options().SetWarningDelete(false);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        // The job's file: one box at 10 mm, opened as the user opens a file.
        AddBox(AddGroup(1), 10, 10, 20, 10);
        job_ = folder_.filePath(QStringLiteral("job.lpa"));
        QVariant target(job_);
        ASSERT_EQ(c_->Save(target, kvFT_Layout | kvFT_Labels), kvFT_Layout | kvFT_Labels);
        other_ = WriteJob(folder_.filePath(QStringLiteral("other.lpa")), 3, kvFT_Layout | kvFT_Labels);
        Write(QStringLiteral("RecentFile1"), other_);
        c_->LabelGroups()->Clear();
        ASSERT_NE(window_->Session().LoadFile(job_, false, false), 0);
        // The box selected (a step of its own) and the job saved so.
        Redraw();
        Click(InLabel(1, 1, 15, 15));
        ASSERT_EQ(window_->State().LastSelMov, Box());
        SheetStroke(Qt::Key_S, Qt::ControlModifier);
        ASSERT_FALSE(window_->Session().IsDirty());
    }
    void TearDown() override
    {
        QTest::keyRelease(window_->windowHandle(), Qt::Key_Shift, Qt::NoModifier);
        MouseTest::TearDown();
    }

    // The job's box (a step puts a copy of the job in place).
    std::shared_ptr<ILabelElement> Box() const { return c_->LabelGroups()->Item(1)->LabelElements()->Item(1); }
    double Left() const { return Box()->Geometrics()->SelectionL(); }
    static double StoredLeft(const QString &path)
    {
        auto control = LabelPrinter::Create();
        control->InitProperties();
        control->SetScreenUpdate(false);
        control->Load(QVariant(path));
        if (control->LabelGroups()->Count() != 1 || control->LabelGroups()->Item(1)->LabelElements()->Count() != 1)
            return -1;
        return control->LabelGroups()->Item(1)->LabelElements()->Item(1)->Geometrics()->SelectionL();
    }

    void RunKey(char key)
    {
        switch (key) {
        case 'M': {
            const double before = Left();
            // Selected it stays through the steps; a click to select it
            // would be a step of its own.
            ASSERT_EQ(window_->State().LastSelMov, Box());
            SheetStroke(Qt::Key_Right, Qt::ShiftModifier);
            ASSERT_NEAR(Left(), before + 1, 1e-4) << "the box moved";
            break;
        }
        case 'S': SheetStroke(Qt::Key_S, Qt::ControlModifier); break;
        case 'Z': SheetStroke(Qt::Key_Z, Qt::ControlModifier); break;
        case 'Y': SheetStroke(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); break;
        }
    }
    // The File menu's recent item of file, chosen as the user chooses it.
    void ChooseRecent(const QString &file)
    {
        Quillmark5::MenuControl &menu = window_->Menus().XPMenu();
        QMenu *sub = menu.SubMenuOf(Quillmark5::kTopMenuFile);
        ASSERT_TRUE(sub);
        Q_EMIT sub->aboutToShow();
        for (int32_t item = menu.FirstChild(Quillmark5::kTopMenuFile); item; item = menu.NextSibling(item)) {
            if (menu.MenuTag(item) == file) {
                menu.ActionOf(item)->trigger();
                return;
            }
        }
        FAIL() << "no recent item for " << file.toStdString();
    }
    void Take(Road road)
    {
        switch (road) {
        case Road::Close: window_->close(); break;
        case Road::New: SheetStroke(Qt::Key_N, Qt::ControlModifier); break;
        case Road::Open:
            dialogs_.seam->AnswerFile({other_});
            SheetStroke(Qt::Key_O, Qt::ControlModifier);
            break;
        case Road::Quit: SheetStroke(Qt::Key_Q, Qt::ControlModifier); break;
        case Road::RecentFile: ChooseRecent(other_); break;
        }
    }

    DialogSeamScope dialogs_;
    QTemporaryDir folder_;
    QString job_;
    QString other_;
};

TEST_P(ChangedAfterUndoTest, TheQuestionComesExactlyWhenTheJobIsNotTheSavedOne)
{
    const auto &[road, steps] = GetParam();
    for (const char *key = steps.keys; *key; ++key) {
        SCOPED_TRACE(testing::Message() << "key " << *key);
        ASSERT_NO_FATAL_FAILURE(RunKey(*key));
    }
    ASSERT_NEAR(Left(), steps.left, 1e-4);
    EXPECT_EQ(window_->Session().IsDirty(), steps.changed);
    const double saved = StoredLeft(job_);
    ASSERT_GE(saved, 10);

    messages_->shown.clear();
    if (steps.changed)
        messages_->Answer(MrYes);
    ASSERT_NO_FATAL_FAILURE(Take(road));
    // The quit command closes the window a moment after the key.
    if (road == Road::Quit)
        QTRY_VERIFY_WITH_TIMEOUT(!window_->isVisible(), testsupport::kHangMs);

    ASSERT_EQ(messages_->shown.size(), steps.changed ? 1u : 0u) << "the save question";
    if (steps.changed) {
        EXPECT_EQ(messages_->shown[0].text, GetText(110283));
    }
    EXPECT_NEAR(StoredLeft(job_), steps.changed ? steps.left : saved, 1e-4)
        << "Yes writes the job as it stands; unasked, the file stays";
    EXPECT_TRUE(dialogs_.seam->answers.empty()) << "the open dialog came";
    const bool replaced = road == Road::New || road == Road::Open || road == Road::RecentFile;
    if (replaced) {
        EXPECT_NE(window_->Session().JobFile(), job_) << "the other job took its place";
    } else {
        EXPECT_FALSE(window_->isVisible()) << "the window closed";
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Road, Steps>> &info)
{
    return std::string(RoadName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).keys;
}

INSTANTIATE_TEST_SUITE_P(SaveUndoRedo, ChangedAfterUndoTest,
                         testing::Combine(testing::Values(Road::Close, Road::New, Road::Open, Road::Quit,
                                                          Road::RecentFile),
                                          testing::ValuesIn(kSteps)),
                         CaseName);

} // namespace KV_UNITY_ID
