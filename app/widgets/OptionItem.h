// One choice of a set shown as a large item (the data wizard's source
// kinds): a small arrow that slides in when the item is chosen, an optional
// 32 x 32 picture, an option button, a bold title and a wrapped description.
// Checking an item unchecks every other option item and plain option button
// of the same container; only the option button changes the state.
#pragma once

#include "platform/Event.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

class QAbstractButton;
class QLabel;
class QRadioButton;

namespace Quillmark5 {

class OptionItem : public QWidget {
public:
    static constexpr int kArrowSize = 16;
    static constexpr int kPictureSize = 32;
    static constexpr int kSlideStep = 2;      // pixels per tick
    static constexpr int kSlideTickMs = 10;

    explicit OptionItem(QWidget *parent = nullptr);

    QPixmap Picture() const { return picture_; }
    void SetPicture(const QPixmap &picture);
    // The description (shown as written, "&" included).
    QString Text() const;
    void SetText(const QString &text);
    QString Title() const;
    void SetTitle(const QString &title);
    QString ToolTipText() const;
    void SetToolTipText(const QString &text);
    QFont Font() const { return font_; }
    void SetFont(const QFont &font);

    bool Checked() const;
    // Every write raises Check with the new value, after the other items of
    // the container were unchecked; True again restarts the arrow's slide.
    void SetChecked(bool value);

    // An unchecked item looks disabled: greyed picture, dim texts. Writing it
    // writes Checked again with its current value (Check is raised).
    bool DrawUncheckedAsDisable() const { return drawUncheckedAsDisable_; }
    void SetDrawUncheckedAsDisable(bool value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    // The item an arrow key moves the choice to among set (the items of one
    // container; those shown and enabled count), round the ends: Down and
    // Right to the next, Up and Left to the one before, counted from `from`,
    // or, without it, from the checked item; with none checked, Down and
    // Right take the first item and Up and Left the last. Null for another
    // key, or where there is nowhere to move.
    static OptionItem *NextByArrow(const std::vector<OptionItem *> &set, const OptionItem *from, int key);
    // Chooses the item as the keyboard does: the focus to its option
    // button, then Checked.
    void ChooseFromKeyboard();

    // The option button itself: the item's stop in the focus chain, and the
    // one part whose click chooses it.
    QAbstractButton *OptionButton() const;

    // The option glyph's width in pixels, measured at creation.
    int32_t GetOptionWidth() const { return glyphWidth_; }

    // The parts' positions, for the hosts' sizing and for tests.
    QRect ArrowGeometry() const;
    bool ArrowVisible() const;
    bool Sliding() const { return slide_.isActive(); }
    QRect OptionGeometry() const;
    QRect TitleGeometry() const;
    QRect TextGeometry() const;
    QRect PictureRect() const;
    bool PictureGreyed() const;
    QColor TextColor() const;
    // Where the item shows that its option button has the focus; empty
    // while it has not.
    QRect FocusFrame() const;

    platform::Event<bool> Check;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayoutItem();
    void ApplyColors();
    void UpdateArrow();
    void SlideStep();
    void UncheckSiblings();
    bool ChooseByArrow(int key);

    QLabel *arrow_;
    QRadioButton *option_;
    QLabel *title_;
    QLabel *text_;
    QTimer slide_;
    QPixmap picture_;
    QFont font_;
    int32_t glyphWidth_ = 0;
    bool drawUncheckedAsDisable_ = false;
    bool enabled_ = true;
};

} // namespace Quillmark5
