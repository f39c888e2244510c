// The Edit and Manage codes on their own: which command each code runs, the
// front/back order with its undo step, the Manage items' target and their
// enabled states. An engine control, a job session and a recorder of the
// commands; no window and no widget.
#include "app/menus/RecordingMenuCommands.h"
#include "app/support/SettingsSandbox.h"

#include "app/mainwindow/MainWindowState.h"
#include "app/menus/MenuCodeRouter.h"
#include "app/session/JobSession.h"
#include "app/shell/ProgramDialogSeam.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/RecordSet.h"

#include <QApplication>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::RecordingMenuCommands;

class MenuCodeRouterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        widgetsBefore_ = QSet<QWidget *>(QApplication::allWidgets().begin(), QApplication::allWidgets().end());
        control_ = CreateLabelPrinter();
        control_->InitProperties();
        control_->SetScreenUpdate(false);
        session_ = std::make_unique<JobSession>(control_, JobSession::Host());
        router_ = std::make_unique<MenuCodeRouter>(state_, *session_,
                                                   [this]() -> MenuCommands & { return commands_; });
    }
    void TearDown() override
    {
        // The router needs no window: nothing here built a widget.
        for (QWidget *widget : QApplication::allWidgets())
            if (!widgetsBefore_.contains(widget))
                ADD_FAILURE() << widget->metaObject()->className();
    }

    std::shared_ptr<LabelGroup> AddGroup() { return control_->LabelGroups()->Add(1); }

    QuillmarkTest::SettingsSandbox sandbox_;
    QSet<QWidget *> widgetsBefore_;
    MainWindowState state_;
    RecordingMenuCommands commands_;
    std::shared_ptr<LabelPrinter> control_;
    std::unique_ptr<JobSession> session_;
    std::unique_ptr<MenuCodeRouter> router_;
};

TEST_F(MenuCodeRouterTest, EachEditCodeRunsItsCommand)
{
    const struct {
        int32_t code;
        const char *call; // null: nothing runs
    } cases[] = {
        {1, "SetMoveable"},
        {4, "SetMoveable"},
        {5, "CutMoveable"},
        {8, "DeleteMoveble"},
        {11, "MultiElementSetFont"},
        {12, "MultiElementSetForecolor"},
        {13, "MultiElementSetBackcolor"},
        {14, "Undo"},
        {15, "Redo"},
        {60, "CopyMoveable"},
        {70, "PasteMoveble"},
        // The align, same-size, rotate and fit sets go to MultiOperation.
        {101, "MultiOperation(1,1)"},
        {407, "MultiOperation(7,4)"},
        // Front and back without a selection, and codes of no item.
        {9, nullptr},
        {10, nullptr},
        {0, nullptr},
        {6, nullptr},
        {16, nullptr},
        {80, nullptr},
        {108, nullptr},
    };
    for (const auto &c : cases) {
        commands_.calls.clear();
        router_->RunEditCode(c.code, QStringLiteral("caption"));
        EXPECT_EQ(commands_.calls, c.call ? QStringList{QLatin1String(c.call)} : QStringList()) << c.code;
    }
    EXPECT_FALSE(session_->IsDirty());
    EXPECT_LT(control_->UndoRedo()->UndoCount(), 1);
}

TEST_F(MenuCodeRouterTest, EachManageCodeRunsItsCommandOnTheGroupGiven)
{
    const auto group = AddGroup();
    const struct {
        int32_t code;
        bool autoStartEditor;
        const char *call;
        bool passesGroup;
    } cases[] = {
        {1, false, "SetLabelGroup(,0)", true},
        {2, false, "AddElement(1)", false},
        {3, false, "AddElement(2)", false},
        {4, false, "AddElement(3)", false},
        {6, false, "AddLabel(0)", false},
        {6, true, "AddLabel(1)", false},
        {7, false, "DeleteLabel", false},
        {8, false, "CopyLabelToClipboard", false},
        {9, false, "UpdateDataSource(0)", true},
        {11, false, "ShowDataWizard", false},
        {12, false, "AddElement(4)", false},
        {13, false, "SetSheet", false},
        {60, false, "CopyMoveable", false},
        {70, false, "PasteMoveble", false},
        {80, false, "CopyGroup", false},
        {90, false, "PasteGroup", false},
        {0, false, nullptr, false},
        {5, false, nullptr, false},
        {10, false, nullptr, false},
        {101, false, nullptr, false},
    };
    for (const auto &c : cases) {
        commands_.calls.clear();
        commands_.groupPassed = false;
        commands_.group = nullptr;
        commands_.autoStartEditor = c.autoStartEditor;
        router_->RunManageCode(c.code, group);
        EXPECT_EQ(commands_.calls, c.call ? QStringList{QLatin1String(c.call)} : QStringList()) << c.code;
        EXPECT_EQ(commands_.groupPassed, c.passesGroup) << c.code;
        if (c.passesGroup) {
            EXPECT_EQ(commands_.group, group) << c.code;
        }
    }
}

TEST_F(MenuCodeRouterTest, FrontAndBackMoveTheSelectionAsOneUndoStep)
{
    const auto group = AddGroup();
    // The text added first is drawn first: it is at the back.
    const auto back = group->Texts()->Add(QStringLiteral("back"));
    group->Texts()->Add(QStringLiteral("front"));
    session_->ResetUndo();
    const DrawingOrder before = group->LabelElementList();
    ASSERT_EQ(before.size(), 2u);
    const DrawingOrder reversed{before[1], before[0]};

    state_.LastSelMov = back;
    router_->RunEditCode(9, QStringLiteral("Bring to &front"));
    EXPECT_EQ(group->LabelElementList(), reversed);
    EXPECT_TRUE(session_->IsDirty());
    EXPECT_EQ(control_->UndoRedo()->UndoCount(), 1);
    EXPECT_EQ(control_->UndoRedo()->DescriptionPrev(), QStringLiteral("Bring to front"));

    router_->RunEditCode(10, QStringLiteral("Send to &back"));
    EXPECT_EQ(group->LabelElementList(), before);
    EXPECT_EQ(control_->UndoRedo()->UndoCount(), 2);
    EXPECT_EQ(control_->UndoRedo()->DescriptionPrev(), QStringLiteral("Send to back"));
    EXPECT_TRUE(commands_.calls.isEmpty());
}

TEST_F(MenuCodeRouterTest, TheManageTargetIsTheSelectedGroupElseTheOnlyOne)
{
    EXPECT_EQ(router_->ManageTargetGroup(), nullptr) << "no group";
    const auto only = AddGroup();
    EXPECT_EQ(router_->ManageTargetGroup(), only);
    const auto other = AddGroup();
    EXPECT_EQ(router_->ManageTargetGroup(), nullptr) << "two groups, none selected";
    state_.LastSelGroup = other;
    EXPECT_EQ(router_->ManageTargetGroup(), other);
}

TEST_F(MenuCodeRouterTest, ManageStatesFollowTheTargetTheSelectionAndTheBuffer)
{
    const auto group = AddGroup();
    const auto text = group->Texts()->Add(QStringLiteral("t"));
    const auto box = control_->PageBoxes()->Add(QStringLiteral("box"));
    const auto withRecords = AddGroup();
    auto records = platform::RecordSet::Create();
    records->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
    records->Open();
    records->AddNew({QStringLiteral("r1")});
    withRecords->DataHolder()->SetRecordset(records);

    using States = MenuCodeRouter::ManageItemStates;
    const auto same = [](const States &a, const States &b) {
        return a.hasTarget == b.hasTarget && a.hasRecords == b.hasRecords && a.cellClicked == b.cellClicked &&
               a.canCopyGroup == b.canCopyGroup && a.canPasteGroup == b.canPasteGroup;
    };
    const struct {
        const char *name;
        std::shared_ptr<LabelGroup> target;
        std::shared_ptr<IMoveable> selected;
        int16_t row, col;
        bool bufferHoldsGroup;
        States expected;
    } cases[] = {
        {"nothing", nullptr, nullptr, 0, 0, false, {}},
        {"a group", group, nullptr, 0, 0, false, {true, false, false, true, false}},
        {"a group with records", withRecords, nullptr, 0, 0, false, {true, true, false, true, false}},
        {"a clicked cell", group, nullptr, 2, 3, false, {true, false, true, true, false}},
        {"a row without a column", group, nullptr, 2, 0, false, {true, false, false, true, false}},
        {"a cell but no target", nullptr, nullptr, 2, 3, false, {}},
        {"an element, no target", nullptr, text, 0, 0, false, {false, false, false, true, false}},
        {"a page box, no target", nullptr, box, 0, 0, false, {}},
        {"a group in the buffer", nullptr, nullptr, 0, 0, true, {false, false, false, false, true}},
    };
    for (const auto &c : cases) {
        state_.LastSelMov = c.selected;
        state_.LastSelRow = c.row;
        state_.LastSelCol = c.col;
        commands_.canPasteGroup = c.bufferHoldsGroup;
        EXPECT_TRUE(same(router_->ManageStatesOf(c.target), c.expected)) << c.name;
    }
}

} // namespace KV_UNITY_ID
