// The popup dispatcher and its protocol on the main window's menu control:
// numbered popups, the root branch that comes and goes, the command that
// runs once, the icon set while a popup is shown, and the 20 ms request.
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/ScriptedPopupSeam.h"
#include "support/HangBound.h"

#include "app/menus/MenuControl.h"
#include "app/menus/PopupCall.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/PopupMenu.h"
#include "app/menus/PopupRequest.h"
#include "app/menus/TopMenus.h"

#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <array>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::PopupSeamScope;
using testsupport::kHangMs;

namespace {

struct TableRow {
    int32_t id;
    QString caption;
    QString key;
    int32_t parent;
    bool operator==(const TableRow &o) const
    {
        return id == o.id && caption == o.caption && key == o.key && parent == o.parent;
    }
};

// A main window with its top menus (Quit under File) and a test builder behind popup 3 (and
// 16 for the editor's popup): a default item with an icon, a separator, a
// checked item, a disabled one and one with a shortcut. Each choice's code
// is recorded as the command run.
class PopupDispatcherTest : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window = std::make_unique<MainWindow>();
        MenuControl &menu = window->Menus().XPMenu();
        quit = menu.AddItem(QStringLiteral("Quit\tCTRL+Q"), QString(), QString(), -8, menu.MenuIndex(kTopMenuFile));
        window->Menus().TopMenuCommand = [this](const QString &key, int32_t item) {
            topMenuCommands.push_back(key + QLatin1Char(':') + QString::number(window->Menus().XPMenu().ItemData(item)));
        };
        window->Menus().MenuItemIcon = [this](int32_t iconSet, int32_t code) {
            iconsAsked.push_back({iconSet, code});
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::blue);
            return code == 1 ? QIcon(pixmap) : QIcon();
        };
        clicks = menu.Click.Connect([this](int32_t) { ++clickCount; });
        for (int32_t number : {3, 16})
            ASSERT_TRUE(RegisterPopupBuilder(number, [this](const PopupCall &call) { TestPopup(call); }));
    }
    void TearDown() override
    {
        for (int32_t number : {3, 16})
            RegisterPopupBuilder(number, {});
        clicks.Disconnect();
        window.reset();
        MainWindowTest::TearDown();
    }

    void TestPopup(const PopupCall &call)
    {
        calls.push_back({call.Number, call.Param1, call.Param2});
        editors.push_back(call.Editor);
        PopupMenu popup(call);
        const int32_t first = popup.Add(QStringLiteral("Sheet layout"), -1);
        popup.Add(QStringLiteral("-"));
        popup.Add(QStringLiteral("Show grid"), 2, 0, true);
        popup.Add(QStringLiteral("Paste group"), -4, 0, false, false);
        popup.Add(QStringLiteral("Add label\tCTRL+L"), -3);
        popup.SetDefault(first);
        const int32_t chosen = popup.Show(4);
        if (chosen) {
            const int32_t code = call.Menu->ItemData(chosen);
            commands.push_back(code);
            if (onCommand)
                onCommand(code);
        }
    }

    std::vector<TableRow> Table() const
    {
        std::vector<TableRow> rows;
        const MenuControl &menu = window->Menus().XPMenu();
        for (int32_t i = 1; i <= menu.Count(); ++i)
            rows.push_back({menu.IDForIndex(i), menu.Caption(i), menu.MenuKey(i), menu.ParentItem(i)});
        return rows;
    }

    PopupSeamScope popups;
    std::unique_ptr<MainWindow> window;
    int32_t quit = 0;
    platform::Connection clicks;
    int clickCount = 0;
    std::vector<std::array<int32_t, 3>> calls;
    std::vector<QPointer<QWidget>> editors;
    std::vector<int32_t> commands;
    std::vector<QString> topMenuCommands;
    std::vector<std::pair<int32_t, int32_t>> iconsAsked;
    std::function<void(int32_t)> onCommand;
};

} // namespace

TEST_F(PopupDispatcherTest, DismissedPopupLeavesTheItemTableAsBefore)
{
    const std::vector<TableRow> before = Table();
    popups.seam->Dismiss();
    ShowPopup(3);
    ASSERT_EQ(popups.seam->shown.size(), 1u);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(clickCount, 0);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(window->Menus().MenuPopupShowing(), 0);
    // The root never showed on the menu bar.
    int visible = 0;
    for (QAction *action : window->menuBar()->actions())
        visible += action->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 6);
}

TEST_F(PopupDispatcherTest, PopupShowsItsItemsWithTheirStatesAndIcons)
{
    int32_t iconSetWhileOpen = -1;
    popups.seam->whileOpen = [&](QMenu *) { iconSetWhileOpen = window->Menus().MenuPopupShowing(); };
    popups.seam->Dismiss();
    ShowPopup(3, 0, 0);
    EXPECT_EQ(iconSetWhileOpen, 4);
    EXPECT_EQ(window->Menus().MenuPopupShowing(), 0);
    ASSERT_EQ(popups.seam->shown.size(), 1u);
    const QuillmarkTest::ShownPopup &shown = popups.seam->shown.front();
    EXPECT_EQ(shown.Captions(), QStringList({QStringLiteral("Sheet layout"), QStringLiteral("-"),
                                             QStringLiteral("Show grid"), QStringLiteral("Paste group"),
                                             QStringLiteral("Add label")}));
    const auto *layout = shown.Find(QStringLiteral("Sheet layout"));
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->bold);
    EXPECT_TRUE(layout->hasIcon);
    EXPECT_TRUE(shown.Find(QStringLiteral("Show grid"))->checked);
    EXPECT_FALSE(shown.Find(QStringLiteral("Paste group"))->enabled);
    EXPECT_EQ(shown.Find(QStringLiteral("Add label"))->shortcut, QStringLiteral("CTRL+L"));
    EXPECT_FALSE(shown.Find(QStringLiteral("Add label"))->bold);
    // Icons are asked for negative codes only, by the popup's icon set and
    // the code's absolute value.
    std::sort(iconsAsked.begin(), iconsAsked.end());
    EXPECT_EQ(iconsAsked, (std::vector<std::pair<int32_t, int32_t>>{{4, 1}, {4, 3}, {4, 4}}));
}

TEST_F(PopupDispatcherTest, ChoiceRunsItsCommandExactlyOnce)
{
    const std::vector<TableRow> before = Table();
    popups.seam->Choose(QStringLiteral("Add label"));
    ShowPopup(3);
    EXPECT_EQ(commands, std::vector<int32_t>({-3}));
    // The control raised Click too; the main window leaves popup items to
    // their popup.
    EXPECT_EQ(clickCount, 1);
    EXPECT_TRUE(topMenuCommands.empty());
    EXPECT_EQ(Table(), before);

    popups.seam->ChooseCode(2);
    ShowPopup(3);
    EXPECT_EQ(commands, std::vector<int32_t>({-3, 2}));

    // A top menu's item goes to the command of its top menu, once.
    window->Menus().XPMenu().ActionOf(quit)->trigger();
    EXPECT_EQ(topMenuCommands, std::vector<QString>({QStringLiteral("TOPMENU_FILE:-8")}));
    EXPECT_EQ(commands.size(), 2u);
}

TEST_F(PopupDispatcherTest, CommandThatRebuildsTheTopMenusStillRemovesItsOwnBranch)
{
    // The command removes and adds the top menus again, so the popup's root
    // moves to another index before it is removed.
    onCommand = [this](int32_t) { BuildTopMenus(window->Menus().XPMenu()); };
    popups.seam->Choose(QStringLiteral("Sheet layout"));
    ShowPopup(3);
    EXPECT_EQ(commands, std::vector<int32_t>({-1}));
    MenuControl &menu = window->Menus().XPMenu();
    ASSERT_EQ(menu.Count(), 12);
    const QString keys[] = {kTopMenuFile, kTopMenuEdit, kTopMenuManage, kTopMenuView, kTopMenuZoom, kTopMenuHelp};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(menu.MenuKey(2 * i + 1), keys[i]);
        EXPECT_EQ(menu.ParentItem(2 * i + 2), 2 * i + 1);
    }
}

TEST_F(PopupDispatcherTest, NumbersWithoutAPopupDoNothing)
{
    const std::vector<TableRow> before = Table();
    for (int32_t number : {0, 2, 18, -3, 1000})
        EXPECT_FALSE(RegisterPopupBuilder(number, [this](const PopupCall &call) { TestPopup(call); })) << number;
    RegisterPopupBuilder(5, {}); // the window's help popup
    for (int32_t number : {0, 2, 18, -3, 1000, 5}) // 5: no builder registered here
        ShowPopup(number, 1, 1);
    EXPECT_TRUE(popups.seam->shown.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(window->Menus().MenuPopupShowing(), 0);
    EXPECT_TRUE(HasPopupBuilder(3));
    EXPECT_FALSE(HasPopupBuilder(2));
}

TEST_F(PopupDispatcherTest, TwoRequestsWithin20msShowOnlyTheLaterOnce)
{
    popups.seam->Dismiss();
    window->Menus().ShowXPPopup(3, 1, 10);
    window->Menus().ShowXPPopup(3, 2, 20);
    // Nothing shows inside the requesting event.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(window->Menus().MenuRequest().Pending());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Menus().MenuRequest().Pending(); }, kHangMs));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front(), (std::array<int32_t, 3>{3, 2, 20}));
    EXPECT_EQ(popups.seam->shown.size(), 1u);
    EXPECT_FALSE(window->Menus().MenuRequest().Pending());
    EXPECT_EQ(window->Menus().MenuRequest().Number(), 0);
    EXPECT_EQ(window->Menus().MenuRequest().Param1(), 0);
    QTest::qWait(50);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PopupDispatcherTest, RequestsOfTwoWindowsAreKeptApart)
{
    // Each window has its own request: an editor's does not replace the main
    // window's.
    PopupRequest editorRequest;
    popups.seam->Dismiss();
    popups.seam->Dismiss();
    window->Menus().ShowXPPopup(3, 1, 0);
    editorRequest.Request(16, 7, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2u; }, kHangMs));
    ASSERT_EQ(calls.size(), 2u);
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls[0], (std::array<int32_t, 3>{3, 1, 0}));
    EXPECT_EQ(calls[1], (std::array<int32_t, 3>{16, 7, 0}));
}

TEST_F(PopupDispatcherTest, NoSecondPopupWhileOneIsOpen)
{
    // The open popup's menu loop runs timers: a request that fires then
    // shows nothing and leaves nothing behind.
    const std::vector<TableRow> before = Table();
    popups.seam->whileOpen = [this](QMenu *) {
        popups.seam->whileOpen = nullptr;
        window->Menus().ShowXPPopup(3, 9, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->Menus().MenuRequest().Pending(); }, kHangMs));
    };
    popups.seam->Choose(QStringLiteral("Add label"));
    ShowPopup(3, 1, 0);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(popups.seam->shown.size(), 1u);
    EXPECT_EQ(commands, std::vector<int32_t>({-3}));
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(window->Menus().MenuPopupShowing(), 0);
}

TEST_F(PopupDispatcherTest, TheRequestingEditorTravelsAsAGuardedPointer)
{
    auto editor = std::make_unique<QWidget>();
    popups.seam->Dismiss();
    ShowPopup(16, 0, 0, editor.get());
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors.back(), editor.get());

    // An editor that closes before its request fires arrives as null.
    PopupRequest request;
    request.Request(16, 0, 0, editor.get());
    editor.reset();
    popups.seam->Dismiss();
    request.Fire();
    ASSERT_EQ(editors.size(), 2u);
    EXPECT_TRUE(editors.back().isNull());
}

TEST_F(PopupDispatcherTest, WithoutAMainWindowPopupsDoNothing)
{
    window.reset();
    EXPECT_EQ(PopupHostMenu(), nullptr);
    ShowPopup(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(popups.seam->shown.empty());
}

} // namespace KV_UNITY_ID
