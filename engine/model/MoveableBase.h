// The state and behaviour that elements and page boxes share: background
// fill and style, selection, visibility, mouse awareness, tag, key, index,
// scope, name, the being-rendered and IsRendered flags and the geometry.
//
// Every change that shows in the preview ends in RequestRedraw, the one road
// to a redraw: it asks the owner for a redraw only when the object's Scope
// contains the preview, the object is not released and it is not being
// rendered (a host that changes an object inside its render events starts
// no nested redraw). RefreshOwner then checks the owner chain (group and
// control, or the page-box collection) and calls the control's Refresh.
//
// After ReleaseReferences the object holds none of its objects: members that
// reach them raise error 91, and it never redraws again.
#pragma once

#include "engine/model/IMoveable.h"
#include "engine/model/NameTally.h"
#include "platform/Event.h"
#include "platform/OleColor.h"

#include <functional>
#include <memory>

namespace kvLabelPrinter5 {

class ColorPlus;

// One held fill object and the connection to its Change event. Holding a
// new object drops the old one and its connection.
class ColorSlot {
public:
    const std::shared_ptr<ColorPlus> &Get() const { return object_; }
    // False for a null object or the object already held; otherwise holds it
    // and connects onChange to its Change event.
    bool Hold(const std::shared_ptr<ColorPlus> &value, std::function<void()> onChange);
    void Release();

private:
    std::shared_ptr<ColorPlus> object_;
    platform::Connection connection_;
};

class MoveableBase : public virtual IMoveable {
public:
    ~MoveableBase() override;
    MoveableBase(const MoveableBase &) = delete;
    MoveableBase &operator=(const MoveableBase &) = delete;

    std::shared_ptr<ColorPlus> BackColors() const override;
    void SetBackColors(const std::shared_ptr<ColorPlus> &value) override;
    LabelPrinterDrawStyle BackStyle() const override { return static_cast<LabelPrinterDrawStyle>(backStyle_); }
    void SetBackStyle(int32_t value) override;
    int32_t Index() const override { return index_; }
    // True remembers the current selection box in the geometry.
    bool Selected() const override { return selected_; }
    void SetSelected(bool value) override;
    bool Visible() const override { return visible_; }
    void SetVisible(bool value) override;
    bool MouseAware() const override { return mouseAware_; }
    // The class's own setter: an equal value does nothing, a change redraws.
    // (Through IMoveable the value is only stored.)
    void SetMouseAware(bool value);
    QVariant Tag() const override { return tag_; }
    void SetTag(const QVariant &value) override { tag_ = value; }
    QString Key() const override { return key_; }
    std::shared_ptr<kvLabelPrinter5::Geometrics> Geometrics() const override;
    int32_t Scope() const override { return scope_; }
    // 1..3, else 380; redraws only when the preview bit is added.
    void SetScope(int32_t value) override;
    QString Name() const override { return name_.Get(); }
    void SetName(const QString &value) override;
    bool IsRendered() const override { return isRendered_; }

    // Engine-internal operations; none tests its argument or redraws.
    void SetKey(const QString &key) { key_ = key; }
    void SetIndex(int32_t n) { index_ = n; }
    // Counts the name in a collection's tally from now on (null: in none).
    void CountNameIn(const std::shared_ptr<NameTally> &tally) { name_.CountIn(tally); }
    void SetRendering(bool flag) { rendering_ = flag; }
    bool Rendering() const { return rendering_; }
    void SetIsRendered(bool flag) { isRendered_ = flag; }
    // Drops every object the instance holds; idempotent.
    virtual void ReleaseReferences();
    bool Released() const { return released_; }

    // Display names are cut to this many characters.
    static constexpr int kMaxNameLength = 32;

protected:
    explicit MoveableBase(LabelPrinterDrawStyle backStyle);

    void StoreMouseAware(bool value) override { mouseAware_ = value; }

    // The redraw rule (see the file comment).
    void RequestRedraw();
    // Asks the owner chain for a redraw when it is complete and alive.
    virtual void RefreshOwner() = 0;

    // Error 91 once the object is released.
    void RequireAlive() const;

    // Holds a fill object whose Change redraws; false when nothing changed.
    bool HoldColor(ColorSlot &slot, const std::shared_ptr<ColorPlus> &value);
    // Getter of a held object: error 91 once released.
    std::shared_ptr<ColorPlus> HeldColor(const ColorSlot &slot) const;
    // A new solid fill for a slot at construction.
    void InitColor(ColorSlot &slot, platform::OleColor color);

    // Setter helpers: an equal value returns at once; a value refused by
    // `valid` raises 380; otherwise store and redraw.
    template <typename T, typename Valid> void SetChecked(T &field, T value, Valid valid)
    {
        if (field == value)
            return;
        if (!valid(value))
            RaiseInvalidValue();
        field = value;
        RequestRedraw();
    }
    template <typename T> void SetAndRedraw(T &field, T value)
    {
        if (field == value)
            return;
        field = value;
        RequestRedraw();
    }
    [[noreturn]] static void RaiseInvalidValue();
    static bool IsDrawStyle(int32_t v) { return v == kvBS_Transparent || v == kvBS_Opaque; }
    static bool IsShape(int32_t v) { return v >= kvOTRectangle && v <= kvOTElliptical; }
    static bool IsRoundRectRatio(float v) { return v >= 0.0f && v <= 0.5f; }
    // The absolute value when it lies below 360; raises 380 otherwise (NaN too).
    static float CheckedTextRotation(float value);
    // True when the variant holds an object reference rather than a value.
    static bool HoldsObject(const QVariant &value);

    ColorSlot backColors_;

private:
    std::shared_ptr<kvLabelPrinter5::Geometrics> geometrics_;
    platform::Connection geometricsConnection_;
    int32_t backStyle_;
    int32_t index_ = 0;
    bool selected_ = false;
    bool visible_ = true;
    bool mouseAware_ = true;
    QVariant tag_;
    QString key_;
    int32_t scope_ = kvRP_Preview | kvRP_Print;
    TalliedName name_;
    bool isRendered_ = false;
    bool rendering_ = false;
    bool released_ = false;
};

} // namespace kvLabelPrinter5
