// The context menus of the label view and the toolbar through the popup
// seam: the sheet popup (3), the save and export popup (4), the element
// popup (6), the label popup (7) and the tool palette's popup of one
// operation on several elements (12): their items, enabled rules, the
// command each choice runs, and what they leave behind.
#include "app/mainwindow/MainWindowFixture.h"
#include "app/menus/RecordingMenuCommands.h"
#include "app/support/ScriptedPopupSeam.h"

#include "app/menus/MenuControl.h"
#include "app/menus/PopupDispatcher.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "platform/RecordSet.h"

#include <QMenu>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::MainWindowTest;
using QuillmarkTest::PopupSeamScope;
using QuillmarkTest::RecordedCommands;
using QuillmarkTest::ShownPopup;
using QuillmarkTest::ShownPopupItem;

namespace {

const ShownPopupItem *ByCode(const ShownPopup &popup, int32_t code)
{
    for (const ShownPopupItem &item : popup.items)
        if (item.code == code && !item.separator && !item.hasSubMenu)
            return &item;
    return nullptr;
}

// The codes of the enabled items that can be chosen.
std::vector<int32_t> EnabledCodes(const ShownPopup &popup)
{
    std::vector<int32_t> codes;
    for (const ShownPopupItem &item : popup.items)
        if (item.enabled && !item.separator && !item.hasSubMenu)
            codes.push_back(item.code);
    return codes;
}

} // namespace

TEST_F(MainWindowTest, SavePopupExportsOnlyWhatTheJobHas)
{
    MainWindow window;
    RecordedCommands commands(window);
    PopupSeamScope popups;

    // A new job without groups: nothing to save to, nothing to export.
    popups.seam->Dismiss();
    ShowPopup(kPopupSaveExport);
    // One group with a text, no barcode.
    window.lbpMain()->LabelGroups()->Add(1);
    commands->jobHasLabelElements = true;
    window.Session().State().JobFile = QStringLiteral("/tmp/job.lpa");
    popups.seam->ChooseCode(-10);
    ShowPopup(kPopupSaveExport);
    popups.seam->ChooseCode(2);
    ShowPopup(kPopupSaveExport);

    ASSERT_EQ(popups.seam->shown.size(), 3u);
    const ShownPopup &empty = popups.seam->shown[0];
    EXPECT_FALSE(ByCode(empty, -1)->enabled);
    EXPECT_TRUE(ByCode(empty, -1)->bold);
    EXPECT_TRUE(ByCode(empty, -1)->hasIcon);
    EXPECT_EQ(ByCode(empty, -1)->shortcut, QStringLiteral("CTRL+S"));
    EXPECT_TRUE(ByCode(empty, 2)->enabled);
    EXPECT_TRUE(ByCode(empty, -3)->enabled);
    const auto exports = std::find_if(empty.items.begin(), empty.items.end(),
                                      [](const ShownPopupItem &item) { return item.code == -20; });
    ASSERT_NE(exports, empty.items.end());
    EXPECT_TRUE(exports->hasSubMenu);
    EXPECT_FALSE(exports->enabled);

    const ShownPopup &one = popups.seam->shown[1];
    EXPECT_TRUE(ByCode(one, -1)->enabled);
    EXPECT_TRUE(ByCode(one, -10)->enabled);
    EXPECT_FALSE(ByCode(one, -9)->enabled);
    EXPECT_TRUE(ByCode(one, -11)->enabled);
    EXPECT_EQ(commands->calls, QStringList({QStringLiteral("FileSave(10)"), QStringLiteral("FileSave(2)")}));
    EXPECT_EQ(window.Menus().MenuPopupShowing(), 0);
}

TEST_F(MainWindowTest, SheetPopupRunsItsFourCommands)
{
    MainWindow window;
    RecordedCommands commands(window);
    PopupSeamScope popups;
    commands->autoStartEditor = true;

    popups.seam->Dismiss();
    ShowPopup(kPopupSheet);
    const ShownPopup &shown = popups.seam->shown[0];
    EXPECT_TRUE(shown.items[0].bold);
    EXPECT_EQ(shown.items[0].code, -1);
    EXPECT_FALSE(ByCode(shown, -4)->enabled);
    EXPECT_EQ(EnabledCodes(shown), (std::vector<int32_t>{-1, -2, -3}));

    commands->canPasteGroup = true;
    const std::pair<int32_t, QString> cases[] = {
        {-1, "SetSheet"}, {-2, "AddLabel(1)"}, {-3, "AddElement(4)"}, {-4, "PasteGroup"}};
    for (const auto &[code, call] : cases) {
        commands->calls.clear();
        popups.seam->ChooseCode(code);
        ShowPopup(kPopupSheet);
        EXPECT_EQ(commands->calls, QStringList{call}) << code;
    }
}

TEST_F(MainWindowTest, ElementPopupKeepsTheGroupClickedAndRunsTheEditCommands)
{
    MainWindow window;
    auto group = window.lbpMain()->LabelGroups()->Add(1);
    RecordedCommands commands(window);
    PopupSeamScope popups;
    const int32_t before = window.Menus().XPMenu().Count();

    // The group index is kept also when it is 0.
    window.State().LastGroupClicked = 5;
    popups.seam->Dismiss();
    ShowPopup(kPopupElement, 0, kvET_PageBox);
    EXPECT_EQ(window.State().LastGroupClicked, 0);
    EXPECT_EQ(window.Menus().XPMenu().Count(), before);
    const ShownPopup &plain = popups.seam->shown[0];
    EXPECT_EQ(plain.items[0].code, -int32_t(kvET_PageBox));
    EXPECT_TRUE(plain.items[0].bold);
    EXPECT_TRUE(plain.items[0].hasIcon);
    // Nothing to paste, no font: those two are off; align and same size
    // want several items, rotate and fit are always there.
    EXPECT_FALSE(ByCode(plain, -70)->enabled);
    EXPECT_FALSE(ByCode(plain, -11)->enabled);
    EXPECT_EQ(ByCode(plain, -8)->shortcut, GetText(104050));
    std::vector<bool> submenus;
    for (const ShownPopupItem &item : plain.items)
        if (item.hasSubMenu)
            submenus.push_back(item.enabled);
    EXPECT_EQ(submenus, (std::vector<bool>{false, false, true, true}));

    commands->copyPaste = 1;
    commands->selectionHasFont = true;
    window.Editing().SetIsMulti(true);
    popups.seam->Dismiss();
    ShowPopup(kPopupElement, 1, kvET_Text);
    const ShownPopup &all = popups.seam->shown[1];
    EXPECT_EQ(window.State().LastGroupClicked, 1);
    for (const ShownPopupItem &item : all.items)
        EXPECT_TRUE(item.enabled || item.separator) << item.caption.toStdString();

    // The first item opens the editor for every kind.
    for (int32_t kind = 1; kind <= 4; ++kind) {
        commands->calls.clear();
        popups.seam->ChooseCode(-kind);
        ShowPopup(kPopupElement, 1, kind);
        EXPECT_EQ(commands->calls, QStringList{QStringLiteral("SetMoveable")}) << kind;
    }
    const std::pair<int32_t, QString> cases[] = {
        {-5, "CutMoveable"}, {-60, "CopyMoveable"}, {-70, "PasteMoveble"}, {-8, "DeleteMoveble"},
        {-11, "MultiElementSetFont"}, {-12, "MultiElementSetForecolor"}, {-13, "MultiElementSetBackcolor"},
        {106, "MultiOperation(6,1)"}, {203, "MultiOperation(3,2)"}, {309, "MultiOperation(9,3)"},
        {401, "MultiOperation(1,4)"}};
    for (const auto &[code, call] : cases) {
        commands->calls.clear();
        popups.seam->ChooseCode(code);
        ShowPopup(kPopupElement, 1, kvET_Text);
        EXPECT_EQ(commands->calls, QStringList{call}) << code;
    }

    // Bring to front on the selected text is one undo step of its own.
    auto lower = group->Texts()->Add(QStringLiteral("lower"));
    group->Texts()->Add(QStringLiteral("upper"));
    window.Session().ResetUndo();
    window.State().LastSelMov = lower;
    popups.seam->ChooseCode(-9);
    ShowPopup(kPopupElement, 1, kvET_Text);
    EXPECT_EQ(group->LabelElementList().back(), lower);
    EXPECT_TRUE(window.Session().IsDirty());
    EXPECT_EQ(window.lbpMain()->UndoRedo()->UndoCount(), 1);
    EXPECT_EQ(window.lbpMain()->UndoRedo()->DescriptionPrev(), QStringLiteral("Bring to front"));
    EXPECT_EQ(window.Menus().XPMenu().Count(), before);
}

TEST_F(MainWindowTest, LabelPopupWithoutATargetGroupOffersOnlyWhatNeedsNone)
{
    MainWindow window;
    auto groups = window.lbpMain()->LabelGroups();
    auto first = groups->Add(1);
    first->DataHolder()->SetRecordset(platform::RecordSet::Create());
    groups->Add(1);
    window.State().LastSelRow = 1;
    window.State().LastSelCol = 1;
    RecordedCommands commands(window);
    PopupSeamScope popups;

    const struct {
        bool canPasteGroup;
        int selected; // 0 nothing, 1 a text, 2 a page box
        std::vector<int32_t> enabled;
    } cases[] = {
        {false, 0, {-6, -12}},
        {true, 0, {-6, -90, -12}},
        {false, 1, {-6, -80, -12}},
        {false, 2, {-6, -12}},
    };
    for (const auto &c : cases) {
        commands->canPasteGroup = c.canPasteGroup;
        window.State().LastSelMov.reset();
        if (c.selected == 1)
            window.State().LastSelMov = first->Texts()->Add(QStringLiteral("t"));
        else if (c.selected == 2)
            window.State().LastSelMov = window.lbpMain()->PageBoxes()->Add(QStringLiteral("box"));
        popups.seam->Dismiss();
        ShowPopup(kPopupLabelCell);
        EXPECT_EQ(EnabledCodes(popups.seam->shown.back()), c.enabled) << c.canPasteGroup << " " << c.selected;
    }
    EXPECT_TRUE(commands->calls.isEmpty());

    // The selected group is the target: every item is there and the group
    // commands get it.
    window.State().LastSelGroup = first;
    commands->canPasteGroup = true;
    popups.seam->ChooseCode(-1);
    ShowPopup(kPopupLabelCell);
    EXPECT_EQ(EnabledCodes(popups.seam->shown.back()),
              (std::vector<int32_t>{-1, -11, -9, -6, -7, -80, -90, 8, -2, -3, -4, -12}));
    EXPECT_TRUE(popups.seam->shown.back().items[0].bold);
    EXPECT_EQ(commands->calls, QStringList{QStringLiteral("SetLabelGroup(,0)")});
    EXPECT_EQ(commands->group, first);
    popups.seam->ChooseCode(-9);
    ShowPopup(kPopupLabelCell);
    EXPECT_EQ(commands->calls.back(), QStringLiteral("UpdateDataSource(0)"));
    EXPECT_EQ(commands->group, first);
    popups.seam->ChooseCode(8);
    ShowPopup(kPopupLabelCell);
    EXPECT_EQ(commands->calls.back(), QStringLiteral("CopyLabelToClipboard"));
    EXPECT_EQ(window.Menus().MenuPopupShowing(), 0);
}

TEST_F(MainWindowTest, MultiSelectionPopupShowsOneFlatSetAndRunsItsOperation)
{
    MainWindow window;
    RecordedCommands commands(window);
    PopupSeamScope popups;
    const int32_t before = window.Menus().XPMenu().Count();
    // Nothing selected, not several: the items are there all the same.
    window.Editing().SetIsMulti(false);
    window.Menus().SetMenuPopupShowing(13);
    int32_t iconSetWhileOpen = -1;
    popups.seam->whileOpen = [&](QMenu *) { iconSetWhileOpen = window.Menus().MenuPopupShowing(); };

    const struct {
        int32_t kind;
        int32_t prefix;
        int32_t items;
    } sets[] = {{1, 104074, 6}, {2, 104082, 3}, {3, 0, 9}, {4, 104089, 7}};
    for (const auto &set : sets) {
        for (int32_t index = 1; index <= set.items; ++index) {
            commands->calls.clear();
            popups.seam->ChooseCode(set.kind * 100 + index);
            ShowPopup(kPopupMultiOperation, 2, set.kind);
            EXPECT_EQ(commands->calls, QStringList{QStringLiteral("MultiOperation(%1,%2)").arg(index).arg(set.kind)});
        }
        const ShownPopup &shown = popups.seam->shown.back();
        EXPECT_EQ(int(EnabledCodes(shown).size()), set.items) << set.kind;
        int withPrefix = 0;
        for (const ShownPopupItem &item : shown.items) {
            EXPECT_TRUE(item.enabled) << item.caption.toStdString();
            EXPECT_FALSE(item.hasSubMenu);
            EXPECT_FALSE(item.hasIcon);
            EXPECT_EQ(item.level, 0);
            if (set.prefix && !item.separator && item.caption.startsWith(GetText(set.prefix)))
                ++withPrefix;
        }
        // Rotate has no prefix.
        EXPECT_EQ(withPrefix, set.kind == 3 ? 0 : set.items) << set.kind;
    }
    // Its three centring items are whole texts of their own.
    const ShownPopup &rotate = popups.seam->shown[6 + 3];
    ASSERT_GE(rotate.items.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rotate.items[size_t(i)].caption, GetText(300460 + i));
    // The set's name and the item's text are joined by a dash, in any
    // language, whatever case the item's text starts with.
    const struct {
        int32_t language;
        int32_t kind;
        int32_t code;
        const char *caption;
    } captions[] = {
        {kEnglish, 1, 101, "Align \u2013 Left"},
        {kEnglish, 2, 203, "Same size \u2013 Both"},
        {kEnglish, 4, 401, "Fit \u2013 To the left edge"},
        {3, 4, 401, "Anpassen \u2013 An den linken Rand"},
        {3, 1, 106, "Ausrichten \u2013 Senkrecht"},
        // Rotate's centring items are one text each, without a set name,
        // with the words in the language's own order.
        {kEnglish, 3, 301, "Centre horizontally"},
        {kEnglish, 3, 303, "Centre in both directions"},
        {3, 3, 301, "Waagerecht zentrieren"},
        {3, 3, 302, "Senkrecht zentrieren"},
        {3, 3, 303, "In beide Richtungen zentrieren"},
        {6, 3, 302, "Centrer verticalement"},
    };
    for (const auto &c : captions) {
        SetLanguageIndex(c.language);
        popups.seam->Dismiss();
        ShowPopup(kPopupMultiOperation, 2, c.kind);
        const ShownPopupItem *item = ByCode(popups.seam->shown.back(), c.code);
        EXPECT_EQ(item ? item->caption : QString(), QString::fromUtf8(c.caption));
    }
    SetLanguageIndex(kEnglish);
    EXPECT_EQ(window.State().LastGroupClicked, 2);
    EXPECT_EQ(iconSetWhileOpen, 13);
    EXPECT_EQ(window.Menus().MenuPopupShowing(), 13);

    // Cancelled: nothing runs, nothing stays; an unknown kind shows nothing.
    commands->calls.clear();
    popups.seam->Dismiss();
    ShowPopup(kPopupMultiOperation, 0, 1);
    const size_t shownBefore = popups.seam->shown.size();
    ShowPopup(kPopupMultiOperation, 0, 5);
    EXPECT_EQ(popups.seam->shown.size(), shownBefore);
    EXPECT_TRUE(commands->calls.isEmpty());
    EXPECT_EQ(window.Menus().XPMenu().Count(), before);
    EXPECT_EQ(window.State().LastGroupClicked, 0);
}

} // namespace KV_UNITY_ID
