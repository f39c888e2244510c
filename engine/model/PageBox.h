// A box drawn once per printed sheet, in sheet millimetres, above or below
// the labels: rich-text content in one font, a background, a border, a
// shape and a picture. PageVisibility chooses the pages, Position the layer
// and RenderOrder the order among the page boxes.
//
// The box reaches its control only through its page-box collection (a weak
// back reference, resolved on every use). Its redraw rule: the Scope
// contains the preview, the box belongs to a collection, and it is not being
// rendered; then the collection refreshes the control if it still exists.
//
// Setters: a value equal to the stored one returns at once (before any
// check) unless noted; a refused value raises 380 and is not stored; an
// accepted one is stored and redrawn.
#pragma once

#include "engine/model/ImagePlus.h"
#include "engine/model/MoveableBase.h"
#include "engine/model/RtfExOwner.h"
#include "engine/model/RtfStringExs.h"

#include <QFont>
#include <memory>

namespace kvLabelPrinter5 {

class PageBoxes;

// Pages that show a box: shown when one of the first four flags selects the
// page and neither of the last two excludes it.
enum LabelPrinterPageVisibility : int32_t {
    kvPT_FirstOnly = 1,
    kvPT_LastOnly = 2,
    kvPT_Odd = 4,
    kvPT_Even = 8,
    kvPT_ExcludeFirst = 16,
    kvPT_ExcludeLast = 32,
};

enum LabelPrinterPageboxPosition : int32_t {
    kvPBR_AboveLabels = 1,
    kvPBR_BelowLabels = 2,
};

// Whether a box with the visibility flags is shown on page `page` of
// `pageCount` (a one-page job's page 1 is both first and last).
bool PageBoxShownOnPage(int32_t pageVisibility, int32_t page, int32_t pageCount);

class PageBox final : public MoveableBase, public IRtfExObject, public IRtfExOwner {
public:
    // A new box: transparent background, opaque border 0.5 mm, every page,
    // above the labels.
    static std::shared_ptr<PageBox> Create();
    ~PageBox() override;

    // LabelPrinterShapeType, 0..2.
    LabelPrinterShapeType Shape() const { return static_cast<LabelPrinterShapeType>(shape_); }
    void SetShape(int32_t value);
    // 0..0.5.
    float ShapeRoundRectRatio() const { return shapeRoundRectRatio_; }
    void SetShapeRoundRectRatio(float value);
    // LabelPrinterPageVisibility flags; any value is taken.
    int32_t PageVisibility() const { return pageVisibility_; }
    void SetPageVisibility(int32_t value);
    // The captions of all chunks joined. A different text replaces every
    // chunk with one plain-text chunk; the same text keeps the chunks.
    QString Caption() const;
    void SetCaption(const QString &value);
    // The font object itself. Another object is held (no copy) and redraws;
    // the same object or a null one changes nothing.
    std::shared_ptr<QFont> font() const;
    void SetFont(const std::shared_ptr<QFont> &value);
    // LabelPrinterTextAlignment flags; any value is taken.
    int32_t TextAlignment() const { return textAlignment_; }
    void SetTextAlignment(int32_t value);
    // LabelPrinterTextFit, 0..2.
    LabelPrinterTextFit TextFit() const { return static_cast<LabelPrinterTextFit>(textFit_); }
    void SetTextFit(int32_t value);
    // Millimetres; any value is taken.
    float BorderSize() const { return borderSize_; }
    void SetBorderSize(float value);
    // LabelPrinterDrawStyle, 1 or 2.
    LabelPrinterDrawStyle BorderStyle() const { return static_cast<LabelPrinterDrawStyle>(borderStyle_); }
    void SetBorderStyle(int32_t value);
    // To the top (or bottom) of the page boxes' drawing order, then redraw.
    // A box outside its collection is left alone.
    void zOrder(bool toFront = true) override;
    std::shared_ptr<ColorPlus> ForeColors() const { return HeldColor(foreColors_); }
    void SetForeColors(const std::shared_ptr<ColorPlus> &value) { HoldColor(foreColors_, value); }
    std::shared_ptr<ColorPlus> BorderColors() const { return HeldColor(borderColors_); }
    void SetBorderColors(const std::shared_ptr<ColorPlus> &value) { HoldColor(borderColors_, value); }
    // LabelPrinterPageboxPosition, 1 or 2.
    LabelPrinterPageboxPosition Position() const { return static_cast<LabelPrinterPageboxPosition>(position_); }
    void SetPosition(int32_t value);
    // 1-based drawing order among the page boxes.
    int32_t RenderOrder() const { return renderOrder_; }
    bool WrapText() const { return wrapText_; }
    void SetWrapText(bool value);
    // The absolute value is taken; 360 or more (or not a number) raises 380.
    float TextRotation() const { return textRotation_; }
    void SetTextRotation(float value);
    std::shared_ptr<RtfStringExs> RtfExs() const override;
    // The picture object itself (there is no setter); each of its changes
    // redraws.
    std::shared_ptr<kvLabelPrinter5::ImagePlus> ImagePlus() const;

    LabelPrinterMoveableType MoveableType() const override { return kvET_PageBox; }
    // A page box belongs to no label group.
    std::optional<int64_t> LabelsBeforeOwnerGroup() const override { return std::nullopt; }

    // Engine-internal operations; none tests its argument or redraws.
    void SetRenderOrder(int32_t n) { renderOrder_ = n; }
    void SetParent(const std::shared_ptr<PageBoxes> &collection) { parent_ = collection; }
    std::shared_ptr<PageBoxes> GetParent() const { return parent_.lock(); }
    // Drops the font, the collection, the picture (its data freed first), the
    // geometry, the three fills, a tag object and the content.
    void ReleaseReferences() override;

protected:
    void RefreshOwner() override;

private:
    PageBox();

    std::weak_ptr<PageBoxes> parent_;
    std::shared_ptr<QFont> font_;
    std::shared_ptr<RtfStringExs> rtfExs_;
    ColorSlot foreColors_;
    ColorSlot borderColors_;
    std::shared_ptr<kvLabelPrinter5::ImagePlus> imagePlus_;
    platform::Connection imageConnection_;
    int32_t shape_ = kvOTRectangle;
    float shapeRoundRectRatio_ = 0.1f;
    int32_t pageVisibility_ = kvPT_Odd | kvPT_Even;
    int32_t textAlignment_ = kvTA_Left | kvTA_Middle;
    int32_t textFit_ = kvTF_None;
    float borderSize_ = 0.5f;
    int32_t borderStyle_ = kvBS_Opaque;
    int32_t position_ = kvPBR_AboveLabels;
    int32_t renderOrder_ = 0;
    bool wrapText_ = true;
    float textRotation_ = 0.0f;
};

} // namespace kvLabelPrinter5
