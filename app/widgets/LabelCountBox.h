// The label-count box: the quantity of one label group as a number field of
// up to six digits between two step buttons, laid out across (decrement at
// the left) or upright (increment on top), in three sizes. A step is 1, 10
// with Shift, one sheet (columns x rows) with Ctrl; Shift wins over Ctrl.
// The host learns the new quantity 100 ms after the last change, through
// QuantityChange with the value at that moment; SetQuantity, the host's own
// write, raises nothing. A data-linked group's box is read-only, and with
// no group (index 0) the number field is disabled and nothing is reported.
#pragma once

#include "platform/Event.h"

#include <QFont>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLineEdit;

namespace Quillmark5 {

class LabelCountBox : public QWidget {
public:
    // The look of a step button.
    enum ButtonState : int32_t { kStateNormal = 1, kStateHot = 2, kStatePressed = 3, kStateDisabled = 4 };
    enum BoxOrientation : int32_t { kVertical = 0, kHorizontal = 1 };
    static constexpr int32_t kMaxQuantity = 999999;
    // The digits the user can type.
    static constexpr int32_t kTypedDigits = 6;
    static constexpr int32_t kEventDelayMs = 100;
    // The width of a classic scroll bar, which gives the step buttons their
    // depth.
    static constexpr int32_t kScrollBarExtent = 17;

    explicit LabelCountBox(QWidget *parent = nullptr);
    ~LabelCountBox() override;

    // 1 across, any other value upright.
    int32_t Orientation() const { return orientation_; }
    void SetOrientation(int32_t orientation);
    // 0 small, 1 medium, anything else large: buttons of 16, 24 or 32
    // pixels and a number of 8, 9 or 11 points.
    int32_t ToolSize() const { return toolSize_; }
    void SetToolSize(int32_t size);
    // The group last given to SetQuantity; 0 for none.
    int32_t GroupIndex() const { return groupIndex_; }
    bool IsDataLinked() const { return dataLinked_; }

    // Shows a group's quantity; never raises QuantityChange. The hosts call
    // it with (0, true, 0, "") when no group is selected.
    void SetQuantity(int32_t groupIndex, bool isDataLinked, int32_t currentQuantity, const QString &toolTipText);
    // The number field accepts digits only between these two calls.
    void LimitEditStart();
    void LimitEditEnd();
    bool LimitEditOn() const { return filterOn_; }
    // The step buttons' tooltips in the current language.
    void LoadLanguage();
    // A layout pass (the box takes the size its parts need), then the
    // buttons are drawn again.
    void Relayout();

    // The number field's value: its text as a number, empty as 0.
    int32_t Value() const;
    QLineEdit *NumberField() const { return txt_; }
    QRect IncrementRect() const { return incRect_; }
    QRect DecrementRect() const { return decRect_; }
    int32_t IncrementState() const { return incState_; }
    int32_t DecrementState() const { return decState_; }
    QString IncrementTip() const { return incTip_; }
    QString DecrementTip() const { return decTip_; }
    bool EventPending() const { return tmrEvent_.isActive(); }

    // The labels of one sheet for the Ctrl step (the host's columns x
    // rows); unset, a sheet counts as one label.
    std::function<int32_t()> SheetSize;

    // The user set a new quantity for the group (group index, quantity).
    platform::Event<int32_t, int32_t> QuantityChange;
    // A layout pass has ended.
    platform::Event<> Resized;
    // The pointer moved over the box or its number field.
    platform::Event<> MouseMove;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void Step(bool up, Qt::KeyboardModifiers modifiers);
    void TextChanged();
    void FitNumber();
    // The number's font at the tool size, before any fitting.
    QFont ToolSizeFont() const;
    void FireQuantityChange();
    void SetStates(int32_t increment, int32_t decrement);
    void ApplyBackground(bool buttonFace);
    void DrawButton(QPainter &painter, const QRect &rect, int32_t state, bool up) const;

    QLineEdit *txt_;
    QTimer tmrEvent_;
    int32_t orientation_ = kVertical;
    int32_t toolSize_ = 0;
    int32_t groupIndex_ = 0;
    bool dataLinked_ = false;
    bool updating_ = false;
    bool pressed_ = false;
    bool filterOn_ = false;
    bool layoutGuard_ = false;
    QRect incRect_;
    QRect decRect_;
    int32_t incState_ = kStateNormal;
    int32_t decState_ = kStateNormal;
    QString incTip_;
    QString decTip_;
};

} // namespace Quillmark5
