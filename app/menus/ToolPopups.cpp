#include "app/menus/ToolPopups.h"

#include "app/mainwindow/DataFilters.h"
#include "app/menus/IActiveTextMenu.h"
#include "app/menus/IColorMenu.h"
#include "app/menus/MenuControl.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/PopupMenu.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/TextTable.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordSet.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>

namespace Quillmark5 {

namespace {

struct PlacementItem {
    int32_t text;
    int32_t code;
    int32_t placement;
};
// In menu order; text 0 is the separator.
constexpr PlacementItem kPlacements[] = {
    {104094, 7, 1}, {0, 0, 0}, {104075, 8, 2}, {104076, 9, 4}, {104095, 10, 3}, {104079, 11, 5},
};
constexpr int32_t kIconSizeTexts[] = {102025, 102026, 102027};
constexpr int32_t kFirstIconSizeCode = 12;

constexpr int32_t kColorCopy = 1;
constexpr int32_t kColorPaste = 2;
constexpr int32_t kColorDefault = 3;

constexpr int32_t kCounterText = 110992;
constexpr int32_t kCounterKinds = 6;
constexpr int32_t kReferenceText = 300000;
constexpr int32_t kReferenceKinds = 18;
// The references up to the user name are the ones a page box can show.
constexpr int32_t kPageBoxReferenceKinds = 13;

// A field's name as a menu shows it; the name itself travels in the
// item's tag.
QString FieldCaption(const QString &name) { return MenuLiteral(name, true); }

IActiveTextMenu *ActiveTextMenuOf(const QPointer<QWidget> &editor)
{
    return dynamic_cast<IActiveTextMenu *>(editor.data());
}

// Runs one of the editors' popups: errors end it quietly, without calling
// the editor (the popup's own branch goes with the PopupMenu).
template <typename Popup>
void Quietly(const char *name, Popup &&popup)
{
    try {
        popup();
    } catch (const std::exception &e) {
        qWarning("%s popup: %s", name, e.what());
    }
}

// Popups 16 and 17: one item per kind, codes 0 to count - 1; the chosen
// code, none when dismissed. The branch is gone when this returns.
std::optional<int32_t> ChooseKind(const PopupCall &call, int32_t firstText, int32_t count)
{
    PopupMenu popup(call);
    for (int32_t n = 0; n < count; ++n)
        popup.Add(GetText(firstText + n), n);
    const int32_t chosen = popup.Show(0);
    if (!chosen)
        return std::nullopt;
    return popup.Menu().ItemData(chosen);
}

} // namespace

QString AcceleratedCaption(const QString &text)
{
    // The text keeps the case its language gives it: capitalising each word
    // suits English titles but misspells German nouns' neighbours, French
    // and most other languages.
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    return QLatin1Char('&') + plain;
}

void ShowToolBoxPopup(const PopupCall &call, ToolBoxPopupHost &host)
{
    PopupMenu popup(call);
    const int32_t placement = host.ToolBoxPlacement();
    const int32_t iconSize = host.ToolIconSize();
    const int32_t placements = popup.Add(GetText(102039));
    for (const PlacementItem &item : kPlacements) {
        if (item.text == 0)
            popup.Add(QStringLiteral("-"), 0, placements);
        else
            popup.Add(AcceleratedCaption(GetText(item.text)), item.code, placements, placement == item.placement);
    }
    const int32_t sizes = popup.Add(GetText(102040));
    for (int32_t size = 0; size < 3; ++size)
        popup.Add(AcceleratedCaption(GetText(kIconSizeTexts[size])), kFirstIconSizeCode + size, sizes,
                  iconSize == size);

    const int32_t chosen = popup.Show(kKeepIconSet);
    if (!chosen)
        return;
    const int32_t code = popup.Menu().ItemData(chosen);
    const auto place = std::find_if(std::begin(kPlacements), std::end(kPlacements),
                                    [code](const PlacementItem &item) { return item.text != 0 && item.code == code; });
    if (place != std::end(kPlacements)) {
        host.SetToolBoxPlacement(place->placement);
    } else if (code >= kFirstIconSizeCode && code < kFirstIconSizeCode + 3) {
        host.SetToolIconSize(code - kFirstIconSizeCode);
        host.ReloadToolIcons();
    }
    host.RearrangeToolbars();
}

void ShowColorPopup(const PopupCall &call)
{
    // The target serves one request, whatever comes of it.
    struct ClearTarget {
        ~ClearTarget() { ClearColorMenuTarget(); }
    } clearTarget;
    IColorMenu *target = ColorMenuTarget();
    if (!target)
        return;

    bool canPaste = !CopiedColorSettings().isEmpty();
    if (canPaste && !target->AllowFading()) {
        const auto copied = CopiedColorPlus();
        canPaste = copied && copied->IsSolid();
    }
    PopupMenu popup(call);
    popup.Add(GetText(104047), -kColorCopy);
    popup.Add(GetText(104048), -kColorPaste, 0, false, canPaste);
    popup.Add(QStringLiteral("-"));
    popup.Add(GetText(104096), kColorDefault);
    const int32_t chosen = popup.Show(9);
    if (!chosen)
        return;
    // The menu loop may have closed the window meanwhile.
    target = ColorMenuTarget();
    if (!target)
        return;
    switch (std::abs(popup.Menu().ItemData(chosen))) {
    case kColorCopy:
        target->Copy();
        break;
    case kColorPaste:
        target->Paste();
        break;
    case kColorDefault:
        target->Default();
        break;
    default:
        break;
    }
}

bool FieldFitsEditor(int32_t dataType, bool graphic)
{
    using namespace platform;
    static constexpr int32_t graphicTypes[] = {adBSTR,       adBinary,      adChar,        adWChar,
                                               adVarNumeric, adVarChar,     adLongVarChar, adVarWChar,
                                               adLongVarWChar, adLongVarBinary};
    static constexpr int32_t textTypes[] = {
        adSmallInt,     adInteger,       adSingle,    adDouble,      adCurrency,     adDate,        adBSTR,
        adBoolean,      adDecimal,       adTinyInt,   adUnsignedTinyInt, adUnsignedSmallInt, adUnsignedInt,
        adBigInt,       adUnsignedBigInt, adChar,     adWChar,       adNumeric,      adDBDate,      adDBTime,
        adDBTimeStamp,  adVarNumeric,    adVarChar,   adLongVarChar, adVarWChar,     adLongVarWChar};
    if (graphic)
        return std::find(std::begin(graphicTypes), std::end(graphicTypes), dataType) != std::end(graphicTypes);
    return std::find(std::begin(textTypes), std::end(textTypes), dataType) != std::end(textTypes);
}

void ShowDataFieldPopup(const PopupCall &call, const kvLabelPrinter5::LabelGroups &groups)
{
    Quietly("data-field", [&] {
        const int32_t groupIndex = call.Param1;
        if (groupIndex < 1 || groupIndex > groups.Count())
            return;
        const auto group = groups.Item(groupIndex);
        IActiveTextMenu *editor = ActiveTextMenuOf(call.Editor);
        const auto holder = group ? group->DataHolder() : nullptr;
        if (!editor || !holder || !holder->HasRecordset() || !holder->Recordset())
            return;
        const platform::FieldCollection &fields = holder->Recordset()->Fields();
        const bool graphic = editor->IsGraphic();
        const QString current = graphic ? editor->CurrentField() : QString();
        const QString skipped = PrintSelectionColumn();

        QString field;
        {
            PopupMenu popup(call);
            for (int32_t i = 0; i < fields.Count(); ++i) {
                const QString &name = fields.Item(i).Name();
                if (name == skipped)
                    continue;
                const bool fits = FieldFitsEditor(fields.Item(i).Type(), graphic);
                const int32_t item = popup.Add(FieldCaption(name), 0, 0, false, fits);
                popup.Menu().SetMenuTag(item, name);
                if (graphic && fits && name == current)
                    popup.SetDefault(item);
            }
            if (const int32_t chosen = popup.Show(0))
                field = popup.Menu().MenuTag(chosen);
        }
        // The menu loop may have closed the editor meanwhile.
        editor = ActiveTextMenuOf(call.Editor);
        if (editor && !field.isEmpty())
            editor->AddField(field);
    });
}

void ShowCounterPopup(const PopupCall &call)
{
    Quietly("counter", [&] {
        if (!ActiveTextMenuOf(call.Editor))
            return;
        const auto kind = ChooseKind(call, kCounterText, kCounterKinds);
        if (IActiveTextMenu *editor = ActiveTextMenuOf(call.Editor); editor && kind)
            editor->AddCounter(*kind);
    });
}

void ShowReferencePopup(const PopupCall &call)
{
    Quietly("reference", [&] {
        const IActiveTextMenu *requester = ActiveTextMenuOf(call.Editor);
        if (!requester)
            return;
        const int32_t kinds = requester->IsPageBox() ? kPageBoxReferenceKinds : kReferenceKinds;
        const auto kind = ChooseKind(call, kReferenceText, kinds);
        if (IActiveTextMenu *editor = ActiveTextMenuOf(call.Editor); editor && kind)
            editor->AddReference(*kind);
    });
}

} // namespace Quillmark5
