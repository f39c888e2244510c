#include "app/menus/MultiSelectionItems.h"

#include "app/menus/MenuCommands.h"
#include "app/menus/MenuControl.h"
#include "app/shell/TextTable.h"

#include <array>
#include <vector>

namespace Quillmark5 {

namespace {

// One item of a set: its text and command code; code 0 is a separator. A
// caption is always one text of its own, never words joined here, so each
// language puts them in its own order.
struct SetItem {
    int32_t text;
    int32_t code;
};

struct ItemSet {
    int32_t submenuText;
    bool submenuAccessKey; // "&" put before the submenu's text
    int32_t prefixText; // 0: flat captions have no prefix
    int32_t lastIndex; // the highest index of the operation
    std::vector<SetItem> items;
};

const ItemSet &SetOf(int32_t operation)
{
    static const std::array<ItemSet, 4> sets = {{
        {104073, false, 104074, 6,
         {{104075, 101}, {104076, 102}, {104077, 103}, {0, 0}, {104078, 104}, {104079, 105}, {104080, 106}}},
        {104081, false, 104082, 3, {{104083, 201}, {104084, 202}, {104085, 203}}},
        {104087, true, 0, 9,
         {{300460, 301},
          {300461, 302},
          {300462, 303},
          {0, 0},
          {111109, 304},
          {111110, 305},
          {111111, 306},
          {111112, 307},
          {111113, 308},
          {111114, 309}}},
        {104088, false, 104089, 7,
         {{104090, 401}, {104091, 402}, {104092, 403}, {104093, 404}, {0, 0}, {104083, 405}, {104084, 406},
          {104085, 407}}},
    }};
    return sets[size_t(operation - 1)];
}

// The set's name before an item's text in a flat list, joined by a dash
// so that "Fit – To the label" reads right in every language whatever case
// the item's text begins with.
QString FlatPrefix(const ItemSet &set)
{
    if (!set.prefixText)
        return QString();
    const QString prefix = GetText(set.prefixText).trimmed();
    return prefix.isEmpty() ? prefix : prefix + QStringLiteral(" \u2013 ");
}

} // namespace

int32_t AddMultiOperationItems(MenuControl &menu, int32_t operation, int32_t parent, bool asSubmenu, bool enabled)
{
    if (operation < kMultiAlign || operation > kMultiFit)
        return 0;
    const ItemSet &set = SetOf(operation);
    int32_t under = parent;
    QString prefix;
    if (asSubmenu) {
        const QString caption = (set.submenuAccessKey ? QStringLiteral("&") : QString()) + GetText(set.submenuText);
        under = menu.AddItem(caption, QString(), QString(), 0, parent, false, enabled);
    } else {
        prefix = FlatPrefix(set);
    }
    for (const SetItem &item : set.items) {
        if (!item.code) {
            menu.AddItem(QStringLiteral("-"), QString(), QString(), 0, under);
            continue;
        }
        menu.AddItem(prefix + GetText(item.text), QString(), QString(), item.code, under);
    }
    return under;
}

bool RunMultiOperationCode(int32_t code, MenuCommands &commands)
{
    const int32_t operation = code / 100;
    const int32_t index = code % 100;
    if (code <= 0 || operation < kMultiAlign || operation > kMultiFit || index < 1 ||
        index > SetOf(operation).lastIndex)
        return false;
    commands.MultiOperation(index, operation);
    return true;
}

} // namespace Quillmark5
