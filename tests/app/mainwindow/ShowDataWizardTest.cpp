// The data wizard opened by the main window: on the selected group or the
// job's only one, from the manage popup, the tool palette, the label-group
// dialog's wizard button and an element editor's field button; Success
// marks the job changed with one undo step that keeps the records; a
// failure is shown; the real wizard is the registered one.
#include "app/mainwindow/DockedToolPanel.h"
#include "EditingFixture.h"

#include "app/mainwindow/ToolPalette.h"
#include "app/menus/MenuCommands.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"
#include "support/HangBound.h"

#include <QGuiApplication>
#include <QTest>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::EditingTest;

namespace {

struct WizardLog {
    int runs = 0;
    std::shared_ptr<LabelGroup> group;
    bool success = false;
    bool fail = false;
    bool busyInRun = false;
    QWidget *owner = nullptr;
};

class LoggedWizard final : public IDataWizard {
public:
    explicit LoggedWizard(std::shared_ptr<WizardLog> log) : log_(std::move(log)) {}
    QString Caption() const override { return QStringLiteral("wizard"); }
    void SetGroup(const std::shared_ptr<LabelGroup> &group) override { log_->group = group; }
    void ShowModal(QWidget *owner) override
    {
        ++log_->runs;
        log_->owner = owner;
        log_->busyInRun = QGuiApplication::overrideCursor() != nullptr;
        if (log_->fail)
            throw platform::ComError(5, QStringLiteral("test"), QStringLiteral("The wizard broke."));
    }
    bool Success() const override { return log_->success; }

private:
    std::shared_ptr<WizardLog> log_;
};

// A label-group dialog whose wizard button was pressed.
class WizardButtonDialog final : public ILabelGroupDialog {
public:
    QString Caption() const override { return QStringLiteral("Label group"); }
    void ShowModal(QWidget *) override {}
    bool Success() const override { return false; }
    void SetGroup(const std::shared_ptr<LabelGroup> &) override {}
    void ForceDataMode(const QString &, int32_t) override {}
    bool DataChanged() const override { return false; }
    bool WizardRequested() const override { return true; }
};

} // namespace

class ShowDataWizardTest : public EditingTest {
protected:
    std::unique_ptr<MainWindow> WizardWindow(int groups)
    {
        auto window = EmptyWindow();
        for (int i = 0; i < groups; ++i)
            window->lbpMain()->LabelGroups()->Add(1);
        window->Session().ResetUndo();
        window->Session().SetIsDirty(false);
        auto log = log_;
        window->Dialogs().Editors().dataWizard = [log] { return std::make_unique<LoggedWizard>(log); };
        return window;
    }
    std::shared_ptr<WizardLog> log_ = std::make_shared<WizardLog>();
};

TEST_F(ShowDataWizardTest, OpensOnTheSelectedOrOnlyGroupAndRecordsTheLinkOnSuccess)
{
    struct Case {
        const char *name;
        int groups;
        int selected; // 0 none
        bool success;
        int runs;
    };
    const Case cases[] = {
        {"the only group", 1, 0, true, 1},
        {"the selected of two", 2, 2, false, 1},
        {"two groups, none selected", 2, 0, true, 0},
        {"no group", 0, 0, true, 0},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        log_ = std::make_shared<WizardLog>();
        log_->success = test.success;
        auto window = WizardWindow(test.groups);
        if (test.selected)
            window->State().LastSelGroup = window->lbpMain()->LabelGroups()->Item(test.selected);

        window->Dialogs().ShowDataWizard();

        EXPECT_EQ(log_->runs, test.runs);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer is back in every case";
        if (test.runs == 0)
            continue;
        EXPECT_EQ(log_->group, window->lbpMain()->LabelGroups()->Item(test.selected ? test.selected : 1));
        EXPECT_FALSE(log_->busyInRun) << "the pointer is back before the wizard shows";
        EXPECT_EQ(log_->owner, window.get());
        EXPECT_EQ(window->Session().IsDirty(), test.success);
        EXPECT_EQ(UndoSteps(*window), test.success ? 1 : 0);
        if (test.success) {
            EXPECT_EQ(LastStep(*window), GetText(110308));
        }
    }
}

TEST_F(ShowDataWizardTest, OpensFromEachPlaceThatOffersIt)
{
    struct Case {
        const char *name;
        std::function<void(MainWindow &)> open;
    };
    const Case cases[] = {
        // The menus' and popups' items reach the window through its commands.
        {"menu and popup commands", [](MainWindow &w) { w.Menus().MenuCommandTarget().ShowDataWizard(); }},
        {"tool palette", [](MainWindow &w) { w.ToolPanel().ToolBox()->ButtonClick(QStringLiteral("DATAWIZ")); }},
        {"label-group dialog", [](MainWindow &w) {
             w.Dialogs().Editors().labelGroupDialog = [] { return std::make_unique<WizardButtonDialog>(); };
             w.Dialogs().SetLabelGroup(w.lbpMain()->LabelGroups()->Item(1), QString(), 0);
         }},
        {"field button of the text editor", [this](MainWindow &w) {
             windows_.element[kEditText]->wantsWizard = true;
             w.Dialogs().EditElement(w.lbpMain()->LabelGroups()->Item(1)->Texts()->Add(QStringLiteral("a")));
         }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        log_ = std::make_shared<WizardLog>();
        auto window = WizardWindow(1);
        // The tool palette comes with the window's first activation.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->ToolPanel().ToolBox() != nullptr; }, testsupport::kHangMs));
        test.open(*window);
        EXPECT_EQ(log_->runs, 1);
        EXPECT_EQ(log_->group, window->lbpMain()->LabelGroups()->Item(1));
    }
}

TEST_F(ShowDataWizardTest, AFailureIsShownAndChangesNothing)
{
    log_->fail = true;
    auto window = WizardWindow(1);
    messages_->Answer(MrOk);
    window->Dialogs().ShowDataWizard();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, QStringLiteral("The wizard broke."));
    EXPECT_EQ(messages_->shown[0].style & 0xF0, MbIconStop);
    EXPECT_FALSE(window->Session().IsDirty());
    EXPECT_EQ(UndoSteps(*window), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ShowDataWizardTest, TheProgramRegistersTheRealWizard)
{
    // Every window registers; the later tests of this program expect none.
    const EditorWindows saved = RegisteredEditorWindows();
    RegisterProgramWindows();
    ASSERT_TRUE(RegisteredEditorWindows().dataWizard);
    const std::unique_ptr<IDataWizard> wizard = RegisteredEditorWindows().dataWizard();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Caption(), QStringLiteral("Data wizard"));
    EXPECT_FALSE(wizard->Success());
    RegisteredEditorWindows() = saved;
}

} // namespace KV_UNITY_ID
