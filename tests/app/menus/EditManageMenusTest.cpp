// The Edit and Manage menus of the menu bar, opened as the user opens them
// (aboutToShow, submenus too): which command each item runs with which
// arguments, the enabled rules, and the icons the items are drawn with.
#include "app/mainwindow/MainWindowFixture.h"
#include "app/mainwindow/StandInEditors.h"
#include "app/menus/RecordingMenuCommands.h"
#include "app/support/ScriptedPopupSeam.h"

#include "app/menus/MenuControl.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/TopMenus.h"
#include "app/shell/ProgramResources.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Text.h"
#include "platform/RecordSet.h"

#include <QAction>
#include <QMenu>
#include <set>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::MainWindowTest;
using QuillmarkTest::PopupSeamScope;
using QuillmarkTest::RecordedCommands;

namespace {

struct MenuEntry {
    int32_t index = 0;
    int32_t code = 0;
    QString caption;
    bool enabled = true;
    bool submenu = false;
};

void Collect(MenuControl &menu, int32_t parent, std::vector<MenuEntry> &entries)
{
    if (QMenu *sub = menu.SubMenuOf(parent))
        Q_EMIT sub->aboutToShow();
    for (int32_t item = menu.FirstChild(parent); item; item = menu.NextSibling(item)) {
        entries.push_back({item, menu.ItemData(item), menu.Caption(item), menu.Enabled(item), menu.HasChildren(item)});
        if (menu.HasChildren(item))
            Collect(menu, item, entries);
    }
}

// Opens the top menu and every submenu in it; its items in menu order.
std::vector<MenuEntry> OpenAll(MainWindow &window, const QString &key)
{
    std::vector<MenuEntry> entries;
    Collect(window.Menus().XPMenu(), window.Menus().XPMenu().MenuIndex(key), entries);
    return entries;
}

const MenuEntry *Code(const std::vector<MenuEntry> &entries, int32_t code)
{
    for (const auto &entry : entries)
        if (entry.code == code && !entry.submenu && entry.caption != QStringLiteral("-"))
            return &entry;
    return nullptr;
}

const MenuEntry *Submenu(const std::vector<MenuEntry> &entries, const QString &caption)
{
    for (const auto &entry : entries)
        if (entry.submenu && entry.caption == caption)
            return &entry;
    return nullptr;
}

// Chooses the item with code in the freshly opened menu; false when it is
// missing or disabled.
bool Choose(MainWindow &window, const QString &key, int32_t code)
{
    const auto entries = OpenAll(window, key);
    const MenuEntry *entry = Code(entries, code);
    if (!entry || !entry->enabled)
        return false;
    window.Menus().XPMenu().ActionOf(entry->index)->trigger();
    return true;
}

} // namespace

TEST_F(MainWindowTest, EditItemsRunTheirCommands)
{
    MainWindow window;
    window.lbpMain()->LabelGroups()->Add(1);
    window.Session().ResetUndo();
    window.Session().SaveState(QStringLiteral("one"));
    window.Session().SaveState(QStringLiteral("two"));
    window.Session().Undo();
    // Undo put back a copy of the job.
    auto group = window.lbpMain()->LabelGroups()->Item(1);
    ASSERT_GT(window.lbpMain()->UndoRedo()->UndoCount(), 0);
    ASSERT_GT(window.lbpMain()->UndoRedo()->RedoCount(), 0);
    window.State().LastSelMov = group->Texts()->Add(QStringLiteral("text"));
    window.Editing().SetIsMulti(true);
    RecordedCommands commands(window);
    commands->copyPaste = 1;
    commands->selectionHasFont = true;

    std::vector<std::pair<int32_t, QString>> cases = {
        {-14, "Undo"},
        {-15, "Redo"},
        {-5, "CutMoveable"},
        {-60, "CopyMoveable"},
        {-70, "PasteMoveble"},
        {-8, "DeleteMoveble"},
        {-11, "MultiElementSetFont"},
        {-12, "MultiElementSetForecolor"},
        {-13, "MultiElementSetBackcolor"},
        {-int32_t(kvET_Text), "SetMoveable"},
    };
    const std::pair<int32_t, int32_t> sets[] = {{1, 6}, {2, 3}, {3, 9}, {4, 7}};
    for (const auto &[operation, last] : sets)
        for (int32_t index = 1; index <= last; ++index)
            cases.push_back({operation * 100 + index, QStringLiteral("MultiOperation(%1,%2)").arg(index).arg(operation)});

    for (const auto &[code, call] : cases) {
        commands->calls.clear();
        ASSERT_TRUE(Choose(window, kTopMenuEdit, code)) << code;
        EXPECT_EQ(commands->calls, QStringList{call}) << code;
    }
    // The order commands are the window's own.
    EXPECT_TRUE(window.State().LastSelMov);
}

TEST_F(MainWindowTest, EditMenuAndElementPopupNameTheDeleteKeyAlike)
{
    MainWindow window;
    auto group = window.lbpMain()->LabelGroups()->Add(1);
    window.State().LastSelMov = group->Texts()->Add(QStringLiteral("text"));
    RecordedCommands commands(window);
    PopupSeamScope popups;
    // English, German and Italian write the key cap each their own way.
    const std::pair<int32_t, const char *> cases[] = {{kEnglish, "DEL"}, {3, "ENTF"}, {8, "CANC"}};
    for (const auto &[language, key] : cases) {
        SetLanguageIndex(language);
        const auto entries = OpenAll(window, kTopMenuEdit);
        const MenuEntry *menuItem = Code(entries, -8);
        popups.seam->Dismiss();
        ShowPopup(kPopupElement, 1, kvET_Text);
        const QuillmarkTest::ShownPopupItem *popupItem = nullptr;
        for (const auto &item : popups.seam->shown.back().items)
            if (item.code == -8)
                popupItem = &item;
        EXPECT_EQ(menuItem ? window.Menus().XPMenu().MenuShortcut(menuItem->index) : QString(), QLatin1String(key));
        EXPECT_EQ(popupItem ? popupItem->shortcut : QString(), QLatin1String(key));
    }
    SetLanguageIndex(kEnglish);
}

TEST_F(MainWindowTest, EditMenuEnablesPasteAndTheSubmenusByTheirRules)
{
    MainWindow window;
    auto groups = window.lbpMain()->LabelGroups();
    auto first = groups->Add(1);
    RecordedCommands commands(window);

    // Paste takes label elements in the buffer and a group to paste into.
    const struct {
        int32_t buffer;
        int groups;
        bool selectGroup;
        bool enabled;
    } pasteCases[] = {
        {1, 1, false, true},  {2, 1, false, false}, {0, 1, false, false},
        {1, 2, false, false}, {1, 2, true, true},   {2, 2, true, false},
    };
    for (const auto &c : pasteCases) {
        while (groups->Count() < c.groups)
            groups->Add(1);
        window.State().LastSelGroup = c.selectGroup ? first : nullptr;
        commands->copyPaste = c.buffer;
        const auto entries = OpenAll(window, kTopMenuEdit);
        ASSERT_TRUE(Code(entries, -70));
        EXPECT_EQ(Code(entries, -70)->enabled, c.enabled) << c.buffer << " " << c.groups << " " << c.selectGroup;
    }

    // Align and same size want several items, rotate and fit one.
    const QString align = GetText(104073), sameSize = GetText(104081), rotate = QStringLiteral("&") + GetText(104087),
                  fit = GetText(104088);
    const struct {
        bool selected;
        bool multi;
        bool alignEnabled;
        bool rotateEnabled;
    } subCases[] = {{false, false, false, false}, {true, false, false, true}, {true, true, true, true}};
    for (const auto &c : subCases) {
        window.State().LastSelMov = c.selected ? std::shared_ptr<IMoveable>(first->Texts()->Add(QStringLiteral("t")))
                                               : nullptr;
        window.Editing().SetIsMulti(c.multi);
        const auto entries = OpenAll(window, kTopMenuEdit);
        for (const QString &caption : {align, sameSize, rotate, fit})
            ASSERT_TRUE(Submenu(entries, caption)) << caption.toStdString();
        EXPECT_EQ(Submenu(entries, align)->enabled, c.alignEnabled);
        EXPECT_EQ(Submenu(entries, sameSize)->enabled, c.alignEnabled);
        EXPECT_EQ(Submenu(entries, rotate)->enabled, c.rotateEnabled);
        EXPECT_EQ(Submenu(entries, fit)->enabled, c.rotateEnabled);
        // The items inside are never disabled themselves.
        for (int32_t code : {101, 203, 309, 407})
            EXPECT_TRUE(Code(entries, code)->enabled) << code;
        // The font command wants a selection that has a font.
        commands->selectionHasFont = true;
        EXPECT_EQ(Code(OpenAll(window, kTopMenuEdit), -11)->enabled, c.selected);
        commands->selectionHasFont = false;
        EXPECT_FALSE(Code(OpenAll(window, kTopMenuEdit), -11)->enabled);
    }
}

TEST_F(MainWindowTest, BringToFrontWithoutASelectionChangesNothing)
{
    MainWindow window;
    window.lbpMain()->LabelGroups()->Add(1)->Texts()->Add(QStringLiteral("text"));
    window.Session().ResetUndo();
    const auto entries = OpenAll(window, kTopMenuEdit);
    ASSERT_TRUE(Code(entries, -9));
    ASSERT_TRUE(Code(entries, -10));
    // Reached by another way than the disabled item.
    window.Menus().TopMenuCommand(kTopMenuEdit, Code(entries, -9)->index);
    window.Menus().TopMenuCommand(kTopMenuEdit, Code(entries, -10)->index);
    EXPECT_FALSE(window.Session().IsDirty());
    EXPECT_EQ(window.lbpMain()->UndoRedo()->UndoCount(), 0);
}

TEST_F(MainWindowTest, ManageItemsActOnTheOnlyGroup)
{
    MainWindow window;
    auto group = window.lbpMain()->LabelGroups()->Add(1);
    group->DataHolder()->SetRecordset(platform::RecordSet::Create());
    window.State().LastSelRow = 1;
    window.State().LastSelCol = 1;
    RecordedCommands commands(window);
    commands->canPasteGroup = true;
    commands->autoStartEditor = true;

    const std::pair<int32_t, QString> cases[] = {
        {-13, "SetSheet"},    {-6, "AddLabel(1)"},     {-7, "DeleteLabel"},      {-80, "CopyGroup"},
        {-90, "PasteGroup"},  {8, "CopyLabelToClipboard"}, {-11, "ShowDataWizard"}, {-9, "UpdateDataSource(0)"},
        {-2, "AddElement(1)"}, {-3, "AddElement(2)"},  {-4, "AddElement(3)"},    {-12, "AddElement(4)"},
        {-1, "SetLabelGroup(,0)"},
    };
    for (const auto &[code, call] : cases) {
        commands->calls.clear();
        commands->group.reset();
        commands->groupPassed = false;
        ASSERT_TRUE(Choose(window, kTopMenuManage, code)) << code;
        EXPECT_EQ(commands->calls, QStringList{call}) << code;
        if (commands->groupPassed) {
            EXPECT_EQ(commands->group, group) << code;
        }
    }
    commands->autoStartEditor = false;
    commands->calls.clear();
    ASSERT_TRUE(Choose(window, kTopMenuManage, -6));
    EXPECT_EQ(commands->calls, QStringList{QStringLiteral("AddLabel(0)")});

    // Two groups and none selected: the handler gets no group; with one
    // selected, that one.
    auto second = window.lbpMain()->LabelGroups()->Add(1);
    const auto entries = OpenAll(window, kTopMenuManage);
    ASSERT_FALSE(Code(entries, -1)->enabled);
    commands->groupPassed = false;
    commands->group = group;
    window.Menus().TopMenuCommand(kTopMenuManage, Code(entries, -1)->index);
    EXPECT_TRUE(commands->groupPassed);
    EXPECT_EQ(commands->group, nullptr);
    window.State().LastSelGroup = second;
    ASSERT_TRUE(Choose(window, kTopMenuManage, -1));
    EXPECT_EQ(commands->group, second);
}

TEST_F(MainWindowTest, ItemIconsComeFromTheTablesOfTheMenuShown)
{
    MainWindow window;
    const auto file = OpenAll(window, kTopMenuFile);
    ASSERT_EQ(window.Menus().MenuPopupShowing(), 10);
    MenuControl &menu = window.Menus().XPMenu();
    // The print items of the File menu draw the print table's icons.
    const std::pair<int32_t, const char *> drawn[] = {{-100, "TLBPRINT16"}, {-300, "PRINTSETUP"}, {-1, "TLBSAVE16"}};
    for (const auto &[code, name] : drawn) {
        ASSERT_TRUE(Code(file, code)) << code;
        EXPECT_EQ(menu.ActionOf(Code(file, code)->index)->icon().cacheKey(),
                  IconFromResource(QLatin1String(name)).cacheKey())
            << name;
    }

    // An icon set of the window's own menus: a code without an entry has no
    // icon; a set outside them leaves the icon as it was.
    const int32_t item = Code(file, -300)->index;
    const QIcon given = IconFromResource(QStringLiteral("ADD16"));
    const struct {
        int32_t iconSet;
        int32_t code;
        bool kept;
    } cases[] = {{10, -200, false}, {11, -100, true}, {0, -100, true}, {-1, -100, true}, {10, 100, true}};
    for (const auto &c : cases) {
        menu.SetItemData(item, c.code);
        window.Menus().SetMenuPopupShowing(c.iconSet);
        QIcon icon = given;
        menu.DrawItem.Raise(item, false, false, false, true, false, icon);
        EXPECT_EQ(!icon.isNull() && icon.cacheKey() == given.cacheKey(), c.kept) << c.iconSet << ":" << c.code;
    }

    // Every icon the tables name is among the program's icons (a missing
    // one would fail the drawing of its menu).
    std::set<QString> names;
    for (int32_t set = 1; set <= 10; ++set)
        for (int32_t code = 1; code <= 400; ++code)
            if (const QString name = MenuIconName(set, code); !name.isEmpty())
                names.insert(name);
    EXPECT_GE(names.size(), 30u);
    for (const QString &name : names)
        EXPECT_TRUE(ResourceExists(name, QStringLiteral("ICONS"))) << name.toStdString();
}

TEST_F(MainWindowTest, PasteIsOfferedExactlyWhereItPastes)
{
    // A text cut or copied out of the only group; each case leaves the
    // window's paste target as a road to it does. Wherever the Edit menu
    // offers Paste, choosing it puts the text back; where it would put
    // nothing back, it is not offered.
    MainWindow window;
    auto groups = window.lbpMain()->LabelGroups();
    groups->Add(1);
    window.Options().SetWarningDelete(false);
    const struct {
        const char *name;
        bool cut;
        int32_t clickedAfter; // the group a click chose afterwards; 0 none
        bool offered;
    } cases[] = {
        {"cut", true, 0, false},
        {"cut, then a click on the group", true, 1, true},
        {"copy", false, -1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto group = groups->Item(1);
        group->Texts()->Clear();
        const auto text = group->Texts()->Add(QStringLiteral("text"));
        text->SetSelected(true);
        window.State().LastSelMov = text;
        window.State().LastSelGroup = group;
        window.State().LastGroupClicked = 1;
        if (c.cut)
            window.Editing().CutMoveable();
        else
            window.Editing().CopyMoveable();
        if (c.clickedAfter >= 0)
            window.State().LastGroupClicked = c.clickedAfter;
        const int32_t before = group->Texts()->Count();
        const auto entries = OpenAll(window, kTopMenuEdit);
        ASSERT_TRUE(Code(entries, -70));
        EXPECT_EQ(Code(entries, -70)->enabled, c.offered);
        window.Editing().PasteMoveble();
        EXPECT_EQ(group->Texts()->Count() > before, c.offered) << "what Paste did";
    }
}

TEST_F(MainWindowTest, TheEditorKeyTheMenusNameOpensTheEditor)
{
    // The Edit menu and the element popup name the key of the item that
    // opens the selection's editor; that key is one of the window's and
    // opens the editor.
    MainWindow window;
    QuillmarkTest::StandInWindows editors;
    editors.InstallOn(window.Dialogs().Editors(), window.lbpMain());
    auto group = window.lbpMain()->LabelGroups()->Add(1);
    const auto text = group->Texts()->Add(QStringLiteral("text"));
    text->SetSelected(true);
    window.State().LastSelMov = text;
    PopupSeamScope popups;

    const auto entries = OpenAll(window, kTopMenuEdit);
    const MenuEntry *item = Code(entries, -int32_t(kvET_Text));
    ASSERT_TRUE(item);
    const QString named = window.Menus().XPMenu().MenuShortcut(item->index);
    popups.seam->Dismiss();
    ShowPopup(kPopupElement, 1, kvET_Text);
    ASSERT_FALSE(popups.seam->shown.empty());
    EXPECT_EQ(popups.seam->shown.back().items.front().shortcut, named) << "the popup names the same key";

    const QKeySequence key = QKeySequence::fromString(named, QKeySequence::PortableText);
    ASSERT_FALSE(key.isEmpty()) << named.toStdString();
    QAction *action = nullptr;
    for (QAction *candidate : window.actions())
        if (candidate->shortcuts().contains(key))
            action = candidate;
    ASSERT_TRUE(action) << "no key of the window is " << named.toStdString();
    action->trigger();
    EXPECT_EQ(editors.element[kvET_Text]->runs, 1);
}

} // namespace KV_UNITY_ID
