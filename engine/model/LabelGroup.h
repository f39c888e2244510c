// One label design of the job: its name, key and place among the control's
// groups, the number of labels printed from it, and its elements.
//
// This is the part of the group that its elements rely on: the weak back
// reference to the control, the element lists (typed lists and the drawing
// order) and the drawing-order move. The lists are plain keyed lists here;
// the typed collections (Texts, Graphics, Barcodes, LabelElements) wrap
// them with Add, Remove and Clear.
#pragma once

#include "platform/KeyedCollection.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kvLabelPrinter5 {

class LabelElementBase;
class LabelPrinter;

// A typed element list: 1-based, optional keys compared without letter case.
using ElementList = platform::KeyedCollection<std::shared_ptr<LabelElementBase>>;
// The drawing order: the first is drawn first, the last lies on top.
using DrawingOrder = std::vector<std::shared_ptr<LabelElementBase>>;

class LabelGroup : public std::enable_shared_from_this<LabelGroup> {
public:
    static std::shared_ptr<LabelGroup> Create();
    LabelGroup() = default;
    LabelGroup(const LabelGroup &) = delete;
    LabelGroup &operator=(const LabelGroup &) = delete;

    QString Key() const { return key_; }
    int32_t Index() const { return index_; }
    // Cut to 32 characters; no uniqueness check.
    QString Name() const { return name_; }
    void SetName(const QString &value);
    // Labels printed from this design. Here only stored (380 for 0 or less);
    // the page-count work belongs to the group collection.
    int32_t Quantity() const { return quantity_; }
    void SetQuantity(int32_t value);

    // Engine-internal operations.
    void SetKey(const QString &key) { key_ = key; }
    void SetIndex(int32_t n) { index_ = n; }
    void SetLabelPrinterPtr(const std::weak_ptr<LabelPrinter> &control) { control_ = control; }
    std::shared_ptr<LabelPrinter> GetLabelPrinterPtr() const { return control_.lock(); }

    ElementList &BarcodeList() { return barcodes_; }
    ElementList &TextList() { return texts_; }
    ElementList &GraphicList() { return graphics_; }
    const ElementList &BarcodeList() const { return barcodes_; }
    const ElementList &TextList() const { return texts_; }
    const ElementList &GraphicList() const { return graphics_; }
    DrawingOrder &LabelElementList() { return labelElements_; }
    const DrawingOrder &LabelElementList() const { return labelElements_; }

    // Moves the element to the end (toFront) or the start of the drawing
    // order and renumbers every ElementIndex; no redraw. An element that is
    // not in the drawing order (removed earlier) is left alone.
    void ZOrderElement(const LabelElementBase &element, bool toFront);

    // The labels (sum of Quantity) of the control's groups in front of this
    // one; no value when the control is gone or the group is not among its
    // groups.
    std::optional<int64_t> LabelsBeforeGroup() const;

private:
    QString key_;
    int32_t index_ = 0;
    QString name_;
    int32_t quantity_ = 0;
    std::weak_ptr<LabelPrinter> control_;
    ElementList barcodes_;
    ElementList texts_;
    ElementList graphics_;
    DrawingOrder labelElements_;
};

} // namespace kvLabelPrinter5
