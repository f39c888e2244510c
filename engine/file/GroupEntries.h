// Entries of the label groups and page boxes of a job in a property bag,
// and the job-level road: "LabelGroups", every group with its elements,
// "PageBoxes", every page box.
//
// A group is stored under the prefix "LabelGroup" + g (g its Index): its own
// values "BackStyle", "Key", "Quantity", "Selected", "Tag",
// "LabelElementCount", "Name", the fill under "BackColors" and the data-source
// settings under "DataHolder"; then per element, in drawing order, the kind
// under "MoveableType" (written once per element: 1 barcode, 2 text, 3
// graphic), the common values and the kind's values numbered e.
#pragma once

#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {

class LabelGroup;
class LabelPrinter;
class PageBox;
class PropertyBag;

QString LabelGroupPrefix(int32_t g);

// Writes one group with all its elements; the record set of its data
// source only with includeRecordset. Errors pass on.
void WriteLabelGroupEntry(const LabelGroup &group, PropertyBag &bag, bool includeRecordset);
// Reads stored group g into a group just created for it and creates its
// elements. Single values that are absent or refused are skipped; a stored
// element count above the elements present, or a damaged chunk list,
// raises 321.
void ReadLabelGroupEntry(int32_t g, LabelGroup &group, PropertyBag &bag, bool legacyFile);

// The key a loaded object gets: empty when another object it is compared
// with already carries it. Keys compare without letter case, as the keyed
// collections do, so a loaded key never makes an Add fail.
class KeysInUse {
public:
    bool Contains(const QString &key) const; // false for an empty key
    void Add(const QString &key);            // an empty key is none

private:
    QSet<QString> folded_;
};

// "LabelGroups" and every group (record sets included), "PageBoxes" and
// every page box of the control. version1 writes the page boxes' content as
// first-format captions (the elements' first-format values are their data
// binding, which is always written); only tests and tools write such files.
void WriteJobLabels(const LabelPrinter &control, PropertyBag &bag, bool includeRecordset = true, bool version1 = false);

// What a read of the labels added to the control.
struct JobLabelsRead {
    std::vector<std::shared_ptr<LabelGroup>> groups;
    std::vector<std::shared_ptr<PageBox>> pageBoxes;
    int32_t pageBoxesBefore = 0; // page boxes the control held before
};

// Reads the stored groups and page boxes and appends them to the control's.
// A missing count or key, a damaged count or a failed Add raises; the
// objects added so far are listed in `added` either way, so the caller can
// take them out again.
void ReadJobLabels(LabelPrinter &control, PropertyBag &bag, bool legacyFile, JobLabelsRead &added);

} // namespace kvLabelPrinter5
