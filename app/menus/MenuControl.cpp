#include "app/menus/MenuControl.h"

#include "app/menus/AfterHandlers.h"
#include "app/menus/PopupPlace.h"
#include "app/menus/PopupSeam.h"
#include "app/shell/TabMnemonics.h"
#include "platform/ComError.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaType>
#include <cmath>

namespace Quillmark5 {

namespace {

// Takes the column-break marker out of text: a doubled marker stands for one
// literal character and sets no break; else the first marker is removed and
// sets the break.
bool TakeMarker(QString &text, QChar marker)
{
    const QString doubled = QString(2, marker);
    if (text.contains(doubled)) {
        text.replace(doubled, QString(marker));
        return false;
    }
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return false;
    text.remove(at, 1);
    return true;
}

QString MnemonicOf(const QString &text)
{
    const QChar key = CaptionAccessKey(text);
    return key.isNull() ? QString() : QString(key.toUpper());
}

bool IsSeparatorCaption(const QString &caption) { return caption.trimmed() == QLatin1String("-"); }

} // namespace

QString MenuLiteral(const QString &text, bool wholeCaption)
{
    QString literal;
    literal.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == u'&' || c == u'|' || c == u'^')
            literal += c;
        literal += c == u'\t' ? QChar(u' ') : c;
    }
    if (wholeCaption && IsSeparatorCaption(literal))
        literal.prepend(u'&');
    return literal;
}

MenuControl::MenuControl(QMenuBar *bar, QWidget *owner)
    : bar_(bar), owner_(owner), context_(std::make_unique<QObject>())
{
    if (!bar)
        holder_ = std::make_unique<QWidget>();
}

MenuControl::~MenuControl()
{
    // Menus may belong to the owner window; take them down with the control.
    for (Item &item : items_) {
        delete item.subMenu.data();
        delete item.action.data();
    }
}

int32_t MenuControl::Resolve(const Ref &ref) const
{
    if (!ref.isValid())
        return 0;
    const int type = ref.metaType().id();
    bool number = false;
    double value = 0;
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        const QString text = ref.toString();
        value = text.trimmed().toDouble(&number);
        if (!number) {
            for (size_t i = 0; i < items_.size(); ++i) {
                if (items_[i].Key == text)
                    return int32_t(i) + 1;
            }
            return 0;
        }
    } else {
        value = ref.toDouble(&number);
        if (!number)
            return 0;
    }
    if (!std::isfinite(value))
        return 0;
    const double index = std::nearbyint(value);
    return index >= 1 && index <= double(items_.size()) ? int32_t(index) : 0;
}

const MenuControl::Item *MenuControl::Find(const Ref &ref) const
{
    const int32_t index = Resolve(ref);
    return index ? &items_[size_t(index - 1)] : nullptr;
}

MenuControl::Item *MenuControl::Find(const Ref &ref)
{
    const int32_t index = Resolve(ref);
    return index ? &items_[size_t(index - 1)] : nullptr;
}

bool MenuControl::KeyAccepted(const QString &key) const
{
    if (key.trimmed().isEmpty())
        return true;
    for (const Item &item : items_) {
        if (item.Key == key)
            return false;
    }
    return true;
}

int32_t MenuControl::AllocateId()
{
    if (lastId_ < Count())
        lastId_ = Count();
    else
        ++lastId_;
    while (IndexOfId(lastId_) != 0)
        ++lastId_;
    return lastId_;
}

int32_t MenuControl::IndexOfId(int32_t id) const
{
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].Id == id)
            return int32_t(i) + 1;
    }
    return 0;
}

void MenuControl::SetItemCaption(Item &item, const QString &text)
{
    if (text == QLatin1String("-")) {
        item.Caption = text;
        return;
    }
    QString caption = text;
    item.BarBreak = TakeMarker(caption, QLatin1Char('|'));
    item.ColumnBreak = TakeMarker(caption, QLatin1Char('^'));
    const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        item.Shortcut = caption.mid(tab + 1);
        caption.truncate(tab);
    } else {
        item.Shortcut.clear();
    }
    item.Caption = caption;
    item.Mnemonic = MnemonicOf(caption);
}

int32_t MenuControl::AddItem(const QString &caption, const QString &key, const QString &helpText, int32_t itemData,
                             int32_t parentIndex, bool checked, bool enabled, bool visible)
{
    if (!KeyAccepted(key))
        return 0;
    if (!items_.empty() && parentIndex > Count())
        platform::RaiseRuntimeError(9);
    const int32_t parentId = !items_.empty() && parentIndex > 0 ? items_[size_t(parentIndex - 1)].Id : 0;
    items_.push_back(Item());
    const int32_t index = Count();
    const int32_t id = AllocateId();
    Item &item = items_.back();
    item.Id = id;
    SetItemCaption(item, caption);
    item.Mnemonic = MnemonicOf(caption);
    item.HelpText = helpText;
    item.ParentId = parentId;
    item.ItemData = itemData;
    item.Visible = visible;
    item.Checked = checked;
    item.Enabled = enabled;
    item.Key = key.trimmed().isEmpty() ? QString() : key;
    Insert(item);
    return index;
}

QWidget *MenuControl::Container(const Item &item)
{
    if (item.ParentId == 0)
        return bar_ ? static_cast<QWidget *>(bar_.data()) : holder_.get();
    const int32_t parentIndex = IndexOfId(item.ParentId);
    if (parentIndex == 0)
        return nullptr;
    Item &parent = items_[size_t(parentIndex - 1)];
    if (!parent.subMenu) {
        auto *menu = new QMenu(owner_);
        parent.subMenu = menu;
        QObject::connect(menu, &QMenu::aboutToShow, context_.get(), [this, guard = QPointer<QMenu>(menu)] {
            if (guard)
                PrepareMenu(guard);
        });
        if (parent.action)
            parent.action->setMenu(menu);
    }
    return parent.subMenu;
}

void MenuControl::Insert(Item &item)
{
    const int32_t id = item.Id;
    QWidget *container = Container(item);
    // Creating the parent's submenu does not move items, but look the item up
    // again to be safe.
    Item &target = items_[size_t(IndexOfId(id) - 1)];
    auto *action = new QAction(context_.get());
    target.action = action;
    QObject::connect(action, &QAction::triggered, context_.get(), [this, guard = QPointer<QAction>(action)] {
        if (guard)
            OnTriggered(guard);
    });
    Refresh(target);
    if (container)
        container->addAction(action);
}

void MenuControl::Refresh(Item &item)
{
    QAction *action = item.action;
    if (!action)
        return;
    const bool separator = IsSeparatorCaption(item.Caption);
    action->setSeparator(separator);
    // A separator with a text is drawn as a section heading.
    if (separator)
        action->setText(QString());
    else if (item.ParentId == 0 || item.Shortcut.trimmed().isEmpty())
        action->setText(item.Caption.trimmed());
    else
        action->setText(item.Caption.trimmed() + QLatin1Char('\t') + item.Shortcut.trimmed());
    action->setCheckable(item.Checked);
    action->setChecked(item.Checked);
    action->setEnabled(item.Enabled);
    action->setVisible(item.Visible);
    action->setData(item.ItemData);
    action->setStatusTip(item.HelpText);
    QFont font;
    if (item.IsDefault)
        font.setBold(true);
    action->setFont(font);
    if (item.subMenu && action->menu() != item.subMenu)
        action->setMenu(item.subMenu.data());
}

int32_t MenuControl::ReplaceItem(const Ref &ref, std::optional<QString> caption, std::optional<QString> helpText,
                                 std::optional<int32_t> itemData, std::optional<bool> checked,
                                 std::optional<bool> enabled, std::optional<bool> visible)
{
    Item *item = Find(ref);
    if (!item)
        return 0;
    if (caption)
        SetItemCaption(*item, *caption);
    if (helpText)
        item->HelpText = *helpText;
    if (itemData)
        item->ItemData = *itemData;
    if (checked)
        item->Checked = *checked;
    if (enabled)
        item->Enabled = *enabled;
    if (visible)
        item->Visible = *visible;
    Refresh(*item);
    return 0;
}

void MenuControl::RemoveAt(int32_t index)
{
    if (index < 1 || index > Count())
        return;
    std::vector<bool> removed(items_.size(), false);
    // The item and its descendants, level by level.
    std::vector<int32_t> parents{items_[size_t(index - 1)].Id};
    removed[size_t(index - 1)] = true;
    while (!parents.empty()) {
        const int32_t parent = parents.back();
        parents.pop_back();
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!removed[i] && items_[i].ParentId == parent) {
                removed[i] = true;
                parents.push_back(items_[i].Id);
            }
        }
    }
    std::vector<Item> kept;
    kept.reserve(items_.size());
    int32_t highest = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        Item &item = items_[i];
        if (!removed[i]) {
            highest = std::max(highest, item.Id);
            kept.push_back(std::move(item));
            continue;
        }
        if (QAction *action = item.action) {
            // Menus and actions may be in the middle of their own signal
            // (a command that rebuilds the menus, from a dialog it opened):
            // they leave their menus now and go when it is done.
            for (QObject *widget : action->associatedObjects()) {
                if (auto *w = qobject_cast<QWidget *>(widget))
                    w->removeAction(action);
            }
            ReleaseAfterHandlers(action);
        }
        ReleaseAfterHandlers(item.subMenu);
    }
    items_ = std::move(kept);
    lastId_ = std::max(Count(), highest);
}

void MenuControl::RemoveItem(const Ref &ref) { RemoveAt(Resolve(ref)); }

int32_t MenuControl::ClearSubMenusOfItem(const Ref &ref)
{
    const int32_t index = Resolve(ref);
    if (index == 0)
        return 0;
    const int32_t id = items_[size_t(index - 1)].Id;
    for (int32_t i = Count(); i >= 1; --i) {
        if (i <= Count() && items_[size_t(i - 1)].ParentId == id)
            RemoveAt(i);
    }
    return IndexOfId(id);
}

void MenuControl::Clear()
{
    // Identifiers are not reused after a clear: they go on from the last one
    // handed out.
    const int32_t lastId = lastId_;
    for (int32_t i = Count(); i >= 1; --i) {
        if (i <= Count())
            RemoveAt(i);
    }
    items_.clear();
    lastId_ = lastId;
}

QString MenuControl::Caption(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item ? item->Caption : QString();
}

void MenuControl::SetCaption(const Ref &ref, const QString &caption)
{
    if (Find(ref))
        ReplaceItem(ref, caption);
}

bool MenuControl::Enabled(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item && item->Enabled;
}

void MenuControl::SetEnabled(const Ref &ref, bool enabled)
{
    if (Find(ref))
        ReplaceItem(ref, std::nullopt, std::nullopt, std::nullopt, std::nullopt, enabled);
}

bool MenuControl::Checked(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item && item->Checked;
}

void MenuControl::SetChecked(const Ref &ref, bool checked)
{
    if (Find(ref))
        ReplaceItem(ref, std::nullopt, std::nullopt, std::nullopt, checked);
}

bool MenuControl::MenuVisible(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item && item->Visible;
}

void MenuControl::SetMenuVisible(const Ref &ref, bool visible)
{
    if (Find(ref))
        ReplaceItem(ref, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, visible);
}

QString MenuControl::HelpText(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item ? item->HelpText : QString();
}

void MenuControl::SetHelpText(const Ref &ref, const QString &text)
{
    if (Find(ref))
        ReplaceItem(ref, std::nullopt, text);
}

int32_t MenuControl::HelpID(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item ? item->HelpContextId : 0;
}

void MenuControl::SetHelpID(const Ref &ref, int32_t id)
{
    if (Item *item = Find(ref))
        item->HelpContextId = id;
}

int32_t MenuControl::ItemData(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item ? item->ItemData : 0;
}

void MenuControl::SetItemData(const Ref &ref, int32_t data)
{
    if (Find(ref))
        ReplaceItem(ref, std::nullopt, std::nullopt, data);
}

QString MenuControl::MenuTag(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item ? item->Tag : QString();
}

void MenuControl::SetMenuTag(const Ref &ref, const QString &tag)
{
    if (Item *item = Find(ref))
        item->Tag = tag;
}

QString MenuControl::MenuShortcut(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item ? item->Shortcut : QString();
}

void MenuControl::SetMenuShortcut(const Ref &ref, const QString &shortcut)
{
    if (Item *item = Find(ref)) {
        item->Shortcut = shortcut;
        Refresh(*item);
    }
}

bool MenuControl::MenuDefault(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item && item->IsDefault;
}

void MenuControl::SetMenuDefault(const Ref &ref, bool isDefault)
{
    if (Item *item = Find(ref)) {
        item->IsDefault = isDefault;
        Refresh(*item);
    }
}

QString MenuControl::Mnemonic(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item ? item->Mnemonic : QString();
}

QString MenuControl::MenuKey(int32_t index) const
{
    if (index < 1 || index > Count())
        platform::RaiseRuntimeError(9);
    return items_[size_t(index - 1)].Key;
}

void MenuControl::SetMenuKey(int32_t index, const QString &key)
{
    if (index < 1 || index > Count() || !KeyAccepted(key))
        return;
    items_[size_t(index - 1)].Key = key.trimmed().isEmpty() ? QString() : key;
}

int32_t MenuControl::IDForIndex(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item ? item->Id : 0;
}

int32_t MenuControl::IndexForID(int32_t id) const { return id > 0 ? IndexOfId(id) : 0; }

int32_t MenuControl::ParentItem(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item && item->ParentId ? IndexOfId(item->ParentId) : 0;
}

int32_t MenuControl::UltimateParent(const Ref &ref) const
{
    int32_t index = Resolve(ref);
    // Parents are always added before their children, so the walk ends.
    for (size_t guard = 0; index && guard <= items_.size(); ++guard) {
        const int32_t parent = items_[size_t(index - 1)].ParentId ? IndexOfId(items_[size_t(index - 1)].ParentId) : 0;
        if (parent == 0)
            return index;
        index = parent;
    }
    return index;
}

int32_t MenuControl::FirstChild(const Ref &ref) const
{
    const Item *item = Find(ref);
    if (!item)
        return 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].ParentId == item->Id)
            return int32_t(i) + 1;
    }
    return 0;
}

int32_t MenuControl::NextSibling(const Ref &ref) const
{
    const int32_t index = Resolve(ref);
    if (!index)
        return 0;
    const int32_t parent = items_[size_t(index - 1)].ParentId;
    for (size_t i = size_t(index); i < items_.size(); ++i) {
        if (items_[i].ParentId == parent)
            return int32_t(i) + 1;
    }
    return 0;
}

int32_t MenuControl::SiblingCount(const Ref &ref) const
{
    const Item *item = Find(ref);
    if (!item)
        return 0;
    int32_t count = 0;
    for (const Item &other : items_)
        count += other.ParentId == item->ParentId ? 1 : 0;
    return count;
}

QString MenuControl::HierarchyPath(const Ref &ref, int32_t startLevel, const QString &separator) const
{
    int32_t index = Resolve(ref);
    if (!index)
        return QString();
    QStringList captions;
    for (size_t guard = 0; index && guard <= items_.size(); ++guard) {
        captions.prepend(items_[size_t(index - 1)].Caption);
        index = ParentItem(index);
    }
    QString path;
    for (qsizetype level = std::max<qsizetype>(startLevel, 1); level <= captions.size(); ++level)
        path += captions[level - 1] + separator;
    path.chop(1);
    return path;
}

QAction *MenuControl::ActionOf(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item ? item->action.data() : nullptr;
}

QMenu *MenuControl::SubMenuOf(const Ref &ref) const
{
    const Item *item = Find(ref);
    return item ? item->subMenu.data() : nullptr;
}

int32_t MenuControl::IndexOfAction(const QAction *action) const
{
    if (!action)
        return 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].action == action)
            return int32_t(i) + 1;
    }
    return 0;
}

void MenuControl::PrepareMenu(QMenu *menu)
{
    QPointer<QMenu> guard(menu);
    int32_t owner = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].subMenu == menu) {
            owner = int32_t(i) + 1;
            break;
        }
    }
    if (!owner)
        return;
    const int32_t ownerId = items_[size_t(owner - 1)].Id;
    const HandlerScope handler;
    InitPopupMenu.Raise(owner);
    if (!guard)
        return;
    // The handler may have refilled the menu: ask for the icons of the items
    // it holds now.
    for (int32_t index = 1; index <= Count(); ++index) {
        const Item &item = items_[size_t(index - 1)];
        if (item.ParentId != ownerId || !item.action)
            continue;
        const int32_t id = item.Id;
        const bool checked = item.Checked;
        QIcon icon;
        DrawItem.Raise(index, false, false, checked, item.Enabled, IsSeparatorCaption(item.Caption), icon);
        const int32_t now = IndexOfId(id);
        if (!now)
            continue;
        QAction *action = items_[size_t(now - 1)].action;
        if (!action)
            continue;
        if (!enableIconDrawing_ || icon.isNull())
            icon = checked ? checkIcon_ : QIcon();
        action->setIcon(icon);
        index = now;
    }
}

void MenuControl::OnTriggered(QAction *action)
{
    // A popup's choice is raised once, by ShowPopupMenu.
    if (trackingPopup_ > 0)
        return;
    if (const int32_t index = IndexOfAction(action)) {
        const HandlerScope handler;
        Click.Raise(index);
    }
}

int32_t MenuControl::ShowPopupMenu(const Ref &ref)
{
    const int32_t index = Resolve(ref);
    // One popup at a time: a request that fires while one is open (its menu
    // loop runs timers) shows nothing.
    if (!index || !FirstChild(index) || trackingPopup_ > 0)
        return 0;
    QMenu *menu = items_[size_t(index - 1)].subMenu;
    if (!menu)
        return 0;
    // The command of the choice runs while the popup's menu loop is still
    // on the stack.
    const HandlerScope handler;
    QAction *chosen = nullptr;
    ++trackingPopup_;
    try {
        chosen = ExecPopupMenu(menu, TakePopupOrigin());
    } catch (...) {
        --trackingPopup_;
        throw;
    }
    --trackingPopup_;
    const int32_t result = IndexOfAction(chosen);
    if (result)
        Click.Raise(result);
    return result;
}

QFont MenuControl::GetMenuFontHandle() const { return QApplication::font("QMenu"); }

void MenuControl::SettingsChanged()
{
    for (Item &item : items_)
        Refresh(item);
    WinIniChange.Raise();
}

} // namespace Quillmark5
