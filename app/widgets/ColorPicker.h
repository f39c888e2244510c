// The colour and gradient picker: edits one fill (an engine ColorPlus), a
// plain colour or two colours with an opacity each and an angle.
//
// Two areas show one at a time. The plain area holds picker 2 (tint square,
// brightness bar, red, green and blue boxes) and the plain sample; the
// gradient area holds pickers 0 and 1 (each with tint square, brightness
// and opacity bars, channel and opacity boxes, a swatch and a copy button),
// the angle slider and box and the result sample. A button switches areas.
//
// A colour is the pixel under the pointer in the drawn tint square: the
// program's 150 x 150 hue-by-saturation bitmap "COLORS" in an engine
// ImagePlus, stretched over the square, whose colour-matrix scales carry the
// brightness (the upper half of the bar darkens it to black, the lower half
// fades it to white). The squares, bars and samples keep fixed sizes in
// logical pixels, because the settings text records the markers' places in
// those pixels (see ColorPickerSettings.h).
//
// Every change runs once: the loading state, the update guard, the opacity
// drag flags and the angle flag stop the boxes' change handlers from
// running the update again when the update fills the boxes.
#pragma once

#include "app/widgets/ColorPickerSettings.h"
#include "platform/Event.h"
#include "platform/OleColor.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

namespace kvLabelPrinter5 {
class ColorPlus;
class Helper;
class ImagePlus;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class PickerBox;
class PickerImage;
class PickerSquare;

class ColorPicker : public QWidget {
public:
    // One picker's state: 0 the first and 1 the second colour of the
    // gradient, 2 the plain colour.
    struct PickerState {
        platform::OleColor Color = 0;  // RGB
        uint8_t Alpha = 255;           // pickers 0 and 1
        float AlphaY = 0;              // last pointer y on the opacity bar
        float BrightY = 0;             // pointer y of the brightness
        int32_t TintX = 0;             // where the colour was last picked
        int32_t TintY = 0;
        std::shared_ptr<kvLabelPrinter5::ImagePlus> Image;
    };

    explicit ColorPicker(QWidget *parent = nullptr);
    ~ColorPicker() override;

    // A copy of the fill the boxes describe, its Tag the settings text. The
    // plain area gives picker 2's colour; the gradient area the two colours,
    // their opacities and the angle.
    std::shared_ptr<kvLabelPrinter5::ColorPlus> Colors();
    // Loads the pickers from a copy of fill: a solid fill shows the plain
    // area, any other the gradient area. Ignored for no fill and while
    // EnabledColors is False. An older marker record in the fill's Tag puts
    // the markers back.
    void SetColors(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill);

    // 0 the plain area, any other value the gradient area.
    int32_t ColorArea() const { return colorArea_; }
    void SetColorArea(int32_t value);
    // Single-colour mode: the area button is hidden (True also shows the
    // plain area).
    bool NoComplex() const { return noComplex_; }
    void SetNoComplex(bool value);
    // False hides every control of both areas.
    bool VisibleColors() const { return visibleColors_; }
    void SetVisibleColors(bool value);
    // False greys the pickers and clears their pictures; loading a fill is
    // then ignored.
    bool EnabledColors() const { return enabledColors_; }
    void SetEnabledColors(bool value);
    // Clicks on the samples raise SampleClick (and show the click pointer).
    bool CanMouseClick() const { return canMouseClick_; }
    void SetCanMouseClick(bool value);
    // The host's tab that shows this picker (kept for the host).
    int32_t ParentTabIndex() const { return parentTabIndex_; }
    void SetParentTabIndex(int32_t value) { parentTabIndex_ = value; }

    // The settings text of the markers, boxes and slider (always with a
    // decimal point).
    QString GetCpsSettings() const;
    // Applies a settings text; False, with nothing changed, for a text that
    // is not 25 numbers within their ranges. Tint points inside their
    // squares take their colours from the squares again.
    bool SetCpsSettings(const QString &settings);
    // Applies an older marker record of 4 or 9 fields in tenths of a pixel
    // (True); any other text changes nothing (False).
    bool ApplyMarkerTag(const QString &text);

    // Left edge and width of the plain picker's frame in twips, so that
    // hosts can line their own controls up with it.
    int32_t SingleFrameLeft() const;
    int32_t SingleFrameWidth() const;

    // The font of every child but the copy buttons.
    QFont Font() const { return font(); }
    void SetFont(const QFont &value);

    // Raised on every change of a colour, opacity, the angle or the area.
    platform::Event<> ColorsChange;
    // A click on the result or plain sample (CanMouseClick and EnabledColors).
    platform::Event<> SampleClick;
    // Ctrl alone with C (1, copy), V (2, paste) or D (3, default) anywhere in
    // the control; a box with the focus does nothing else with these keys.
    platform::Event<int32_t &> ClipboardKeyDown;
    // After each resize.
    platform::Event<> Resize;

    // The parts, for hosts that place things beside them and for tests.
    const PickerState &State(int picker) const { return pickers_[size_t(picker)]; }
    PickerSquare *TintSquare(int picker) const { return tint_[size_t(picker)]; }
    PickerSquare *BrightnessBar(int picker) const { return bright_[size_t(picker)]; }
    PickerSquare *OpacityBar(int picker) const { return alpha_[size_t(picker)]; }
    PickerBox *RedBox(int picker) const { return red_[size_t(picker)]; }
    PickerBox *GreenBox(int picker) const { return green_[size_t(picker)]; }
    PickerBox *BlueBox(int picker) const { return blue_[size_t(picker)]; }
    PickerBox *OpacityBox(int picker) const { return alphaBox_[size_t(picker)]; }
    PickerImage *Swatch(int picker) const { return swatch_[size_t(picker)]; }
    QToolButton *CopyButton(int picker) const { return copy_[size_t(picker)]; }
    QGroupBox *Frame(int picker) const { return frame_[size_t(picker)]; }
    QPushButton *AreaButton() const { return area_; }
    QSlider *AngleSlider() const { return angleSlider_; }
    PickerBox *AngleBox() const { return angleBox_; }
    PickerImage *ResultImage() const { return result_; }
    PickerImage *PlainImage() const { return plain_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildPicker(int i);
    void BuildLayout();
    void InitPickers();
    void SetTexts();
    void FitSideColumns();
    std::vector<PickerBox *> Boxes() const;
    std::vector<PickerSquare *> Squares() const;
    // Raises ClipboardKeyDown for Ctrl alone with C, V or D; the type, or 0.
    int32_t ClipboardKey(const QKeyEvent *event);

    void ShowArea();
    void ApplyBrightness(int i, float y, bool forced);
    void DrawTint(int i);
    void TintStep(int i, QPointF pos);
    void BrightnessStep(int i, QPointF pos);
    void OpacityStep(int i, QPointF pos);
    void UpdatePicker(int i);
    void UpdatePlain();
    void DrawResult();
    void DrawSwatch(int i);
    QImage ColorPlusPicture(int width, int height, platform::OleColor c1, int a1, int64_t c2, int a2, float angle);
    void PlaceTintMarker(int i, float left, float top);
    void PlaceOpacityMarker(int i);
    void ShowChannels(int i);

    void ChannelChanged(int i);
    void ChannelValidate(PickerBox *box);
    void OpacityChanged(int i);
    void OpacityValidate(int i);
    void SliderMoved();
    void AngleChanged();
    void AngleValidate();
    void CopyPicker(int from);
    void AreaClicked();
    void SampleClicked();

    PickerSettings CurrentSettings() const;
    void ApplySettings(const PickerSettings &s);

    std::unique_ptr<kvLabelPrinter5::Helper> helper_;
    std::array<PickerState, 3> pickers_;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> resultFill_;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> scratchFill_;
    QImage brightPicture_;
    QImage alphaPicture_;
    QImage colorsBitmap_;

    int32_t colorArea_ = 0;
    bool noComplex_ = false;
    bool visibleColors_ = true;
    bool enabledColors_ = true;
    bool canMouseClick_ = true;
    int32_t parentTabIndex_ = 0;

    bool loading_ = false;
    bool updating_ = false;
    std::array<bool, 2> alphaDrag_{};
    bool angleSync_ = false;

    std::array<QGroupBox *, 3> frame_{};
    std::array<PickerSquare *, 3> tint_{};
    std::array<PickerSquare *, 3> bright_{};
    std::array<PickerSquare *, 2> alpha_{};
    std::array<PickerBox *, 3> red_{};
    std::array<PickerBox *, 3> green_{};
    std::array<PickerBox *, 3> blue_{};
    std::array<PickerBox *, 2> alphaBox_{};
    std::array<PickerImage *, 2> swatch_{};
    std::array<QToolButton *, 2> copy_{};
    std::array<std::array<QLabel *, 4>, 3> labels_{};
    QPushButton *area_ = nullptr;
    QSlider *angleSlider_ = nullptr;
    PickerBox *angleBox_ = nullptr;
    QLabel *angleLabel_ = nullptr;
    PickerImage *result_ = nullptr;
    PickerImage *plain_ = nullptr;
    std::array<QWidget *, 2> sideColumns_{};
    // The controls of each area (gradient, plain): shown with their area.
    std::vector<QWidget *> gradientControls_;
    std::vector<QWidget *> plainControls_;
};

} // namespace Quillmark5
