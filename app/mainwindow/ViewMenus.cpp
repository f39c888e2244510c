// The View, Zoom and hidden-items menus.
#include "app/mainwindow/ViewMenus.h"
#include "app/mainwindow/StatusPanels.h"

#include "app/mainwindow/MainWindow.h"
#include "app/menus/MenuControl.h"
#include "app/menus/PopupCall.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/PopupMenu.h"
#include "app/menus/ToggleInvisible.h"
#include "app/selection/SelectionGestures.h"
#include "app/shell/ModifierKeys.h"
#include "app/shell/TextTable.h"
#include "app/widgets/ArraySorts.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Texts.h"
#include "engine/preview/PreviewTypes.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

namespace Quillmark5 {

namespace {

using kvLabelPrinter5::LabelGroup;
using kvLabelPrinter5::LabelPrinter;
using kvLabelPrinter5::kvZMLabel;
using kvLabelPrinter5::kvZMPageWidth;
using kvLabelPrinter5::kvZMPercentage;
using kvLabelPrinter5::kvZMWholePage;

const QString kGroupTag = QStringLiteral("GROUP");
const QString kElementTag = QStringLiteral("ELEMENT");

// Page boxes are listed with their Index moved past the kind items.
constexpr int32_t kPageBoxCodeOffset = 20;

// The zoom steps of the menu and its limits.
constexpr int32_t kZoomStep = 25;
constexpr int32_t kZoomMin = 25;
constexpr int32_t kZoomMax = 1600;
constexpr int32_t kZoomInCode = -1;
constexpr int32_t kZoomOutCode = -2;

constexpr int32_t kViewPopups[] = {kPopupView, kPopupZoom, kPopupHiddenItems};

// A name as a whole menu caption, shown as it is.
QString NameCaption(const QString &name) { return MenuLiteral(name, true); }

// One entry of a list: its name and the index that becomes its code.
struct NamedEntry {
    QString name;
    int32_t index = 0;
    bool selected = false;
};

// Sorts by name without regard to letter case; equal names by their index
// compared as text (10 before 2). Each entry is sorted as the name, a
// character 0 and the index, split again at the last character 0.
std::vector<NamedEntry> SortedByName(const std::vector<NamedEntry> &entries)
{
    std::vector<QString> keys;
    keys.reserve(entries.size());
    for (const NamedEntry &entry : entries)
        keys.push_back(entry.name + QChar(0) + QString::number(entry.index));
    SortStrings(keys, true, true);
    std::vector<NamedEntry> sorted;
    sorted.reserve(entries.size());
    for (const QString &key : keys) {
        const qsizetype split = key.lastIndexOf(QChar(0));
        const int32_t index = key.mid(split + 1).toInt();
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [index](const NamedEntry &entry) { return entry.index == index; });
        sorted.push_back({key.left(split), index, found != entries.end() && found->selected});
    }
    return sorted;
}

// Adds the sorted entries under parent: code the index plus offset,
// negative for a selected entry (drawn with the check mark).
void AddSortedEntries(MenuControl &menu, int32_t parent, const std::vector<NamedEntry> &entries, int32_t offset,
                      const QString &tag)
{
    for (const NamedEntry &entry : SortedByName(entries)) {
        const int32_t code = entry.index + offset;
        const int32_t item =
            menu.AddItem(NameCaption(entry.name), QString(), QString(), entry.selected ? -code : code, parent);
        if (!tag.isEmpty())
            menu.SetMenuTag(item, tag);
    }
}

template <typename Collection> std::vector<NamedEntry> ElementEntries(const Collection &collection)
{
    std::vector<NamedEntry> entries;
    for (const auto &entry : collection)
        entries.push_back({entry.item->Name(), entry.item->ElementIndex(), entry.item->Selected()});
    return entries;
}

// A group's entries: the group itself, then, when it holds elements, its
// texts, barcodes and graphics in submenus of their own.
void AddGroupEntries(MenuControl &menu, int32_t parent, const LabelGroup &group)
{
    const int32_t index = group.Index();
    const int32_t item =
        menu.AddItem(NameCaption(group.Name()), QString(), QString(), group.Selected() ? -index : index, parent);
    menu.SetMenuTag(item, kGroupTag);
    if (group.LabelElements()->Count() == 0)
        return;
    menu.AddItem(QStringLiteral("-"), QString(), QString(), 0, parent);
    const struct {
        int32_t text;
        std::vector<NamedEntry> entries;
    } kinds[] = {
        {104007, ElementEntries(*group.Texts())},
        {104042, ElementEntries(*group.Barcodes())},
        {110876, ElementEntries(*group.Graphics())},
    };
    for (const auto &kind : kinds) {
        if (kind.entries.empty())
            continue;
        const int32_t sub = menu.AddItem(GetText(kind.text), QString(), QString(), 0, parent);
        AddSortedEntries(menu, sub, kind.entries, 0, kElementTag);
    }
}

std::shared_ptr<LabelGroup> GroupWithIndex(const LabelPrinter &control, int32_t index)
{
    for (const auto &group : *control.LabelGroups())
        if (group->Index() == index)
            return group;
    return nullptr;
}

// Sets Visible of every element of kind in every group.
void SetKindVisible(const LabelPrinter &control, int32_t kind, bool visible)
{
    for (const auto &group : *control.LabelGroups())
        for (const auto &element : group->LabelElementList())
            if (int32_t(element->MoveableType()) == kind)
                element->SetVisible(visible);
}

// The preview's ScreenUpdate goes back on when a command leaves early.
struct ScreenUpdateOn {
    LabelPrinter &control;
    ~ScreenUpdateOn()
    {
        try {
            control.SetScreenUpdate(true);
        } catch (const std::exception &) {
        }
    }
};

// A dual-mode builder's menu: with parent 0 a new popup, whose root becomes
// the parent; otherwise the top menu at parent, and no popup.
std::unique_ptr<PopupMenu> PopupWhenNoParent(MenuControl &menu, int32_t *iconSet, int32_t &parent)
{
    if (parent != 0)
        return nullptr;
    auto popup = std::make_unique<PopupMenu>(menu, iconSet);
    parent = popup->Root();
    return popup;
}

// Adds an item under parent with the popup conventions: no key, no help.
auto ItemAdder(MenuControl &menu, int32_t parent)
{
    return [&menu, parent](const QString &caption, int32_t code, bool checked = false, bool enabled = true) {
        return menu.AddItem(caption, QString(), QString(), code, parent, checked, enabled);
    };
}

} // namespace

// What a View item leaves to do once the screen updates again: the editor
// of a group or of the element chosen with Ctrl held.
struct ViewMenus::ViewChoice {
    std::shared_ptr<LabelGroup> editGroup;
    bool editElement = false;
};

ViewMenus::ViewMenus(MainWindow &window, MenuControl &menu) : window_(window), menu_(menu)
{
    RegisterPopupBuilder(kPopupView, [this](const PopupCall &) { BuildGroupElementPopup(0); });
    RegisterPopupBuilder(kPopupZoom, [this](const PopupCall &) { BuildZoomPopup(0); });
    RegisterPopupBuilder(kPopupHiddenItems, [](const PopupCall &call) { ShowHiddenItemsPopup(call); });
    // The builders act on this window: they go with it, unless another
    // window has taken over the popups meanwhile.
    builders_ = std::shared_ptr<void>(nullptr, [menu = &menu_](void *) {
        if (PopupHostMenu() != menu)
            return;
        for (int32_t number : kViewPopups)
            RegisterPopupBuilder(number, {});
    });
}

ViewMenus::~ViewMenus() = default;

void ViewMenus::BuildGroupElementPopup(int32_t parent)
{
    const auto popup = PopupWhenNoParent(menu_, &window_.State().MenuPopupShowing, parent);
    AddKindItems(parent);
    AddGroupItems(parent);
    if (popup) {
        const int32_t chosen = popup->Show(8);
        if (chosen)
            ViewMenuCommand(chosen);
    }
}

// The kinds shown, then the page boxes by name.
void ViewMenus::AddKindItems(int32_t parent)
{
    LabelPrinter &control = *window_.lbpMain();
    const auto boxes = control.PageBoxes();
    const bool hasGroups = control.LabelGroups()->Count() > 0;
    const bool hasBoxes = boxes->Count() > 0;
    const auto &visible = ElementKindVisible();
    const auto add = ItemAdder(menu_, parent);

    add(GetText(104001), kvLabelPrinter5::kvET_Barcode, visible[0], hasGroups);
    add(GetText(104002), kvLabelPrinter5::kvET_Text, visible[1], hasGroups);
    add(GetText(104003), kvLabelPrinter5::kvET_Graphic, visible[2], hasGroups);
    add(GetText(104004), kvLabelPrinter5::kvET_PageBox, visible[3], hasBoxes);
    if (hasGroups || hasBoxes)
        add(QStringLiteral("-"), 0);
    if (hasBoxes) {
        std::vector<NamedEntry> entries;
        for (const auto &entry : *boxes)
            entries.push_back({entry.item->Name(), entry.item->Index(), entry.item->Selected()});
        AddSortedEntries(menu_, parent, entries, kPageBoxCodeOffset, QString());
    }
    if (hasBoxes && hasGroups)
        add(QStringLiteral("-"), 0);
}

void ViewMenus::AddGroupItems(int32_t parent)
{
    const auto groups = window_.lbpMain()->LabelGroups();
    if (groups->Count() == 1) {
        // The only group's entries stand in the menu itself, which carries
        // the group's index for the element choices below it.
        const auto &group = *groups->begin();
        menu_.SetItemData(parent, group->Index());
        AddGroupEntries(menu_, parent, *group);
        return;
    }
    menu_.SetItemData(parent, 0);
    const auto add = ItemAdder(menu_, parent);
    for (const auto &group : *groups)
        AddGroupEntries(menu_, add(NameCaption(group->Name()), group->Index()), *group);
}

void ViewMenus::ViewMenuCommand(int32_t item)
{
    if (item < 1 || item > menu_.Count())
        return;
    LabelPrinter &control = *window_.lbpMain();
    ViewChoice choice;
    {
        ScreenUpdateOn screenUpdateOn{control};
        control.SetScreenUpdate(false);
        choice = ApplyViewChoice(item);
        window_.StatusPanels().UpdateViewPanel();
    }
    window_.Session().SetIsDirty(true);
    if (choice.editGroup)
        window_.Dialogs().SetLabelGroup(choice.editGroup, QString(), 0);
    else if (choice.editElement)
        window_.Dialogs().SetMoveable();
}

ViewMenus::ViewChoice ViewMenus::ApplyViewChoice(int32_t item)
{
    LabelPrinter &control = *window_.lbpMain();
    const QString tag = menu_.MenuTag(item);
    const int32_t code = std::abs(menu_.ItemData(item));
    ViewChoice choice;
    if (tag == kGroupTag) {
        if (const auto group = GroupWithIndex(control, code)) {
            window_.Gestures().SelectOnlyGroup(group);
            if (IsCtrlDown())
                choice.editGroup = group;
        }
    } else if (tag == kElementTag) {
        choice = SelectElementItem(item, code);
    } else if (code >= kvLabelPrinter5::kvET_Barcode && code <= kvLabelPrinter5::kvET_PageBox) {
        ToggleKind(code);
    } else if (code > kPageBoxCodeOffset && code <= control.PageBoxes()->Count() + kPageBoxCodeOffset) {
        window_.Gestures().SelectOnlyPageBox(control.PageBoxes()->Item(code - kPageBoxCodeOffset));
        control.SetScreenUpdate(true);
        if (IsCtrlDown())
            window_.Dialogs().SetMoveable();
    }
    return choice;
}

ViewMenus::ViewChoice ViewMenus::SelectElementItem(int32_t item, int32_t code)
{
    // The group is the element's kind submenu's parent: the group's own
    // submenu, or the menu that holds the only group.
    const int32_t groupItem = menu_.ParentItem(menu_.ParentItem(item));
    const auto group = GroupWithIndex(*window_.lbpMain(), std::abs(menu_.ItemData(groupItem)));
    const auto elements = group ? group->LabelElements() : nullptr;
    ViewChoice choice;
    if (elements && code >= 1 && code <= elements->Count()) {
        window_.Gestures().SelectOnlyElement(group->Index(), elements->Item(code));
        choice.editElement = IsCtrlDown();
    }
    return choice;
}

void ViewMenus::ToggleKind(int32_t code)
{
    LabelPrinter &control = *window_.lbpMain();
    bool &shown = ElementKindVisible()[size_t(code - 1)];
    shown = !shown;
    if (code == kvLabelPrinter5::kvET_PageBox) {
        for (const auto &entry : *control.PageBoxes())
            entry.item->SetVisible(shown);
    } else {
        SetKindVisible(control, code, shown);
    }
}

void ViewMenus::BuildZoomPopup(int32_t parent)
{
    int32_t &iconSet = window_.State().MenuPopupShowing;
    const auto popup = PopupWhenNoParent(menu_, &iconSet, parent);
    // No icons in the Zoom menu, as a popup or in the menu bar.
    iconSet = 0;
    const int32_t mode = window_.lbpMain()->ZoomMode();
    const int32_t zoom = window_.lbpMain()->Zoom();
    const auto add = ItemAdder(menu_, parent);

    add(GetText(104065), kvZMLabel, mode == kvZMLabel);
    add(GetText(104066), kvZMWholePage, mode == kvZMWholePage);
    add(GetText(104067), kvZMPageWidth, mode == kvZMPageWidth);
    add(QStringLiteral("-"), 0);
    AddZoomSteps(parent, mode, zoom);
    add(QStringLiteral("-"), 0);
    const QString zoomText = GetText(110126).trimmed();
    add(zoomText + QStringLiteral(" +\t(NUM +)"), kZoomInCode, false, zoom <= kZoomMax - kZoomStep);
    add(zoomText + QStringLiteral(" -\t(NUM -)"), kZoomOutCode, false, zoom >= kZoomMin + kZoomStep);

    if (popup) {
        const int32_t chosen = popup->Show(0);
        if (chosen)
            ZoomMenuCommand(chosen);
    }
}

// The fixed percentages, the one in effect checked.
void ViewMenus::AddZoomSteps(int32_t parent, int32_t mode, int32_t zoom)
{
    const auto add = ItemAdder(menu_, parent);
    const struct {
        int32_t from, to, step;
    } ranges[] = {{25, 100, 25}, {150, 300, 50}, {400, 500, 100}, {600, 800, 200}, {1600, 1600, 1}};
    for (const auto &range : ranges) {
        for (int32_t percent = range.from; percent <= range.to; percent += range.step) {
            const int32_t item = add(QString::number(percent) + QLatin1Char('%'), 0,
                                     mode == kvZMPercentage && zoom == percent);
            menu_.SetMenuTag(item, QString::number(percent));
        }
    }
}

void ViewMenus::ZoomMenuCommand(int32_t item)
{
    MenuControl &menu = menu_;
    if (item < 1 || item > menu.Count())
        return;
    LabelPrinter &control = *window_.lbpMain();
    const int32_t code = menu.ItemData(item);
    ScreenUpdateOn screenUpdateOn{control};
    // A zoom that cannot be applied is left as it is.
    try {
        control.SetScreenUpdate(false);
        if (code >= 1) {
            control.SetZoomMode(code);
        } else if (code == kZoomInCode || code == kZoomOutCode) {
            // From the zoom in effect, whatever the mode.
            const int32_t current = control.Zoom();
            const int32_t next = code == kZoomInCode ? std::min(current + kZoomStep, kZoomMax)
                                                     : std::max(current - kZoomStep, kZoomMin);
            control.SetZoomMode(kvZMPercentage);
            control.SetZoom(int16_t(next));
        } else {
            bool ok = false;
            const int32_t percent = menu.MenuTag(item).toInt(&ok);
            if (ok && percent >= kZoomMin && percent <= kZoomMax) {
                control.SetZoomMode(kvZMPercentage);
                control.SetZoom(int16_t(percent));
            }
        }
    } catch (const std::exception &) {
    }
}

} // namespace Quillmark5
