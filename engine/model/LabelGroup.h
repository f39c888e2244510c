// One label design of the job: its name, key and place among the control's
// groups, the number of labels printed from it, and its elements.
//
// The group owns its four element collections (Texts, Graphics, Barcodes
// and the drawing order LabelElements) and its background fill. ReleaseAll
// empties and drops them: a released group answers null for them, keeps
// its name, key and control reference, and takes no new elements.
#pragma once

#include "engine/model/DataHolder.h"
#include "engine/model/ElementCollection.h"
#include "engine/model/LabelElements.h"
#include "engine/model/ModelTypes.h"
#include "engine/model/NameTally.h"
#include "platform/Event.h"
#include "platform/Picture.h"

#include <QRectF>
#include <QRegion>

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kvLabelPrinter5 {

class Barcodes;
class ColorPlus;
class Graphics;
class LabelElementBase;
class LabelPrinter;
class Texts;
struct LongRect;
struct PreviewLook;
struct RenderSurface;

class LabelGroup : public std::enable_shared_from_this<LabelGroup> {
public:
    // A new group with empty collections and a solid white fill.
    static std::shared_ptr<LabelGroup> Create();
    LabelGroup();
    ~LabelGroup();
    LabelGroup(const LabelGroup &) = delete;
    LabelGroup &operator=(const LabelGroup &) = delete;

    QString Key() const { return key_; }
    int32_t Index() const { return index_; }
    // Cut to 32 characters; no uniqueness check.
    QString Name() const { return name_.Get(); }
    void SetName(const QString &value);
    // Labels printed from this design. A let does nothing while the group
    // has no control, while its quantity is locked, or when the value is
    // the stored one; 0 or less raises 380. Once the group belongs to the
    // control's groups, a change that moves the page count lowers the
    // control's Page first when it is past the new count (PageChange) and
    // then raises PageCountChange. Refreshes the control.
    int32_t Quantity() const { return quantity_; }
    void SetQuantity(int32_t value);

    // LabelPrinterDrawStyle, 1 or 2 (else 380); a change refreshes.
    LabelPrinterDrawStyle BackStyle() const { return static_cast<LabelPrinterDrawStyle>(backStyle_); }
    void SetBackStyle(int32_t value);
    // A change refreshes.
    bool Selected() const { return selected_; }
    void SetSelected(bool value);

    // The collections and the fill; null once the group is released.
    std::shared_ptr<kvLabelPrinter5::Texts> Texts() const;
    std::shared_ptr<kvLabelPrinter5::Graphics> Graphics() const;
    std::shared_ptr<kvLabelPrinter5::Barcodes> Barcodes() const;
    std::shared_ptr<kvLabelPrinter5::LabelElements> LabelElements() const;
    std::shared_ptr<ColorPlus> BackColors() const;
    // Holds the given fill itself (no copy), listens to it from then on and
    // refreshes; no object, the object already held, or a released group:
    // nothing.
    void SetBackColors(const std::shared_ptr<ColorPlus> &value);
    // Elements of the group whose Selected is true.
    int32_t SelectionCount() const;
    // Free value of the host: a value, or an object held as a shared
    // pointer inside the QVariant.
    QVariant Tag() const { return tag_; }
    void SetTag(const QVariant &value) { tag_ = value; }
    // The group's data-source settings, created with the group.
    std::shared_ptr<kvLabelPrinter5::DataHolder> DataHolder() const { return dataHolder_; }

    // Engine-internal operations.
    // The collection is told when a group in it gets another key.
    void SetKey(const QString &key);
    void SetIndex(int32_t n) { index_ = n; }
    // Counts the name in the group collection's tally (null: in none).
    void CountNameIn(const std::shared_ptr<NameTally> &tally) { name_.CountIn(tally); }
    // Counts the quantity in the group collection's total from now on
    // (null: in none).
    void CountQuantityIn(const std::shared_ptr<QuantityTotal> &total);
    // While locked, every Quantity let is ignored without an error. The
    // engine locks a group only while it raises events about the group's
    // labels or about a change of the page count.
    void SetQuantityLock(bool locked);
    bool QuantityLocked() const;
    // Set by the group collection once the group is one of the control's
    // groups: from then on Quantity changes update the page count.
    void SetAttached(bool attached) { attached_ = attached; }
    bool Attached() const { return attached_; }
    // The sheet's label size changed (or the group joined the job or a job
    // was loaded). The renderers take the size from the control, so the
    // group keeps nothing; it refreshes the control.
    void SetLabelSize(float width, float height, LabelPrinter &control);
    // Stores the control and hands it to the three typed collections.
    void SetLabelPrinterPtr(const std::weak_ptr<LabelPrinter> &control);
    std::shared_ptr<LabelPrinter> GetLabelPrinterPtr() const { return control_.lock(); }
    // Empties the drawing order, then releases every barcode, text and
    // graphic and drops the collections and the fill. Idempotent.
    void ReleaseAll();
    bool Released() const { return released_; }

    // The lists behind the collections, for the engine (empty after
    // ReleaseAll).
    ElementList &BarcodeList();
    ElementList &TextList();
    ElementList &GraphicList();
    const ElementList &BarcodeList() const;
    const ElementList &TextList() const;
    const ElementList &GraphicList() const;
    kvLabelPrinter5::LabelElements &ElementOrder() { return *labelElements_; }
    const DrawingOrder &LabelElementList() const { return labelElements_->List(); }

    // Moves the element to the end (toFront) or the start of the drawing
    // order and renumbers every ElementIndex; no redraw. An element that is
    // not in the drawing order (removed earlier) is left alone.
    void ZOrderElement(const LabelElementBase &element, bool toFront)
    {
        labelElements_->ZOrderElement(element, toFront);
    }

    // The labels (sum of Quantity) of the control's groups in front of this
    // one; no value when the control is gone or the group is not among its
    // groups.
    std::optional<int64_t> LabelsBeforeGroup() const;

    // The group's first position in the visible part of the preview when it
    // last laid out the page shown (page, column, row); 0 when none was.
    int32_t FirstDisplayPage() const { return firstDisplayPage_; }
    int16_t FirstDisplayCol() const { return firstDisplayCol_; }
    int16_t FirstDisplayRow() const { return firstDisplayRow_; }
    void SetFirstDisplayPage(int32_t n) { firstDisplayPage_ = n; }
    void SetFirstDisplayCol(int16_t n) { firstDisplayCol_ = n; }
    void SetFirstDisplayRow(int16_t n) { firstDisplayRow_ = n; }

    // ---- drawing: preview and print of one position, label pictures ----
    // (members of this block are added here; implemented in engine/render)

    // The label the sheet holds at a position, drawn at `resolution` dots
    // per inch (72..2400, else 380) with its render events. No picture when
    // the control is gone or the host cancelled the label.
    platform::PicturePtr GetPicture(int32_t page, int16_t column, int16_t row, float resolution);
    // The same label written into an image file (LabelPrinterImageSaveFormat
    // 1..5, else 380): 380 for a position outside the sheet or a missing
    // control, 321 when an existing file cannot be replaced, 1009 when no
    // image could be made or written. The file is replaced whole or not at
    // all.
    void SaveImage(const QString &fileName, int32_t format, int32_t page, int16_t column, int16_t row,
                   float resolution);

    // The group's label was drawn in the current preview pass.
    bool IsRendered() const { return isRendered_; }
    void SetIsRendered(bool flag) { isRendered_ = flag; }
    // Set while a printed label of the group is drawn, so that changes made
    // in its render events start no preview redraw.
    bool Rendering() const { return rendering_; }
    void SetRendering(bool flag) { rendering_ = flag; }

    // One position of the preview (pixels on the back buffer), between
    // RenderBeforeLabel and RenderAfterLabel; a cancelled label draws
    // nothing. selectionShown becomes true when a selected element's frame
    // was drawn.
    void RenderForPreview(const RenderSurface &surface, const QRegion *clip, const LongRect &positionRect,
                          const LongRect &pageRect, const LongRect &clientRect, int32_t page, int16_t column,
                          int16_t row, int32_t positionCount, LabelPrinter &control, const PreviewLook &look,
                          bool &selectionShown);
    // One printed label (millimetres) in its box on the sheet, with the
    // print process in its events and the group marked as being rendered.
    void RenderForPrint(const RenderSurface &surface, const QRectF &labelRect, int32_t page, int16_t column,
                        int16_t row, int32_t positionCount, LabelPrinter &control);

private:
    bool isRendered_ = false;
    bool rendering_ = false;
    int32_t firstDisplayPage_ = 0;
    int16_t firstDisplayCol_ = 0;
    int16_t firstDisplayRow_ = 0;

public:
    // ---- end of drawing ----

private:
    QString key_;
    int32_t index_ = 0;
    TalliedName name_;
    int32_t quantity_ = 0;
    std::weak_ptr<QuantityTotal> quantityTotal_;
    int32_t backStyle_ = kvBS_Opaque;
    bool selected_ = false;
    bool released_ = false;
    bool quantityLocked_ = false;
    // The collection's release count when the lock was taken.
    uint64_t lockedAtRelease_ = 0;
    bool attached_ = false;
    std::weak_ptr<LabelPrinter> control_;
    std::shared_ptr<kvLabelPrinter5::Barcodes> barcodes_;
    std::shared_ptr<kvLabelPrinter5::Texts> texts_;
    std::shared_ptr<kvLabelPrinter5::Graphics> graphics_;
    std::shared_ptr<kvLabelPrinter5::LabelElements> labelElements_;
    std::shared_ptr<ColorPlus> backColors_;
    platform::Connection backColorsConnection_;
    QVariant tag_;
    std::shared_ptr<kvLabelPrinter5::DataHolder> dataHolder_ = kvLabelPrinter5::DataHolder::Create();

    void RefreshControl() const;
};

} // namespace kvLabelPrinter5
