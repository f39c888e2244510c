// The editor of a graphic element: its picture (stored, or taken from a
// data field while printing), the colours of its hatch and line, its fill
// and border, its hatch pattern, its line, its shape and its position and
// name, on eight tabs. The main window keeps one editor and runs it on one
// element at a time: SetObject takes a snapshot and fills the controls, OK
// and Apply write the controls back, Cancel writes the snapshot back. The
// Apply button's enabled state records unwritten changes.
#pragma once

#include "app/editors/IEditor.h"
#include "app/editors/common/EditorFrame.h"
#include "app/editors/graphic/GraphicEditing.h"
#include "app/editors/graphic/GraphicSnapshot.h"
#include "app/menus/IActiveTextMenu.h"
#include "platform/Event.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace kvLabelPrinter5 {
class ColorPlus;
class Graphic;
class Helper;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class ColorTab;
class PicturePanel;
class PositionTab;
class SelectionCombo;

class GraphicEditor : public EditorFrame, public IElementEditor, public IActiveTextMenu {
public:
    explicit GraphicEditor(QWidget *parent = nullptr);
    ~GraphicEditor() override;

    // --- IElementEditor ---------------------------------------------------------------
    QString Caption() const override;
    void ShowModal(QWidget *owner) override;
    bool Success() const override { return success_; }
    void SetObject(const std::shared_ptr<kvLabelPrinter5::IMoveable> &object) override;
    std::shared_ptr<kvLabelPrinter5::IMoveable> Object() const override;
    void Dispose() override;
    bool TakeDataWizardRequest() override;

    // --- IActiveTextMenu: the data-field popup binds the picture ------------------------------
    void AddField(const QString &field) override;
    void AddCounter(int32_t) override {}
    void AddReference(int32_t) override {}
    bool IsGraphic() const override { return true; }
    QString CurrentField() const override { return field_; }

    // --- Buttons and tabs -------------------------------------------------------------------
    // 0 Cancel, 1 Apply, 2 OK, as a click.
    void ClickButton(int index);
    // Shows tab (1 to 8).
    void ShowTab(int tab);
    int CurrentTab() const;

    // The values the controls hold, as the write-back takes them.
    GraphicEdit CurrentEdit() const;

    // How often the hatch and line samples were drawn (tests).
    int HatchBuilds() const { return hatchBuilds_; }
    int LineBuilds() const { return lineBuilds_; }

    // --- Parts, for tests --------------------------------------------------------------------------
    QTabWidget *Tabs() const { return tbsMain_; }
    QPushButton *Button(int index) const { return FrameButtonAt(index); }
    PositionTab *Position() const { return position_; }
    PicturePanel *Picture() const { return picture_; }
    ColorTab *Colors(int index) const { return colors_[size_t(index)]; }
    QCheckBox *BackBox() const { return chkBack_; }
    QCheckBox *FrameBox() const { return chkFrame_; }
    QLineEdit *FrameWidth() const { return txtFrame_; }
    QCheckBox *HatchBox() const { return chkHatch_; }
    QCheckBox *HatchReverseBox() const { return chkHatchReverse_; }
    SelectionCombo *HatchList() const { return imcHatch_; }
    QCheckBox *LineBox() const { return chkLine_; }
    SelectionCombo *LineList(int index) const { return imcLine_[size_t(index)]; }
    QLineEdit *LineWidth() const { return txtLine_; }
    QRadioButton *ShapeOption(int index) const { return optShape_[size_t(index)]; }
    QSlider *RoundRect() const { return sldRoundRect_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Build();
    QWidget *BuildHatchPage();
    QWidget *BuildLinePage();
    QWidget *BuildShapePage();
    QWidget *BuildPositionPage();
    void ConnectRules();
    void LoadControls();
    bool ApplyGraphic();
    void EnableApply();
    void RefreshCaption();
    void ShowCurrentTab();
    void FillHatchPictures();
    void FillLinePictures();
    void ShapeClicked();
    void BackClicked();
    void FrameClicked();
    void HatchClicked();
    void LineClicked();
    void DashCapRule();
    void NormaliseMeasureBox(QLineEdit *box);
    void NormaliseBoxes();
    void FieldClicked();
    void Finish(int index);
    void PressFrameButton(int index) override { ClickButton(index); }
    void ShowHelp() override;

    std::shared_ptr<kvLabelPrinter5::Graphic> graphic_;
    GraphicSnapshot snapshot_;
    QString field_;
    bool success_ = false;
    bool wantsDataWizard_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    bool picturesStale_ = false;
    int hatchBuilds_ = 0;
    int lineBuilds_ = 0;
    std::unique_ptr<kvLabelPrinter5::Helper> helper_;

    QTabWidget *tbsMain_ = nullptr;
    PicturePanel *picture_ = nullptr;
    PositionTab *position_ = nullptr;
    std::array<ColorTab *, 3> colors_{};
    QCheckBox *chkBack_ = nullptr;
    QCheckBox *chkFrame_ = nullptr;
    QLabel *lblFrame_ = nullptr;
    QLineEdit *txtFrame_ = nullptr;
    QCheckBox *chkHatch_ = nullptr;
    SelectionCombo *imcHatch_ = nullptr;
    QCheckBox *chkHatchReverse_ = nullptr;
    QCheckBox *chkLine_ = nullptr;
    std::array<SelectionCombo *, 5> imcLine_{};
    std::array<QLabel *, 6> lblLine_{};
    QLineEdit *txtLine_ = nullptr;
    std::array<QRadioButton *, 3> optShape_{};
    QSlider *sldRoundRect_ = nullptr;
    QLabel *lblRoundRect_ = nullptr;

    std::vector<platform::Connection> connections_;
};

} // namespace Quillmark5
