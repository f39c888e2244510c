// The label control's own entries in a property bag, by file-type flag:
// its settings (kvFT_Settings), its sheet layout (kvFT_Layout), then always
// "Tag" and "UCTag". Every entry with a default is written only when it
// differs from it and read with the same default.
//
// Writers pass errors on (a Tag object the bag cannot store fails the
// save). Readers never fail on a single entry: an absent value without a
// default, one that cannot be converted, or one the control's setter
// refuses leaves that property as it was.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

namespace kvLabelPrinter5 {

class LabelPrinter;
class PropertyBag;

// One stored property of the control.
struct ControlEntry {
    // Object: the getter's value is stored as it is, and only when valid;
    // the setter receives the stored value unconverted.
    // Picture: the picture entries of the sheet picture under the name as
    // prefix (get and set are not used).
    enum Kind { Long, Integer, Single, Boolean, Text, Byte, Object, Picture };
    const char *name;
    Kind kind;
    QVariant deflt; // invalid: no default (always stored, read without one)
    std::function<QVariant(const LabelPrinter &)> get;
    // Receives the value converted to the entry's kind.
    std::function<void(LabelPrinter &, const QVariant &)> set;
    // The default serves reads only: the entry is stored whatever its value.
    bool alwaysStored = false;
};

// The settings and layout entries in writing order.
const std::vector<ControlEntry> &ControlSettingsEntries();
const std::vector<ControlEntry> &ControlLayoutEntries();
// The order in which a read applies them (the layout: orientation and start
// first, the paper size after its width and height).
const std::vector<const char *> &ControlSettingsReadOrder();
const std::vector<const char *> &ControlLayoutReadOrder();

void WriteControlEntries(const LabelPrinter &control, PropertyBag &bag, const std::vector<ControlEntry> &entries);
void ReadControlEntries(LabelPrinter &control, PropertyBag &bag, const std::vector<ControlEntry> &entries,
                        const std::vector<const char *> &order);

// "Tag" (default: the 32-bit integer 0) and "UCTag" (default: empty text).
void WriteControlTags(const LabelPrinter &control, PropertyBag &bag);
void ReadControlTags(LabelPrinter &control, PropertyBag &bag);

} // namespace kvLabelPrinter5
