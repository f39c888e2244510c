// The dialog that asks for the angle by which, or to which, the selected
// objects are rotated: a box for the angle in degrees (one decimal), a
// slider for whole degrees that keeps the box in step, and the two modes
// (1 add the angle to each object's rotation, 2 set the rotation to it).
//
// The angle and mode last confirmed with OK are remembered for the rest of
// the run (not in the settings) and offered at the next opening; the slider
// starts at 0 all the same, until the box is checked.
//
// The box is checked when the focus leaves it and when OK is taken (also by
// Enter): an empty box or no number is 0, the value is rounded to one
// decimal, then 360 or more is 0 (359.96 gives 0).
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace kvLabelPrinter5 {
class Helper;
}

namespace Quillmark5 {

class RotationDialog : public QDialog {
public:
    // helper: the label control's Helper whose numeric filter guards the
    // box (nullptr: one of the dialog's own).
    explicit RotationDialog(QWidget *owner = nullptr, std::shared_ptr<kvLabelPrinter5::Helper> helper = nullptr);
    ~RotationDialog() override;

    // True once the dialog was closed with OK.
    bool Success() const { return success_; }
    // The box's angle and the chosen mode (1 add, 2 set).
    float Angle() const;
    int32_t Mode() const;

    // Shows a new dialog modal over owner; on OK true with the angle and
    // the mode, else false with both left alone.
    static bool Ask(QWidget *owner, const std::shared_ptr<kvLabelPrinter5::Helper> &helper, float &angle,
                    int32_t &mode);
    // Forgets the remembered angle and mode (the state of a new run).
    static void ForgetRemembered();

    QLineEdit *AngleBox() const { return txtAngle_; }
    QSlider *AngleSlider() const { return sldAngle_; }
    QRadioButton *ModeButton(int index) const { return optMode_[index == 0 ? 0 : 1]; }
    QPushButton *OkButton() const { return cmdOk_; }
    QPushButton *CancelButton() const { return cmdCancel_; }

    // The box's check: its text rewritten as the angle it stands for, the
    // slider set to that angle's whole degrees.
    void ValidateAngle();

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SliderMoved(int value);

    std::shared_ptr<kvLabelPrinter5::Helper> helper_;
    QLineEdit *txtAngle_;
    QSlider *sldAngle_;
    QRadioButton *optMode_[2];
    QPushButton *cmdOk_;
    QPushButton *cmdCancel_;
    bool success_ = false;
    bool busy_ = false;
};

} // namespace Quillmark5
