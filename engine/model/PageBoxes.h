// The control's page boxes: an ordered list (Index order, the order in which
// boxes joined) with optional keys, plus a second order, RenderOrder, in
// which they are drawn. The collection reaches its control through a weak
// back reference resolved on every use.
//
// Add, Remove and Clear switch the control's ScreenUpdate off while they
// work and give it back its previous value at the end, also when they fail;
// a failed Add leaves the collection as it was.
#pragma once

#include "engine/model/ImagePlus.h"
#include "engine/model/ModelTypes.h"
#include "platform/KeyedCollection.h"
#include "platform/OleColor.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {

class LabelPrinter;
class PageBox;

class PageBoxes : public std::enable_shared_from_this<PageBoxes> {
public:
    static std::shared_ptr<PageBoxes> Create();
    PageBoxes() = default;
    PageBoxes(const PageBoxes &) = delete;
    PageBoxes &operator=(const PageBoxes &) = delete;

    int32_t Count() const { return items_.Count(); }
    // By 1-based position (9 outside 1..Count) or key (5 when not registered).
    platform::KeyedCollection<std::shared_ptr<PageBox>>::const_iterator begin() const { return items_.begin(); }
    platform::KeyedCollection<std::shared_ptr<PageBox>>::const_iterator end() const { return items_.end(); }
    std::shared_ptr<PageBox> Item(const platform::CollectionPosition &indexKey) const
    {
        return items_.ItemAt(indexKey);
    }
    // Boxes whose Selected is true.
    int32_t SelectionCount() const;

    // A new box at the end, drawn on top of the others, named with the
    // control's NewPageBoxName and the first free number. A width or height
    // of 0 or less keeps the new box's 0. A value a property refuses raises
    // its error (380), a key in use 457; nothing is added then. No object
    // once the control is gone.
    std::shared_ptr<PageBox> Add(const QString &caption = QString(), int32_t pageVisibility = 12,
                                 int32_t textAlignment = kvTA_Left | kvTA_Middle, int32_t backStyle = kvBS_Transparent,
                                 platform::OleColor backColor = 0xFFFFFF, platform::OleColor foreColor = 0,
                                 platform::OleColor borderColor = 0, float borderSize = 0,
                                 int32_t shape = kvOTRectangle, const platform::PicturePtr &picture = nullptr,
                                 int32_t pictureAlign = kvPA_Stretch, const QString &fontName = QStringLiteral("Arial"),
                                 float fontSize = 8, bool fontBold = false, float left = 0, float top = 0,
                                 float width = 10, float height = 10, float rotation = 0,
                                 const QString &key = QString());
    // Takes the box at a position (9) or key (5) out; the boxes above it in
    // the drawing order close up. The box stays usable.
    void Remove(const platform::CollectionPosition &indexKey);
    // Takes every box out and unlinks it: a box a host still holds no
    // longer redraws the control.
    void Clear();

    // Engine-internal operations.
    void SetLabelPrinterPtr(const std::weak_ptr<LabelPrinter> &control) { control_ = control; }
    std::shared_ptr<LabelPrinter> GetLabelPrinterPtr() const { return control_.lock(); }
    // Last to first: the box drops its references and leaves; no redraw.
    // Works also once the control is gone (its teardown calls it).
    void ReleaseAll();
    // Refresh of the control while it exists.
    void RefreshControl();
    // Whole boxes moved between controls (the undo history restores a job
    // read into a control of its own): TakeAll takes every box out with its
    // key, as it is, Index and RenderOrder kept; AppendTaken puts boxes so
    // taken at the end, numbered on, drawing order kept, and makes them this
    // collection's. Neither refreshes.
    std::vector<platform::KeyedCollection<std::shared_ptr<PageBox>>::Entry> TakeAll();
    void AppendTaken(const std::vector<platform::KeyedCollection<std::shared_ptr<PageBox>>::Entry> &boxes);
    // Moves the box to the top (RenderOrder = Count) or the bottom (1); the
    // boxes between close up. False, with nothing changed, for a box that is
    // not in this collection.
    bool ZOrderPageBox(PageBox &box, bool toFront);

private:
    platform::KeyedCollection<std::shared_ptr<PageBox>> items_;
    std::weak_ptr<LabelPrinter> control_;
};

} // namespace kvLabelPrinter5
