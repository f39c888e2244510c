// The View menu (popup 1 and the View top menu), the Zoom menu (popup 8 and
// the Zoom top menu) and the hidden-items popup 9, shown through the popup
// seam or opened as the user opens the menu bar (aboutToShow).
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/ScriptedPopupSeam.h"

#include "app/menus/MenuControl.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/ToggleInvisible.h"
#include "app/menus/TopMenus.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/preview/PreviewTypes.h"

#include <QAction>
#include <QMenu>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::PopupSeamScope;
using QuillmarkTest::ShownPopup;
using QuillmarkTest::ShownPopupItem;

namespace {

class ViewMenusTest : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ShowAllElementKinds();
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        window.reset();
        ShowAllElementKinds();
        MainWindowTest::TearDown();
    }

    LabelPrinter &Control() { return *window->lbpMain(); }
    std::shared_ptr<LabelGroup> AddGroup(const QString &name)
    {
        auto group = Control().LabelGroups()->Add(1);
        group->SetName(name);
        return group;
    }
    static std::shared_ptr<Text> AddText(LabelGroup &group, const QString &name)
    {
        auto text = group.Texts()->Add(name);
        text->SetName(name);
        return text;
    }
    static std::shared_ptr<Barcode> AddBarcode(LabelGroup &group, const QString &name)
    {
        auto barcode = group.Barcodes()->Add<Barcode>(kvCode128, QStringLiteral("X"));
        barcode->SetName(name);
        return barcode;
    }

    // Shows popup number and answers with the seam's queued answer; the
    // popup as it was shown.
    ShownPopup Show(int32_t number)
    {
        const size_t before = popups.seam->shown.size();
        ShowPopup(number);
        EXPECT_EQ(popups.seam->shown.size(), before + 1);
        return popups.seam->shown.empty() ? ShownPopup() : popups.seam->shown.back();
    }
    // The items of the top menu with key after it opened, as (caption, code).
    std::vector<std::pair<QString, int32_t>> OpenTopMenu(const QString &key)
    {
        MenuControl &menu = window->Menus().XPMenu();
        Q_EMIT menu.SubMenuOf(key)->aboutToShow();
        std::vector<std::pair<QString, int32_t>> items;
        for (int32_t item = menu.FirstChild(key); item; item = menu.NextSibling(item))
            items.push_back({menu.Caption(item), menu.ItemData(item)});
        return items;
    }
    // Opens the top menu with key and triggers its item (at any depth) with
    // caption, as a click on it does.
    void TriggerTopMenuItem(const QString &key, const QString &caption)
    {
        MenuControl &menu = window->Menus().XPMenu();
        Q_EMIT menu.SubMenuOf(key)->aboutToShow();
        const int32_t top = menu.MenuIndex(key);
        for (int32_t item = 1; item <= menu.Count(); ++item) {
            if (item != top && menu.UltimateParent(item) == top && !menu.HasChildren(item) &&
                ShownPopup::Plain(menu.Caption(item)) == caption) {
                menu.ActionOf(item)->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no item " << caption.toStdString() << " in " << key.toStdString();
    }
    // The captions of the checked items of the top menu with key.
    QStringList CheckedItems(const QString &key)
    {
        MenuControl &menu = window->Menus().XPMenu();
        QStringList names;
        for (int32_t item = menu.FirstChild(key); item; item = menu.NextSibling(item))
            if (menu.Checked(item))
                names << ShownPopup::Plain(menu.Caption(item));
        return names;
    }

    PopupSeamScope popups;
    std::unique_ptr<MainWindow> window;
};

const ShownPopupItem *ByCode(const ShownPopup &popup, int32_t code)
{
    for (const ShownPopupItem &item : popup.items)
        if (item.code == code && !item.separator)
            return &item;
    return nullptr;
}

} // namespace

TEST_F(ViewMenusTest, ZoomStepsFromTheZoomInEffectWithinTheLimits)
{
    const struct {
        int32_t mode;
        int16_t zoom;
        int32_t code;
        bool enabled;
        int16_t result;
    } cases[] = {
        // The whole page shown at 37 %: one step in is a fixed 62 %.
        {kvZMWholePage, 37, -1, true, 62},
        {kvZMPercentage, 1575, -1, true, 1600},
        {kvZMPercentage, 1580, -1, false, 0},
        {kvZMPercentage, 50, -2, true, 25},
        {kvZMPercentage, 49, -2, false, 0},
        {kvZMLabel, 60, -2, true, 35},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " at " << c.zoom << " code " << c.code);
        Control().SetZoomMode(c.mode);
        Control().StoreReportedZoom(c.zoom);
        if (c.enabled)
            popups.seam->ChooseCode(c.code);
        else
            popups.seam->Dismiss();
        const ShownPopup shown = Show(kPopupZoom);
        const ShownPopupItem *step = ByCode(shown, c.code);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->enabled, c.enabled);
        EXPECT_FALSE(step->hasIcon);
        EXPECT_EQ(step->shortcut, QLatin1String(c.code == -1 ? "(NUM +)" : "(NUM -)"));
        if (c.enabled) {
            EXPECT_EQ(Control().ZoomMode(), kvZMPercentage);
            EXPECT_EQ(Control().Zoom(), c.result);
        } else {
            EXPECT_EQ(Control().ZoomMode(), c.mode);
        }
        EXPECT_TRUE(Control().ScreenUpdate());
        EXPECT_EQ(window->Menus().MenuPopupShowing(), 0);
    }
}

TEST_F(ViewMenusTest, ZoomMenuChecksTheModeOrTheFixedPercentage)
{
    Control().SetZoomMode(kvZMLabel);
    Control().StoreReportedZoom(100);
    auto items = OpenTopMenu(kTopMenuZoom);
    // Three modes, the thirteen percentages, the two steps, two separators.
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items[4].first, QStringLiteral("25%"));
    EXPECT_EQ(items[16].first, QStringLiteral("1600%"));
    EXPECT_EQ(CheckedItems(kTopMenuZoom), QStringList({QStringLiteral("Label")}));

    // A fixed percentage from the menu bar: its item is checked next time.
    TriggerTopMenuItem(kTopMenuZoom, QStringLiteral("100%"));
    EXPECT_EQ(Control().ZoomMode(), kvZMPercentage);
    EXPECT_EQ(Control().Zoom(), 100);
    items = OpenTopMenu(kTopMenuZoom);
    EXPECT_EQ(items.size(), 20u);
    EXPECT_EQ(CheckedItems(kTopMenuZoom), QStringList({QStringLiteral("100%")}));
    TriggerTopMenuItem(kTopMenuZoom, QStringLiteral("Page width"));
    EXPECT_EQ(Control().ZoomMode(), kvZMPageWidth);
    EXPECT_TRUE(Control().ScreenUpdate());
}

TEST_F(ViewMenusTest, AnEmptyJobGivesTheFourKindsDisabledAndNothingElse)
{
    popups.seam->Dismiss();
    ShownPopup shown = Show(kPopupView);
    ASSERT_EQ(shown.items.size(), 4u);
    for (const ShownPopupItem &item : shown.items) {
        EXPECT_FALSE(item.enabled) << item.caption.toStdString();
        EXPECT_TRUE(item.checked);
    }
    EXPECT_EQ(shown.items[0].caption, GetText(104001));

    // Page boxes only: their kind and their list, one separator.
    Control().PageBoxes()->Add()->SetName(QStringLiteral("Header"));
    popups.seam->Dismiss();
    shown = Show(kPopupView);
    EXPECT_EQ(shown.Captions(), QStringList({GetText(104001), GetText(104002), GetText(104003), GetText(104004),
                                             QStringLiteral("-"), QStringLiteral("Header")}));
    EXPECT_FALSE(shown.items[2].enabled);
    EXPECT_TRUE(shown.items[3].enabled);
    EXPECT_EQ(shown.items[5].code, 21);
}

TEST_F(ViewMenusTest, PageBoxesAreSortedByNameThenByIndexAsText)
{
    auto boxes = Control().PageBoxes();
    for (int i = 0; i < 10; ++i)
        boxes->Add()->SetName(QStringLiteral("zz"));
    boxes->Item(1)->SetName(QStringLiteral("banana"));
    boxes->Item(3)->SetName(QStringLiteral("Apple"));
    boxes->Item(2)->SetName(QStringLiteral("Same"));
    boxes->Item(10)->SetName(QStringLiteral("Same"));
    boxes->Item(4)->SetName(QStringLiteral("A&B"));
    boxes->Item(10)->SetSelected(true);

    popups.seam->Dismiss();
    const ShownPopup shown = Show(kPopupView);
    std::vector<int32_t> codes;
    QStringList captions;
    for (size_t i = 5; i < shown.items.size(); ++i) {
        codes.push_back(shown.items[i].code);
        captions << ShownPopup::Plain(shown.items[i].caption);
    }
    EXPECT_EQ(codes, (std::vector<int32_t>{24, 23, 21, -30, 22, 25, 26, 27, 28, 29}));
    EXPECT_EQ(captions.mid(0, 5), QStringList({QStringLiteral("A&B"), QStringLiteral("Apple"),
                                               QStringLiteral("banana"), QStringLiteral("Same"),
                                               QStringLiteral("Same")}));
    // The selected box wears the View menu's check mark.
    EXPECT_TRUE(ByCode(shown, -30)->hasIcon);
    EXPECT_FALSE(ByCode(shown, 22)->hasIcon);

    // Choosing a box selects it alone; no undo step.
    window->Session().ResetUndo();
    popups.seam->ChooseCode(21);
    Show(kPopupView);
    EXPECT_TRUE(boxes->Item(1)->Selected());
    EXPECT_FALSE(boxes->Item(10)->Selected());
    EXPECT_EQ(window->State().LastSelMov, boxes->Item(1));
    EXPECT_EQ(window->State().LastObjectClicked, kClickedPageBox);
    EXPECT_EQ(Control().UndoRedo()->UndoCount(), 0);
    EXPECT_TRUE(window->Session().IsDirty());
}

TEST_F(ViewMenusTest, TheOnlyGroupsEntriesStandInTheMenuAndItsElementsFindIt)
{
    auto group = AddGroup(QStringLiteral("Address"));
    AddText(*group, QStringLiteral("street"));
    auto city = AddText(*group, QStringLiteral("City"));
    AddBarcode(*group, QStringLiteral("zip"));
    window->Session().ResetUndo();

    popups.seam->Choose(QStringLiteral("City"));
    const ShownPopup shown = Show(kPopupView);
    EXPECT_EQ(shown.Captions(),
              QStringList({GetText(104001), GetText(104002), GetText(104003), GetText(104004), QStringLiteral("-"),
                           QStringLiteral("Address"), QStringLiteral("-"), GetText(104007), GetText(104042)}));
    // The kinds with elements are enabled; the texts sorted by name.
    EXPECT_TRUE(shown.items[0].enabled);
    EXPECT_FALSE(shown.items[3].enabled);
    EXPECT_EQ(shown.items[8].caption, QStringLiteral("City"));
    EXPECT_EQ(shown.items[9].caption, QStringLiteral("street"));

    EXPECT_TRUE(city->Selected());
    EXPECT_EQ(window->State().LastSelMov, std::static_pointer_cast<IMoveable>(city));
    EXPECT_EQ(window->State().LastGroupClicked, 1);
    EXPECT_EQ(window->State().LastObjectClicked, kClickedElement);
    EXPECT_EQ(Control().UndoRedo()->UndoCount(), 1);
    EXPECT_EQ(Control().UndoRedo()->DescriptionPrev(), GetText(105002));
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_TRUE(Control().ScreenUpdate());

    // The same from the View top menu, which holds the group's entries.
    TriggerTopMenuItem(kTopMenuView, QStringLiteral("zip"));
    EXPECT_FALSE(city->Selected());
    EXPECT_EQ(window->State().LastSelMov, std::static_pointer_cast<IMoveable>(group->Barcodes()->Item(1)));
    EXPECT_TRUE(group->Barcodes()->Item(1)->Selected());
}

TEST_F(ViewMenusTest, SeveralGroupsGetASubmenuEachAndAChoiceFindsItsOwnGroup)
{
    auto first = AddGroup(QStringLiteral("First"));
    AddText(*first, QStringLiteral("one"));
    auto second = AddGroup(QStringLiteral("Second"));
    auto two = AddText(*second, QStringLiteral("two"));
    AddBarcode(*second, QStringLiteral("code"));
    window->Session().ResetUndo();

    // "two" is element 1 of the second group, like "one" of the first.
    popups.seam->Choose(QStringLiteral("two"));
    ShownPopup shown = Show(kPopupView);
    EXPECT_EQ(shown.Captions(), QStringList({GetText(104001), GetText(104002), GetText(104003), GetText(104004),
                                             QStringLiteral("-"), QStringLiteral("First"), QStringLiteral("Second")}));
    EXPECT_TRUE(shown.Find(QStringLiteral("Second"))->hasSubMenu);
    EXPECT_TRUE(two->Selected());
    EXPECT_FALSE(first->Texts()->Item(1)->Selected());
    EXPECT_EQ(window->State().LastGroupClicked, 2);

    // A group's own entry selects the group; it is then listed as selected.
    popups.seam->Choose(QStringLiteral("Second"));
    Show(kPopupView);
    EXPECT_TRUE(second->Selected());
    EXPECT_FALSE(two->Selected());
    EXPECT_EQ(window->State().LastSelGroup, second);
    EXPECT_EQ(window->State().LastObjectClicked, kClickedLabelCell);
    EXPECT_EQ(Control().UndoRedo()->DescriptionPrev(), GetText(105001));
    EXPECT_EQ(Control().UndoRedo()->UndoCount(), 2);
    popups.seam->Dismiss();
    shown = Show(kPopupView);
    ASSERT_TRUE(ByCode(shown, -2));
    EXPECT_TRUE(ByCode(shown, -2)->hasIcon);
}

TEST_F(ViewMenusTest, HidingAKindHidesItInEveryGroupAndMarksTheJobChanged)
{
    auto first = AddGroup(QStringLiteral("First"));
    auto second = AddGroup(QStringLiteral("Second"));
    const std::vector<std::shared_ptr<Text>> texts = {AddText(*first, QStringLiteral("a")), AddText(*second, QStringLiteral("b")),
                  AddText(*second, QStringLiteral("c"))};
    auto barcode = AddBarcode(*first, QStringLiteral("code"));
    auto box = Control().PageBoxes()->Add();
    window->Session().SetIsDirty(false);

    popups.seam->Choose(GetText(104002));
    Show(kPopupView);
    EXPECT_FALSE(ElementKindVisible()[1]);
    for (const auto &text : texts)
        EXPECT_FALSE(text->Visible());
    EXPECT_TRUE(barcode->Visible());
    EXPECT_TRUE(box->Visible());
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_TRUE(Control().ScreenUpdate());

    // Shown unchecked next time; choosing it again shows them again.
    popups.seam->Choose(GetText(104002));
    EXPECT_FALSE(Show(kPopupView).items[1].checked);
    for (const auto &text : texts)
        EXPECT_TRUE(text->Visible());

    // Page boxes from the View top menu.
    TriggerTopMenuItem(kTopMenuView, ShownPopup::Plain(GetText(104004)));
    EXPECT_FALSE(box->Visible());
    EXPECT_FALSE(ElementKindVisible()[3]);
}

TEST_F(ViewMenusTest, TheViewTopMenuOpenedTwiceHasItsItemsOnce)
{
    auto group = AddGroup(QStringLiteral("Only"));
    AddText(*group, QStringLiteral("text"));
    Control().PageBoxes()->Add();
    const auto items = OpenTopMenu(kTopMenuView);
    EXPECT_EQ(window->Menus().MenuPopupShowing(), 8);
    const auto again = OpenTopMenu(kTopMenuView);
    EXPECT_EQ(again, items);
    // Kinds, separator, one box, separator, the group, separator, Texts.
    EXPECT_EQ(items.size(), 10u);
}

namespace {

struct RecordingTarget final : QObject, IToggleInvisible {
    MenuControl *menu = nullptr;
    std::vector<int32_t> choices;
    int32_t itemsWhenCalled = -1;
    void ToggleInvisible(int32_t choice) override
    {
        choices.push_back(choice);
        itemsWhenCalled = menu->Count();
    }
};

} // namespace

TEST_F(ViewMenusTest, HiddenItemsPopupCallsItsTargetOnlyForAChoiceAndClearsIt)
{
    MenuControl &menu = window->Menus().XPMenu();
    const int32_t before = menu.Count();
    RecordingTarget target;
    target.menu = &menu;

    SetToggleInvisibleTarget(&target);
    window->Menus().SetMenuPopupShowing(5);
    popups.seam->Dismiss();
    ShownPopup shown = Show(kPopupHiddenItems);
    EXPECT_EQ(shown.Captions(), QStringList({GetText(104068), GetText(104069), GetText(104070)}));
    EXPECT_TRUE(target.choices.empty());
    EXPECT_EQ(ToggleInvisibleTarget(), nullptr);
    EXPECT_EQ(menu.Count(), before);

    SetToggleInvisibleTarget(&target);
    popups.seam->ChooseCode(2);
    Show(kPopupHiddenItems);
    EXPECT_EQ(target.choices, std::vector<int32_t>{2});
    // The popup's branch was gone before the window acted.
    EXPECT_EQ(target.itemsWhenCalled, before);
    EXPECT_EQ(ToggleInvisibleTarget(), nullptr);

    // A window closed before its popup showed is not called.
    {
        RecordingTarget gone;
        SetToggleInvisibleTarget(&gone);
    }
    EXPECT_EQ(ToggleInvisibleTarget(), nullptr);
    popups.seam->ChooseCode(1);
    Show(kPopupHiddenItems);
    EXPECT_EQ(target.choices.size(), 1u);
}

} // namespace KV_UNITY_ID
