// The menu control: one table of menu items that holds the main window's
// menu bar and every popup menu, mirrored into QMenuBar, QMenu and QAction.
// Builders add items with AddItem and address them by their 1-based index or
// by a text key; an item that receives children becomes a submenu. The
// control turns menu activity into its events: Click for a chosen item,
// InitPopupMenu when a menu is about to open, DrawItem to ask the host for an
// item's icon, WinIniChange after the system settings changed.
//
// Items are drawn by the Qt style: the text after a caption's Tab shows in
// the shortcut column (it is not bound as a key), "&" marks the access key,
// checked items show a check mark (or the host's icon in its place), the
// default item is bold, disabled items are greyed, "-" is a separator.
#pragma once

#include "platform/Event.h"

#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace Quillmark5 {

// Outside text (a printer, file, layout or field name) as part of a menu
// caption: it shows as it is, "&", "|" and "^" included, and a Tab does not
// open the shortcut column. wholeCaption: the text is the item's whole
// caption, so a lone "-" must stay an item instead of becoming a separator.
QString MenuLiteral(const QString &text, bool wholeCaption = false);

class MenuControl {
public:
    // Top-level items go into bar; without a bar they are kept in a hidden
    // holder. owner is the window that popup menus belong to.
    explicit MenuControl(QMenuBar *bar = nullptr, QWidget *owner = nullptr);
    ~MenuControl();
    MenuControl(const MenuControl &) = delete;
    MenuControl &operator=(const MenuControl &) = delete;

    // A reference to an item: a number (or a text that reads as one) is a
    // 1-based index, valid in 1..Count(); any other text selects the first
    // item with exactly that key. A reference that selects nothing makes
    // getters answer 0, "" or false and setters do nothing.
    using Ref = QVariant;

    // Appends an item under the item at parentIndex (top level for 0 or
    // less, and always for the first item). A caption's part after its first
    // Tab is the shortcut text; "-" makes a separator. Returns the new index,
    // or 0 when key is not empty and another item has it. A parentIndex
    // beyond the table raises error 9.
    int32_t AddItem(const QString &caption, const QString &key = QString(), const QString &helpText = QString(),
                    int32_t itemData = 0, int32_t parentIndex = 0, bool checked = false, bool enabled = true,
                    bool visible = true);
    // Stores the values given and shows the item again in its place.
    // Always 0.
    int32_t ReplaceItem(const Ref &ref, std::optional<QString> caption = std::nullopt,
                        std::optional<QString> helpText = std::nullopt, std::optional<int32_t> itemData = std::nullopt,
                        std::optional<bool> checked = std::nullopt, std::optional<bool> enabled = std::nullopt,
                        std::optional<bool> visible = std::nullopt);
    // Removes the item with all its descendants; later indexes move down.
    void RemoveItem(const Ref &ref);
    // Removes every descendant of the item, which keeps its (now empty)
    // submenu. Returns the item's index afterwards, 0 when ref selects none.
    int32_t ClearSubMenusOfItem(const Ref &ref);
    // Empties the table.
    void Clear();
    int32_t Count() const { return int32_t(items_.size()); }

    QString Caption(const Ref &ref) const;
    void SetCaption(const Ref &ref, const QString &caption);
    bool Enabled(const Ref &ref) const;
    void SetEnabled(const Ref &ref, bool enabled);
    bool Checked(const Ref &ref) const;
    void SetChecked(const Ref &ref, bool checked);
    bool MenuVisible(const Ref &ref) const;
    void SetMenuVisible(const Ref &ref, bool visible);
    QString HelpText(const Ref &ref) const;
    void SetHelpText(const Ref &ref, const QString &text);
    int32_t HelpID(const Ref &ref) const;
    void SetHelpID(const Ref &ref, int32_t id);
    int32_t ItemData(const Ref &ref) const;
    void SetItemData(const Ref &ref, int32_t data);
    QString MenuTag(const Ref &ref) const;
    void SetMenuTag(const Ref &ref, const QString &tag);
    QString MenuShortcut(const Ref &ref) const;
    void SetMenuShortcut(const Ref &ref, const QString &shortcut);
    bool MenuDefault(const Ref &ref) const;
    void SetMenuDefault(const Ref &ref, bool isDefault);
    // The access character (after the first "&"), upper-cased; "" for none.
    QString Mnemonic(const Ref &ref) const;
    // By index only; an index outside 1..Count() raises error 9.
    QString MenuKey(int32_t index) const;
    // Stores key when it passes the key test (empty, or no item has it).
    void SetMenuKey(int32_t index, const QString &key);
    int32_t MenuIndex(const Ref &ref) const { return Resolve(ref); }
    bool MenuExists(const Ref &ref) const { return Resolve(ref) != 0; }
    // The item's identifier (unique in the table, stable while it lives),
    // 0 for none; IndexForID gives the item's current index back.
    int32_t IDForIndex(const Ref &ref) const;
    int32_t IndexForID(int32_t id) const;

    // Hierarchy: siblings share a parent; all top-level items are siblings.
    int32_t ParentItem(const Ref &ref) const;
    int32_t UltimateParent(const Ref &ref) const;
    int32_t FirstChild(const Ref &ref) const;
    int32_t NextSibling(const Ref &ref) const;
    int32_t SiblingCount(const Ref &ref) const;
    bool HasChildren(const Ref &ref) const { return FirstChild(ref) != 0; }
    // The captions from level startLevel (top level is 1) down to the item,
    // each followed by separator, with the last character dropped.
    QString HierarchyPath(const Ref &ref, int32_t startLevel = 1, const QString &separator = QString()) const;

    // Shows the submenu of ref at the mouse cursor through the popup seam and
    // waits. Returns the chosen item's index, raising Click with it once; 0
    // when the menu was dismissed, the item has no children or another popup
    // is open.
    int32_t ShowPopupMenu(const Ref &ref);
    // True while ShowPopupMenu waits for a choice.
    bool PopupOpen() const { return trackingPopup_ > 0; }

    // The menu font: the style's font of menus.
    QFont GetMenuFontHandle() const;

    // The window's system settings changed: every entry is shown again with
    // the current fonts, then WinIniChange is raised.
    void SettingsChanged();

    // The Qt objects that mirror an item: its action (in its parent's menu
    // or the bar) and its submenu (none until it has had children).
    QAction *ActionOf(const Ref &ref) const;
    QMenu *SubMenuOf(const Ref &ref) const;
    // The item whose action is action, 0 for none.
    int32_t IndexOfAction(const QAction *action) const;

    // Appearance the host sets. Menus are drawn by the style; these values
    // are kept for the host and draw nothing of their own, except CheckIcon
    // (drawn for checked items without an icon of the host) and
    // EnableIconDrawing (off: host icons are not shown).
    int32_t HighlightStyle() const { return highlightStyle_; }
    void SetHighlightStyle(int32_t style) { highlightStyle_ = style; }
    uint32_t HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(uint32_t color) { highlightColor_ = color; }
    uint32_t BorderColor() const { return borderColor_; }
    void SetBorderColor(uint32_t color) { borderColor_ = color; }
    uint32_t Forecolor() const { return foreColor_; }
    void SetForecolor(uint32_t color) { foreColor_ = color; }
    uint32_t HighlightForeColor() const { return highlightForeColor_; }
    void SetHighlightForeColor(uint32_t color) { highlightForeColor_ = color; }
    bool ShadowXPHighlight() const { return shadowXPHighlight_; }
    void SetShadowXPHighlight(bool on) { shadowXPHighlight_ = on; }
    bool ShadowXPHighlightTopMenu() const { return shadowXPHighlightTopMenu_; }
    void SetShadowXPHighlightTopMenu(bool on) { shadowXPHighlightTopMenu_ = on; }
    uint32_t LineColor() const { return lineColor_; }
    void SetLineColor(uint32_t color) { lineColor_ = color; }
    uint32_t ShadowColor() const { return shadowColor_; }
    void SetShadowColor(uint32_t color) { shadowColor_ = color; }
    uint32_t TopMenuBackcolorLeft() const { return topMenuBackcolorLeft_; }
    void SetTopMenuBackcolorLeft(uint32_t color) { topMenuBackcolorLeft_ = color; }
    uint32_t TopMenuBackcolorRight() const { return topMenuBackcolorRight_; }
    void SetTopMenuBackcolorRight(uint32_t color) { topMenuBackcolorRight_ = color; }
    uint32_t xpIconAreaBackcolorLeft() const { return iconAreaBackcolorLeft_; }
    void SetxpIconAreaBackcolorLeft(uint32_t color) { iconAreaBackcolorLeft_ = color; }
    uint32_t xpIconAreaBackcolorRight() const { return iconAreaBackcolorRight_; }
    void SetxpIconAreaBackcolorRight(uint32_t color) { iconAreaBackcolorRight_ = color; }
    bool HighlightCheckedItems() const { return highlightCheckedItems_; }
    void SetHighlightCheckedItems(bool on) { highlightCheckedItems_ = on; }
    bool EnableIconDrawing() const { return enableIconDrawing_; }
    void SetEnableIconDrawing(bool on) { enableIconDrawing_ = on; }
    QIcon CheckIcon() const { return checkIcon_; }
    void SetCheckIcon(const QIcon &icon) { checkIcon_ = icon; }

    // A menu item was chosen: its index.
    platform::Event<int32_t> Click;
    // A menu is about to open: the index of the item that owns it.
    platform::Event<int32_t> InitPopupMenu;
    // The system settings changed (after the control showed its items again).
    platform::Event<> WinIniChange;
    // An item is about to be shown: its index, whether it is on the menu
    // bar, selected, checked, enabled, a separator, and its icon, which the
    // host may set.
    platform::Event<int32_t, bool, bool, bool, bool, bool, QIcon &> DrawItem;

private:
    struct Item {
        QString HelpText;
        QString Caption;
        QString Mnemonic;
        QString Shortcut;
        QString Key;
        QString Tag;
        int32_t Id = 0;
        int32_t ItemData = 0;
        int32_t ParentId = 0;
        bool Checked = false;
        bool Enabled = true;
        bool Visible = true;
        bool BarBreak = false;
        bool ColumnBreak = false;
        bool IsDefault = false;
        int32_t HelpContextId = 0;
        QPointer<QAction> action;
        QPointer<QMenu> subMenu;
    };

    int32_t Resolve(const Ref &ref) const;
    const Item *Find(const Ref &ref) const;
    Item *Find(const Ref &ref);
    bool KeyAccepted(const QString &key) const;
    int32_t AllocateId();
    int32_t IndexOfId(int32_t id) const;
    void SetItemCaption(Item &item, const QString &text);
    void Insert(Item &item);
    void Refresh(Item &item);
    QWidget *Container(const Item &item);
    void RemoveAt(int32_t index);
    void PrepareMenu(QMenu *menu);
    void OnTriggered(QAction *action);

    std::vector<Item> items_;
    int32_t lastId_ = 0;
    int32_t trackingPopup_ = 0;
    QPointer<QMenuBar> bar_;
    QPointer<QWidget> owner_;
    std::unique_ptr<QWidget> holder_;
    std::unique_ptr<QObject> context_;

    int32_t highlightStyle_ = 0;
    uint32_t highlightColor_ = 14073525;
    uint32_t borderColor_ = 7021576;
    uint32_t foreColor_ = 0;
    uint32_t highlightForeColor_ = 0;
    bool shadowXPHighlight_ = true;
    bool shadowXPHighlightTopMenu_ = true;
    uint32_t lineColor_ = 0;
    uint32_t shadowColor_ = 0;
    uint32_t topMenuBackcolorLeft_ = 0x8000000F;
    uint32_t topMenuBackcolorRight_ = 0x8000000F;
    uint32_t iconAreaBackcolorLeft_ = 14281196;
    uint32_t iconAreaBackcolorRight_ = 0xFFFFFF;
    bool highlightCheckedItems_ = false;
    bool enableIconDrawing_ = true;
    QIcon checkIcon_;
};

} // namespace Quillmark5
