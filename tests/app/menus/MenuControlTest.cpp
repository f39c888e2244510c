// The menu control's item table, its references, removal, and the mirror in
// Qt menus: what the menu builders program against.
#include "app/menus/MenuControl.h"
#include "app/support/ComErrorCatch.h"
#include "app/support/ScriptedPopupSeam.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::PopupSeamScope;

namespace {

// A menu bar with File (Open, Export [Labels, Pages], Quit) and Edit (Copy):
// indexes 1 to 8 in that order.
class MenuControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = menu.AddItem(QStringLiteral("&File"), QStringLiteral("TOPMENU_FILE"));
        open = menu.AddItem(QStringLiteral("Open\tCTRL+O"), QString(), QString(), -4, file);
        exportItem = menu.AddItem(QStringLiteral("Export"), QString(), QString(), -20, file);
        menu.AddItem(QStringLiteral("Labels"), QString(), QString(), -10, exportItem);
        menu.AddItem(QStringLiteral("Pages"), QString(), QString(), -11, exportItem);
        quit = menu.AddItem(QStringLiteral("Quit\tCTRL+Q"), QString(), QString(), -8, file);
        edit = menu.AddItem(QStringLiteral("&Edit"), QStringLiteral("TOPMENU_EDIT"));
        copy = menu.AddItem(QStringLiteral("Copy\tCTRL+C"), QString(), QString(), -60, edit);
    }
    QStringList Captions() const
    {
        QStringList list;
        for (int32_t i = 1; i <= menu.Count(); ++i)
            list << menu.Caption(i);
        return list;
    }
    QStringList BarTexts() const
    {
        QStringList list;
        for (QAction *action : bar.actions())
            list << action->text();
        return list;
    }

    QMenuBar bar;
    MenuControl menu{&bar};
    int32_t file = 0, open = 0, exportItem = 0, quit = 0, edit = 0, copy = 0;
};

} // namespace

TEST_F(MenuControlTest, ItemsAreAddedInOrderWithTheirOwnIdentifiers)
{
    EXPECT_EQ(file, 1);
    EXPECT_EQ(copy, 8);
    EXPECT_EQ(menu.Count(), 8);
    for (int32_t i = 1; i <= 8; ++i)
        EXPECT_EQ(menu.IDForIndex(i), i);
    EXPECT_EQ(BarTexts(), QStringList({QStringLiteral("&File"), QStringLiteral("&Edit")}));

    // The very first item of an empty control is top level whatever parent
    // it names.
    MenuControl fresh;
    EXPECT_EQ(fresh.AddItem(QStringLiteral("first"), QString(), QString(), 0, 5), 1);
    EXPECT_EQ(fresh.ParentItem(1), 0);
    EXPECT_EQ(fresh.IDForIndex(1), 1);
}

TEST_F(MenuControlTest, TextOfDigitsIsAnIndexNeverAKey)
{
    // A key made of digits is accepted but can only be reached as an index.
    const int32_t twelve = menu.AddItem(QStringLiteral("Twelve"), QStringLiteral("12"));
    ASSERT_EQ(twelve, 9);
    const struct {
        QVariant ref;
        int32_t index;
    } cases[] = {
        {QStringLiteral("3"), 3},
        {QStringLiteral(" 7 "), 7},
        {QStringLiteral("12"), 0}, // index 12 does not exist; the key "12" is not looked at
        {QStringLiteral("0"), 0},
        {QStringLiteral("TOPMENU_EDIT"), 7},
        {QStringLiteral("topmenu_edit"), 0}, // keys are compared exactly
        {QStringLiteral("TOPMENU_EDIT "), 0},
        {5, 5},
        {9, 9},
        {10, 0},
        {-1, 0},
        {QVariant(), 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(menu.MenuIndex(c.ref), c.index) << c.ref.toString().toStdString();
        EXPECT_EQ(menu.MenuExists(c.ref), c.index != 0) << c.ref.toString().toStdString();
    }
    EXPECT_EQ(menu.Caption(QStringLiteral("2")), QStringLiteral("Open"));
    EXPECT_EQ(menu.ItemData(QStringLiteral("2")), -4);
}

TEST_F(MenuControlTest, DuplicateKeyAddsNothingAndEmptyKeysNeverClash)
{
    const int32_t before = menu.Count();
    EXPECT_EQ(menu.AddItem(QStringLiteral("Again"), QStringLiteral("TOPMENU_FILE")), 0);
    EXPECT_EQ(menu.Count(), before);
    EXPECT_EQ(bar.actions().size(), 2);

    // Empty keys (and keys of blanks, which become empty) are never compared.
    const int32_t a = menu.AddItem(QStringLiteral("A"));
    const int32_t b = menu.AddItem(QStringLiteral("B"), QStringLiteral("  "));
    EXPECT_EQ(a, before + 1);
    EXPECT_EQ(b, before + 2);
    EXPECT_EQ(menu.MenuKey(b), QString());
    // The empty text selects the first item without a key.
    EXPECT_EQ(menu.MenuIndex(QString()), open);

    // Setting a key that another item has does nothing.
    menu.SetMenuKey(a, QStringLiteral("TOPMENU_EDIT"));
    EXPECT_EQ(menu.MenuKey(a), QString());
    menu.SetMenuKey(a, QStringLiteral("MINE"));
    EXPECT_EQ(menu.MenuIndex(QStringLiteral("MINE")), a);
}

TEST_F(MenuControlTest, CaptionParsing)
{
    const struct {
        const char *given;
        const char *caption;
        const char *shortcut;
        const char *mnemonic;
    } cases[] = {
        {"Open\tCTRL+O", "Open", "CTRL+O", ""},
        {"&File", "&File", "", "F"},
        {"Sa&ve as\tCTRL+S", "Sa&ve as", "CTRL+S", "V"},
        {"File&", "File&", "", ""}, // "&" as the last character: no access key
        {"A|B", "AB", "", ""},
        {"A||B", "A|B", "", ""},
        {"A^B", "AB", "", ""},
        {"Zoom in\t(NUM +)\tmore", "Zoom in", "(NUM +)\tmore", ""},
        {"-", "-", "", ""},
    };
    for (const auto &c : cases) {
        const int32_t item = menu.AddItem(QString::fromUtf8(c.given), QString(), QString(), 0, file);
        EXPECT_EQ(menu.Caption(item), QString::fromUtf8(c.caption)) << c.given;
        EXPECT_EQ(menu.MenuShortcut(item), QString::fromUtf8(c.shortcut)) << c.given;
        EXPECT_EQ(menu.Mnemonic(item), QString::fromUtf8(c.mnemonic)) << c.given;
    }

    // The shortcut shows in the menu's shortcut column; it is not bound as a
    // key.
    QAction *action = menu.ActionOf(open);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), QStringLiteral("Open\tCTRL+O"));
    EXPECT_TRUE(action->shortcut().isEmpty());
    // Top-level items carry no shortcut text on the menu bar.
    EXPECT_EQ(menu.ActionOf(file)->text(), QStringLiteral("&File"));
}

TEST_F(MenuControlTest, RemovingABranchTakesItsDescendantsAndShiftsLaterIndexes)
{
    QPointer<QMenu> exportMenu = menu.SubMenuOf(exportItem);
    QPointer<QAction> labels = menu.ActionOf(4);
    ASSERT_TRUE(exportMenu);
    ASSERT_TRUE(menu.HasChildren(exportItem));

    menu.RemoveItem(exportItem);
    EXPECT_EQ(Captions(),
              QStringList({QStringLiteral("&File"), QStringLiteral("Open"), QStringLiteral("Quit"),
                           QStringLiteral("&Edit"), QStringLiteral("Copy")}));
    EXPECT_EQ(menu.MenuIndex(QStringLiteral("TOPMENU_EDIT")), 4);
    EXPECT_EQ(menu.ParentItem(5), 4);
    EXPECT_EQ(menu.ParentItem(3), 1);
    EXPECT_EQ(menu.FirstChild(1), 2);
    EXPECT_EQ(menu.NextSibling(2), 3);
    // The File menu no longer shows the branch.
    QStringList fileTexts;
    for (QAction *action : menu.SubMenuOf(file)->actions())
        fileTexts << action->text();
    EXPECT_EQ(fileTexts, QStringList({QStringLiteral("Open\tCTRL+O"), QStringLiteral("Quit\tCTRL+Q")}));
    // Its submenu and actions go once the event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(exportMenu);
    EXPECT_FALSE(labels);

    // The next identifier follows the highest one still in use (8, Copy).
    const int32_t added = menu.AddItem(QStringLiteral("Paste"), QString(), QString(), -70, 4);
    EXPECT_EQ(added, 6);
    EXPECT_EQ(menu.IDForIndex(added), 9);

    // A top-level branch leaves the menu bar.
    menu.RemoveItem(QStringLiteral("TOPMENU_FILE"));
    EXPECT_EQ(menu.Count(), 3);
    EXPECT_EQ(BarTexts(), QStringList({QStringLiteral("&Edit")}));
    // A reference to nothing removes nothing.
    menu.RemoveItem(QStringLiteral("GONE"));
    menu.RemoveItem(0);
    EXPECT_EQ(menu.Count(), 3);
}

TEST_F(MenuControlTest, ClearSubMenusOfItem)
{
    // Without children nothing goes and the item's index comes back.
    EXPECT_EQ(menu.ClearSubMenusOfItem(open), open);
    EXPECT_EQ(menu.Count(), 8);
    EXPECT_EQ(menu.ClearSubMenusOfItem(QStringLiteral("NONE")), 0);

    // The Edit menu's children go; it keeps its (now empty) submenu.
    EXPECT_EQ(menu.ClearSubMenusOfItem(QStringLiteral("TOPMENU_EDIT")), edit);
    EXPECT_EQ(menu.Count(), 7);
    EXPECT_FALSE(menu.HasChildren(edit));
    ASSERT_TRUE(menu.SubMenuOf(edit));
    EXPECT_TRUE(menu.SubMenuOf(edit)->actions().isEmpty());

    // File's children with their descendants go; File keeps its index.
    EXPECT_EQ(menu.ClearSubMenusOfItem(file), file);
    EXPECT_EQ(Captions(), QStringList({QStringLiteral("&File"), QStringLiteral("&Edit")}));
    // And it fills again.
    const int32_t again = menu.AddItem(QStringLiteral("New\tCTRL+N"), QString(), QString(), -5, file);
    EXPECT_EQ(menu.ParentItem(again), file);
    EXPECT_EQ(menu.SubMenuOf(file)->actions().size(), 1);
}

TEST_F(MenuControlTest, ClearEmptiesTheTableButIdentifiersGoOn)
{
    QPointer<QAction> fileAction = menu.ActionOf(file);
    menu.Clear();
    EXPECT_EQ(menu.Count(), 0);
    EXPECT_TRUE(BarTexts().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fileAction);

    // The first item after the clear is index 1 but does not take identifier
    // 1 again: the last one handed out was 8.
    const int32_t first = menu.AddItem(QStringLiteral("&View"), QStringLiteral("TOPMENU_VIEW"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(menu.IDForIndex(first), 9);
    const int32_t child = menu.AddItem(QStringLiteral("Zoom"), QString(), QString(), -30, first);
    EXPECT_EQ(menu.IDForIndex(child), 10);
    EXPECT_EQ(menu.ParentItem(child), first);
    EXPECT_EQ(BarTexts(), QStringList({QStringLiteral("&View")}));
}

TEST_F(MenuControlTest, ReferencesToNothingAnswerEmptyAndOutOfRangeIndexesRaise)
{
    const QVariant nothing = QStringLiteral("NO_SUCH_KEY");
    EXPECT_EQ(menu.Caption(nothing), QString());
    EXPECT_EQ(menu.ItemData(99), 0);
    EXPECT_FALSE(menu.Enabled(nothing));
    EXPECT_EQ(menu.MenuTag(nothing), QString());
    EXPECT_EQ(menu.UltimateParent(nothing), 0);
    EXPECT_EQ(menu.HierarchyPath(nothing, 1, QStringLiteral(">")), QString());
    menu.SetCaption(nothing, QStringLiteral("x"));
    menu.SetItemData(99, 5);
    EXPECT_EQ(menu.ReplaceItem(nothing, QStringLiteral("x")), 0);
    EXPECT_EQ(Captions().join(QLatin1Char(',')),
              QStringLiteral("&File,Open,Export,Labels,Pages,Quit,&Edit,Copy"));

    EXPECT_EQ(QuillmarkTest::ComErrorOf([&] { menu.MenuKey(0); }).Number(), 9);
    EXPECT_EQ(QuillmarkTest::ComErrorOf([&] { menu.MenuKey(9); }).Number(), 9);
    EXPECT_EQ(QuillmarkTest::ComErrorOf([&] { menu.AddItem(QStringLiteral("x"), QString(), QString(), 0, 9); }).Number(), 9);
    EXPECT_EQ(menu.Count(), 8);
}

TEST_F(MenuControlTest, HierarchyMembers)
{
    EXPECT_EQ(menu.UltimateParent(5), file);
    EXPECT_EQ(menu.UltimateParent(file), file);
    EXPECT_EQ(menu.ParentItem(5), exportItem);
    EXPECT_EQ(menu.SiblingCount(open), 3);
    EXPECT_EQ(menu.SiblingCount(file), 2);
    EXPECT_EQ(menu.NextSibling(quit), 0);
    EXPECT_EQ(menu.HierarchyPath(copy, 1, QStringLiteral(">")), QStringLiteral("&Edit>Copy"));
    EXPECT_EQ(menu.HierarchyPath(copy, 1, QString()), QStringLiteral("&EditCop"));
    EXPECT_EQ(menu.HierarchyPath(5, 2, QStringLiteral("/")), QStringLiteral("Export/Pages"));
}

TEST_F(MenuControlTest, StatesShowInTheQtMenus)
{
    const int32_t separator = menu.AddItem(QStringLiteral("-"), QString(), QString(), 0, file);
    const int32_t checked = menu.AddItem(QStringLiteral("Grid"), QString(), QString(), -3, file, true);
    const int32_t disabled = menu.AddItem(QStringLiteral("Save"), QString(), QString(), -1, file, false, false);
    const int32_t hidden = menu.AddItem(QStringLiteral("Hidden"), QString(), QString(), 0, file, false, true, false);
    menu.SetMenuDefault(open, true);
    menu.SetMenuTag(open, QStringLiteral("/tmp/a.lbl"));

    EXPECT_TRUE(menu.ActionOf(separator)->isSeparator());
    EXPECT_TRUE(menu.ActionOf(separator)->text().isEmpty()); // else the style draws a section heading
    EXPECT_EQ(menu.Caption(separator), QStringLiteral("-"));
    EXPECT_TRUE(menu.ActionOf(checked)->isCheckable());
    EXPECT_TRUE(menu.ActionOf(checked)->isChecked());
    EXPECT_FALSE(menu.ActionOf(open)->isCheckable());
    EXPECT_FALSE(menu.ActionOf(disabled)->isEnabled());
    EXPECT_FALSE(menu.ActionOf(hidden)->isVisible());
    EXPECT_TRUE(menu.ActionOf(open)->font().bold());
    EXPECT_TRUE(menu.MenuDefault(open));
    EXPECT_FALSE(menu.ActionOf(quit)->font().bold());
    EXPECT_EQ(menu.MenuTag(open), QStringLiteral("/tmp/a.lbl"));
    EXPECT_EQ(menu.ActionOf(exportItem)->menu(), menu.SubMenuOf(exportItem));

    menu.SetChecked(checked, false);
    menu.SetEnabled(disabled, true);
    menu.SetCaption(quit, QStringLiteral("E&xit\tALT+F4"));
    EXPECT_FALSE(menu.ActionOf(checked)->isChecked());
    EXPECT_TRUE(menu.ActionOf(disabled)->isEnabled());
    EXPECT_EQ(menu.ActionOf(quit)->text(), QStringLiteral("E&xit\tALT+F4"));
    EXPECT_EQ(menu.Mnemonic(quit), QStringLiteral("X"));
}

TEST_F(MenuControlTest, MenuBarChoiceRaisesClickOnce)
{
    std::vector<int32_t> clicks;
    auto connection = menu.Click.Connect([&](int32_t item) { clicks.push_back(item); });
    menu.ActionOf(quit)->trigger();
    menu.ActionOf(5)->trigger();
    EXPECT_EQ(clicks, std::vector<int32_t>({quit, 5}));
}

TEST_F(MenuControlTest, OpeningAMenuAsksTheHostToFillItAndForIcons)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QPixmap tick(16, 16);
    tick.fill(Qt::green);
    menu.SetCheckIcon(QIcon(tick));
    const int32_t grid = menu.AddItem(QStringLiteral("Grid"), QString(), QString(), 7, file, true);

    std::vector<int32_t> opened;
    std::vector<int32_t> asked;
    auto fill = menu.InitPopupMenu.Connect([&](int32_t item) {
        opened.push_back(item);
        // A filler empties and refills the menu that opens.
        if (item == edit) {
            menu.ClearSubMenusOfItem(edit);
            menu.AddItem(QStringLiteral("Cut"), QString(), QString(), -5, edit);
        }
    });
    auto icons = menu.DrawItem.Connect([&](int32_t item, bool topLevel, bool, bool, bool, bool, QIcon &icon) {
        EXPECT_FALSE(topLevel);
        asked.push_back(item);
        if (menu.ItemData(item) < 0)
            icon = QIcon(red);
    });
    Q_EMIT menu.SubMenuOf(file)->aboutToShow();
    EXPECT_EQ(opened, std::vector<int32_t>({file}));
    EXPECT_EQ(asked, std::vector<int32_t>({open, exportItem, quit, grid}));
    EXPECT_FALSE(menu.ActionOf(open)->icon().isNull());
    // A checked item without a host icon shows the check icon.
    EXPECT_EQ(menu.ActionOf(grid)->icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::green));

    Q_EMIT menu.SubMenuOf(edit)->aboutToShow();
    EXPECT_EQ(opened.back(), edit);
    EXPECT_EQ(menu.Caption(menu.FirstChild(edit)), QStringLiteral("Cut"));
    EXPECT_EQ(asked.back(), menu.FirstChild(edit));

    // With icon drawing off only checked items show the check icon.
    menu.SetEnableIconDrawing(false);
    Q_EMIT menu.SubMenuOf(file)->aboutToShow();
    EXPECT_TRUE(menu.ActionOf(open)->icon().isNull());
    EXPECT_FALSE(menu.ActionOf(grid)->icon().isNull());
}

TEST_F(MenuControlTest, ShowPopupMenuThroughTheSeam)
{
    PopupSeamScope popups;
    std::vector<int32_t> clicks;
    auto connection = menu.Click.Connect([&](int32_t item) { clicks.push_back(item); });

    // No children: nothing is shown.
    EXPECT_EQ(menu.ShowPopupMenu(open), 0);
    EXPECT_EQ(menu.ShowPopupMenu(QStringLiteral("NONE")), 0);
    EXPECT_TRUE(popups.seam->shown.empty());

    // Dismissed: 0 and no Click.
    popups.seam->Dismiss();
    EXPECT_EQ(menu.ShowPopupMenu(file), 0);
    EXPECT_TRUE(clicks.empty());

    // Chosen by caption (in a submenu) and by code.
    popups.seam->Choose(QStringLiteral("Pages"));
    EXPECT_EQ(menu.ShowPopupMenu(file), 5);
    popups.seam->ChooseCode(-8);
    EXPECT_EQ(menu.ShowPopupMenu(QStringLiteral("TOPMENU_FILE")), quit);
    EXPECT_EQ(clicks, std::vector<int32_t>({5, quit}));

    ASSERT_EQ(popups.seam->shown.size(), 3u);
    const QuillmarkTest::ShownPopup &shown = popups.seam->shown.front();
    EXPECT_EQ(shown.Captions(), QStringList({QStringLiteral("Open"), QStringLiteral("Export"), QStringLiteral("Quit")}));
    ASSERT_TRUE(shown.Find(QStringLiteral("Open")));
    EXPECT_EQ(shown.Find(QStringLiteral("Open"))->shortcut, QStringLiteral("CTRL+O"));
    EXPECT_EQ(shown.Find(QStringLiteral("Labels"))->level, 1);
}

TEST_F(MenuControlTest, AChoiceThatTheMenuLoopAlsoTriggersIsRaisedOnce)
{
    // QMenu::exec triggers the chosen action itself before it returns it.
    class TriggeringSeam final : public PopupSeam {
    public:
        QAction *ShowPopupMenu(QMenu *menu, const QPoint &) override
        {
            QAction *chosen = menu->actions().value(2);
            chosen->trigger();
            return chosen;
        }
    };
    auto previous = SetPopupSeam(std::make_shared<TriggeringSeam>());
    int clicks = 0;
    auto connection = menu.Click.Connect([&](int32_t item) {
        ++clicks;
        EXPECT_EQ(item, quit);
    });
    EXPECT_EQ(menu.ShowPopupMenu(file), quit);
    EXPECT_EQ(clicks, 1);
    SetPopupSeam(previous);
}

TEST_F(MenuControlTest, SettingsChangeKeepsItemsAndRaisesWinIniChange)
{
    int raised = 0;
    auto connection = menu.WinIniChange.Connect([&] {
        ++raised;
        EXPECT_EQ(menu.Count(), 8);
    });
    menu.SetMenuDefault(open, true);
    menu.SettingsChanged();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(menu.IDForIndex(copy), 8);
    EXPECT_EQ(menu.MenuIndex(QStringLiteral("TOPMENU_EDIT")), edit);
    EXPECT_TRUE(menu.ActionOf(open)->font().bold());
    EXPECT_EQ(menu.GetMenuFontHandle().family(), QApplication::font("QMenu").family());
}

} // namespace KV_UNITY_ID
