// Entries of the elements of a label group in a property bag. Every name is
// the group prefix P ("LabelGroup" + g), the value's name and the element
// number e, joined without separators (LabelGroup2PhysicalL3). Sub-records
// (fills, the content chunk list, the picture) use P + name + e as their own
// prefix.
//
// Writers write every value in a fixed order and pass every error on.
// Readers take each value on its own: an absent value, one that cannot be
// converted, or one that the member refuses leaves the member as it was,
// and reading goes on; nothing fails out of a reader.
#pragma once

#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

namespace kvLabelPrinter5 {

class Barcode;
class Graphic;
class LabelElementBase;
class Text;

// P + name + e.
QString ElementKey(const QString &prefix, const char *name, int32_t e);

// Common values: the fill under P + "BackColors" + e, "BackStyle",
// "DataField", "DataFormat", "Key", "Selected", "Tag", "Visible",
// "Rotation", "PhysicalL", "PhysicalT", "PhysicalH", "PhysicalW",
// "LastSelectL", "LastSelectT", "LastSelectH", "LastSelectW",
// "GeometricsTag", "Name", "DataMode".
void WriteElementCommon(const QString &prefix, int32_t e, const LabelElementBase &element, PropertyBag &bag);
// Reads the common values; the physical box is applied as a whole (absent
// values count as 0), the selection box recomputed, and the stored
// last-selection box (each absent value: the physical one) stored last.
void ReadElementCommon(const QString &prefix, int32_t e, LabelElementBase &element, PropertyBag &bag);

// The values of each kind. legacyFile: the image is a first-format file,
// whose barcode and text content is converted from the old values.
void WriteBarcodeEntry(const QString &prefix, int32_t e, const Barcode &barcode, PropertyBag &bag);
void ReadBarcodeEntry(const QString &prefix, int32_t e, Barcode &barcode, PropertyBag &bag, bool legacyFile);
void WriteTextEntry(const QString &prefix, int32_t e, const Text &text, PropertyBag &bag);
void ReadTextEntry(const QString &prefix, int32_t e, Text &text, PropertyBag &bag, bool legacyFile);
void WriteGraphicEntry(const QString &prefix, int32_t e, const Graphic &graphic, PropertyBag &bag);
void ReadGraphicEntry(const QString &prefix, int32_t e, Graphic &graphic, PropertyBag &bag);

// The properties of one element or page box, listed once: the entries the
// label file keeps of it, in a bag of their own. The clipboard, the
// editors' Cancel and their write-back take and restore an object through
// one of these (undo keeps the whole job through the same entries), so each
// gives back exactly what the file would. The tags
// are held beside the bag as the object holds them (an object in a tag is
// shared, never stored); the bag holds them empty.
struct PropertyRecord {
    int32_t kind = 0; // the object's MoveableType; 0: nothing taken
    PropertyBag values;
    QVariant tag;
    QVariant geometricsTag;

    bool IsEmpty() const { return kind == 0; }
    // The stored value of one of the object's entries ("CodeType",
    // "Font", ...); none when the record holds no such entry.
    std::optional<QVariant> Value(const char *name) const;
    // The prefix of a sub-record ("ForeColors", "RtfExCollection",
    // "ImagePlus") in values.
    QString SubRecord(const char *name) const;
};

// A barcode, text or graphic. Restore raises 5 for a record of another
// kind; single values the element refuses are skipped as a file load skips
// them.
PropertyRecord TakeElementProperties(const LabelElementBase &element);
void RestoreElementProperties(LabelElementBase &element, const PropertyRecord &record);

// Helpers shared by the group and page-box readers. The name is a QString
// or a PropertyBag::EntryName; set receives the converted value.
namespace entries {
// A host value as stored: a value, or an object the bag can store.
template <typename Name, typename Set> void AssignHeld(PropertyBag &bag, const Name &name, Set &&set)
{
    Guarded([&] {
        if (const auto v = bag.TryReadProperty(name))
            set(PropertyBag::IsNoObject(*v) ? QVariant() : *v);
    });
}
template <typename Name, typename Set> void ReadLong(PropertyBag &bag, const Name &name, Set &&set)
{
    Guarded([&] {
        if (const auto v = ToLong(bag.TryReadProperty(name)))
            set(*v);
    });
}
template <typename Name, typename Set> void ReadSingle(PropertyBag &bag, const Name &name, Set &&set)
{
    Guarded([&] {
        if (const auto v = ToSingle(bag.TryReadProperty(name)))
            set(*v);
    });
}
template <typename Name, typename Set> void ReadBool(PropertyBag &bag, const Name &name, Set &&set)
{
    Guarded([&] {
        if (const auto v = ToBoolean(bag.TryReadProperty(name)))
            set(*v);
    });
}
template <typename Name, typename Set> void ReadText(PropertyBag &bag, const Name &name, Set &&set)
{
    Guarded([&] {
        if (const auto v = ToText(bag.TryReadProperty(name)))
            set(*v);
    });
}
// A stored font object (anything else: nothing).
template <typename Name> std::optional<QVariant> ReadFont(PropertyBag &bag, const Name &name)
{
    std::optional<QVariant> font;
    Guarded([&] {
        const auto v = bag.TryReadProperty(name);
        if (v && v->metaType().id() == QMetaType::QFont)
            font = v;
    });
    return font;
}
// The name P + name + e of an element's value, in parts.
inline PropertyBag::EntryName ElementName(const QString &prefix, const char *name, int32_t e)
{
    return PropertyBag::EntryName{prefix, QLatin1String(name), e};
}
QVariant Long(int32_t value);

// Writes the values of one object, each as the kind its member names:
// under prefix + name, or, for an element, under ElementKey(prefix, name, e).
class ValueWriter {
public:
    ValueWriter(PropertyBag &bag, const QString &prefix) : bag_(bag), prefix_(prefix), number_(-1), keyed_(false) {}
    ValueWriter(PropertyBag &bag, const QString &prefix, int32_t e)
        : bag_(bag), prefix_(prefix), number_(e), keyed_(e < 0)
    {
    }
    // A value of any kind the bag stores.
    void operator()(const char *name, const QVariant &value) const;
    // A 32-bit integer.
    void Long(const char *name, int32_t value) const;
    void Single(const char *name, float value) const;
    // Only a bool and a QString: any other type would change the stored kind.
    template <typename T> void Boolean(const char *, T) const = delete;
    void Boolean(const char *name, bool value) const;
    template <typename T> void Text(const char *, const T &) const = delete;
    void Text(const char *name, const QString &value) const;

private:
    PropertyBag &bag_;
    const QString &prefix_;
    int32_t number_; // -1: no number
    bool keyed_;     // a negative element number: the name is built whole
};
} // namespace entries

} // namespace kvLabelPrinter5
