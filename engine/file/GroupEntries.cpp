#include "engine/file/GroupEntries.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/ElementEntries.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/LoadProgress.h"
#include "engine/file/ModelEntries.h"
#include "engine/file/PageBoxEntries.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"
#include "platform/KeyedCollection.h"

namespace kvLabelPrinter5 {

using namespace entries;

QString LabelGroupPrefix(int32_t g)
{
    return QStringLiteral("LabelGroup") + QString::number(g);
}

// The keys in use in a keyed collection, compared in any letter case, as
// the collections compare them: a stored key that differs from one in use
// only by its letter case would make Add refuse it (457) and end the whole
// load.
bool KeysInUse::Contains(const QString &key) const
{
    return folded_.contains(platform::KeyPlaces::Folded(key));
}

void KeysInUse::Add(const QString &key)
{
    if (!key.isEmpty())
        folded_.insert(platform::KeyPlaces::Folded(key));
}

void WriteLabelGroupEntry(const LabelGroup &group, PropertyBag &bag, bool includeRecordset)
{
    const QString p = LabelGroupPrefix(group.Index());
    auto w = [&](const char *name, const QVariant &value) { bag.WriteProperty(p, QLatin1String(name), -1, value); };
    const std::shared_ptr<kvLabelPrinter5::LabelElements> elements = group.LabelElements();
    if (!elements)
        platform::RaiseRuntimeError(platform::kErrObjectVariableNotSet);
    w("BackStyle", Long(group.BackStyle()));
    w("Key", group.Key());
    w("Quantity", Long(group.Quantity()));
    w("Selected", group.Selected());
    w("Tag", group.Tag());
    w("LabelElementCount", Long(elements->Count()));
    w("Name", group.Name());
    WriteColorPlusEntry(*group.BackColors(), bag, p + QStringLiteral("BackColors"));
    WriteDataHolderEntry(*group.DataHolder(), bag, p + QStringLiteral("DataHolder"), includeRecordset);
    for (const std::shared_ptr<LabelElementBase> &element : *elements) {
        const int32_t e = element->ElementIndex();
        w("MoveableType", Long(element->MoveableType()));
        WriteElementCommon(p, e, *element, bag);
        switch (element->MoveableType()) {
        case kvET_Barcode: WriteBarcodeEntry(p, e, static_cast<const Barcode &>(*element), bag); break;
        case kvET_Text: WriteTextEntry(p, e, static_cast<const Text &>(*element), bag); break;
        case kvET_Graphic: WriteGraphicEntry(p, e, static_cast<const Graphic &>(*element), bag); break;
        default: break;
        }
    }
}

namespace {

// The keys of a group's elements: a stored element key is dropped when an
// element of the group, of any kind, has exactly this key, or when an
// element of the same kind has it in another letter case (that kind's keyed
// collection would refuse it, and the element would be lost).
class ElementKeys {
public:
    explicit ElementKeys(const LabelGroup &group)
    {
        if (const auto elements = group.LabelElements())
            for (const auto &element : *elements)
                Add(element->Key(), element->MoveableType());
    }
    bool InUse(const QString &key, int32_t kind) const
    {
        const auto byKind = ofKind_.constFind(kind);
        return exact_.contains(key) || (byKind != ofKind_.cend() && byKind->Contains(key));
    }
    void Add(const QString &key, int32_t kind)
    {
        if (key.isEmpty())
            return;
        exact_.insert(key);
        ofKind_[kind].Add(key);
    }

private:
    QSet<QString> exact_;
    QHash<int32_t, KeysInUse> ofKind_;
};

// Creates the element of one stored entry with the reader's fixed
// arguments; null for an unknown kind or an Add that gave nothing.
std::shared_ptr<LabelElementBase> CreateElement(LabelGroup &group, int32_t kind, const QString &key)
{
    switch (kind) {
    case kvET_Barcode:
        return group.Barcodes()->AddForRead<Barcode>(key);
    case kvET_Text:
        return group.Texts()->Add(QString(), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0,
                                  0, QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 0, key);
    case kvET_Graphic:
        return group.Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.5f, nullptr,
                                     kvPA_Stretch, 0, 0, 10, 10, 0, key);
    default: return nullptr;
    }
}

} // namespace

void ReadLabelGroupEntry(int32_t g, LabelGroup &group, PropertyBag &bag, bool legacyFile)
{
    const QString p = LabelGroupPrefix(g);
    auto key = [&](const char *name) { return p + QLatin1String(name); };
    auto name = [&](const char *n) { return PropertyBag::EntryName{p, QLatin1String(n)}; };
    ReadLong(bag, key("BackStyle"), [&](int32_t v) { group.SetBackStyle(v); });
    Guarded([&] { ReadDataHolderEntry(*group.DataHolder(), bag, key("DataHolder")); });
    ReadLong(bag, key("Quantity"), [&](int32_t v) { group.SetQuantity(v); });
    ReadBool(bag, key("Selected"), [&](bool v) { group.SetSelected(v); });
    ReadText(bag, key("Name"), [&](const QString &v) { group.SetName(v); });
    AssignHeld(bag, key("Tag"), [&](const QVariant &v) { group.SetTag(v); });
    Guarded([&] { ReadColorPlusEntry(*group.BackColors(), bag, key("BackColors")); });
    int32_t n = 0;
    ReadLong(bag, key("LabelElementCount"), [&](int32_t v) { n = v; });
    // Every stored element has its kind entry: a count above them is a
    // damaged image.
    if (n > bag.CountOf(key("MoveableType")))
        RaiseLibraryError(platform::kErrInvalidFileFormat);
    ElementKeys keys(group);
    for (int32_t i = 1; i <= n; ++i) {
        LoadStep();
        std::optional<int32_t> kind;
        Guarded([&] { kind = ToLong(bag.TryReadProperty(name("MoveableType"))); });
        if (!kind || *kind < kvET_Barcode || *kind > kvET_Graphic)
            continue;
        QString elementKey;
        ReadText(bag, ElementName(p, "Key", i), [&](const QString &v) { elementKey = v; });
        if (!elementKey.isEmpty() && keys.InUse(elementKey, *kind))
            elementKey.clear();
        std::shared_ptr<LabelElementBase> element;
        Guarded([&] { element = CreateElement(group, *kind, elementKey); });
        if (!element)
            continue;
        keys.Add(element->Key(), element->MoveableType());
        switch (*kind) {
        case kvET_Barcode: ReadBarcodeEntry(p, i, static_cast<Barcode &>(*element), bag, legacyFile); break;
        case kvET_Text: ReadTextEntry(p, i, static_cast<Text &>(*element), bag, legacyFile); break;
        default: ReadGraphicEntry(p, i, static_cast<Graphic &>(*element), bag); break;
        }
        ReadElementCommon(p, i, *element, bag);
    }
}

void WriteJobLabels(const LabelPrinter &control, PropertyBag &bag, bool includeRecordset, bool version1)
{
    const auto groups = control.LabelGroups();
    const auto boxes = control.PageBoxes();
    bag.WriteProperty(QStringLiteral("LabelGroups"), Long(groups->Count()));
    for (const std::shared_ptr<LabelGroup> &group : *groups)
        WriteLabelGroupEntry(*group, bag, includeRecordset);
    bag.WriteProperty(QStringLiteral("PageBoxes"), Long(boxes->Count()));
    for (const auto &entry : *boxes)
        WritePageBoxEntry(*entry.item, bag, version1);
}

void ReadJobLabels(LabelPrinter &control, PropertyBag &bag, bool legacyFile, JobLabelsRead &added)
{
    const auto groups = control.LabelGroups();
    const auto boxes = control.PageBoxes();
    added.pageBoxesBefore = boxes->Count();

    const int32_t n = ReadStoredCount(bag, QStringLiteral("LabelGroups"), QStringLiteral("LabelGroup"));
    KeysInUse groupKeys;
    for (const auto &group : *groups)
        groupKeys.Add(group->Key());
    for (int32_t g = 1; g <= n; ++g) {
        LoadStep();
        QString key = ToText(bag.ReadProperty(LabelGroupPrefix(g) + QStringLiteral("Key"))).value_or(QString());
        if (groupKeys.Contains(key))
            key.clear();
        const std::shared_ptr<LabelGroup> group = groups->Add(1, key, 0xFFFFFF, kvBS_Transparent);
        if (!group)
            platform::RaiseRuntimeError(platform::kErrObjectVariableNotSet);
        groupKeys.Add(key);
        added.groups.push_back(group);
        ReadLabelGroupEntry(g, *group, bag, legacyFile);
    }

    const int32_t m = ReadStoredCount(bag, QStringLiteral("PageBoxes"), QStringLiteral("PageBox"));
    KeysInUse boxKeys;
    for (const auto &entry : *boxes)
        boxKeys.Add(entry.item->Key());
    for (int32_t i = 1; i <= m; ++i) {
        LoadStep();
        QString key = ToText(bag.ReadProperty(PageBoxPrefix(i) + QStringLiteral("Key"))).value_or(QString());
        if (boxKeys.Contains(key))
            key.clear();
        const std::shared_ptr<PageBox> box = CreatePageBoxForEntry(*boxes, key);
        if (!box)
            platform::RaiseRuntimeError(platform::kErrObjectVariableNotSet);
        boxKeys.Add(key);
        added.pageBoxes.push_back(box);
        ReadPageBoxEntry(i, *box, bag, legacyFile);
    }
}

} // namespace kvLabelPrinter5
