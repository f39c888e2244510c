// The main window's keys on the real window: what a stroke does with the
// focus on the sheet, in the label-count box or on the floating palette;
// nudging with its undo step; Tab and Shift+Tab over the page.
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MouseFixture.h"
#include "app/support/UrlOpenerScope.h"
#include "support/HangBound.h"

#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/ToolPalette.h"
#include "app/selection/SheetKeys.h"
#include "app/selection/WindowKeys.h"
#include "app/shell/TextTable.h"
#include "app/menus/RecordingMenuCommands.h"
#include "app/widgets/LabelCountBox.h"
#include "engine/model/LabelElements.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>

namespace QuillmarkTest {
namespace {

using namespace kvLabelPrinter5;
using Quillmark5::GetText;
using Quillmark5::kSheetKeys;
using Quillmark5::SheetKey;
using Quillmark5::kToolBoxFloating;
using Quillmark5::kToolBoxLeft;

enum class Focus { Sheet, CountBox, Palette, PaletteCountBox };

class KeysTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        window_->Options().SetWarningDelete(false);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        group_ = AddGroup(1);
        box_ = AddBox(group_, 10, 10, 20, 10);
        Redraw();
    }
    void TearDown() override
    {
        ReleaseModifiers();
        EXPECT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
        MouseTest::TearDown();
    }

    QWidget *Sheet() const { return c_->Preview(); }
    // Selects the box with a click, as a user would.
    void SelectBox()
    {
        Click(InLabel(1, 1, 15, 15));
        ASSERT_EQ(window_->State().LastSelMov, box_);
    }
    // Gives the focus to a control and answers the widget that keys go to.
    QWidget *FocusOn(Focus focus)
    {
        QWidget *target = nullptr;
        switch (focus) {
        case Focus::Sheet: target = Sheet(); break;
        case Focus::CountBox: target = window_->ToolPanel().DockedCount()->NumberField(); break;
        case Focus::Palette:
        case Focus::PaletteCountBox:
            window_->ToolPanel().SetShowToolBox(kToolBoxFloating);
            target = focus == Focus::Palette ? static_cast<QWidget *>(window_->ToolPanel().ToolBox())
                                             : window_->ToolPanel().ToolBox()->Count()->NumberField();
            EXPECT_TRUE(target->isEnabled());
            break;
        }
        if (focus == Focus::Sheet || focus == Focus::CountBox) {
            if (QApplication::activeWindow() != window_.get()) {
                window_->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
            }
            EXPECT_TRUE(target->isEnabled());
            target->setFocus();
            QCoreApplication::processEvents();
            EXPECT_TRUE(target->hasFocus());
        }
        return target;
    }
    // One stroke with the focus on a control: through the window system for
    // the main window's controls, straight to the widget for the palette.
    void Stroke(Focus focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = FocusOn(focus);
        if (focus == Focus::Sheet || focus == Focus::CountBox)
            QTest::keyClick(window_->windowHandle(), key, modifiers);
        else
            QTest::keyClick(target, key, modifiers);
        ReleaseModifiers();
    }
    // The platform keeps the modifiers of the last key event as the
    // keyboard state: a release without any leaves none held.
    void ReleaseModifiers() { QTest::keyRelease(window_->windowHandle(), Qt::Key_Shift, Qt::NoModifier); }
    // An arrow held down: its first press, repeats, and the release.
    void HoldArrow(Qt::Key key, int repeats)
    {
        Sheet()->setFocus();
        for (int i = 0; i <= repeats; ++i) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(Sheet(), &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(Sheet(), &release);
    }
    QRectF Box() const
    {
        const auto &g = *box_->Geometrics();
        return QRectF(g.SelectionL(), g.SelectionT(), g.SelectionW(), g.SelectionH());
    }
    bool BoxExists() const { return group_->LabelElements()->Count() == 1; }

    std::shared_ptr<LabelGroup> group_;
    std::shared_ptr<Graphic> box_;
};

QString KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return QKeySequence(QKeyCombination(modifiers & ~Qt::KeypadModifier, key)).toString() +
           ((modifiers & Qt::KeypadModifier) ? QStringLiteral(" (keypad)") : QString());
}

// The box at (10, 10) 20 x 10 mm, selected; what one stroke leaves of it.
struct GeometryCase {
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QRectF box;
    bool exists;
};

TEST_F(KeysTest, StrokesMoveResizeOrDeleteTheSelectionOnlyFromTheSheet)
{
    const QRectF same(10, 10, 20, 10);
    const GeometryCase cases[] = {
        {Focus::Sheet, Qt::Key_Right, Qt::NoModifier, QRectF(10.2, 10, 20, 10), true},
        {Focus::Sheet, Qt::Key_Right, Qt::ShiftModifier, QRectF(11, 10, 20, 10), true},
        {Focus::Sheet, Qt::Key_Up, Qt::NoModifier, QRectF(10, 9.8, 20, 10), true},
        {Focus::Sheet, Qt::Key_Left, Qt::ControlModifier, QRectF(9.8, 10, 20, 10), true},
        {Focus::Sheet, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier, QRectF(10, 10, 20, 11), true},
        {Focus::Sheet, Qt::Key_Right, Qt::AltModifier, QRectF(10, 10, 20.2, 10), true},
        {Focus::Sheet, Qt::Key_Up, Qt::AltModifier, QRectF(10, 10, 20, 9.8), true},
        {Focus::Sheet, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, same, true},
        {Focus::Sheet, Qt::Key_T, Qt::ControlModifier, same, true},
        {Focus::Sheet, Qt::Key_Delete, Qt::NoModifier, same, false},
        {Focus::Sheet, Qt::Key_Delete, Qt::ShiftModifier, same, false},
        {Focus::CountBox, Qt::Key_Delete, Qt::NoModifier, same, true},
        {Focus::CountBox, Qt::Key_Right, Qt::ShiftModifier, same, true},
        {Focus::Palette, Qt::Key_Delete, Qt::NoModifier, same, false},
        {Focus::Palette, Qt::Key_Right, Qt::NoModifier, same, true},
        {Focus::PaletteCountBox, Qt::Key_Delete, Qt::NoModifier, same, true},
    };
    for (const GeometryCase &c : cases) {
        SCOPED_TRACE(KeyName(c.key, c.modifiers).toStdString() + " focus " + std::to_string(int(c.focus)));
        window_->ToolPanel().SetShowToolBox(kToolBoxLeft);
        if (!BoxExists()) {
            box_ = AddBox(group_, 10, 10, 20, 10);
            Redraw();
        }
        box_->Geometrics()->SelectionMove(10, 10, 20, 10);
        SelectBox();
        window_->Session().SetIsDirty(false);
        const int32_t steps = UndoSteps();

        Stroke(c.focus, c.key, c.modifiers);

        EXPECT_EQ(BoxExists(), c.exists);
        if (!c.exists)
            continue;
        const QRectF box = Box();
        EXPECT_NEAR(box.left(), c.box.left(), 1e-4);
        EXPECT_NEAR(box.top(), c.box.top(), 1e-4);
        EXPECT_NEAR(box.width(), c.box.width(), 1e-4);
        EXPECT_NEAR(box.height(), c.box.height(), 1e-4);
        const bool changed = box != same;
        // A change is marked and is one undo step at the key's release.
        EXPECT_EQ(window_->Session().IsDirty(), changed);
        EXPECT_EQ(UndoSteps(), steps + (changed ? 1 : 0));
    }
}

// Which command of the window a stroke runs.
struct CommandCase {
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *calls;
};

TEST_F(KeysTest, StrokesRunTheSelectionsCommands)
{
    const CommandCase cases[] = {
        {Focus::Sheet, Qt::Key_A, Qt::NoModifier, "MultiElementSetFont"},
        {Focus::Sheet, Qt::Key_A, Qt::ControlModifier, "MultiElementSetFont"},
        {Focus::Sheet, Qt::Key_W, Qt::ShiftModifier, "MultiElementSetForecolor"},
        {Focus::Sheet, Qt::Key_E, Qt::NoModifier, "MultiElementSetBackcolor"},
        {Focus::Sheet, Qt::Key_Delete, Qt::ControlModifier, "DeleteMoveble"},
        {Focus::Sheet, Qt::Key_X, Qt::ControlModifier, "CutMoveable"},
        {Focus::Sheet, Qt::Key_C, Qt::ControlModifier, "CopyMoveable"},
        {Focus::Sheet, Qt::Key_Insert, Qt::ControlModifier, "CopyMoveable"},
        {Focus::Sheet, Qt::Key_V, Qt::ControlModifier, "PasteMoveble"},
        {Focus::Sheet, Qt::Key_Insert, Qt::ShiftModifier, "PasteMoveble"},
        {Focus::Sheet, Qt::Key_Return, Qt::ControlModifier, "SetMoveable"},
        {Focus::Sheet, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, "SetMoveable"},
        {Focus::Sheet, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier, ""},
        {Focus::Sheet, Qt::Key_C, Qt::NoModifier, ""},
        // A box keeps its letters and its clipboard keys.
        {Focus::CountBox, Qt::Key_A, Qt::NoModifier, ""},
        {Focus::CountBox, Qt::Key_E, Qt::NoModifier, ""},
        {Focus::CountBox, Qt::Key_C, Qt::ControlModifier, ""},
        {Focus::PaletteCountBox, Qt::Key_W, Qt::NoModifier, ""},
        // Window commands reach the window from its other controls, and
        // from the palette.
        {Focus::CountBox, Qt::Key_Return, Qt::ControlModifier, "SetMoveable"},
        {Focus::Palette, Qt::Key_A, Qt::NoModifier, "MultiElementSetFont"},
        {Focus::Palette, Qt::Key_X, Qt::ControlModifier, "CutMoveable"},
        {Focus::Palette, Qt::Key_Insert, Qt::ShiftModifier, "PasteMoveble"},
    };
    SelectBox();
    RecordedCommands recorder(*window_);
    for (const CommandCase &c : cases) {
        SCOPED_TRACE(KeyName(c.key, c.modifiers).toStdString() + " focus " + std::to_string(int(c.focus)));
        window_->ToolPanel().SetShowToolBox(kToolBoxLeft);
        recorder->calls.clear();
        Stroke(c.focus, c.key, c.modifiers);
        EXPECT_EQ(recorder->calls.join(QLatin1Char(',')), QLatin1String(c.calls));
    }
}

TEST_F(KeysTest, CtrlEnterOpensTheEditorThatFitsTheSelection)
{
    RecordedCommands recorder(*window_);
    // Nothing selected: the sheet layout.
    Stroke(Focus::Sheet, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(recorder->calls, QStringList{QStringLiteral("SetSheet")});

    // A selected group wins over a remembered element.
    SelectBox();
    group_->SetSelected(true);
    window_->State().LastSelGroup = group_;
    recorder->calls.clear();
    Stroke(Focus::Sheet, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(recorder->calls, QStringList{QStringLiteral("SetLabelGroup(,0)")});
    EXPECT_EQ(recorder->group, group_);

    // A remembered group no longer selected, nothing else: nothing.
    group_->SetSelected(false);
    window_->State().LastSelMov.reset();
    recorder->calls.clear();
    Stroke(Focus::Sheet, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(recorder->calls.isEmpty());
}

TEST_F(KeysTest, KeypadZoomsInStepsWithinTheRange)
{
    struct Case {
        int16_t before;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int16_t after;
    };
    const Case cases[] = {
        {100, Qt::Key_Plus, Qt::KeypadModifier, 125},
        {50, Qt::Key_Minus, Qt::KeypadModifier, 25},
        {40, Qt::Key_Minus, Qt::KeypadModifier, 40},
        {25, Qt::Key_Minus, Qt::KeypadModifier, 25},
        {1600, Qt::Key_Plus, Qt::KeypadModifier, 1600},
        {1580, Qt::Key_Plus, Qt::KeypadModifier, 1580},
        // The main keyboard's plus and minus do not zoom.
        {100, Qt::Key_Plus, Qt::ShiftModifier, 100},
        {100, Qt::Key_Minus, Qt::NoModifier, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(KeyName(c.key, c.modifiers).toStdString() + " at " + std::to_string(c.before));
        c_->SetZoom(c.before);
        Stroke(Focus::Sheet, c.key, c.modifiers);
        EXPECT_EQ(c_->Zoom(), c.after);
    }
}

TEST_F(KeysTest, PageKeysStepAndJumpWithinTheJob)
{
    group_->SetQuantity(12); // three sheets of four labels
    c_->UpdatePageCount();
    ASSERT_EQ(c_->PageCount(), 3);
    struct Case {
        int32_t before;
        Qt::Key key;
        int32_t after;
    };
    const Case cases[] = {
        {1, Qt::Key_PageUp, 2},   {2, Qt::Key_PageDown, 1}, {1, Qt::Key_PageDown, 1},
        {3, Qt::Key_PageUp, 3},   {3, Qt::Key_Home, 1},     {1, Qt::Key_End, 3},
    };
    for (const Case &c : cases) {
        c_->SetPage(c.before);
        Stroke(Focus::Sheet, c.key);
        EXPECT_EQ(c_->Page(), c.after) << "key " << KeyName(c.key, {}).toStdString() << " from " << c.before;
    }
    // From the count box the page stays.
    c_->SetPage(1);
    Stroke(Focus::CountBox, Qt::Key_PageUp);
    EXPECT_EQ(c_->Page(), 1);
}

// The help lists the sheet's keys from the table the sheet dispatches by and
// names each by the toolbar button of the same command: each key must turn
// to the page that button turns to.
TEST_F(KeysTest, EachPageKeyTurnsWhereTheToolbarButtonItNamesTurns)
{
    group_->SetQuantity(12); // three sheets of four labels
    c_->UpdatePageCount();
    ASSERT_EQ(c_->PageCount(), 3);
    const auto buttonNamed = [this](int32_t text) -> QAction * {
        for (const char *key : {"FIRST", "PREV", "NEXT", "LAST"}) {
            QAction *action = window_->Toolbar().ToolbarAction(QString::fromLatin1(key));
            if (action && action->property("Description").toString() == GetText(text).trimmed())
                return action;
        }
        return nullptr;
    };
    int named = 0;
    for (const SheetKey &row : kSheetKeys) {
        if (!row.text)
            continue;
        ++named;
        SCOPED_TRACE(row.name);
        QAction *button = buttonNamed(row.text);
        ASSERT_NE(button, nullptr);
        c_->SetPage(2);
        button->trigger();
        const int32_t byButton = c_->Page();
        c_->SetPage(2);
        Stroke(Focus::Sheet, Qt::Key(row.key), row.keypad ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(c_->Page(), byButton);
        EXPECT_NE(byButton, 2) << "from the middle page every page key moves";
    }
    EXPECT_EQ(named, 4);
}

// The help names the window's keys from the window key table: each key of
// each row, pressed on the sheet of the real window, runs the row's command
// and nothing else. The commands of the window's actions that open a
// dialog or end the program are not run here: their action is triggered,
// and the tests of those commands take it from there.
TEST_F(KeysTest, EveryKeyOfTheWindowKeyTableRunsItsCommand)
{
    using Quillmark5::kWindowKeys;
    using Quillmark5::WindowKey;
    using Quillmark5::WindowKeyCommand;
    using Quillmark5::WindowKeyScope;
    UrlOpenerScope pages;
    RecordedCommands recorder(*window_);
    std::vector<std::pair<QAction *, std::unique_ptr<QSignalSpy>>> actions;
    for (const WindowKey &row : kWindowKeys) {
        SCOPED_TRACE(row.name);
        if (row.scope != WindowKeyScope::Window)
            continue;
        auto *action = window_->findChild<QAction *>(QLatin1String(row.action));
        ASSERT_NE(action, nullptr);
        QList<QKeySequence> keys;
        for (const QKeyCombination &key : row.keys)
            if (key.key() != Qt::Key_unknown)
                keys << QKeySequence(key);
        EXPECT_EQ(action->shortcuts(), keys);
        actions.emplace_back(action, std::make_unique<QSignalSpy>(action, &QAction::triggered));
    }
    const auto detach = [this](WindowKeyCommand command) {
        auto *action = window_->findChild<QAction *>(QLatin1String(Quillmark5::WindowKeyOf(command).action));
        QObject::disconnect(action, &QAction::triggered, window_.get(), nullptr);
    };
    for (WindowKeyCommand command : {WindowKeyCommand::New, WindowKeyCommand::Open, WindowKeyCommand::Save,
                                     WindowKeyCommand::Print, WindowKeyCommand::Quit, WindowKeyCommand::Undo,
                                     WindowKeyCommand::Redo, WindowKeyCommand::Help})
        detach(command);

    int strokes = 0;
    for (const WindowKey &row : kWindowKeys) {
        for (const QKeyCombination &key : row.keys) {
            if (key.key() == Qt::Key_unknown)
                continue;
            Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
            if (key.key() == Qt::Key_Enter)
                modifiers |= Qt::KeypadModifier;
            if (key.key() == Qt::Key_Backtab)
                modifiers |= Qt::ShiftModifier; // as the keyboard sends Shift+Tab
            SCOPED_TRACE(std::string(row.name) + " as " + KeyName(key.key(), modifiers).toStdString());
            ++strokes;
            window_->ToolPanel().SetShowToolBox(kToolBoxLeft);
            if (!box_->Selected() || window_->State().LastSelMov != box_) {
                // A Tab before selected the group: the box again, alone.
                group_->SetSelected(false);
                box_->SetSelected(true);
                window_->State().LastSelGroup = group_;
                window_->State().LastSelMov = box_;
                Redraw();
            }
            window_->Gestures().SetInsertMode(Quillmark5::kInsertText);
            // Undo and Redo are offered without steps to take.
            window_->UndoAction()->setEnabled(true);
            window_->RedoAction()->setEnabled(true);
            recorder->calls.clear();
            for (auto &[action, spy] : actions)
                spy->clear();

            Stroke(Focus::Sheet, key.key(), modifiers);

            const char *calls = "";
            QAction *triggered = nullptr;
            switch (row.command) {
            case WindowKeyCommand::Cut: calls = "CutMoveable"; break;
            case WindowKeyCommand::Copy: calls = "CopyMoveable"; break;
            case WindowKeyCommand::Paste: calls = "PasteMoveble"; break;
            case WindowKeyCommand::Delete: calls = "DeleteMoveble"; break;
            case WindowKeyCommand::Font: calls = "MultiElementSetFont"; break;
            case WindowKeyCommand::ForeColor: calls = "MultiElementSetForecolor"; break;
            case WindowKeyCommand::BackColor: calls = "MultiElementSetBackcolor"; break;
            case WindowKeyCommand::EditSelection: calls = "SetMoveable"; break;
            case WindowKeyCommand::LeaveInsertTool:
                EXPECT_EQ(window_->InsertMode(), Quillmark5::kInsertSelect);
                break;
            case WindowKeyCommand::SelectNext:
            case WindowKeyCommand::SelectPrevious:
                // One box in one group: either way the group is next.
                EXPECT_TRUE(group_->Selected());
                EXPECT_FALSE(box_->Selected());
                break;
            case WindowKeyCommand::New:
            case WindowKeyCommand::Open:
            case WindowKeyCommand::Save:
            case WindowKeyCommand::Print:
            case WindowKeyCommand::Quit:
            case WindowKeyCommand::Undo:
            case WindowKeyCommand::Redo:
            case WindowKeyCommand::Help:
                triggered = window_->findChild<QAction *>(QLatin1String(row.action));
                break;
            }
            if (row.command != WindowKeyCommand::LeaveInsertTool) {
                EXPECT_EQ(window_->InsertMode(), Quillmark5::kInsertText) << "Esc alone leaves the insert tool";
            }
            EXPECT_EQ(recorder->calls.join(QLatin1Char(',')), QLatin1String(calls));
            for (auto &[action, spy] : actions) {
                const bool ofRow =
                    row.scope == WindowKeyScope::Window && action->objectName() == QLatin1String(row.action);
                const bool ran = action == triggered || ofRow;
                EXPECT_EQ(spy->count(), ran ? 1 : 0) << action->objectName().toStdString();
            }
        }
    }
    EXPECT_GE(strokes, int(std::size(kWindowKeys)));
}

TEST_F(KeysTest, F1AloneOpensTheWindowsHelp)
{
    UrlOpenerScope pages;
    auto *help = window_->findChild<QAction *>(QStringLiteral("actHelp"));
    ASSERT_NE(help, nullptr);
    QSignalSpy shown(help, &QAction::triggered);
    Stroke(Focus::Sheet, Qt::Key_F1, Qt::ShiftModifier);
    Stroke(Focus::Sheet, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(shown.count(), 0);
    Stroke(Focus::Sheet, Qt::Key_F1);
    EXPECT_EQ(shown.count(), 1);
    Stroke(Focus::CountBox, Qt::Key_F1);
    EXPECT_EQ(shown.count(), 2);
}

TEST_F(KeysTest, AltF4AndCtrlQEndTheProgram)
{
    // The window closes a moment after the key; one that must close is
    // waited for until a hang, one that must stay for longer than the moment.
    const auto closesAfter = [this](Qt::Key key, Qt::KeyboardModifiers modifiers, int waitMs) {
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        Stroke(Focus::Sheet, key, modifiers);
        return QTest::qWaitFor([&] { return !window_->isVisible(); }, waitMs);
    };
    constexpr int kStays = 500;
    EXPECT_FALSE(closesAfter(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, kStays));
    EXPECT_FALSE(closesAfter(Qt::Key_F4, Qt::ControlModifier, kStays));
    EXPECT_TRUE(closesAfter(Qt::Key_F4, Qt::AltModifier, testsupport::kHangMs));
    EXPECT_TRUE(closesAfter(Qt::Key_Q, Qt::ControlModifier, testsupport::kHangMs));
}

TEST_F(KeysTest, EscLeavesTheInsertTool)
{
    window_->Gestures().SetInsertMode(Quillmark5::kInsertText);
    c_->SetMousePointer(2);
    Stroke(Focus::Sheet, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(window_->InsertMode(), Quillmark5::kInsertSelect);
    EXPECT_EQ(c_->MousePointer(), 0);
}

TEST_F(KeysTest, OneUndoTakesANudgeBurstBack)
{
    SelectBox();
    window_->Session().SetIsDirty(false);
    const int32_t steps = UndoSteps();

    HoldArrow(Qt::Key_Right, 4);
    EXPECT_NEAR(Box().left(), 11.0, 1e-4);
    EXPECT_TRUE(window_->Session().IsDirty());
    EXPECT_EQ(UndoSteps(), steps + 1);

    Stroke(Focus::Sheet, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(UndoSteps(), steps);
    // The step restored a copy of the job: find the box again.
    const auto box = c_->LabelGroups()->Item(1)->LabelElements()->Item(1);
    EXPECT_NEAR(box->Geometrics()->SelectionL(), 10.0, 1e-4);

    // Redo brings the whole burst back.
    Stroke(Focus::Sheet, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NEAR(c_->LabelGroups()->Item(1)->LabelElements()->Item(1)->Geometrics()->SelectionL(), 11.0, 1e-4);
}

TEST_F(KeysTest, NudgesWithNothingSelectedOrLockedChangeNothing)
{
    window_->Session().SetIsDirty(false);
    const int32_t steps = UndoSteps();
    Stroke(Focus::Sheet, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Box(), QRectF(10, 10, 20, 10));

    SelectBox();
    window_->State().PositionsLocked = true;
    window_->Session().SetIsDirty(false);
    const int32_t selected = UndoSteps();
    Stroke(Focus::Sheet, Qt::Key_Right, Qt::ShiftModifier);
    Stroke(Focus::Sheet, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Box(), QRectF(10, 10, 20, 10));
    EXPECT_FALSE(window_->Session().IsDirty());
    EXPECT_EQ(UndoSteps(), selected);
    EXPECT_GE(selected, steps);
    window_->State().PositionsLocked = false;
}

// ---------------------------------------------------------------- Tab

class TabKeyTest : public KeysTest {
protected:
    void SetUp() override
    {
        KeysTest::SetUp();
        // Group 1: three labels on the first sheet; its second element is
        // hidden. Group 2: one label on the first sheet, two on the second.
        // Page box 2 shows on the last sheet only.
        group_->SetQuantity(3);
        group_->Texts()->Add(QStringLiteral("hidden"), kvTA_Left | kvTA_Middle, kvBS_Transparent,
                             kvBS_Transparent, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 8, false, 40, 10, 20, 10);
        group_->LabelElements()->Item(2)->SetVisible(false);
        AddBox(group_, 10, 40, 20, 10);
        second_ = AddGroup(3);
        AddBox(second_, 5, 5, 10, 10);
        AddBox(second_, 5, 30, 10, 10);
        for (int32_t visibility : {12, int32_t(kvPT_LastOnly), 12})
            c_->PageBoxes()->Add(QStringLiteral("box"), visibility, kvTA_Left | kvTA_Middle, kvBS_Transparent,
                                 0xFFFFFF, 0, 0, 0, kvOTRectangle, nullptr, kvPA_Stretch, QStringLiteral("Arial"), 8,
                                 false, 2, 2, 5, 5);
        c_->UpdatePageCount();
        ASSERT_EQ(c_->PageCount(), 2);
        Redraw();
        Sheet()->setFocus();
    }

    // The one selected object, or a list of them all when not one.
    QString Selection() const
    {
        QStringList selected;
        for (const auto &group : *c_->LabelGroups()) {
            if (group->Selected())
                selected << QStringLiteral("G%1").arg(group->Index());
            for (const auto &element : *group->LabelElements())
                if (element->Selected())
                    selected << QStringLiteral("G%1e%2").arg(group->Index()).arg(element->ElementIndex());
        }
        for (const auto &entry : *c_->PageBoxes())
            if (entry.item->Selected())
                selected << QStringLiteral("P%1").arg(entry.item->Index());
        return selected.join(QLatin1Char(','));
    }
    // Tabs through a cycle: each stroke selects the next name, alone, with
    // an undo step for groups and elements only.
    void Walk(bool backward, const QStringList &expected)
    {
        for (const QString &name : expected) {
            const int32_t steps = UndoSteps();
            if (backward)
                QTest::keyClick(window_->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
            ReleaseModifiers();
            EXPECT_EQ(Selection(), name);
            EXPECT_FALSE(window_->Editing().IsMulti());
            EXPECT_EQ(UndoSteps(), steps + (name.startsWith(QLatin1Char('P')) ? 0 : 1)) << name.toStdString();
            // The sheet keeps the focus for the next stroke.
            EXPECT_TRUE(Sheet()->hasFocus());
        }
    }

    std::shared_ptr<LabelGroup> second_;
};

TEST_F(TabKeyTest, TabWalksTheFirstSheetForward)
{
    Walk(false, QString(QStringLiteral("G1 G1e1 G1e3 G2 G2e1 G2e2 P1 P3 G1")).split(QLatin1Char(' ')));
    EXPECT_EQ(window_->State().LastSelGroup, group_);
    EXPECT_EQ(window_->State().LastSelMov, nullptr);
}

TEST_F(TabKeyTest, ShiftTabWalksTheFirstSheetBackward)
{
    Walk(true, QString(QStringLiteral("P3 P1 G2e2 G2e1 G2 G1e3 G1e1 G1 P3")).split(QLatin1Char(' ')));
    EXPECT_EQ(window_->State().LastSelMov, c_->PageBoxes()->Item(3));
}

TEST_F(TabKeyTest, TheSecondSheetShowsItsOwnObjects)
{
    c_->SetPage(2);
    Redraw();
    Walk(false, QString(QStringLiteral("G2 G2e1 G2e2 P1 P2 P3 G2")).split(QLatin1Char(' ')));
}

TEST_F(TabKeyTest, TabGoesOnFromAMultipleSelection)
{
    // Two elements of the second group, selected with Ctrl+clicks.
    second_->LabelElements()->Item(1)->SetSelected(true);
    second_->LabelElements()->Item(2)->SetSelected(true);
    window_->Editing().SetIsMulti(true);
    Redraw();
    Walk(false, {QStringLiteral("P1")});
}

} // namespace
} // namespace QuillmarkTest
