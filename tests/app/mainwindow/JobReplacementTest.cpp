// The commands that put another job in place of the one in the window:
// every way of opening a file asks about a changed job first (Cancel keeps
// it, No discards it, Yes saves it), and New keeps the user's template when
// Ctrl is only the Ctrl of its shortcut.
#include "app/mainwindow/MainToolbar.h"
#include "JobFilesFixture.h"
#include "SheetDrag.h"

#include "app/session/RecentFiles.h"
#include "app/menus/MenuControl.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/TopMenus.h"
#include "app/shell/ModifierKeys.h"
#include "app/support/ScriptedPopupSeam.h"
#include "engine/model/Texts.h"
#include "engine/preview/cPreview.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QGuiApplication>
#include <QUrl>
#include <functional>
#include <optional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::JobFilesTest;

namespace {

int32_t StoredGroups(const QString &path)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    control->Load(QVariant(path));
    return control->LabelGroups()->Count();
}

// The File menu's recent item of file, chosen as the user chooses it.
void ChooseRecentInFileMenu(MainWindow &window, const QString &file)
{
    MenuControl &menu = window.Menus().XPMenu();
    QMenu *sub = menu.SubMenuOf(kTopMenuFile);
    ASSERT_TRUE(sub);
    Q_EMIT sub->aboutToShow();
    for (int32_t item = menu.FirstChild(kTopMenuFile); item; item = menu.NextSibling(item)) {
        if (menu.MenuTag(item) == file) {
            menu.ActionOf(item)->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no recent item for " << file.toStdString();
}

// The LOAD button with a recent file: popup 10, its first recent item.
void ChooseRecentInLoadPopup(MainWindow &window)
{
    QuillmarkTest::PopupSeamScope scope;
    scope.seam->whileOpen = [&](QMenu *menu) {
        for (QAction *action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&1 ")))
                scope.seam->Choose(action->text());
    };
    window.Toolbar().ToolbarButtonClick(QStringLiteral("LOAD"));
    // The popup shows from the window's deferred request.
    ASSERT_TRUE(window.Menus().MenuRequest().Pending());
    EXPECT_EQ(window.Menus().MenuRequest().Number(), kPopupOpenRecent);
    window.Menus().MenuRequest().Fire();
    EXPECT_EQ(scope.seam->shown.size(), 1u) << "the LOAD button shows the open popup";
}

void DropFile(MainWindow &window, const QString &file)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    int32_t effect = 1;
    int16_t button = 1, shift = 0;
    float x = 0, y = 0;
    window.lbpMain()->OLEDragDrop.Raise(&data, effect, button, shift, x, y);
}

// The file dragged from another program onto the shown sheet: in over the
// grey border left of the page, dropped on the page beside it.
void DragFileOverTheSheet(MainWindow &window, const QString &file)
{
    window.resize(1000, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto answer = QuillmarkTest::DragFileOntoThePage(window.lbpMain()->Preview()->viewport(), file);
    EXPECT_TRUE(answer.dropped) << "the sheet refused the job file";
}

} // namespace

TEST_F(JobFilesTest, EveryWayOfOpeningAFileAsksAboutAChangedJob)
{
    struct Way {
        const char *name;
        std::function<void(MainWindow &, const QString &)> open;
        // An example opens untitled; every other way names the file.
        bool untitled = false;
    };
    const Way ways[] = {
        {"File menu recent item", [](MainWindow &w, const QString &f) { ChooseRecentInFileMenu(w, f); }},
        {"LOAD button popup", [](MainWindow &w, const QString &) { ChooseRecentInLoadPopup(w); }},
        {"start-up dialog recent file", [](MainWindow &w, const QString &f) { w.Dialogs().RunStartUpAction(3, f); }},
        {"start-up dialog example", [](MainWindow &w, const QString &f) { w.Dialogs().RunStartUpAction(9, f); }, true},
        {"dropped job file", [](MainWindow &w, const QString &f) { DropFile(w, f); }},
        {"job file dragged over the sheet", [](MainWindow &w, const QString &f) { DragFileOverTheSheet(w, f); }},
    };
    const int32_t answers[] = {MrCancel, MrNo, MrYes};
    const QString other = WriteJob(Path(QStringLiteral("other.lpa")), 3, kvFT_Layout | kvFT_Labels);

    for (const Way &way : ways) {
        for (const int32_t answer : answers) {
            SCOPED_TRACE(testing::Message() << way.name << ", answer " << answer);
            const QString current = WriteJob(Path(QStringLiteral("current.lpa")), 1, kvFT_Layout | kvFT_Labels);
            Write(QStringLiteral("RecentFile1"), other);
            auto window = StartedWindow();
            ASSERT_NE(window->Session().LoadFile(current, false, false), 0);
            // The user's change: a second group.
            window->lbpMain()->LabelGroups()->Add(1);
            window->Session().SetIsDirty(true);
            messages_->shown.clear();

            messages_->Answer(answer);
            way.open(*window, other);

            ASSERT_EQ(messages_->shown.size(), 1u) << "one question, before anything is replaced";
            EXPECT_EQ(messages_->shown[0].text, GetText(110283));
            EXPECT_EQ(messages_->shown[0].style, MbYesNoCancel | MbIconExclamation);
            if (answer == MrCancel) {
                EXPECT_EQ(GroupCount(*window), 2) << "the changed job stays";
                EXPECT_TRUE(window->Session().IsDirty());
                EXPECT_EQ(window->Session().JobFile(), current);
            } else {
                EXPECT_EQ(GroupCount(*window), 3) << "the other job is opened";
                EXPECT_FALSE(window->Session().IsDirty());
                EXPECT_EQ(window->Session().JobFile(), way.untitled ? QString() : other);
            }
            EXPECT_EQ(StoredGroups(current), answer == MrYes ? 2 : 1) << "saved on Yes only";
        }
    }
}

TEST_F(JobFilesTest, AFileThatIsGoneOpensNothingAndAsksNothing)
{
    const QString gone = Path(QStringLiteral("gone.lpa"));
    auto window = StartedWindow();
    window->lbpMain()->LabelGroups()->Add(1);
    window->Session().SetIsDirty(true);
    const int32_t groups = GroupCount(*window);
    window->Dialogs().RunStartUpAction(3, gone);
    DropFile(*window, gone);
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(GroupCount(*window), groups);
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_TRUE(ReadRecentFiles().join(QString()).isEmpty());
}

TEST_F(JobFilesTest, CtrlSkipsTheTemplateOnlyWhenItIsNotTheShortcutsCtrl)
{
    WriteJob(UserTemplate(QStringLiteral("Default.lpa")), 3, kvFT_Layout | kvFT_Labels);
    auto window = StartedWindow();
    ASSERT_EQ(GroupCount(*window), 3);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();

    // Ctrl+N: the template, as File -> New gives it.
    window->lbpMain()->LabelGroups()->Clear();
    QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyRelease(window->windowHandle(), Qt::Key_Control, Qt::NoModifier);
    ASSERT_FALSE(IsCtrlDown());
    EXPECT_EQ(GroupCount(*window), 3) << "Ctrl+N starts from the user's template";

    // New chosen with the mouse while Ctrl is held: the built-in sheet.
    {
        const auto ctrl = HoldCtrl();
        window->Toolbar().ToolbarButtonClick(QStringLiteral("NEW"));
    }
    EXPECT_EQ(GroupCount(*window), 1);
    EXPECT_EQ(Group(*window, 1)->LabelElements()->Count(), 2) << "the new job's own group";

    // The same with the action (the menu and the toolbar trigger it).
    window->NewAction()->trigger();
    EXPECT_EQ(GroupCount(*window), 3);
}

// The LOAD button shows the open popup only when a recent entry names a
// file the popup can offer: a hidden file or a folder does not count, and
// the open dialog comes at once.
TEST_F(JobFilesTest, LoadButtonOpensTheDialogWithoutAVisibleRecentFile)
{
    const QString hidden = WriteJob(Path(QStringLiteral("jobs/.hidden.lpa")), 1, kvFT_Layout | kvFT_Labels);
    const QString visible = WriteJob(Path(QStringLiteral("jobs/shown.lpa")), 1, kvFT_Layout | kvFT_Labels);
    struct Case {
        const char *name;
        QStringList entries;
        bool popup;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"a hidden file", {hidden}, false},
        {"a folder", {Path(QStringLiteral("jobs"))}, false},
        {"a hidden file before a visible one", {hidden, visible}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 1; i <= 8; ++i)
            Write(QStringLiteral("RecentFile%1").arg(i), c.entries.value(i - 1));
        auto window = StartedWindow();
        dialogs_.seam->fileRequests.clear();
        if (!c.popup)
            dialogs_.seam->Cancel(QuillmarkTest::DialogKind::File);
        window->Toolbar().ToolbarButtonClick(QStringLiteral("LOAD"));
        EXPECT_EQ(window->Menus().MenuRequest().Pending(), c.popup);
        EXPECT_EQ(dialogs_.seam->fileRequests.size(), c.popup ? 0u : 1u);
    }
}

// The desktop session ending asks about a changed job as the close box does,
// when the session manager lets the program ask; Cancel, or a save that did
// not succeed, cancels the ending.
TEST_F(JobFilesTest, SessionEndAsksAboutAChangedJob)
{
    struct Case {
        const char *what;
        bool mayAsk;
        bool hasFile;
        std::optional<int32_t> answer; // none: nothing is asked
        bool saveAsCancelled;
        bool goesOn;
        bool saved;
    };
    const Case cases[] = {
        {"the manager lets nothing be asked", false, true, std::nullopt, false, true, false},
        {"Cancel", true, true, MrCancel, false, false, false},
        {"No", true, true, MrNo, false, true, false},
        {"Yes saves", true, true, MrYes, false, true, true},
        {"Yes, Save As cancelled", true, false, MrYes, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString current = WriteJob(Path(QStringLiteral("current.lpa")), 1, kvFT_Layout | kvFT_Labels);
        auto window = StartedWindow();
        if (c.hasFile) {
            ASSERT_NE(window->Session().LoadFile(current, false, false), 0);
        }
        window->lbpMain()->LabelGroups()->Add(1);
        window->Session().SetIsDirty(true);
        messages_->shown.clear();
        if (c.answer)
            messages_->Answer(*c.answer);
        if (c.saveAsCancelled)
            dialogs_.seam->Cancel(QuillmarkTest::DialogKind::File);

        EXPECT_EQ(window->SessionEnding(c.mayAsk), c.goesOn);
        ASSERT_EQ(messages_->shown.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(messages_->shown[0].text, GetText(110283));
        }
        EXPECT_EQ(window->Session().IsDirty(), !c.saved);
        EXPECT_EQ(StoredGroups(current), c.saved ? 2 : 1);
    }

    // The window listens to the application's request (the offscreen
    // platform's session manager never lets a program ask, so the question
    // itself is shown above): the connection is there to take away.
    auto window = StartedWindow();
    EXPECT_TRUE(QObject::disconnect(qApp, &QGuiApplication::commitDataRequest, window.get(), nullptr));
}

} // namespace KV_UNITY_ID
