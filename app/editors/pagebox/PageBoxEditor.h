// The page-box editor: a modal dialog on one page box with nine tabs
// (picture, text, font, text colour, background, border, shape, pages,
// position). The main window keeps one instance for the run; between uses
// it is hidden, and it opens again on the tab and at the place it was left.
//
// Handing a page box in takes a snapshot of it and fills the controls. The
// controls change nothing in the page box until Apply or OK writes them
// (OK only when something changed, which is when Apply is enabled); Cancel
// and Esc write the snapshot back, also after an Apply; the close box only
// hides the window. Success is reset at each hand-in, set by OK and cleared
// by Apply and Cancel; the page box stays changed (LeftChanges, for the
// caller's undo step) after OK or an Apply that wrote, until Cancel.
#pragma once

#include "app/editors/IEditor.h"
#include "app/editors/common/EditorFrame.h"
#include "app/editors/pagebox/PageBoxForm.h"
#include "app/editors/pagebox/PageBoxSnapshot.h"
#include "app/menus/IActiveTextMenu.h"
#include "platform/Event.h"

#include <array>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolBar;

namespace kvLabelPrinter5 {
class Helper;
class LabelPrinter;
class PageBox;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class ActiveTextBox;
class ColorTab;
class FontControls;
class IJobHost;
class PicturePanel;
class PositionTab;

class PageBoxEditor final : public EditorFrame, public IElementEditor, public IActiveTextMenu {
public:
    explicit PageBoxEditor(QWidget *parent = nullptr);
    ~PageBoxEditor() override;

    // IEditor and IElementEditor.
    QString Caption() const override { return windowTitle(); }
    void ShowModal(QWidget *owner) override;
    bool Success() const override { return success_; }
    bool LeftChanges() const override { return success_ || written_; }
    void SetObject(const std::shared_ptr<kvLabelPrinter5::IMoveable> &object) override;
    std::shared_ptr<kvLabelPrinter5::IMoveable> Object() const override;
    void Dispose() override;

    // IActiveTextMenu: references only.
    void AddField(const QString &) override {}
    void AddCounter(int32_t) override {}
    void AddReference(int32_t reference) override;
    bool IsGraphic() const override { return false; }
    QString CurrentField() const override { return QString(); }
    bool IsPageBox() const override { return true; }

    // The three buttons: 0 Cancel, 1 Apply, 2 OK.
    void CommandDo(int index);
    // The tab in front, 1-based.
    void SelectTab(int tab);
    int SelectedTab() const;
    // The values the controls hold now.
    PageBoxFormValues ReadControls() const;

    // The controls, for the editor's tests and screenshots.
    QTabWidget *Tabs() const { return tabs_; }
    PicturePanel *Picture() const { return picture_; }
    FontControls *Font() const { return font_; }
    // 0 text colour, 1 background, 2 border.
    ColorTab *Colors(int i) const { return colors_[size_t(i)]; }
    ActiveTextBox *TextBox() const { return atbText_; }
    QAction *ReferenceButton() const { return reference_; }
    QAction *PreviewButton() const { return preview_; }
    QComboBox *PageList() const { return cboPage_; }
    QCheckBox *ExcludeBox(int i) const { return chkNoPage_[size_t(i)]; }
    QComboBox *PositionList() const { return cboPosition_; }
    QComboBox *AlignmentList(int i) const { return cboAlign_[size_t(i)]; }
    QComboBox *TextFitList() const { return cboTextFit_; }
    PositionTab *Position() const { return position_; }
    QLineEdit *TextRotationBox() const { return txtTextRot_; }
    QCheckBox *WrapBox() const { return chkWrap_; }
    QCheckBox *BackgroundBox() const { return chkBack_; }
    QCheckBox *BorderBox() const { return chkFrame_; }
    QLineEdit *BorderWidthBox() const { return txtFrame_; }
    QRadioButton *ShapeOption(int i) const { return optShape_[size_t(i)]; }
    QSlider *CornerSlider() const { return sldRoundRect_; }
    QLabel *CornerLabel() const { return lblRoundRect_; }

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildWindow();
    QWidget *BuildTextTab();
    QWidget *BuildFontTab();
    QWidget *BuildBackgroundTab();
    QWidget *BuildBorderTab();
    QWidget *BuildShapeTab();
    QWidget *BuildPagesTab();
    QWidget *BuildPositionTab();
    void ConnectChange(QObject *control);
    void AttachBoxHandlers();

    // Filling and writing.
    void FillWindow();
    void WriteControls(const PageBoxFormValues &values);
    bool ValidateWindow();
    bool Apply();

    // Handlers.
    void EnableApply();
    void PageRowChanged();
    void BackgroundToggled();
    void BorderToggled();
    void ShapeChosen();
    void UpdateCaption();
    void LeaveBox(QLineEdit *box);
    void PressFrameButton(int index) override { CommandDo(index); }
    void ShowHelp() override;
    void PreviewToggled(bool pressed);
    void ReleasePreview();
    void ItemClicked(std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item);
    void PreviewText(std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item, QString &preview, const QString &textSoFar);

    IJobHost *Host() const;
    kvLabelPrinter5::LabelPrinter *Screen() const;

    std::shared_ptr<kvLabelPrinter5::PageBox> m_oPageBox;
    PageBoxSnapshot snapshot_;
    // The values of the last fill.
    PageBoxFormValues values_;
    bool success_ = false;
    bool written_ = false;
    bool loading_ = false;
    bool placed_ = false;
    std::unique_ptr<kvLabelPrinter5::Helper> numbers_;
    PositionTab *position_ = nullptr;

    QTabWidget *tabs_ = nullptr;
    // Picture.
    PicturePanel *picture_ = nullptr;
    // Text.
    QToolBar *tlbText_ = nullptr;
    QAction *reference_ = nullptr;
    QAction *preview_ = nullptr;
    ActiveTextBox *atbText_ = nullptr;
    // Font.
    FontControls *font_ = nullptr;
    std::array<QComboBox *, 2> cboAlign_{};
    QComboBox *cboTextFit_ = nullptr;
    QLineEdit *txtTextRot_ = nullptr;
    QCheckBox *chkWrap_ = nullptr;
    // Colours, background and border.
    std::array<ColorTab *, 3> colors_{};
    QCheckBox *chkBack_ = nullptr;
    QCheckBox *chkFrame_ = nullptr;
    QLabel *lblFrame_ = nullptr;
    QLineEdit *txtFrame_ = nullptr;
    // Shape.
    std::array<QRadioButton *, 3> optShape_{};
    QSlider *sldRoundRect_ = nullptr;
    QLabel *lblRoundRect_ = nullptr;
    // Pages.
    QComboBox *cboPage_ = nullptr;
    std::array<QCheckBox *, 2> chkNoPage_{};
    QComboBox *cboPosition_ = nullptr;
    // Position.

    std::vector<platform::Connection> connections_;
};

} // namespace Quillmark5
