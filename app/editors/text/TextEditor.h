// The text element's editor: eight tabs (content, format, text colour,
// background, frame, outline, shape, position) over the plain editing class
// TextEditing, which takes the snapshot and writes back. The main window
// keeps one instance, hidden between uses, so its position and last tab
// stay for the run.
//
// The Apply button is the record of unwritten changes: every change enables
// it, loading disables it, a write disables it, and OK writes only while it
// is enabled. The close box hides the window without writing or restoring.
#pragma once

#include "app/editors/IEditor.h"
#include "app/editors/common/EditorFrame.h"
#include "app/editors/text/TextEditing.h"
#include "app/menus/IActiveTextMenu.h"
#include "platform/Event.h"

#include <array>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolBar;

namespace kvLabelPrinter5 {
class Helper;
class LabelGroup;
class RtfStringEx;
class Text;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class ActiveTextBox;
class ColorTab;
class FontControls;
class PositionTab;

class TextEditor : public EditorFrame, public IElementEditor, public IActiveTextMenu {
public:
    // The tabs in order.
    enum Tab { kTabContent, kTabFormat, kTabTextColor, kTabBackground, kTabFrame, kTabOutline, kTabShape, kTabPosition };

    TextEditor();
    ~TextEditor() override;

    // IElementEditor.
    QString Caption() const override;
    void ShowModal(QWidget *owner) override;
    bool Success() const override { return editing_.Success(); }
    void SetObject(const std::shared_ptr<kvLabelPrinter5::IMoveable> &object) override;
    std::shared_ptr<kvLabelPrinter5::IMoveable> Object() const override;
    void Dispose() override;
    bool TakeDataWizardRequest() override;

    // Hands the element in: snapshot, then the controls.
    void SetText(const std::shared_ptr<kvLabelPrinter5::Text> &text);
    const std::shared_ptr<kvLabelPrinter5::Text> &EditedText() const { return editing_.Element(); }

    // IActiveTextMenu.
    void AddField(const QString &field) override;
    void AddCounter(int32_t counterType) override;
    void AddReference(int32_t referenceType) override;
    bool IsGraphic() const override { return false; }
    QString CurrentField() const override { return {}; }

    // The buttons: 0 Cancel, 1 Apply, 2 OK.
    void ButtonClicked(int index);
    // The controls as they stand, for the write-back.
    TextControls Controls() const;
    // The toolbar's commands by key ("FIELD", "COUNTER", "REFERENCE",
    // "PREVIEW").
    void ToolbarCommand(const QString &key);
    // The preview of one item as the content box shows it.
    QString PreviewText(kvLabelPrinter5::RtfStringEx &item, const QString &textSoFar) const;
    // Whether the content box may take a data field of that name.
    bool FieldAvailable(const QString &field) const;
    // A click on an item of the content box.
    void EditItem(std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item);

    // The controls, for tests and screenshots.
    QTabWidget *Tabs() const { return tabs_; }
    ActiveTextBox *ContentBox() const { return box_; }
    QAction *ToolAction(const QString &key) const;
    FontControls *Fonts() const { return fonts_; }
    ColorTab *Colors(int index) const { return colorTabs_[size_t(index)]; }
    QComboBox *HorizontalAlignment() const { return align_[0]; }
    QComboBox *VerticalAlignment() const { return align_[1]; }
    QComboBox *TextFitList() const { return textFit_; }
    PositionTab *Position() const { return position_; }
    QCheckBox *WrapBox() const { return wrap_; }
    QLineEdit *TextRotationBox() const { return textRotation_; }
    QRadioButton *CircleOption(int index) const { return circle_[size_t(index)]; }
    QLineEdit *StartAngleBox() const { return angle_; }
    QSlider *StartAngleSlider() const { return angleSlider_; }
    QSlider *ExtensionSlider() const { return extension_; }
    QCheckBox *ReverseBox() const { return reverse_; }
    QCheckBox *BackgroundBox() const { return back_; }
    QCheckBox *FrameBox() const { return frame_; }
    QLineEdit *FrameSizeBox() const { return frameSize_; }
    QCheckBox *OutlineBox() const { return outline_; }
    QLineEdit *OutlineSizeBox() const { return outlineSize_; }
    QAbstractButton *OutlineFillButton(bool full) const { return full ? fillFull_ : fillEmpty_; }
    QRadioButton *ShapeOption(int index) const { return shape_[size_t(index)]; }
    QSlider *RoundRectSlider() const { return roundRect_; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildContentTab();
    QWidget *BuildFormatTab();
    void BuildColorTabs();
    QWidget *BuildShapeTab();
    QWidget *BuildPositionTab();
    void PressFrameButton(int index) override { ButtonClicked(index); }
    void ShowHelp() override;
    void ConnectChange(QObject *control);
    void LoadControls();
    void CircleChosen(int index);
    void ShapeChosen();
    void FollowBackground();
    void FollowFrame();
    void FollowOutline();
    void RefreshCaption();
    void AngleSliderMoved(int value);
    void LeavePreview();
    void EndUse();
    std::shared_ptr<kvLabelPrinter5::LabelGroup> Group() const;
    int32_t GroupIndex() const;
    void Insert(int32_t kind, const QString &field, int32_t value);

    TextEditing editing_;
    std::unique_ptr<kvLabelPrinter5::Helper> helper_;
    bool syncingAngle_ = false;
    bool outlinePending_ = false;
    bool wizardRequested_ = false;
    bool firstShow_ = true;
    std::vector<platform::Connection> connections_;

    QTabWidget *tabs_ = nullptr;
    PositionTab *position_ = nullptr;
    QToolBar *toolbar_ = nullptr;
    ActiveTextBox *box_ = nullptr;
    FontControls *fonts_ = nullptr;
    std::array<QComboBox *, 2> align_{};
    std::array<QLabel *, 2> alignLabel_{};
    QComboBox *textFit_ = nullptr;
    QLabel *textFitLabel_ = nullptr;
    QCheckBox *wrap_ = nullptr;
    QLineEdit *textRotation_ = nullptr;
    QLabel *textRotationLabel_ = nullptr;
    std::array<QGroupBox *, 2> circleFrame_{};
    std::array<QRadioButton *, 2> circle_{};
    QLineEdit *angle_ = nullptr;
    QSlider *angleSlider_ = nullptr;
    QLabel *angleLabel_ = nullptr;
    QSlider *extension_ = nullptr;
    QLabel *extensionLabel_ = nullptr;
    QCheckBox *reverse_ = nullptr;
    std::array<ColorTab *, 4> colorTabs_{};
    QCheckBox *back_ = nullptr;
    QCheckBox *frame_ = nullptr;
    QLabel *frameSizeLabel_ = nullptr;
    QLineEdit *frameSize_ = nullptr;
    QCheckBox *outline_ = nullptr;
    QLabel *outlineSizeLabel_ = nullptr;
    QLineEdit *outlineSize_ = nullptr;
    QAbstractButton *fillFull_ = nullptr;
    QAbstractButton *fillEmpty_ = nullptr;
    std::array<QRadioButton *, 3> shape_{};
    QSlider *roundRect_ = nullptr;
    QLabel *roundRectLabel_ = nullptr;
};

// Registers the text editor for text elements and the active-item dialog.
// (Declared with the other windows in app/shell/ProgramWindows.h.)

} // namespace Quillmark5
