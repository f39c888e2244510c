// The sheet layout dialog: paper, orientation, label grid, margins, gaps,
// tolerance and label shape (page tab), the screen image of the sheet, the
// layout's identity, rendering order and whether the design follows a new
// label size, with a live preview of the sheet beside the tabs. The first
// tab holds the layout catalogue.
//
// The main window keeps one instance for the run and prepares it at every
// opening; OK, Apply and Cancel run the LayoutTransaction over the main
// window's label control. The close box leaves the layout as it stands and
// makes the next opening load the dialog afresh.
#pragma once

#include "app/dialogs/layout/LayoutForm.h"
#include "app/editors/IEditor.h"
#include "app/editors/common/EditorFrame.h"
#include "platform/Event.h"

#include <array>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTabWidget;
class QToolBar;

namespace kvLabelPrinter5 {
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class CatalogueTab;
class LayoutTransaction;

class LayoutDialog final : public EditorFrame, public ILayoutDialog {
public:
    explicit LayoutDialog(QWidget *parent = nullptr);
    ~LayoutDialog() override;

    // ILayoutDialog
    QString Caption() const override { return windowTitle(); }
    void ShowModal(QWidget *owner) override;
    bool Success() const override;
    bool LeftChanges() const override;
    void Prepare(kvLabelPrinter5::LabelPrinter &control, bool reused) override;
    // The tab the next opening shows (0 the catalogue, 1 the page), as if
    // the dialog had last closed on it.
    static void SetRememberedTab(int16_t tab);

    // The values the controls hold, and filling them (without side effects).
    LayoutForm Form() const;
    void FillControls(const LayoutForm &form);
    // Lays the preview out from the controls; the red notice shows in its
    // place when the values make no layout.
    void UpdatePreview();
    // A button: 0 Cancel, 1 Apply, 2 OK.
    void PressButton(int index);
    // The label-size line from the page tab's boxes.
    void ShowLabelSize();

    LayoutTransaction *Transaction() const { return transaction_.get(); }
    kvLabelPrinter5::LabelPrinter *Preview() const { return preview_.get(); }
    bool PreviewShown() const;
    QTabWidget *Tabs() const { return tabs_; }

    // The catalogue tab, and loading one of its layout files into the
    // preview and the controls (nothing for a file without the layout flag).
    CatalogueTab *Catalogue() const { return catalogue_; }
    void LoadLayoutFile(const QString &path);

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void PressFrameButton(int index) override { PressButton(index); }
    bool CloseBoxCloses() override;
    void ClosedByBox() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildCatalogueTab();
    QWidget *BuildPageTab();
    QWidget *BuildScreenImageTab();
    QWidget *BuildIdentityTab();
    void ConnectPageTab();
    void ConnectScreenImageTab();
    void ConnectPreview();
    void Load(kvLabelPrinter5::LabelPrinter &control);
    void Unload();
    void LoadSettings(const kvLabelPrinter5::LabelPrinter &source);
    void SelectTabPane();
    void EnableApply();
    void SetPageChanged();
    void SetUserSizeEditable(int32_t code);
    void PaperSizeChosen();
    void OrientationChosen();
    void BoxLeft(QLineEdit *box);
    void PictureToolbar(const QString &key);
    void RefreshScreenImageThumbnail();
    void PlaceScreenImageThumbnail();
    void ScreenImageSettingChanged();
    void RowCutRelease(int16_t button);
    void ShowHelp() override;
    void CatalogueSearchRunning(bool running);

    std::unique_ptr<LayoutTransaction> transaction_;
    std::weak_ptr<kvLabelPrinter5::LabelPrinter> control_;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> preview_;
    std::vector<platform::Connection> previewHandlers_;
    bool loaded_ = false;
    bool settingsReady_ = false;
    bool previewSuspended_ = false;
    bool previewOk_ = true;
    bool pressArmed_ = false;
    float userPaperWidth_ = 210;
    float userPaperHeight_ = 297;
    int lastOrientation_ = 0;

    QTabWidget *tabs_ = nullptr;
    QStackedWidget *previewStack_ = nullptr;
    QLabel *notice_ = nullptr;
    CatalogueTab *catalogue_ = nullptr;
    // Page tab
    QComboBox *paperSize_ = nullptr;
    std::array<QLineEdit *, 2> size_{};
    QComboBox *orientation_ = nullptr;
    QComboBox *paperType_ = nullptr;
    std::array<QLineEdit *, 2> colRow_{};
    QComboBox *shape_ = nullptr;
    QSlider *roundRect_ = nullptr;
    QLabel *roundRectLabel_ = nullptr;
    std::array<QLineEdit *, 6> margins_{};
    QLineEdit *tolerance_ = nullptr;
    QLabel *labelSize_ = nullptr;
    // Screen image tab
    QToolBar *picToolbar_ = nullptr;
    QAction *twain_ = nullptr;
    QComboBox *picZoom_ = nullptr;
    QComboBox *picAlign_ = nullptr;
    QLabel *picAlignLabel_ = nullptr;
    QSlider *alpha_ = nullptr;
    QComboBox *interpolation_ = nullptr;
    QFrame *picFrame_ = nullptr;
    QLabel *picThumb_ = nullptr;
    // Identity tab
    QWidget *identity_ = nullptr;
    QLineEdit *brand_ = nullptr;
    QLineEdit *model_ = nullptr;
    QLineEdit *description_ = nullptr;
    QComboBox *rendering_ = nullptr;
    std::array<QRadioButton *, 2> resize_{};
    QCheckBox *resizeFonts_ = nullptr;
    QCheckBox *resizePageBoxes_ = nullptr;
};

} // namespace Quillmark5
